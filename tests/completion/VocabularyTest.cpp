#include "controller/completion/Vocabulary.h"

#include "Words.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace {

using namespace QV::AutoComplete;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class VocabularyTest : public testing::Test {
protected:
    QVCandidateList collect(const std::vector<ContextPart>& parts) {
        QVCandidateList list;
        vocabulary.collectCandidates(parts, ranking, list);
        return list;
    }

    std::vector<std::string> offered(const std::string& typed) {
        std::vector<std::string> names;
        for (const Candidate& candidate : collect({{typed}})) names.push_back(candidate.word->name);
        return names;
    }

    QVKeywordManager keywords;
    Vocabulary vocabulary{keywords};
    Ranking ranking;
};

TEST_F(VocabularyTest, SortsTheMatchesOfAllListsTogether) {
    std::mt19937 random(1);
    std::vector<const QVWord*> words;
    for (int32_t id = 0; id < 7; ++id) {
        const auto list = std::make_shared<QVWordList>();
        while (std::ssize(*list) < id * 50) {
            std::string name(1 + random() % 5, ' ');
            for (char& c : name) c = "ab_"[random() % 3];
            list->append(std::make_unique<QVWord>(makeWord(name, random() % 25)));
            list->back()->scopeHash = random() % 2;
            list->back()->tags = {random() % 2};
            words.push_back(list->back());
        }
        vocabulary.addRegisteredList(id, list);
    }
    ranking.wordPriorities[1] = 10;
    ranking.tagPriorities[1] = 20;
    // Scores that use all 32 bits.
    for (uint32_t kind = 0; kind < 10; ++kind) ranking.kindScores[QVWordKind{kind}] = random();

    for (const std::string typed : {"", "a", "ab", "_b"}) {
        std::vector<const QVWord*> expected;
        for (const QVWord* word : words) {
            if (std::vector<QV::Range> ranges; QVWordFilter::match(word->name, typed, ranges)) expected.push_back(word);
        }
        const QVCandidateList list = collect({{typed}});
        std::vector<const QVWord*> found;
        for (const Candidate& candidate : list) {
            found.push_back(candidate.word);
            EXPECT_EQ(candidate.score, candidateScore(ranking.baseScore(*candidate.word), typed.size(),
                                                      candidate.word->name.size(), candidate.ranges()));
        }
        EXPECT_TRUE(std::ranges::is_permutation(found, expected)) << typed;
        EXPECT_TRUE(std::ranges::is_sorted(list, candidateLess)) << typed;
    }
}

/// The rows of the host's list, as its bridge makes them from a whole list.
size_t rowsOf(const QVCandidateList& list) {
    const auto scored = [](const Candidate& candidate) { return static_cast<int32_t>(candidate.score) > 0; };
    const bool anyScored = std::ranges::any_of(list, scored);
    size_t rows = 0;
    size_t rowStart = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (anyScored && i > 0 && (!scored(list[i]) || shareOneRow(list[rowStart], list[i]))) continue;
        ++rows;
        rowStart = i;
    }
    return rows;
}

// A long list is ranked and counted in parts side by side, and the count of a key that comes again is kept while the
// ranking stays. Its candidates as read, and its rows, are those of the whole list, with few matches as with many.
TEST_F(VocabularyTest, PutsALongListInOrderAsReadAsItWouldWhole) {
    std::mt19937 random(2);
    const char* parts[] = {"order", "event", "id", "line", "status", "amount", "user", "date"};
    const auto list = std::make_shared<QVWordList>();
    while (list->size() < 150'000) {
        const std::string name = std::string(parts[random() % 8]) + "_" + parts[random() % 8];
        // Mostly the kinds whose words share rows.
        list->append(
            std::make_unique<QVWord>(makeWord(name, random() % 8 == 0 ? 10 + random() % 7 : 13 + random() % 3)));
        list->back()->scopeHash = random() % 4;
    }
    vocabulary.loadWordLists(QVLanguage::MySQL);
    vocabulary.addRegisteredList(1, list);
    ranking.wordPriorities[1] = 50000;
    ranking.kindScores[QVWordKind{16}] = 0;

    for (const bool reranked : {false, true}) {
        if (reranked) ranking.wordPriorities[2] = 90000;
        for (const std::string typed : {"o", "or", "o", "", "e", "ev", "ordlin", "xq"}) {
            QVCandidateList whole;
            vocabulary.collectCandidates({{{typed}}}, ranking, whole);
            QVCandidateList asRead;
            vocabulary.collectCandidates({{{typed}}}, ranking, asRead, Vocabulary::Order::asRead);
            ASSERT_TRUE(asRead.later) << typed;
            ASSERT_EQ(asRead.count(), whole.size()) << typed;
            EXPECT_EQ(asRead.later->rowCount(), rowsOf(whole)) << typed;
            for (size_t i = 0; i < whole.size(); i += 1 + i / 3) asRead.reach(i);
            asRead.reach(whole.size() - 1);
            ASSERT_EQ(asRead.size(), whole.size()) << typed;
            for (size_t i = 0; i < whole.size(); ++i) {
                ASSERT_EQ(asRead[i].word, whole[i].word) << typed << " " << i;
                ASSERT_EQ(asRead[i].score, whole[i].score) << typed << " " << i;
                ASSERT_EQ(asRead[i].rowKey, whole[i].rowKey) << typed << " " << i;
            }
        }
    }
}

