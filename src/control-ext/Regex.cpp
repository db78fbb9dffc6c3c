#include "control-ext/Regex.h"

#include "control-ext/RegexText.h"
#include "core/Ascii.h"

// Backtracking state lives on the heap, in blocks of 4 KB: enough for a repeated group over a line of a megabyte.
#define BOOST_REGEX_MAX_BLOCKS 65536
#define BOOST_REGEX_STANDALONE
#define BOOST_REGEX_NO_W32
#include <boost/regex.hpp>

#include <algorithm>
#include <mutex>

namespace QV {
namespace {

using Engine = boost::basic_regex<char32_t, RegexTraits>;

constexpr int64_t stepsPerByte = 64;

/// A trail keeps at most a step for this many bytes of its line, and a step for every search of the walk while that
/// bound allows. A walk from a step costs about as many searches as the searches of the walk between two steps.
constexpr int64_t bytesPerStep = 64;
constexpr size_t fewestSteps = 1024;

std::u32string decoded(std::string_view text) {
    std::u32string result;
    for (size_t offset = 0; offset < text.size();) {
        const Utf8::Character character = Utf8::characterAt(text, offset);
        result += character.codePoint;
        offset += character.width;
    }
    return result;
}

/// Boost's "ECMAScript" is Perl's syntax. Rewrites the escapes that would mean something else there.
std::u32string inBoostSyntax(std::u32string_view pattern) {
    constexpr size_t unicodeDigits = 4;
    const auto isHex = [](char32_t c) { return RegexTraits::value(c, 16) >= 0; };
    std::u32string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '\\' || i + 1 == pattern.size()) {
            result += pattern[i];
            continue;
        }
        const char32_t escaped = pattern[++i];
        const std::u32string_view digits = pattern.substr(i + 1, unicodeDigits);
        if (escaped == 'u' && digits.size() == unicodeDigits && std::ranges::all_of(digits, isHex)) {
            result.append(U"\\x{").append(digits).append(U"}");
            i += unicodeDigits;
        } else if (escaped == 'v') {
            result += U"\\x0B";
        } else if (std::u32string_view(U"<>'`").find(escaped) != std::u32string_view::npos) {
            result += escaped;
        } else {
            result += {'\\', escaped};
        }
    }
    return result;
}

Engine compile(std::string_view pattern, bool matchCase) try {
    // A subject is one line: the anchors match only at its ends, and the dot matches all that it holds.
    const Engine::flag_type flags = Engine::ECMAScript | Engine::no_mod_m | Engine::mod_s;
    return Engine(inBoostSyntax(decoded(pattern)), matchCase ? flags : flags | Engine::icase);
} catch (const std::runtime_error& error) {
    throw Regex::Error(error.what());
}

/// The first match from `from` on, with the line cut off at `limit`.
std::optional<Regex::Match> search(const Engine& engine, const RegexIterator::Subject& line, size_t from,
                                   size_t limit) try {
    boost::match_flag_type flags = boost::match_default;
    if (from > 0) flags |= boost::match_prev_avail | boost::match_not_bol;
    if (limit < line.text.size()) flags |= boost::match_not_eob | boost::match_not_eow;

    boost::match_results<RegexIterator> found;
    if (!boost::regex_search(RegexIterator(line, from), RegexIterator(line, limit), found, engine, flags,
                             RegexIterator(line, 0))) {
        return std::nullopt;
    }
    Regex::Match match;
    for (const auto& group : found) {
        const int64_t start = group.first.offset();
        match.groups.push_back(group.matched ? Range{start, group.second.offset() - start} : Range{});
    }
    return match;
} catch (const std::runtime_error& error) {
    throw Regex::Error(error.what());
}

struct Found {
    std::optional<Regex::Match> match;
    /// The match crossed the end of the range in the whole line, and this one was found in the line cut off there.
    bool cut = false;
};

Found firstWithin(const Engine& engine, const RegexIterator::Subject& line, Range within) {
    if (within.start < 0 || within.length < 0 || within.start > std::ssize(line.text)) return {};
    const size_t from = Utf8::characterStart(line.text, within.start);
    const size_t limit = Utf8::characterStart(line.text, std::min<size_t>(within.end(), line.text.size()));

    // The whole line first, so that a look-ahead at the end of the range sees what follows it.
    std::optional<Regex::Match> match = search(engine, line, from, line.text.size());
    if (!match || match->range().end() <= static_cast<int64_t>(limit)) return {std::move(match)};
    if (match->range().start > static_cast<int64_t>(limit)) return {};
    return {search(engine, line, from, limit), true};
}

RegexIterator::Subject funded(std::string_view line, Range within, Regex::Budget& budget) {
    budget.steps += stepsPerByte * (std::ssize(line) - std::clamp<int64_t>(within.start, 0, std::ssize(line)));
    return {line, budget};
}

} // namespace

