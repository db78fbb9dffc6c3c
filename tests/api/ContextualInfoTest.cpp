/*
 * Tests what the editor does with a parse result that the host hands in: marking issues and
 * occurrences, reporting what lies under the pointer, making links, going to declarations and
 * renaming. The fixture describes the parse of one line of SQL by hand, as groups of byte ranges
 * that must agree with the text of the query. A test changes that description, hands it in, then
 * moves the caret or pointer, presses a key or edits. What follows is read back as strings, from
 * the control's indicators and selection and from a log of the events. A result built inside a
 * test must be taken away again before it goes out of scope, because the editor outlives it.
 */
#include "HandParsed.h"
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

namespace {

using Issue = KR5ParseResult::Issue;
using Strings = std::vector<std::string>;

/// The control's indicators, in the order in which the controller takes them.
enum Indicator { error = 4, warning, atCaret, matched, linkUnderline, linkText };

//                         0         10        20        30        40
const std::string query = "select o.id from sales.orders o where o.id > é";

// The groups form a chain that the tests rely on: the alias o stands for orders, and orders is
// qualified by sales. The events are logged as text, and one action can be planted to run inside
// an event.
class ContextualInfo : public testing::Test {
protected:
    ContextualInfo() {
        alias.isAlias = true;
        alias.aliasTarget = &orders;
        HandParsed::resolve(sales, nullptr, 70);
        HandParsed::resolve(orders, &sales, 80);
        orders.attributes[KR5ParseResult::commentKey] = std::string("What was sold");
        parsed.ranges = {{0, query.size()}};
        // The event is logged before the planted action runs, so a rename request already has its
        // answer by then. The action is taken out before it is called, so an event with the same
        // code that it causes itself does not start it again.
        editor.onEvent = [this](int code, void* record) {
            log(code, record);
            if (code == reentryCode && reentry) std::exchange(reentry, nullptr)();
        };
    }

    // A test that expects a report has to take it out of the list, or it fails here.
    ~ContextualInfo() override { EXPECT_EQ(process.reports, Strings()); }

    void handIn(KR5ParseResult* result) { qv_contextualInfoUpdateParseResult(editor, result); }
    void insertAt(int64_t position) { editor.window.send(SCI_INSERTTEXT, position, " "); }

    /// Does this once, from inside the next event with the code.
    void during(int code, std::function<void()> action) {
        reentryCode = code;
        reentry = std::move(action);
    }

    // The paint and the queued messages come before the marks are read, so that work left for
    // either of them has been done.
    void moveCaret(int64_t position) {
        editor.window.send(SCI_GOTOPOS, position);
        editor.window.repaint();
        ControlWindow::pumpMessages();
    }

    // One pixel to the right of where the character starts, so that the pointer is on it and not
    // on the edge that it shares with the one before. The fixed height is enough because the query
    // is a single line.
    bool point(int64_t position, uint32_t modifiers = 0) {
        const auto x = static_cast<int32_t>(editor.window.send(SCI_POINTXFROMPOSITION, 0, position));
        return qv_moduleMouseMove(editor.module, x + 1, 4, modifiers);
    }

    // The click is at 0, 0 wherever the link is, so what it follows is decided by the last call of
    // point.
    bool click() { return qv_moduleMouseClick(editor.module, 0, 0, QV_MODIFIER_CTRL); }

    std::string describe(int64_t start, int64_t end) const {
        return editor.text().substr(start, end - start) + "@" + std::to_string(start);
    }

    // Taken from the anchor to the caret, so an expected "o@30" also says that the caret ends up
    // behind the word, at 31.
    std::string selection() const {
        return describe(editor.window.send(SCI_GETANCHOR), editor.window.send(SCI_GETCURRENTPOS));
    }

