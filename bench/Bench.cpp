#include "Bench.h"

#include <malloc.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <set>

namespace {

std::atomic<size_t> liveBytes = 0;
std::atomic<size_t> mostBytes = 0;
int missedTargets = 0;

std::map<std::string, std::function<void()>>& topics() {
    static std::map<std::string, std::function<void()>> all;
    return all;
}

void printRow(const std::string& figure, double measured, const char* relation, double target, const std::string& unit,
              bool met) {
    if (!met) ++missedTargets;
    std::printf("  %-76s %9.3f %-3s %s %6g %7.2f  %s\n", figure.c_str(), measured, unit.c_str(), relation, target,
                measured / target, met ? "ok" : "MISSED");
    std::fflush(stdout);
}

/// The folder of the sources, as a path of the machine that runs Wine; `make bench` sets it.
std::optional<std::string> sourceRoot() {
    const char* root = std::getenv("QV_BENCH_ROOT");
    if (root == nullptr || *root == '\0') return std::nullopt;
    return root;
}

/// The peers read and write their files in the build folder.
std::string peerFolder(const std::string& root) {
    return root + "/build/peers/";
}

/// The name under which this program reaches a file of the machine that runs Wine.
std::filesystem::path reachable(const std::string& path) {
    using Converter = wchar_t*(CDECL*)(const char*);
    const auto convert = reinterpret_cast<Converter>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (convert == nullptr) return path;
    wchar_t* name = convert(path.c_str());
    if (name == nullptr) return path;
    std::filesystem::path result(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

std::wstring widened(const std::string& text) {
    return std::filesystem::path(text).wstring();
}

} // namespace

// Counting at the allocator is exact, where the figures that Wine reports for a process are not.
// Not inlined, or GCC takes the pairing of `new` with `free` for a mistake.
[[gnu::noinline]] void* operator new(size_t size) {
    void* block = std::malloc(std::max<size_t>(size, 1));
    if (!block) throw std::bad_alloc();
    const size_t live = liveBytes += _msize(block);
    if (live > mostBytes) mostBytes = live;
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (block) liveBytes -= _msize(block);
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    operator delete(block);
}

namespace Bench {

Topic::Topic(std::string name, std::function<void()> measure) {
    topics().emplace(std::move(name), std::move(measure));
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bestSeconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        if (prepare) prepare();
        best = std::min(best, seconds(work));
    }
    return best;
}

double peakBytes(const std::function<void()>& work) {
    const size_t before = liveBytes;
    mostBytes = before;
    work();
    return static_cast<double>(mostBytes - before);
}

void atMost(const std::string& figure, double measured, double target, const std::string& unit) {
    printRow(figure, measured, "<=", target, unit, measured <= target);
}

void atLeast(const std::string& figure, double measured, double target, const std::string& unit) {
    printRow(figure, measured, ">=", target, unit, measured >= target);
}

std::optional<std::filesystem::path> peerInput(const std::string& name) {
    const std::optional<std::string> root = sourceRoot();
    if (!root) return std::nullopt;
    std::filesystem::create_directories(reachable(peerFolder(*root)));
    return reachable(peerFolder(*root) + name);
}

std::optional<double> peerSeconds(const std::string& peer, const std::string& inputName) {
    const std::optional<std::string> root = sourceRoot();
    if (!root) return std::nullopt;
    const std::string resultPath = peerFolder(*root) + peer + ".seconds";
    const std::filesystem::path result = reachable(resultPath);
    std::filesystem::remove(result);

    std::wstring command = L"/bin/sh \"" + widened(*root) + L"/bench/peers/run.sh\" " + widened(peer) + L" \"" +
                           widened(peerFolder(*root) + inputName) + L"\" \"" + widened(resultPath) + L"\"";
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return std::nullopt;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Wine gives no handle to wait on for a program of its own machine: the peer's figure appears when it is done.
    constexpr int waits = 6000;
    for (int wait = 0; wait < waits && !std::filesystem::exists(result); ++wait) Sleep(100);
    double seconds = 0;
    if (!(std::ifstream(result) >> seconds) || seconds <= 0) return std::nullopt;
    std::filesystem::remove(result);
    return seconds;
}

void atLeastPeer(const std::string& figure, std::optional<double> peer, double ours, double target) {
    if (peer) {
        atLeast(figure, *peer / ours, target, "x");
        return;
    }
    ++missedTargets;
    std::printf("  %-76s  no peer: `make bench` runs it  MISSED\n", figure.c_str());
    std::fflush(stdout);
}

void require(bool condition, const std::string& what) {
    if (condition) return;
    std::fprintf(stderr, "bench: wrong result: %s\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

} // namespace Bench

/// Arguments name the topics to run; without any, all run.
int main(int argc, char** argv) {
    const std::set<std::string> wanted(argv + 1, argv + argc);
    std::printf("  %-76s %9s %13s %7s\n", "figure", "measured", "target", "ratio");
    for (const auto& [name, measure] : topics()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        std::printf("%s\n", name.c_str());
        measure();
    }
    std::printf("%d targets missed\n", missedTargets);
}