struct Regex::Compiled {
    std::string pattern;
    bool matchCase;
    Engine engine;
};

Regex::Regex(std::string_view pattern, bool matchCase) {
    // The control's search and the controller's replacement each make a Regex of the same pattern: the second one
    // takes the engine that the first compiled.
    static std::mutex lock;
    static std::shared_ptr<const Compiled> last;
    const std::scoped_lock locked{lock};
    if (!last || last->matchCase != matchCase || last->pattern != pattern)
        last = std::make_shared<Compiled>(Compiled{std::string(pattern), matchCase, compile(pattern, matchCase)});
    compiled = last;
}

bool Regex::isCompiledFrom(std::string_view pattern, bool matchCase) const {
    return compiled->matchCase == matchCase && compiled->pattern == pattern;
}

std::optional<Regex::Match> Regex::find(std::string_view line, Range within, Budget& budget) const {
    return firstWithin(compiled->engine, funded(line, within, budget), within).match;
}

std::optional<Regex::Match> Regex::findLast(std::string_view line, Range within, Budget& budget, Trail* trail) const {
    const RegexIterator::Subject subject = funded(line, within, budget);
    int64_t from = within.start;
    bool extending = trail != nullptr;
    if (trail) {
        const bool same =
            trail->engine == compiled && trail->lineLength == std::ssize(line) && trail->start == within.start;
        if (!same) {
            trail->clear();
            trail->lineLength = std::ssize(line);
            trail->start = within.start;
            trail->engine = compiled;
        }
        // Each step is a place of the walk from the start of the range whose match ends there, and every match
        // before it ends before it: a walk to any farther end passes through the step and goes on the same way.
        const auto after = std::ranges::upper_bound(trail->steps, within.end(), {}, &Trail::Step::end);
        if (after != trail->steps.begin()) from = std::prev(after)->from;
        extending = after == trail->steps.end();
        // A walk from a step finds the match of that step first.
        trail->searchesSinceStep = after == trail->steps.begin() ? 0 : -1;
    }
    std::optional<Match> last;
    for (;;) {
        Found found = firstWithin(compiled->engine, subject, {from, within.end() - from});
        if (!found.match) return last;
        // A match that had to be cut at the end of the range is not one that a walk to a farther end meets, and
        // neither is any after it.
        if (found.cut) extending = false;
        if (extending) trail->record({from, found.match->range().end()}, std::ssize(line));
        last = std::move(found.match);
        from = last->range().end();
        if (last->range().length == 0) from += Utf8::characterAt(line, from).width;
    }
}

void Regex::Trail::record(Step step, int64_t lineLength) {
    if (!steps.empty() && ++searchesSinceStep < searchesPerStep) return;
    searchesSinceStep = 0;
    steps.push_back(step);
    if (steps.size() < std::max(fewestSteps, static_cast<size_t>(lineLength / bytesPerStep))) return;
    // Every other step goes, and the steps to come are as far apart.
    for (size_t i = 0; 2 * i < steps.size(); ++i) steps[i] = steps[2 * i];
    steps.resize((steps.size() + 1) / 2);
    searchesPerStep *= 2;
}

void Regex::Trail::clear() {
    steps = {};
    searchesPerStep = 1;
}

void Regex::Trail::enter(uint64_t text, int64_t lineStart) {
    if (text == this->text && lineStart == this->lineStart) return;
    this->text = text;
    this->lineStart = lineStart;
    clear();
}

std::string Regex::Match::format(std::string_view line, std::string_view replacement) const {
    const auto digitAt = [&](size_t i) { return i < replacement.size() && Ascii::isDigit(replacement[i]); };
    const auto isGroup = [&](size_t number) { return number > 0 && number < groups.size(); };
    std::string result;
    const auto appendGroup = [&](size_t number) { result += line.substr(groups[number].start, groups[number].length); };

    for (size_t i = 0; i < replacement.size(); ++i) {
        if (replacement[i] != '$' || i + 1 == replacement.size()) {
            result += replacement[i];
            continue;
        }
        const char marker = replacement[++i];
        const size_t oneDigit = digitAt(i) ? marker - '0' : 0;
        const size_t twoDigits = digitAt(i) && digitAt(i + 1) ? oneDigit * 10 + (replacement[i + 1] - '0') : 0;
        if (isGroup(twoDigits)) {
            appendGroup(twoDigits);
            ++i;
        } else if (isGroup(oneDigit) || marker == '&') {
            appendGroup(oneDigit);
        } else if (marker == '$') {
            result += '$';
        } else if (marker != '`' && marker != '\'') {
            result += {'$', marker};
        }
    }
    return result;
}

} // namespace QV