    // Gives each marked run once. After a run the search goes on one past its end, which loses
    // nothing since the mark has stopped there: for o@7 the run ends at 8 and the next position
    // tried is 9. Ranges that touch and carry the same value come out as one run.
    Strings marks(Indicator indicator) const {
        Strings found;
        for (int64_t at = 0; at < editor.window.send(SCI_GETLENGTH); ++at) {
            if (editor.window.send(SCI_INDICATORVALUEAT, indicator, at) == 0) continue;
            const int64_t end = editor.window.send(SCI_INDICATOREND, indicator, at);
            found.push_back(describe(std::exchange(at, end), end));
        }
        return found;
    }

    /// Renames the alias and returns whether the text changed.
    bool renames(int64_t position = 7) {
        const std::string before = editor.text();
        qv_contextualInfoRefactorSymbol(editor, position);
        return editor.text() != before;
    }

    // Empties the log too, so the next call gives only what has happened since.
    Strings takeEvents() { return std::exchange(events, {}); }

    HandParsed parsed;
    // These refer to groups held by parsed, so they are declared after it. Tests add further
    // groups and go on using them, so adding must leave the earlier groups where they are.
    KR5ParseResult::IdentificalIDGroup& sales = parsed.add("sales", {{17, 5}}, libkr5NodeType::Schema);
    KR5ParseResult::IdentificalIDGroup& orders = parsed.add("orders", {{23, 6}});
    // The first range is the declaration, though it is not the first in the text: going to the
    // declaration from 7 is expected to select o@30.
    KR5ParseResult::IdentificalIDGroup& alias = parsed.add("o", {{30, 1}, {7, 1}, {38, 1}});
    std::string newName = "ord";
    HostProcess process;

private:
    // The path follows the name from the outermost qualifier inwards, with the numbers given to
    // resolve, as in "ALIAS o@7 /SCHEMA sales=70 /TABLE orders=80". An empty comment leaves out
    // the brackets.
    static std::string describe(const QVIdentifierInfo& info) {
        std::string text = std::string(info.type) + " " + info.name + "@" + std::to_string(info.start);
        if (*info.comment) text += " (" + std::string(info.comment) + ")";
        for (uint64_t i = 0; i < info.pathCount; ++i) {
            text += std::string(" /") + info.pathTypes[i] + " " + info.pathNames[i] + "=" +
                    std::to_string(info.pathRefs[i]);
        }
        return text;
    }

    static std::string describe(const QVIssueInfo& info) {
        return "level " + std::to_string(info.level) + " " + info.message + "@" + std::to_string(info.start) + " in " +
               std::to_string(info.rangeFirst) + "+" + std::to_string(info.rangeSecond);
    }

    // Records are turned into text while the event runs, so no pointer to them is kept. An empty
    // array is logged as "no info", which lets a test tell a withdrawal from no event at all.
    void log(int code, void* record) {
        if (code == QV_EVENT_INFO_AT_POSITION) {
            const auto& array = *static_cast<QVInfoItemArray*>(record);
            if (array.count == 0) events.emplace_back("no info");
            for (uint64_t i = 0; i < array.count; ++i) {
                const QVInfoItem& item = array.items[i];
                events.push_back(item.kind == QV_INFO_ISSUE ? describe(*item.issue) : describe(*item.identifier));
            }
        } else if (code == QV_EVENT_HOVER_LINK_CHANGED) {
            events.emplace_back(static_cast<QVHoverLinkArgs*>(record)->active ? "link" : "no link");
        } else if (code == QV_EVENT_LINK_ACTIVATED) {
            events.push_back("follow " + describe(*static_cast<QVIdentifierInfo*>(record)));
        } else if (code == QV_EVENT_REQUEST_RENAME) {
            // The answer goes back to the editor through the record itself, as a name the user
            // typed would.
            auto& args = *static_cast<QVRenameArgs*>(record);
            events.push_back(std::string("rename ") + args.oldName);
            std::strcpy(args.newName, newName.c_str());
        }
    }