// One schema object ends the candidates of a score and begins those of the next lower, so that its row goes on across
// them, and the part of the list where the first score ends is not the one where it began.
TEST_F(VocabularyTest, CountsARowThatGoesOnAcrossScoresAndParts) {
    constexpr int names = 100;
    constexpr int wordsPerName = 1500;
    const auto list = std::make_shared<QVWordList>();
    for (int name = 0; name < names; ++name) {
        for (int word = 0; word < wordsPerName; ++word) {
            list->append(std::make_unique<QVWord>(makeWord("n" + std::to_string(1000 + name), 13)));
            // The first half of the names scores higher; the name between them has words of both.
            const bool higher = name < names / 2 || (name == names / 2 && word % 2 == 0);
            list->back()->scopeHash = higher ? 1 : 2;
        }
    }
    vocabulary.addRegisteredList(1, list);
    ranking.wordPriorities[1] = 50000;

    QVCandidateList whole;
    vocabulary.collectCandidates({{{""}}}, ranking, whole);
    ASSERT_EQ(rowsOf(whole), static_cast<size_t>(names));
    QVCandidateList asRead;
    vocabulary.collectCandidates({{{""}}}, ranking, asRead, Vocabulary::Order::asRead);
    ASSERT_TRUE(asRead.later);
    EXPECT_EQ(asRead.later->rowCount(), static_cast<size_t>(names));
}

TEST_F(VocabularyTest, ListsAWordOnceForTheEarliestPart) {
    vocabulary.addRegisteredList(1, makeList({"LPOP", "CLIENT LIST", "GET"}));
    std::vector<std::string> found;
    for (const Candidate& candidate : collect({{"client l", 0}, {"l", 7}})) {
        found.push_back(candidate.word->name + std::to_string(candidate.position));
    }
    EXPECT_THAT(found, ElementsAre("CLIENT LIST0", "LPOP7"));
}

TEST_F(VocabularyTest, CandidatesKeepTheirListAliveAndNothingElseDoes) {
    auto words = makeList({"orders"});
    const std::weak_ptr watched = words;
    vocabulary.addRegisteredList(1, std::move(words));
    QVCandidateList list = collect({{"rd"}});
    vocabulary.removeRegisteredList(1);

    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(list.at(0).word->name, "orders");
    EXPECT_EQ(list.at(0).ranges()[0], (QV::Range{1, 2}));
    vocabulary.collectCandidates({}, ranking, list);
    EXPECT_TRUE(watched.expired());
}

TEST_F(VocabularyTest, HoldsOneAnswerPerListAndPartHoweverLongTheTyping) {
    vocabulary.loadWordLists(QVLanguage::MySQL);
    vocabulary.addRegisteredList(1, makeList({"orders"}));
    QVCandidateList list;
    for (const std::string typed : {"o", "or", "ord", "orde", "ord", "or", "o", "", "d", "de"}) {
        const std::vector<ContextPart> parts{{typed}, {typed, 0}};
        vocabulary.collectCandidates(parts, ranking, list);
        // Keywords, functions and list 1, for each of the two parts.
        EXPECT_EQ(list.listsInUse.size(), 6U) << typed;
    }
}

TEST_F(VocabularyTest, SearchesTheListsThatAreSwitchedOn) {
    vocabulary.loadWordLists(QVLanguage::Redis);
    EXPECT_THAT(offered("ft.s"), Contains("FT.SEARCH"));

    vocabulary.loadWordLists(QVLanguage::MongoDB);
    vocabulary.addRegisteredList(1, makeList({"findOne1"}));
    vocabulary.addRegisteredList(2, makeList({"findOne2"}));
    EXPECT_THAT(offered("ft.s"), Not(Contains("FT.SEARCH")));
    EXPECT_THAT(offered("findone"), ElementsAre("findOne1", "findOne2"));
    vocabulary.setBuiltinListEnabled(QVWordCategory::MongoCollection, true);
    EXPECT_THAT(offered("findone"), Contains("findOne"));
    vocabulary.disableListsExcept(2);
    EXPECT_THAT(offered(""), ElementsAre("findOne2"));
    vocabulary.resetListEnabled();
    EXPECT_THAT(offered("findone"), ElementsAre("findOne1", "findOne2"));
}

} // namespace
