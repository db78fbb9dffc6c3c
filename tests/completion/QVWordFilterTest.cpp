#include "controller/completion/QVWordFilter.h"

#include "Words.h"

#include "core/Ascii.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// The matching names, with their matched runs in brackets.
std::string marked(QVWordFilter& filter, std::string_view pattern) {
    const auto answer = filter.filter(pattern);
    std::string result;
    for (const uint32_t word : answer->matches) {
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

    QVWordFilter typedInto(*list);
    for (int round = 0; round < 200; ++round) {
        const std::string pattern = text(5);
        for (size_t length = 0; length <= pattern.size(); ++length) {
            QVWordFilter fresh(*list);
            ASSERT_EQ(marked(typedInto, pattern.substr(0, length)), marked(fresh, pattern.substr(0, length)));
        }
    }
}

// ASCII names are read 16 bytes at a time. The same matches and runs as byte by byte, also across the end of a block,
// of a name and of all names, for the bytes that differ from a letter by its case bit alone, and for names with a byte
// beyond ASCII, which may hide the ASCII byte after it.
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
    const QVWordFilter::Rating runsOf = [](size_t, size_t, std::span<const QV::Range> ranges) {
        uint32_t hash = 2166136261;
        for (const QV::Range& range : ranges) hash = (hash ^ range.start ^ (range.length << 8)) * 16777619;
        return hash;
    };

    for (int round = 0; round < 100; ++round) {
        std::string pattern(random() % 5, ' ');
        for (char& c : pattern) c = QV::Ascii::toLower(bytes[random() % (bytes.size() - 1)]);
        QVWordFilter filter(*list, nullptr, runsOf);
        // Each beginning once, so that the longer ones narrow the shorter ones' answers.
        for (size_t length = 0; length <= pattern.size(); ++length) {
            const std::string typed = pattern.substr(0, length);
            std::vector<uint32_t> matches;
            std::vector<uint32_t> ratings;
            std::vector<QV::Range> ranges;
            for (uint32_t word = 0; word < names.size(); ++word) {
                if (!QVWordFilter::match(filter.getWords()[word]->name, typed, ranges)) continue;
                matches.push_back(word);
                ratings.push_back(runsOf(0, 0, ranges));
            }
            const auto answer = filter.filter(typed);
            ASSERT_EQ(answer->matches, matches) << typed;
            ASSERT_EQ(answer->ratings, ratings) << typed;
        }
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