    Strings events;
    int reentryCode = -1;
    std::function<void()> reentry;

protected:
    // Declared last so that it is destroyed first: its event handler uses the log and the planted
    // action, and the result it may still hold belongs to parsed.
    HostedEditor editor{QV_LANGUAGE_POSTGRESQL, query};
};

// The next constant is built from this one, so the two have to stay in this order.
const std::string ordersPath = " /SCHEMA sales=70 /TABLE orders=80";
const std::string ordersInfo = "TABLE orders@23 (What was sold)" + ordersPath;

TEST_F(ContextualInfo, TellsFromWhereTheTextWasEdited) {
    qv_contextualInfoResetModified(editor);
    EXPECT_EQ(qv_contextualInfoModifiedFrom(editor), 0) << "without a result";
    handIn(&parsed);
    EXPECT_EQ(qv_contextualInfoModifiedFrom(editor), -1);
    // The lowest position edited so far is what counts: an insertion at 40 after one at 30 leaves
    // 30, and one at 6 lowers it to 6. Before any edit the answer is -1.
    for (const auto& [position, lowest] : {std::pair{30, 30}, {40, 30}, {6, 6}}) {
        insertAt(position);
        EXPECT_EQ(qv_contextualInfoModifiedFrom(editor), lowest);
    }
    qv_contextualInfoMarkModifiedFromStart(editor);
    EXPECT_EQ(qv_contextualInfoModifiedFrom(editor), 0);
}

TEST_F(ContextualInfo, MarksErrorsAndWarningsUntilTheResultIsTakenAway) {
    // The level 3 issue and the empty range at 17 leave no mark. The one at 999 lies behind the
    // text and marks the last character, both bytes of it, and the one at 43 is cut off at the end
    // of the text.
    parsed.issues = {
        {0, 6, "", Issue::error},  {9, 2, "", Issue::warning}, {12, 4, "", 3},
        {17, 0, "", Issue::error}, {999, 1, "", Issue::error}, {43, UINT64_MAX, "", Issue::semanticWarning}};
    handIn(&parsed);
    EXPECT_EQ(marks(error), (Strings{"select@0", "é@45"}));
    EXPECT_EQ(marks(warning), (Strings{"id@9", "> é@43"}));
    handIn(nullptr);
    EXPECT_EQ(marks(error), Strings());
    EXPECT_EQ(marks(warning), Strings());
}

// The insertion at 32 comes after the reset that stands for the start of the parse, so the ranges
// from there on no longer fit: the error at 32 and the o at 38 get no mark, while those before
// keep theirs.
TEST_F(ContextualInfo, MarksNothingBehindAnEditMadeDuringTheParse) {
    parsed.issues = {{0, 6, "", Issue::error}, {32, 5, "", Issue::error}};
    moveCaret(7);
    qv_contextualInfoResetModified(editor);
    insertAt(32);
    handIn(&parsed);
    // The same result once more must not make the edit forgotten.
    handIn(&parsed);
    EXPECT_EQ(marks(error), Strings{"select@0"});
    EXPECT_EQ(marks(matched), Strings{"o@30"});
}

TEST_F(ContextualInfo, BoxesTheIdentifierAtTheCaretAndItsOtherOccurrences) {
    handIn(&parsed);
    // Directly behind the o at 30, which still counts as being at it.
    moveCaret(31);
    EXPECT_EQ(marks(atCaret), Strings{"o@30"});
    EXPECT_EQ(marks(matched), (Strings{"o@7", "o@38"}));
    moveCaret(2);
    EXPECT_EQ(marks(atCaret), Strings());
    EXPECT_EQ(marks(matched), Strings());
}

TEST_F(ContextualInfo, DrawsTheBoxesInTheColourForTheBackground) {
    // The colours are checked in what is drawn, so the window has to be visible.
    editor.window.show();
    handIn(&parsed);
    moveCaret(25);
    EXPECT_THAT(editor.window.pixels(), testing::Contains(0xEBEBE1));
    qv_controllerSetBackgroundColor(editor, 30, 30, 30);
    qv_controllerSetLanguage(editor, QV_LANGUAGE_POSTGRESQL);
    editor.window.repaint();
    EXPECT_THAT(editor.window.pixels(), testing::Contains(0x484845));
}

TEST_F(ContextualInfo, ReportsWhatLiesUnderThePointerWhenThatChanges) {
    parsed.issues = {{17, 5, "unknown", Issue::warning}, {query.size(), 1, "unfinished", Issue::error}};
    // Two paths to choose from, so no single object can be reported for this id.
    parsed.add("id", {{9, 2}}).attributes[KR5ParseResult::pathSelectorKey] =
        KR5ParseResult::PathSelector{{{nullptr, 0}, 1}, {{nullptr, 0}, 2}};
    handIn(&parsed);
    // The moves build on one another. Going from 24 to 26 stays within orders and reports nothing
    // new. At 18 the issue is preferred to the identifier sales. The issue at 47 starts where the
    // text ends, so it is found by pointing at the last character, yet keeps its own position in
    // the report.
    const std::pair<int64_t, Strings> moves[] = {
        {2, {}},
        {24, {ordersInfo}},
        {26, {}},
        {7, {"ALIAS o@7" + ordersPath}},
        {10, {"no info"}}, // Ambiguous.
        {18, {"level 1 unknown@17 in 0+47"}},
        {45, {"level 2 unfinished@47 in 0+47"}},
    };
    for (const auto& [position, expected] : moves) {
        EXPECT_FALSE(point(position));
        EXPECT_EQ(takeEvents(), expected) << position;
    }
    EXPECT_EQ(qv_contextualInfoUiState(editor), 1U);
    handIn(nullptr);
    EXPECT_EQ(takeEvents(), Strings{"no info"});
    EXPECT_EQ(qv_contextualInfoUiState(editor), 0U);
}

TEST_F(ContextualInfo, AnEditWithdrawsWhatIsShownAndPointingThereShowsItAgain) {
    handIn(&parsed);
    point(24);
    EXPECT_EQ(takeEvents(), Strings{ordersInfo});
    // An insertion at the very end touches no range, yet it withdraws the information; the ranges
    // before it remain usable, so pointing again brings it back.
    insertAt(std::ssize(query));
    EXPECT_EQ(takeEvents(), Strings{"no info"});
    EXPECT_EQ(qv_contextualInfoUiState(editor), 0U);
    point(24);
    EXPECT_EQ(takeEvents(), Strings{ordersInfo});
    EXPECT_EQ(qv_contextualInfoUiState(editor), 1U);
}

// Here orders and sales qualify each other, and the two aliases stand for each other. The path of
// orders stops before it would name orders again, and the alias chain, which reaches no object,
// gives no information.
TEST_F(ContextualInfo, ACycleOfAliasesOrQualifiersEndsTheWalk) {
    HandParsed::resolve(sales, &orders, 70);
    auto& loop = parsed.add("id", {{9, 2}});
    loop.isAlias = true;
    loop.aliasTarget = &alias;
    alias.aliasTarget = &loop;
    handIn(&parsed);
    point(24);
    point(7);
    EXPECT_EQ(takeEvents(), (Strings{ordersInfo, "no info"}));
}

TEST_F(ContextualInfo, ReportsAnAttributeOfTheWrongType) {
    // The comment is read as a string, so a number makes the cast throw; the exception has to end
    // up as a report to the host and not leave the editor.
    orders.attributes[KR5ParseResult::commentKey] = 1;
    handIn(&parsed);
    point(24);
    EXPECT_THAT(std::exchange(process.reports, {}), testing::ElementsAre(testing::HasSubstr("any_cast")));
}

TEST_F(ContextualInfo, CtrlMakesALinkThatAClickFollows) {
    handIn(&parsed);
    // Ctrl has to be the only modifier: with Shift as well there is no link, and the click finds
    // nothing to follow.
    EXPECT_FALSE(point(24, QV_MODIFIER_CTRL | QV_MODIFIER_SHIFT));
    EXPECT_FALSE(click());
    EXPECT_TRUE(point(24, QV_MODIFIER_CTRL));
    EXPECT_EQ(qv_contextualInfoUiState(editor), 2U);
    EXPECT_TRUE(click());

    // The alias is declared in the text itself, so the click selects that declaration and no event
    // asks the host to follow it.
    EXPECT_TRUE(point(38, QV_MODIFIER_CTRL));
    EXPECT_EQ(marks(linkText), Strings{"o@38"});
    EXPECT_EQ(marks(linkUnderline), Strings{"o@38"});
    EXPECT_TRUE(click());
    EXPECT_EQ(selection(), "o@30");

    EXPECT_FALSE(point(2, QV_MODIFIER_CTRL));
    EXPECT_EQ(marks(linkText), Strings());
    // Going straight from one link to the next raises no second "link" event; only leaving for
    // plain text ends it.
    EXPECT_EQ(takeEvents(), (Strings{"link", "follow " + ordersInfo, "no link"}));

    qv_controllerSetAutoCompleteHandler(editor, nullptr);
    EXPECT_TRUE(point(24, QV_MODIFIER_CTRL));
    EXPECT_FALSE(click()) << "nobody could follow it";
}

TEST_F(ContextualInfo, GoesToDeclarationsAndRelatedObjects) {
    orders.related = {&sales};
    auto& column = parsed.add("id", {{40, 2}});
    column.isAlias = true;
    column.aliasTarget = &sales;
    // The node takes precedence over the target: from 41 the expected declaration is id@9, not
    // sales@17.
    column.aliasNode = parsed.add("id", {{9, 2}}).declaration;
    parsed.add("", {{32, 5}}).related = {&orders};
    handIn(&parsed);

    struct Case {
        int64_t position;
        bool isSymbol;
        std::string declaration;
        std::string related;
    };
    // From a use of the alias, at 7, the way leads to its declaration, and from the declaration at
    // 30 on to orders. Its related object is that of its target. The nameless group at 32 is no
    // symbol but still has a related object. An empty string means that the call returned false.
    const Case cases[] = {{7, true, "o@30", "sales@17"}, {30, true, "orders@23", "sales@17"},
                          {24, true, "", "sales@17"},    {41, true, "id@9", ""},
                          {34, false, "", "orders@23"},  {2, false, "", ""},
                          {-1, false, "", ""},           {INT64_MAX, false, "", ""}};
    for (const auto& [position, isSymbol, declaration, related] : cases) {
        SCOPED_TRACE(position);
        EXPECT_EQ(qv_contextualInfoHasSymbolAt(editor, position), isSymbol);
        EXPECT_EQ(qv_contextualInfoGotoDeclaration(editor, position) ? selection() : "", declaration);
        EXPECT_EQ(qv_contextualInfoGotoRelated(editor, position) ? selection() : "", related);
    }
}

TEST_F(ContextualInfo, TheRenameKeyRenamesEveryOccurrenceInOneUndoStep) {
    newName = "My \"o\"";
    handIn(&parsed);
    moveCaret(8);
    EXPECT_FALSE(qv_moduleKeyDown(editor.module, QV_KEY_RENAME, QV_MODIFIER_SHIFT));
    EXPECT_TRUE(qv_moduleKeyDown(editor.module, QV_KEY_RENAME, 0));
    EXPECT_EQ(takeEvents().at(0), "rename o");
    // The name has a space and quotes, so it is written in quotes with the inner ones doubled. A
    // single undo must bring back all three occurrences.
    EXPECT_EQ(editor.text(), R"(select "My ""o""".id from sales.orders "My ""o""" where "My ""o""".id > é)");
    EXPECT_FALSE(renames()) << "the rename itself has moved the occurrences";
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), query);
}

