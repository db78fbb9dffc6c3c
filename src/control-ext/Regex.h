#pragma once

#include "core/Range.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

/// An ECMAScript regular expression that searches one line of UTF-8 text at a time, character by character.
/// Matching does not recurse and its effort is bounded, so no pattern or text can end or hang the process.
class Regex {
public:
    /// The pattern is not valid, or a search had to be given up.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The steps that a search may still take. The lines of one search share it, and each line adds to it in
    /// proportion to its length, so that only a pattern that backtracks heavily runs out.
    struct Budget {
        int64_t steps = 40'000'000;
    };

    struct Match {
        /// Byte ranges in the line: the whole match, then each group. A group that took no part is empty.
        std::vector<Range> groups;

        Range range() const { return groups.front(); }

        /// The replacement text for this match in `line`: "$&", "$1" to "$99" and "$$" as in ECMAScript. The match is
        /// all that is replaced, so "$`" and "$'" stand for nothing.
        std::string format(std::string_view line, std::string_view replacement) const;
    };

    /// What a walk through the successive matches of one line leaves for the next walk there: places where the walk
    /// searched, from which a later walk goes on as it would from the start of its range. It keeps every place while
    /// the line is long enough to bear them, and then every second, fourth and so on.
    class Trail {
    public:
        /// Keeps the steps only if they were left in the line named so: the same `text` and `lineStart` must mean
        /// the same line.
        void enter(uint64_t text, int64_t lineStart);

    private:
        friend class Regex;

        struct Step {
            int64_t from = 0;
            int64_t end = 0; ///< Where the match found from there ends.
        };

        void clear();
        void record(Step step, int64_t lineLength);

        uint64_t text = 0;
        int64_t lineStart = -1;
        int64_t lineLength = -1;
        int64_t start = -1;
        std::shared_ptr<const void> engine; ///< Held, so that no other pattern's engine takes its place.
        std::vector<Step> steps;
        int64_t searchesPerStep = 1;
        int64_t searchesSinceStep = 0;
    };

    Regex(std::string_view pattern, bool matchCase);

    bool isCompiledFrom(std::string_view pattern, bool matchCase) const;

    /// The first match inside `within`. Anchors and look-arounds see the whole line, which has no line end.
    std::optional<Match> find(std::string_view line, Range within, Budget& budget) const;

    /// The last of the successive matches inside `within`: each search starts where the match before ended, one
    /// character later after an empty match. With a trail of an earlier walk in the same line the walk starts at the
    /// last of its steps inside `within` and leaves more steps when it goes farther.
    std::optional<Match> findLast(std::string_view line, Range within, Budget& budget, Trail* trail = nullptr) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
};

} // namespace QV
