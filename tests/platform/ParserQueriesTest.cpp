#include "platform/ParserQueries.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

using namespace KR5ParseResult_helper;
using Group = KR5ParseResult::IdentificalIDGroup;
using Issue = KR5ParseResult::Issue;
using Node = KR5ParseResult::ContextTreeNode;

TEST(ParserQueries, FindsTheInnermostOccurrenceAndOneThatEndsOnlyAsALastResort) {
    Node outer{.markRange = {2, 8}}, inner{.markRange = {4, 2}}, unnamed{.markRange = {20, 3}};
    Node endless{.markRange = {30, UINT64_MAX}};
    Group first{.name = "a", .members = {&outer, &endless}}, second{.name = "b", .members = {&inner}};
    Group third{.members = {&unnamed}};
    const std::vector<Group*> groups{&first, &second, &third};

    const std::pair<int64_t, GroupAndMember> cases[] = {{-1, {}},
                                                        {1, {}},
                                                        {2, {&first, &outer}},
                                                        {4, {&second, &inner}},
                                                        {6, {&first, &outer}},
                                                        {10, {&first, &outer}},
                                                        {11, {}},
                                                        {20, {}},
                                                        {INT64_MAX, {&first, &endless}}};
    for (const auto& [position, expected] : cases) {
        EXPECT_EQ(findGroupAndMember(groups, position, false, true), expected) << position;
    }
    EXPECT_EQ(findGroupAndMember(groups, 10, false, false).second, nullptr);
    EXPECT_EQ(findGroupAndMember(groups, 20, true, true).second, &unnamed);
}

TEST(ParserQueries, TheIndexAnswersAsTheWholeSearch) {
    std::mt19937 random(3);
    std::deque<Node> nodes;
    std::vector<Group> groups(40);
    for (size_t i = 0; i < groups.size(); ++i) {
        groups[i].name = i % 4 == 0 ? "" : "g";
        for (int member = 0; member < 10; ++member) {
            // Nested, overlapping, repeated, empty and endless ones, some beyond every position.
            const uint64_t start = random() % 7 == 0 ? UINT64_MAX - random() % 3 : random() % 3000;
            const uint64_t length = random() % 97 == 0 ? UINT64_MAX - random() % 400 : random() % 9;
            groups[i].members.insert(&nodes.emplace_back(Node{.markRange = {start, length}}));
        }
    }
    std::vector<Group*> all;
    for (Group& group : groups) all.push_back(&group);

    for (const bool includeUnnamed : {false, true}) {
        const OccurrenceIndex index(all, includeUnnamed);
        for (int64_t position = -2; position < 3040; ++position) {
            for (const bool includeEnd : {false, true}) {
                EXPECT_EQ(index.find(position, includeEnd),
                          findGroupAndMember(all, position, includeUnnamed, includeEnd))
                    << position << " " << includeUnnamed << includeEnd;
            }
        }
        EXPECT_EQ(index.find(INT64_MAX, true), findGroupAndMember(all, INT64_MAX, includeUnnamed, true));
    }
    EXPECT_EQ(OccurrenceIndex({}, true).find(0, true), GroupAndMember{});
}

TEST(ParserQueries, AnErrorHidesAWarningAtTheSamePlace) {
    const std::list<Issue> issues{{0, 6, "warning", Issue::warning}, {2, 2, "error", Issue::error}, {9, 0, "empty"}};
    const std::pair<int64_t, const char*> cases[] = {{-1, ""}, {1, "warning"}, {2, "error"}, {4, "warning"},
                                                     {6, ""},  {9, "empty"},   {10, ""}};
    for (const auto& [position, message] : cases) {
        const Issue* found = findIssue(issues, position);
        EXPECT_EQ(found ? found->message : "", message) << position;
    }
}

TEST(ParserQueries, TheEndOfAStatementBelongsToItUnlessTheNextBeginsThere) {
    using Pair = std::pair<uint64_t, uint64_t>;
    const std::vector<Pair> statements{{0, 5}, {5, 3}};
    EXPECT_EQ(rangeAtPos(statements, 4), Pair(0, 5));
    EXPECT_EQ(rangeAtPos(statements, 5), Pair(5, 3));
    EXPECT_EQ(rangeAtPos(statements, 8), Pair(5, 3));
    EXPECT_EQ(rangeAtPos(statements, 9), Pair(0, 0));
}

} // namespace