TEST_F(ContextualInfo, ARenameReplacesTheQuotesThatAnOccurrenceHas) {
    editor.setText("select [a b]");
    qv_controllerSetLanguage(editor, QV_LANGUAGE_SQL_SERVER);
    HandParsed quoted;
    // The range to replace, 7 to 12, takes in the brackets. Putting a bracketed name over the bare
    // 8 to 11 would leave [[Key]].
    quoted.add("a b", {{8, 3}}).declaration->renameRange = {7, 5};
    handIn(&quoted);
    newName = "Key";
    qv_contextualInfoRefactorSymbol(editor, 8);
    EXPECT_EQ(editor.text(), "select [Key]");
    // The result is local to the test, while the editor lives until the fixture is destroyed.
    handIn(nullptr);
}

TEST_F(ContextualInfo, ARefusedRenameChangesNothing) {
    handIn(&parsed);
    // An empty answer and the old name are both refusals. The read-only editor still asks, hence
    // three requests, and none of them may leave an undo step.
    for (const char* answer : {"", "o"}) {
        newName = answer;
        qv_contextualInfoRefactorSymbol(editor, 7);
    }
    newName = "ord";
    qv_controllerSetEditable(editor, false);
    qv_contextualInfoRefactorSymbol(editor, 7);
    EXPECT_EQ(takeEvents(), Strings(3, "rename o"));
    EXPECT_FALSE(qv_controllerCanUndo(editor));
}

