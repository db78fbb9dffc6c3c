#include "control-ext/Regex.h"

#include <gtest/gtest.h>

namespace {

using QV::Range;
using QV::Regex;

std::optional<Regex::Match> find(std::string_view pattern, std::string_view line, Range within = {0, INT64_MAX},
                                 bool matchCase = true) {
    Regex::Budget budget;
    return Regex(pattern, matchCase).find(line, within, budget);
}

std::string matched(const std::optional<Regex::Match>& match, std::string_view line) {
    return match ? match->format(line, "$&") : "(none)";
}

TEST(Regex, ReadsEcmaScriptOverCharacters) {
    struct Case {
        std::string_view pattern, line, expected;
        bool matchCase = true;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a.b", "a😀b", "a😀b"},
             {"\\w+", " émile_1 x", "émile_1"},
             {"\\D\\S\\W", "1ab-", "ab-"},
             {"[α-ω]+", "aβγd", "βγ"},
             {"ÉMILE", "émile", "émile", false},
             {"ÉMILE", "émile", "(none)"},
             {"\\u00e9\\'\\<", "é'<", "é'<"},
             {"(\\d)\\1{2}", "12223", "222"},
             {"[[:upper:]]+?", "aBC", "B"},
             {"^b", "a\fb", "(none)"},
             {"a.b",
              "a\xE2\x82"
              "b a\xFF"
              "b",
              "a\xFF"
              "b"},
         }) {
        EXPECT_EQ(matched(find(c.pattern, c.line, {0, INT64_MAX}, c.matchCase), c.line), c.expected) << c.pattern;
    }
    EXPECT_THROW(Regex("(a", true), Regex::Error);
    EXPECT_THROW(Regex(std::string(100'000, '('), true), Regex::Error);
}

TEST(Regex, KeepsTheMatchInsideTheRangeButSeesTheWholeLine) {
    const std::string_view line = "xab aa";
    for (const auto& [pattern, expected] : {std::pair{"a(?=b)", "a"},
                                            {"a(?!b)", "(none)"},
                                            {"^a", "(none)"},
                                            {"a.*$", "(none)"},
                                            {"\\ba", "(none)"},
                                            {"a.*", "a"}}) {
        EXPECT_EQ(matched(find(pattern, line, {1, 1}), line), expected) << pattern;
    }
    Regex::Budget budget;
    EXPECT_EQ(Regex("a.", true).findLast(line, {0, 6}, budget).value().range(), (Range{4, 2}));
    EXPECT_EQ(Regex("q*", true).findLast(line, {0, 5}, budget).value().range(), (Range{5, 0}));
}

TEST(Regex, FindsTheLastMatchAlongATrailAsWithout) {
    const std::string line = "aaa ab aab x\xC3\xA9y aaaa b";
    for (const char* pattern : {"aa", "a*", "a(?=b)", "\\b", "b|$", "[^ ]+", ".", "a{2,}b?"}) {
        const Regex regex(pattern, true);
        Regex::Trail trail;
        // Searches that go back one match at a time, as the key for the previous match does, then some others.
        for (const int64_t start : {0, 2}) {
            for (int64_t end = std::ssize(line) + 1; end >= start; --end) {
                Regex::Budget budget;
                const std::optional<Regex::Match> expected = regex.findLast(line, {start, end - start}, budget);
                const std::optional<Regex::Match> found = regex.findLast(line, {start, end - start}, budget, &trail);
                ASSERT_EQ(found.has_value(), expected.has_value()) << pattern << " " << start << " " << end;
                if (found) {
                    EXPECT_EQ(found->groups, expected->groups) << pattern << " " << start << " " << end;
                }
            }
        }
    }
}

TEST(Regex, FindsTheSameLastMatchFromATrailFirstWalkedIntoTheMiddleOfAMatch) {
    std::string line;
    while (line.size() < 2'000) line += "aaa ab aé\tAbc_d  x ";
    for (const std::string_view pattern : {"a", "aa", "a*", "\\b", "Abc_d|A|b", "(?<=a)a"}) {
        const Regex regex(pattern, false);
        Regex::Trail trail;
        trail.enter(1, 0);
        for (const int64_t end : {1'014, 1'016, 2'000, 1'990, 3, 1'401, 442, 1'999}) {
            Regex::Budget budget;
            const std::optional<Regex::Match> walked = regex.findLast(line, {0, end}, budget);
            const std::optional<Regex::Match> trailed = regex.findLast(line, {0, end}, budget, &trail);
            ASSERT_EQ(walked.has_value(), trailed.has_value()) << pattern << " before " << end;
            EXPECT_EQ(walked.value_or(Regex::Match{}).groups, trailed.value_or(Regex::Match{}).groups)
                << pattern << " before " << end;
        }
    }
}

TEST(Regex, FormatsAReplacement) {
    const std::string_view line = "<ab>";
    EXPECT_EQ(find("(a)(x)?(b)", line).value().format(line, "$3$2$1 $& $$1 $01 $10 $4 $`$'\\n$"),
              "ba ab $1 a a0 $4 \\n$");
}

TEST(Regex, SurvivesLongLinesAndGivesUpOnPathologicalPatterns) {
    const std::string line = "a" + std::string(1'000'000, 'x') + "b";
    EXPECT_EQ(find("a.*b", line).value().range(), (Range{0, 1'000'002}));
    EXPECT_EQ(find("a(x|y)*b", line).value().range(), (Range{0, 1'000'002}));
    EXPECT_THROW(find("(x+x+)+y", std::string(60, 'x')), Regex::Error);
}

} // namespace
