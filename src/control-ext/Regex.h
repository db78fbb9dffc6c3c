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

    Regex(std::string_view pattern, bool matchCase);

    bool isCompiledFrom(std::string_view pattern, bool matchCase) const;

    /// The first match inside `within`. Anchors and look-arounds see the whole line, which has no line end.
    std::optional<Match> find(std::string_view line, Range within, Budget& budget) const;

    /// The successive matches of one line from one start, as far as searches for the last of them have followed
    /// them, so that the next such search over the line need not follow them again. Whoever keeps it empties it
    /// when the line or the pattern may have changed.
    struct Trail {
        struct Step {
            int64_t from = 0; ///< Where the search began.
            Range match;      ///< What it found, with the whole line to search.
        };
        int64_t start = -1;
        std::vector<Step> steps; ///< Each begins where the one before it leaves off.
        bool complete = false;   ///< No match follows the last step.
    };

    /// The last of the successive matches inside `within`. With a trail, a search backward costs about what one
    /// forward does once the trail has been followed, however long the line.
    std::optional<Match> findLast(std::string_view line, Range within, Budget& budget, Trail* trail = nullptr) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
};

} // namespace QV