TEST_F(ContextualInfo, ARenameNeverWritesToRangesThatAnEditMayHaveMoved) {
    // The o covers 38 to 39. An insertion at 39 touches its end, which is enough to refuse the
    // rename; one at 40 lies behind it, and the rename goes ahead.
    constexpr int64_t endOfLastOccurrence = 39;
    int64_t at = 0;
    const auto begin = [&] { qv_contextualInfoResetModified(editor); };
    const auto edit = [&] { insertAt(at); };
    const auto deliver = [&] { handIn(&parsed); };
    const auto withdraw = [&] { handIn(nullptr); };
    const auto markAll = [&] { qv_contextualInfoMarkModifiedFromStart(editor); };
    const auto editInDialog = [&] { during(QV_EVENT_REQUEST_RENAME, edit); };
    // Edits after delivery, during the parse, before another parse begins, before the same result
    // comes again and while the name is being asked for. In the third, marking everything as
    // modified while no result is held does not carry over to the one delivered next.
    const std::vector<std::function<void()>> histories[] = {
        {deliver, edit},
        {begin, edit, deliver},
        {begin, edit, withdraw, markAll, deliver},
        {begin, deliver, edit, begin},
        {begin, deliver, edit, deliver},
        {begin, deliver, editInDialog},
    };
    for (const auto& history : histories) {
        for (const int64_t position : {endOfLastOccurrence, endOfLastOccurrence + 1}) {
            at = position;
            withdraw();
            editor.setText(query);
            for (const auto& step : history) step();
            qv_contextualInfoRefactorSymbol(editor, 7);
            const std::string expected = at == endOfLastOccurrence
                                             ? "select o.id from sales.orders o where o .id > é"
                                             : "select ord.id from sales.orders ord where ord. id > é";
            EXPECT_EQ(editor.text(), expected) << "history " << &history - histories;
        }
    }
}

