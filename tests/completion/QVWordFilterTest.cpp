#include "controller/completion/QVWordFilter.h"

#include "Words.h"

#include "core/Ascii.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// The matching names, with their matched runs in brackets, and the rating of each where the filter rates them.
std::string marked(QVWordFilter& filter, std::string_view pattern) {
    const auto answer = filter.filter(pattern);
    std::string result;
    for (size_t i = 0; i < answer->matches.size(); ++i) {
        const uint32_t word = answer->matches[i];
        if (!answer->ratings.empty()) result += std::to_string(answer->ratings[i]);
        std::string name = filter.getWords()[word]->name;
        std::vector<QV::Range> runs;
        QVWordFilter::match(name, answer->pattern, runs);
        int64_t brackets = 0;
        for (const QV::Range& run : runs) {
            name.insert(run.start + brackets++, "[");
            name.insert(run.end() + brackets++, "]");
        }
        result += name;
    }
    return result;
}

TEST(QVWordFilter, MarksTheFirstPlacesWhereThePatternsCharactersFit) {
    const struct {
        std::string name, pattern, expected;
    } cases[] = {
        {"SELECT", "sl", "[S]E[L]ECT"},
        {"Select", "SEL", "[Sel]ect"},
        {"abab_ab", "bb", "a[b]a[b]_ab"},
        {"name", "", "[]name"},
        {"", "", ""},
        {"st", "ts", ""},
        {"a", "aa", ""},
        {"größe€😀", "öße😀", "gr[öße]€[😀]"},
        {"Ärger", "ä", ""},
        {"é", "\xC3", ""},
        {"a\xE2\x82", "a\xE2\x82", ""},
        {"ab\xF0", "b", "a[b]\xF0"},
    };
    for (const auto& [name, pattern, expected] : cases) {
        const auto list = makeList({name});
        QVWordFilter filter(*list);
        EXPECT_EQ(marked(filter, pattern), expected) << name << " " << pattern;
    }
}

TEST(QVWordFilter, ReadsNothingBehindACutSequence) {
    const std::vector<char> text{'a', 'b', 'c', '\xF0'};
    const std::vector<char> pattern{'\xF0'};
    std::vector<QV::Range> ranges;
    EXPECT_FALSE(QVWordFilter::match({text.data(), text.size()}, {pattern.data(), pattern.size()}, ranges));
    EXPECT_FALSE(QVWordFilter::match({text.data(), text.size()}, "😀", ranges));
}

TEST(QVWordFilter, NarrowingGivesWhatAFreshSearchGives) {
    std::mt19937 random(1);
    const auto text = [&](size_t length) {
        const char* pieces[] = {"a", "A", "b", "é", "€", "\xC3", "\xA9"};
        std::string result;
        while (result.size() < length) result += pieces[random() % std::size(pieces)];
        return result;
    };
    std::vector<std::string> names;
    while (names.size() < 60) names.push_back(text(random() % 12));
    const auto list = makeList(names);

    QVWordFilter typedInto(*list, nullptr, QV::AutoComplete::matchScore);
    for (int round = 0; round < 200; ++round) {
        const std::string pattern = text(5);
        for (size_t length = 0; length <= pattern.size(); ++length) {
            QVWordFilter fresh(*list, nullptr, QV::AutoComplete::matchScore);
            ASSERT_EQ(marked(typedInto, pattern.substr(0, length)), marked(fresh, pattern.substr(0, length)));
        }
    }
}

