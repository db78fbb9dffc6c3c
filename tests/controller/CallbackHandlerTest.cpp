#include "controller/host/QVCallbackHandler_Win.h"

#include "controller/host/InfoItemArray.h"
#include "controller/words/QVWord.h"

#include <gmock/gmock.h>

#include <cstring>
#include <deque>
#include <functional>
#include <map>

using QV::AutoComplete::ContextPart;
using testing::ElementsAre;
using Identifier = IQVKR5UIListener::Identifier_t;
using Issue = IQVKR5UIListener::Issue_t;

namespace {

class CallbackHandler : public testing::Test {
protected:
    /// The codes are spelt as numbers here, because hosts are compiled against those.
    template <class Record>
    void answer(int expectedCode, std::function<void(Record&)> action) {
        host = [=](int code, void* record) {
            ASSERT_EQ(code, expectedCode);
            action(*static_cast<Record*>(record));
        };
    }

    std::function<void(int, void*)> host = [](int, void*) {};
    QVCallbackHandler_Win bridge{
        [](void* context, int code, void* record) { static_cast<CallbackHandler*>(context)->host(code, record); },
        this};

    const Identifier column{4, 2, "id", "COLUMN", "the key", {{"shop", "SCHEMA", 7}, {"orders", "TABLE", 8}}};
    const Issue error{QV_ISSUE_ERROR, 1, 2, 3, 4, "unexpected"};
};

void expectColumn(const QVIdentifierInfo& info) {
    EXPECT_THAT(std::tie(info.start, info.length), testing::FieldsAre(4, 2));
    EXPECT_THAT((std::vector<std::string>{info.name, info.type, info.comment}), ElementsAre("id", "COLUMN", "the key"));
    ASSERT_EQ(info.pathCount, 2u);
    EXPECT_THAT(std::vector<std::string>(info.pathNames, info.pathNames + 2), ElementsAre("shop", "orders"));
    EXPECT_THAT(std::vector<std::string>(info.pathTypes, info.pathTypes + 2), ElementsAre("SCHEMA", "TABLE"));
    EXPECT_THAT(std::vector(info.pathRefs, info.pathRefs + 2), ElementsAre(7, 8));
}

void expectError(const QVIssueInfo& info) {
    EXPECT_THAT(info, testing::FieldsAre(2, 1, 2, 3, 4, testing::StrEq("unexpected")));
}

} // namespace

TEST_F(CallbackHandler, AsksAboutEveryPartAndDropsTheRejected) {
    std::string asked;
    answer<QVFilterWordArgs>(0, [&](auto& args) {
        asked += args.word;
        EXPECT_EQ(args.flag, 1);
        if (*args.word == 'x') args.reject = 2;
    });
    std::vector<ContextPart> parts{{"x", 0}, {"a", 1}, {"x", 2}, {"b", 3}};
    bridge.filterWords(parts, true);
    EXPECT_EQ(asked, "xaxb");
    EXPECT_THAT(parts, ElementsAre(ContextPart{"a", 1}, ContextPart{"b", 3}));
}

TEST_F(CallbackHandler, FoldsCandidatesOfOneSchemaObjectIntoOneEntry) {
    struct Offer {
        uint32_t kind;
        const char* name;
        uint32_t score = 1;
    };
    const std::pair<std::vector<Offer>, std::vector<QVCandidateListEntry>> cases[] = {
        {{}, {}},
        {{{14, "N"}, {14, "N"}, {14, "N"}, {14, "M"}}, {{0, true}, {3}}},
        {{{14, "N"}, {15, "N"}, {13, "N"}, {13, "N"}}, {{0}, {1}, {2, true}}},
        {{{12, "N"}, {12, "N"}, {16, "N"}, {16, "N"}}, {{0}, {1}, {2}, {3}}},
        {{{4, "a"}, {4, "b", 0}, {4, "c", 0x80000000}, {4, "d"}}, {{0}, {3}}},
        {{{14, "N", 0}, {14, "N", 0}}, {{0}, {1}}},
    };
    for (const auto& [offers, expected] : cases) {
        std::deque<QVWord> words;
        QVCandidateList candidates;
        std::map<std::pair<uint32_t, std::string>, uint32_t> rowKeys; // As one list's answer has them.
        for (const Offer& offer : offers) {
            QVWord& word = words.emplace_back();
            word.kind = QVWordKind{offer.kind};
            word.name = offer.name;
            const uint32_t key = rowKeys.try_emplace({offer.kind, offer.name}, rowKeys.size() + 1).first->second;
            candidates.push_back(
                {.word = &word, .score = offer.score, .rowKey = QV::AutoComplete::sharesRows(word) ? key : 0});
        }
        QVShowListArgs shown{};
        answer<QVShowListArgs>(2, [&](auto& args) { shown = args; });
        bridge.showList(10, 20, 15, candidates);
        ASSERT_THAT(shown, testing::FieldsAre(10, 20, 15, expected.size(), &candidates, testing::NotNull()));
        EXPECT_THAT(*shown.entries, testing::ElementsAreArray(expected));
    }
}