TEST_F(ContextualInfo, ARenameRefusesOccurrencesThatOverlapOrLeaveTheText) {
    // In turn: a range that overlaps the o at 7, one that runs past the end at 47, and two whose
    // end overflows, 30 plus UINT64_MAX wrapping round to 29. The exact repeat comes last, since
    // it is the one that changes the text.
    const std::pair<KR5ParseResult::Range, bool> cases[] = {
        {{6, 2}, false}, {{46, 2}, false}, {{30, UINT64_MAX}, false}, {{UINT64_MAX, 2}, false}, {{7, 1}, true}};
    for (const auto& [other, renamed] : cases) {
        HandParsed odd;
        odd.add("o", {{7, 1}, other});
        handIn(&odd);
        EXPECT_EQ(renames(), renamed) << other.start;
        handIn(nullptr);
    }
    EXPECT_THAT(editor.text(), testing::StartsWith("select ord.id")) << "a repeated range is replaced once";
}

TEST_F(ContextualInfo, AnotherDocumentMakesTheResultStale) {
    // Sixty characters are more than the query has, so every range would still fit; the length
    // alone cannot show that the result belongs to another text.
    HostedEditor other(QV_LANGUAGE_POSTGRESQL, std::string(60, 'x'));
    QVModuleState* state = qv_controllerSaveState(other);
    handIn(&parsed);
    during(QV_EVENT_REQUEST_RENAME, [&] { qv_controllerRestoreState(editor, state); });
    qv_contextualInfoRefactorSymbol(editor, 7);
    EXPECT_FALSE(renames());
    EXPECT_EQ(editor.text(), std::string(60, 'x'));
    qv_moduleStateDestroy(state);
}

