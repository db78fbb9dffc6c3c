#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Each file of this folder adds a topic, whose function measures and records rows of the one table:
///     const Bench::Topic topic{"lexers", [] { Bench::atLeast("MySQL against stock", stock / ours, 1.5, "x"); }};
namespace Bench {

struct Topic {
    Topic(std::string name, std::function<void()> measure);
};

/// Whole copies of the piece, at least `bytes` long in all.
inline std::string repeated(std::string_view piece, size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

/// How long one run takes.
double seconds(const std::function<void()>& work);

/// The shortest of several runs. `prepare` runs before each and is not timed.
double bestSeconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 3);

/// How far the memory of the process rises above its present level while `work` runs, in bytes.
double peakBytes(const std::function<void()>& work);

void atMost(const std::string& figure, double measured, double target, const std::string& unit);
void atLeast(const std::string& figure, double measured, double target, const std::string& unit);

/// Where a peer program finds its input: a file of this name in the folder that `make bench` shares with the peers, or
/// none when the benchmark runs without them.
std::optional<std::filesystem::path> peerInput(const std::string& name);

/// Runs a peer program of bench/peers/run.sh on the input of that name, outside Wine, and returns its own time for its
/// work, the best of three runs; none when it cannot run.
std::optional<double> peerSeconds(const std::string& peer, const std::string& inputName);

/// As `atLeast`, for a ratio against a peer that could not run: the row counts as missed.
void atLeastPeer(const std::string& figure, std::optional<double> peer, double ours, double target);

/// Ends the benchmark when measured work gave a wrong result, whose speed would mean nothing.
void require(bool condition, const std::string& what);

} // namespace Bench