// ASCII names are read 16 bytes at a time. The same matches, ends and runs as byte by byte, also across the end of a
// block, of a name and of all names, for the bytes that differ from a letter by its case bit alone, and for names with
// a byte beyond ASCII, which may hide the ASCII byte after it.
TEST(QVWordFilter, FindsInAsciiNamesWhatAByteByByteMatchFinds) {
    std::mt19937 random(3);
    const std::string bytes = "aAzZ@`[{_0b\xC3";
    std::vector<std::string> names;
    while (names.size() < 300) {
        std::string name(random() % 40, ' ');
        for (char& c : name) c = bytes[random() % bytes.size()];
        names.push_back(name);
    }
    const auto list = makeList(names);
    // Each field of the runs, and the end of the match.
    const QVWordFilter::Rating runsOf = [](size_t, size_t, QV::AutoComplete::MatchRuns runs) {
        return uint32_t{runs.count} | uint32_t{runs.atStart} << 2 | uint32_t{runs.nearStart} << 3 |
               uint32_t{runs.gapScore} << 4;
    };

    for (int round = 0; round < 100; ++round) {
        std::string pattern(random() % 7, ' ');
        for (char& c : pattern) c = QV::Ascii::toLower(bytes[random() % (bytes.size() - 1)]);
        QVWordFilter filter(*list, nullptr, runsOf);
        // Each beginning once, so that the longer ones narrow the shorter ones' answers.
        for (size_t length = 0; length <= pattern.size(); ++length) {
            const std::string typed = pattern.substr(0, length);
            std::vector<uint32_t> matches;
            std::vector<uint32_t> found;
            std::vector<QV::Range> ranges;
            for (uint32_t word = 0; word < names.size(); ++word) {
                if (!QVWordFilter::match(filter.getWords()[word]->name, typed, ranges)) continue;
                matches.push_back(word);
                QV::AutoComplete::MatchRuns runs;
                for (size_t i = 0; i < ranges.size(); ++i) runs.add(ranges[i].start, i == 0 ? 0 : ranges[i - 1].end());
                found.push_back(runsOf(0, 0, runs) | static_cast<uint32_t>(ranges.back().end()) << 16);
            }
            const auto answer = filter.filter(typed);
            ASSERT_EQ(std::vector(answer->matches.begin(), answer->matches.end()), matches) << typed;
            std::vector<uint32_t> filtered;
            for (size_t i = 0; i < matches.size(); ++i) {
                filtered.push_back(answer->ratings[i] | uint32_t{answer->progress[i].end} << 16);
            }
            ASSERT_EQ(filtered, found) << typed;
        }
    }
}

// A long list is searched in parts side by side. A match that ends beyond what a match's progress can hold is found
// again from the start of its name when it is narrowed.
TEST(QVWordFilter, SearchesALongListInPartsAsItWouldAShortOne) {
    std::mt19937 random(5);
    const char* pieces[] = {"a", "b", "B", "c", "_", "\xC3\xA9"};
    std::vector<std::string> names;
    while (names.size() < 100'000) {
        std::string name;
        for (size_t length = 1 + random() % 10; name.size() < length;) name += pieces[random() % std::size(pieces)];
        names.push_back(name);
    }
    names[names.size() / 2] = std::string(40'000, 'a') + "b" + std::string(10, 'c');
    const auto list = makeList(names);

    QVWordFilter filter(*list, nullptr, QV::AutoComplete::matchScore);
    for (const std::string typed : {"a", "ab", "abc", "abcc", "b", "bé", "béa"}) {
        std::vector<uint32_t> matches;
        std::vector<uint32_t> ratings;
        std::vector<QV::Range> ranges;
        for (uint32_t word = 0; word < names.size(); ++word) {
            const std::string& name = filter.getWords()[word]->name;
            if (!QVWordFilter::match(name, typed, ranges)) continue;
            matches.push_back(word);
            ratings.push_back(QV::AutoComplete::matchScore(typed.size(), name.size(), ranges));
        }
        const auto answer = filter.filter(typed);
        ASSERT_EQ(std::vector(answer->matches.begin(), answer->matches.end()), matches) << typed;
        ASSERT_EQ(std::vector(answer->ratings.begin(), answer->ratings.end()), ratings) << typed;
    }
}

TEST(QVWordFilter, KeepsTheNineAnswersUsedLast) {
    const auto list = makeList({"word"});
    QVWordFilter filter(*list);
    const std::weak_ptr first = filter.filter("0");
    const std::weak_ptr second = filter.filter("1");
    for (const char* pattern : {"2", "3", "4", "5", "6", "7", "8"}) filter.filter(pattern);
    EXPECT_EQ(filter.filter("0"), first.lock());
    EXPECT_FALSE(second.expired());

    filter.filter("9");
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
}

} // namespace