TEST_F(ContextualInfo, LoadingAFileDropsTheResultAndSpoilsTheParseUnderWay) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH); // Any file will do.
    handIn(&parsed);
    qv_contextualInfoResetModified(editor);
    QVFile* loader = qv_fileLoaderCreate(editor, path, 100);
    char errorText[100];
    ASSERT_TRUE(qv_fileLoaderLoad(editor, loader, errorText, sizeof errorText));
    qv_fileLoaderFinish(editor, loader);
    EXPECT_FALSE(qv_contextualInfoHasSymbolAt(editor, 7));

    // Stands for the result of the parse that began before the file was loaded. It arrives
    // afterwards, so all of it counts as modified and even an occurrence at 0 is not renamed.
    HandParsed late;
    late.add("o", {{0, 1}});
    handIn(&late);
    EXPECT_EQ(qv_contextualInfoModifiedFrom(editor), 0);
    EXPECT_FALSE(renames(0));
    handIn(nullptr);
}

TEST_F(ContextualInfo, TheHostMayReplaceTheResultFromInsideAnEvent) {
    parsed.issues = {{0, 6, "", Issue::error}};
    HandParsed next;
    next.issues = {{12, 4, "", Issue::error}};
    // The pointer already rests on orders when the result comes in, so handing it in raises the
    // event, and the handler hands in the next one. The outer call must then leave things as the
    // inner one made them: the mark at 12, none at 0.
    for (const auto& [code, modifiers] :
         {std::pair{QV_EVENT_INFO_AT_POSITION, 0U}, {QV_EVENT_HOVER_LINK_CHANGED, QV_MODIFIER_CTRL}}) {
        point(24, modifiers);
        during(code, [&] { handIn(&next); });
        handIn(&parsed);
        EXPECT_EQ(marks(error), Strings{"from@12"});
        EXPECT_EQ(marks(linkText), Strings());
        EXPECT_EQ(qv_contextualInfoUiState(editor), 0U);
    }

    handIn(&parsed);
    // The inner rename is asked for and carried out while the outer one still waits for its
    // answer. The result is then withdrawn and its contents overwritten, so the outer one must
    // neither read it nor replace anything a second time.
    during(QV_EVENT_REQUEST_RENAME, [&] {
        qv_contextualInfoRefactorSymbol(editor, 7);
        handIn(nullptr);
        alias = {.name = newName}; // As if freed.
        std::ranges::fill(parsed.ownedNodes, KR5ParseResult::ContextTreeNode{});
    });
    qv_contextualInfoRefactorSymbol(editor, 7);
    EXPECT_EQ(editor.text(), "select ord.id from sales.orders ord where ord.id > é");
}

} // namespace