TEST_F(CallbackHandler, ReportsTheEventsWithoutARecord) {
    std::vector<int> codes;
    host = [&](int code, void* record) {
        codes.push_back(code);
        EXPECT_EQ(record, nullptr);
    };
    bridge.autoCompleteEnded();
    bridge.hideList();
    bridge.selectPrevious();
    bridge.selectNext();
    EXPECT_THAT(codes, ElementsAre(1, 3, 4, 5));
}

TEST_F(CallbackHandler, ReturnsWhatTheHostAnswers) {
    EXPECT_EQ(bridge.selectedIndex(), -1);
    EXPECT_EQ(bridge.requestRename(nullptr, "old"), "");

    answer<QVSelectedIndexArgs>(6, [](auto& args) { args.index = 3; });
    EXPECT_EQ(bridge.selectedIndex(), 3);
    answer<QVRenameArgs>(18, [](auto& args) { strcat(strcpy(args.newName, args.oldName), "er"); });
    EXPECT_EQ(bridge.requestRename(nullptr, "old"), "older");
    answer<QVRenameArgs>(18, [](auto& args) { memset(args.newName, 'n', sizeof args.newName); });
    EXPECT_EQ(bridge.requestRename(nullptr, "old"), std::string(520, 'n'));
}

TEST_F(CallbackHandler, GivesTheHostInformationThatOutlivesTheCall) {
    QVInfoItemArray* array = nullptr;
    answer<QVInfoItemArray>(15, [&](auto& given) { array = &given; });
    bridge.onInfoAtPos(nullptr, {column, error}, 5);

    ASSERT_THAT(*array, testing::FieldsAre(5, 2, testing::NotNull()));
    ASSERT_THAT(array->items[0], testing::FieldsAre(1, nullptr, testing::NotNull()));
    ASSERT_THAT(array->items[1], testing::FieldsAre(0, testing::NotNull(), nullptr));
    expectColumn(*array->items[0].identifier);
    expectError(*array->items[1].issue);
    QV::freeInfoItemArray(array);
}

TEST_F(CallbackHandler, LendsIssuesAndTheLastIdentifierOfALink) {
    int reports = 0;
    answer<QVIssueInfoArray>(14, [&](auto& array) {
        ++reports;
        ASSERT_EQ(array.count, 2u);
        expectError(array.issues[1]);
    });
    bridge.onEntries(nullptr, {Issue{}, error});

    answer<QVHoverLinkArgs>(16, [&](auto& args) { reports += args.active; });
    bridge.onHoverLinkChanged(nullptr, true);

    answer<QVIdentifierInfo>(17, [&](auto& info) {
        ++reports;
        expectColumn(info);
    });
    bridge.onLinkActivated(nullptr, {error}, 0);
    bridge.onLinkActivated(nullptr, {Identifier{}, column, error}, 0);
    EXPECT_EQ(reports, 3);
}

TEST_F(CallbackHandler, WithoutAnEventFunctionAnswersAsASilentHost) {
    QVCallbackHandler_Win silent(nullptr, nullptr);
    std::vector<ContextPart> parts{{"a", 0}};
    silent.filterWords(parts, false);
    silent.onInfoAtPos(nullptr, {column}, 0);
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(silent.selectedIndex(), -1);
}
