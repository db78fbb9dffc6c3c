// What the exports add to the module and the controller: the order of arguments, buffers, lists and lifetimes.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <vector>

extern "C" int bracketNumbersFromC(QVController* editor);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using namespace std::string_literals;

// Gives each test its own host and a MySQL editor with a two-line text, whose byte positions many
// of the expectations below are built on.
class Editor : public testing::Test {
protected:
    // A report that nobody expected fails the test. A test that provokes one has to take it out of
    // host.reports itself, as those with std::exchange do.
    void TearDown() override { EXPECT_THAT(host.reports, IsEmpty()); }

    /// What a save of the editor writes.
    std::string savedText() {
        // Goes through the library's own saver, so the result is what a file would hold, which can
        // differ from editor.text() while a comparison shows its leading line.
        QVFile* saver = qv_fileSaverCreate(editor, L"compared.sql");
        std::string error(80, '\0');
        EXPECT_TRUE(qv_fileSaverSave(editor, saver, error.data(), 80)) << error;
        qv_fileSaverFinish(editor, saver);
        // Binary mode keeps line ends as they were written; text mode would turn CR LF into LF and
        // hide a difference.
        std::ifstream file("compared.sql", std::ios::binary);
        std::string written(std::istreambuf_iterator<char>(file), {});
        // Closed before the deletion, because Windows does not delete a file that this stream
        // still has open.
        file.close();
        DeleteFileW(L"compared.sql");
        return written;
    }

    // Gives start and end, whereas the lists from taken() hold start and length: the match of "ab"
    // in "abc" is (19, 21) here and (19, 2) there.
    std::pair<int64_t, int64_t> selection() const {
        return {qv_controllerGetSelectionNStart(editor, 0), qv_controllerGetSelectionNEnd(editor, 0)};
    }

    // Declared before the editor, so it is set up first and torn down last, and the editor has a
    // host for its whole life.
    HostProcess host;
    // Positions used below: "ab" is at 11, "AB" at 15, "abc" at 19, the line break at 22, "db" at
    // 28, and the text ends at 34.
    HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 12, ab, AB, abc\nFROM db.t.c"};
};

// Takes over a string that the library allocated: copies it, then gives it back through
// qv_memoryFree. A null becomes "(null)", since a std::string cannot be made from a null pointer.
std::string taken(char* text) {
    std::string copy = text ? text : "(null)";
    qv_memoryFree(text);
    return copy;
}

// Empties a list into a vector and destroys it, so a caller that also wants the list's own count
// must ask before, as findAll does.
std::vector<std::pair<int64_t, int64_t>> taken(QVRangeList* list) {
    std::vector<std::pair<int64_t, int64_t>> ranges;
    int64_t start = 0;
    int64_t length = 0;
    // The end is found by asking: the first index past the last range returns false. An index of
    // -1 must be refused in the same way.
    for (int32_t i = 0; qv_rangeListGet(list, i, &start, &length); ++i) ranges.emplace_back(start, length);
    EXPECT_FALSE(qv_rangeListGet(list, -1, &start, &length));
    qv_rangeListDestroy(list);
    return ranges;
}

TEST_F(Editor, CanBeDrivenFromC) {
    EXPECT_EQ(bracketNumbersFromC(editor), 2);
    EXPECT_THAT(editor.text(), HasSubstr("SELECT (12), ab"));
}

TEST_F(Editor, TextCrossesInBuffersAndBlocks) {
    qv_controllerDocumentEnd(editor);
    // Part 2 of db.t.c is db, the one farthest to the left, so the index counts back from the end
    // of the name.
    EXPECT_EQ(taken(qv_controllerQualifierPart(editor, 2)), "db");
    // Moves the caret alone. The anchor stays at the end of the document, so 28 to 34 is selected,
    // which is the db.t.c that becomes the literal.
    qv_controllerSetCurrentPos(editor, 28);
    EXPECT_EQ(taken(qv_controllerCopyAsStringLiteral(editor, QV_LITERAL_PASCAL)), "'db.t.c'");

    std::string buffer = "#####";
    // The length of 3 carries the zero byte into the text; a reader that stopped at the first zero
    // would keep only "a".
    qv_controllerSetText(editor, "a\0b", 3);
    // A negative length is not read as "up to the zero": the call is refused with a report and the
    // text stays "a\0b", as the read below shows.
    qv_controllerSetText(editor, "other", -1);
    EXPECT_THAT(std::exchange(host.reports, {}), ElementsAre(HasSubstr("QV22715225")));
    // This call must leave the buffer alone altogether, without so much as a terminating zero.
    qv_controllerGetTextRange(editor, buffer.data(), 2, 2);
    EXPECT_EQ(buffer, "#####");
    // Writes the three bytes and a terminating zero and leaves the fifth byte as it was, so a
    // caller has to provide the length plus one.
    qv_controllerGetText(editor, buffer.data());
    EXPECT_EQ(buffer, "a\0b\0#"s);
    qv_controllerClearText(editor);
    qv_controllerGetText(editor, buffer.data());
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(Editor, SearchFlagsArriveInTheirOrder) {
    // The range 0 to 22 is the first line. The three searches set one flag each, so flags that
    // were swapped on the way would show: matching case drops "AB" at 15, whole words drop the
    // "ab" within "abc" at 19.
    const auto findAll = [&](const char* text, bool matchCase, bool wholeWord, bool regex) {
        QVRangeList* list = nullptr;
        const int64_t count = qv_controllerFindAll(editor, text, 0, 22, matchCase, wholeWord, regex, &list);
        EXPECT_EQ(count, qv_rangeListCount(list));
        return taken(list);
    };
    EXPECT_THAT(findAll("ab", true, false, false), ElementsAre(Pair(11, 2), Pair(19, 2)));
    EXPECT_THAT(findAll("ab", false, true, false), ElementsAre(Pair(11, 2), Pair(15, 2)));
    EXPECT_THAT(findAll("a.c", false, false, true), ElementsAre(Pair(19, 3)));

    qv_controllerGotoPos(editor, 0);
    // Nothing lies before a caret at 0, so a backward search succeeds only when its last flag lets
    // it go round. The flag before that one prevents it even then.
    EXPECT_FALSE(qv_controllerFind(editor, "ab", false, false, false, false, true, false, false));
    EXPECT_FALSE(qv_controllerFind(editor, "ab", false, false, false, false, true, true, true));
    EXPECT_TRUE(qv_controllerFind(editor, "ab", false, false, false, false, true, false, true));
    EXPECT_THAT(selection(), Pair(19, 21));
    // Replaces the selected match at 19 and moves on to the next. With case matched nothing
    // follows it, so the search goes round to "ab" at 11. An empty search text, tried last,
    // replaces nothing.
    EXPECT_EQ(qv_controllerReplace(editor, "ab", "x", true, false, false, false, false, true), 1);
    EXPECT_THAT(selection(), Pair(11, 13));
    EXPECT_EQ(qv_controllerReplace(editor, "", "x", true, false, false, true, false, false), 0);
}

TEST_F(Editor, FindMeetsEachMatchOnceAsAGlobalSearchDoesFromTheCaretOn) {
    using Found = std::vector<std::pair<int64_t, int64_t>>;
    // Repeats one regular-expression search that may go round the end. Each find starts from the
    // selection that the one before left, so the list shows how the search steps on.
    const auto finds = [&](const char* text, const char* pattern, int64_t caret, bool backwards, int times) {
        editor.setText(text);
        qv_controllerGotoPos(editor, caret);
        Found found;
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(qv_controllerFind(editor, pattern, false, false, true, false, backwards, false, true));
            found.push_back(selection());
        }
        return found;
    };
    // A match at the caret is found first; the search steps past an empty match only once it has found it.
    EXPECT_EQ(finds("a\nb", "^", 0, false, 3), (Found{{0, 0}, {2, 2}, {0, 0}}));
    // The line starts of "a\nb" are 0 and 2. From the end, the backward search meets 2, then 0,
    // then goes round to 2 again.
    EXPECT_EQ(finds("a\nb", "^", 3, true, 3), (Found{{2, 2}, {0, 0}, {2, 2}}));
    EXPECT_EQ(finds("a\nb", "^", 2, true, 2), (Found{{2, 2}, {0, 0}}));
    // An empty match may follow a longer one where it ends, the last one at the end of the text too.
    Found all{{0, 0}, {1, 2}, {2, 2}, {3, 3}, {4, 5}, {5, 5}};
    // At 0 and 3 "b?" matches nothing because an "a" stands there, and at 2 and 5 it matches
    // nothing just after a "b". Backwards, the same six come in exactly the opposite order.
    EXPECT_EQ(finds("ab ab", "b?", 5, true, 6), (Found{all.rbegin(), all.rend()}));
    // The seventh find has gone round the end and is back at the first match.
    all.emplace_back(0, 0);
    EXPECT_EQ(finds("ab ab", "b?", 0, false, 7), all);
}

TEST_F(Editor, AComparisonLeavesTheUndoHistoryAsTheUserLeftIt) {
    const std::string text = editor.text();
    // Typed, so that the two keys are one undo step.
    qv_controllerDocumentEnd(editor);
    // Leaves one step to undo, and the lines below add one to redo: the "x" is appended after the
    // save point and undone again. A comparison that recorded its leading line as an ordinary edit
    // would throw that redo step away.
    editor.window.type(";;");
    editor.window.send(SCI_SETSAVEPOINT);
    editor.window.send(SCI_APPENDTEXT, 1, "x");
    editor.window.send(SCI_UNDO);
    // One line more at the top than the editor has, so that the comparison sets an empty line
    // above the editor's text to align the two.
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text + ";;"};
    QVColorMap* colors = qv_colorMapCreate();
    const auto undoAll = [&] {
        while (editor.window.send(SCI_CANUNDO) != 0) editor.window.send(SCI_UNDO);
    };

    // A second comparison on top of the first must not add a second line, and one clearing has to
    // be enough after either.
    for (const int comparisons : {1, 2}) {
        for (int i = 0; i < comparisons; ++i) qv_textComparatorCompare(editor, other, colors);
        ASSERT_EQ(editor.text(), "\n" + text + ";;") << "the source side has a leading line";
        qv_textComparatorClearDifferences(editor, other);
        EXPECT_EQ(editor.text(), text + ";;");
        EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
        EXPECT_EQ(editor.window.send(SCI_CANREDO), 1);
        // The single step takes away both semicolons, and redoing it returns to the save point, so
        // neither the step nor the save point has moved.
        editor.window.send(SCI_UNDO);
        EXPECT_EQ(editor.text(), text);
        EXPECT_EQ(editor.window.send(SCI_CANUNDO), 0);
        editor.window.send(SCI_REDO);
        EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
    }

    // An edit while the comparison shows makes the line a step of the history.
    qv_textComparatorCompare(editor, other, colors);
    editor.window.send(SCI_APPENDTEXT, 1, "y");
    qv_textComparatorClearDifferences(editor, other);
    EXPECT_EQ(editor.text(), text + ";;y");
    // Only the text from before ";;" may be left. An imbalance in how the line was turned into a
    // step would leave a line break behind or take one too many.
    undoAll();
    EXPECT_EQ(editor.text(), text);
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, AComparisonsLeadingLineReachesNoFileNoUndoStepAndNoModifiedState) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    editor.window.send(SCI_SETSAVEPOINT);
    qv_textComparatorCompare(editor, other, colors);
    ASSERT_EQ(editor.text(), "\n" + text) << "the source side has a leading line";
    // The line is in the document, yet the editor counts as unmodified and offers nothing to undo.
    EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
    EXPECT_EQ(editor.window.send(SCI_CANUNDO), 0);

    EXPECT_EQ(savedText(), text);

    // Searching, replacing and formatting keep to the user's text too, and their steps undo as usual.
    qv_controllerGotoPos(editor, 0);
    // The first line start found is 1, not 0: position 0 belongs to the comparison's line, and the
    // search passes it by.
    EXPECT_TRUE(qv_controllerFind(editor, "^", false, false, true, false, false, false, false));
    EXPECT_THAT(selection(), Pair(1, 1));
    // Two replacements, one for each line of the user, although the document shows three lines.
    EXPECT_EQ(qv_controllerReplace(editor, "^", "-- ", false, false, true, true, false, false), 2);
    EXPECT_EQ(editor.text(), "\n-- SELECT 12, ab, AB, abc\n-- FROM db.t.c");
    qv_controllerUndo(editor);
    qv_controllerBeautify(editor, 0, false);
    EXPECT_EQ(editor.text().substr(0, 8), "\nSELECT\n");
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "\n" + text);
    // Both undone steps lead back to the save point that was set before the comparison.
    EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);

    qv_textComparatorClearDifferences(editor, other);
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
    EXPECT_EQ(editor.window.send(SCI_CANUNDO), 0);
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, ReplacingTheWholeTextUnderAComparisonUndoesToTheUsersText) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    qv_textComparatorCompare(editor, other, colors);
    ASSERT_EQ(editor.text(), "\n" + text);

    // Takes the leading line away together with the user's text. Its undo gives back the user's
    // text alone, as one step, and no empty line that a later save could pick up.
    editor.setText("SELECT 2");
    EXPECT_EQ(editor.text(), "SELECT 2");
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), text);
    EXPECT_FALSE(qv_controllerCanUndo(editor));
    qv_controllerRedo(editor);
    EXPECT_EQ(editor.text(), "SELECT 2");
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, AnEditThatTakesTheLeadingLineWithItGivesItBackAsTheComparisonsOnUndo) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    // The edit is run twice for each case, once undone while the comparison shows and once undone
    // after it has ended, so it must work from the same starting text both times.
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::string edited;
    };
    const std::vector<Case> cases{
        {"cut of everything",
         [&] {
             editor.window.send(SCI_SELECTALL);
             qv_controllerCut(editor);
         },
         ""},
        {"backspace at the first line",
         [&] {
             // Position 1 is where the user's first line begins, so the backspace removes the
             // comparison's line break and nothing of the user's. The text then equals the
             // original, though a step was made.
             qv_controllerGotoPos(editor, 1);
             editor.window.send(SCI_DELETEBACK);
         },
         text},
        {"deletion of the lines",
         [&] {
             // The first deletion takes the leading line, the second the user's first line, so
             // that the text starts at FROM.
             qv_controllerGotoPos(editor, 0);
             editor.window.send(SCI_LINEDELETE);
             editor.window.send(SCI_LINEDELETE);
         },
         text.substr(text.find('\n') + 1)},
        {"typing over the selection",
         [&] {
             // Position 0 to 8 spans the leading line break and the seven bytes of "SELECT ", so
             // the text becomes "x12, ab" and so on.
             editor.window.send(SCI_SETSEL, 0, 8);
             editor.window.type("x");
         },
         "x" + text.substr(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the comparison, so that the checks for 0 below tell whether undoing came back
        // to exactly this state.
        editor.window.send(SCI_SETSAVEPOINT);
        qv_textComparatorCompare(editor, other, colors);
        ASSERT_EQ(editor.text(), "\n" + text);
        c.edit();
        EXPECT_EQ(editor.text(), c.edited);
        EXPECT_EQ(savedText(), c.edited);

        // Undone, the edit gives the line back as the comparison's, which no file, step or modified state holds.
        const auto undoAll = [&] {
            while (qv_controllerCanUndo(editor)) qv_controllerUndo(editor);
        };
        const auto redoAll = [&] {
            while (qv_controllerCanRedo(editor)) qv_controllerRedo(editor);
        };
        undoAll();
        EXPECT_EQ(editor.text(), "\n" + text);
        EXPECT_EQ(savedText(), text);
        // Drawn as before the edit: the lines below the leading line are numbered from 1 again.
        std::string number(8, '\0');
        number.resize(editor.window.send(SCI_MARGINGETTEXT, 2, number.data()));
        EXPECT_EQ(number, "2");
        EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
        redoAll();
        EXPECT_EQ(editor.text(), c.edited);
        undoAll();
        // Ends the comparison while the edit is undone but can still be redone. The redo that
        // follows must fit a text without the leading line.
        qv_textComparatorClearDifferences(editor, other);
        EXPECT_EQ(editor.text(), text);
        EXPECT_FALSE(qv_controllerCanUndo(editor));
        EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
        redoAll();
        EXPECT_EQ(editor.text(), c.edited);
        undoAll();

        // The comparison ends while the edit holds: undone, the edit gives the user's text alone.
        qv_textComparatorCompare(editor, other, colors);
        c.edit();
        qv_textComparatorClearDifferences(editor, other);
        EXPECT_EQ(editor.text(), c.edited);
        EXPECT_EQ(savedText(), c.edited);
        undoAll();
        EXPECT_EQ(editor.text(), text);
        // Still unmodified, although savedText wrote the edited text to a file just before: the
        // saver does not move the save point.
        EXPECT_EQ(editor.window.send(SCI_GETMODIFY), 0);
        redoAll();
        EXPECT_EQ(editor.text(), c.edited);
        // Starts the next case from the original text and an empty history; steps left over from
        // this one would be undone by its undoAll.
        editor.setText(text);
        editor.window.send(SCI_EMPTYUNDOBUFFER);
    }
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, LinesWrittenAboveTheLeadingLineLeaveItOutOfTheFileAndOfAHistoryThatBeginsThere) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    qv_textComparatorCompare(editor, other, colors);
    ASSERT_EQ(editor.text(), "\n" + text);
    // The leading line is now the second of the document, not the first. The file must leave it
    // out there too.
    qv_controllerInsertText(editor, 0, "-- x\n");
    EXPECT_EQ(savedText(), "-- x\n" + text);

    // The history now begins with the line below the one written above it.
    qv_controllerEmptyUndoBuffer(editor);
    // This is the only step after the history was emptied, so undoing everything stops at "-- x"
    // and does not go back to the original text.
    qv_controllerInsertText(editor, 0, "-- y\n");
    qv_textComparatorClearDifferences(editor, other);
    EXPECT_EQ(editor.text(), "-- y\n-- x\n" + text);
    while (qv_controllerCanUndo(editor)) qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "-- x\n" + text);

    // Written in when the history began, the line is the user's from its start.
    const HostedEditor longer{QV_LANGUAGE_MYSQL, "-- a first line\n-- x\n" + text};
    qv_textComparatorCompare(editor, longer, colors);
    ASSERT_EQ(editor.text(), "\n-- x\n" + text);
    // Without a line break of its own, this text fills the empty leading line, which becomes "--
    // z". From then on the line is the user's, and clearing the differences must leave it.
    qv_controllerInsertText(editor, 0, "-- z");
    qv_controllerEmptyUndoBuffer(editor);
    qv_controllerInsertText(editor, 0, "-- y\n");
    qv_textComparatorClearDifferences(editor, longer);
    EXPECT_EQ(editor.text(), "-- y\n-- z\n-- x\n" + text);
    while (qv_controllerCanUndo(editor)) qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "-- z\n-- x\n" + text);
    qv_colorMapDestroy(colors);
}

// Lets the host change the history in the middle of a comparison. The comparison must not put
// back, from what it knew before, the steps that the host has thrown away.
TEST_F(Editor, AHostThatEmptiesTheUndoHistoryWhenTheLeadingLineIsReportedKeepsItEmpty) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    // Gives the history a step, without which an emptied one could not be told from one left
    // alone.
    qv_controllerInsertText(editor, 0, "a ");
    bool reported = false;
    editor.onEvent = [&](int code, void*) {
        // Acts on the first report of changed text only; std::exchange sets the flag and returns
        // its old value in one go.
        if (code != QV_EVENT_TEXT_MODIFIED || std::exchange(reported, true)) return;
        // The line is already told from the user's text.
        constexpr int leadingLineIndicator = 3;
        EXPECT_NE(editor.window.send(SCI_INDICATORVALUEAT, leadingLineIndicator, 0), 0);
        qv_controllerEmptyUndoBuffer(editor);
    };
    qv_textComparatorCompare(editor, other, colors);
    // The handler refers to a local variable, while the editor belongs to the fixture and outlives
    // this function.
    editor.onEvent = nullptr;
    ASSERT_TRUE(reported);
    EXPECT_FALSE(qv_controllerCanUndo(editor));
    // Taking the line out must not bring back a step either, and must leave the host's "a " in
    // place.
    qv_textComparatorClearDifferences(editor, other);
    EXPECT_EQ(editor.text(), "a " + text);
    EXPECT_FALSE(qv_controllerCanUndo(editor));
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, AComparisonInsideAnUndoGroupLeavesTheGroupOpenAndWhole) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    // Worked out anew on each call, since the text grows and the leading line comes and goes
    // between the insertions.
    const auto end = [&] { return static_cast<int64_t>(editor.text().size()); };

    // The host's own group, with a step in it before the comparison and one after.
    editor.window.send(SCI_BEGINUNDOACTION);
    qv_controllerInsertText(editor, end(), " x");
    qv_textComparatorCompare(editor, other, colors);
    // The depth is 1, as the host left it. A comparison that closed the group would give 0, and
    // one that left its own open would give 2.
    EXPECT_EQ(editor.window.send(SCI_GETUNDOSEQUENCE), 1);
    qv_controllerInsertText(editor, end(), " y");
    editor.window.send(SCI_ENDUNDOACTION);
    EXPECT_EQ(editor.window.send(SCI_GETUNDOSEQUENCE), 0);
    ASSERT_EQ(editor.text(), "\n" + text + " x y");
    // One undo takes both " x" and " y", so the comparison has not split the group. The leading
    // line stays, as it belongs to no step.
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "\n" + text);
    EXPECT_FALSE(qv_controllerCanUndo(editor));

    // Taken out again inside a group, the line leaves the group as whole.
    qv_controllerRedo(editor);
    editor.window.send(SCI_BEGINUNDOACTION);
    qv_textComparatorClearDifferences(editor, other);
    // The group holds the removal of the leading line as well, but only " z" counts as its step:
    // the first undo takes " z", the second " x y".
    qv_controllerInsertText(editor, end(), " z");
    editor.window.send(SCI_ENDUNDOACTION);
    EXPECT_EQ(editor.window.send(SCI_GETUNDOSEQUENCE), 0);
    ASSERT_EQ(editor.text(), text + " x y z");
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), text + " x y");
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), text);
    EXPECT_FALSE(qv_controllerCanUndo(editor));

    // The report of an edit that is typed comes while the library's own group may be open.
    bool compared = false;
    editor.onEvent = [&](int code, void*) {
        // Starts the comparison once, from within the handling of typed keys, where the caller
        // does not control which groups are open.
        if (code != QV_EVENT_INFO_AT_POSITION || std::exchange(compared, true)) return;
        qv_textComparatorCompare(editor, other, colors);
    };
    qv_controllerGotoPos(editor, end());
    editor.window.type(" (");
    editor.onEvent = nullptr;
    EXPECT_TRUE(compared);
    EXPECT_EQ(editor.window.send(SCI_GETUNDOSEQUENCE), 0);
    // Replaces everything, the leading line included, while the comparison is still on. No group
    // may be left open, and undoing all the steps must end at the original text.
    editor.setText("SELECT 2");
    EXPECT_EQ(editor.window.send(SCI_GETUNDOSEQUENCE), 0);
    while (qv_controllerCanUndo(editor)) qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), text);
    qv_colorMapDestroy(colors);
}

// Scintilla is in the middle of an undo when the comparison wants to insert its line. The
// insertion must neither fail nor upset the steps that are still to be undone or redone.
TEST_F(Editor, AComparisonAskedForWhileAnUndoIsReportedLeavesTheHistoryWhole) {
    const std::string text = editor.text();
    const HostedEditor other{QV_LANGUAGE_MYSQL, "-- a first line\n" + text};
    QVColorMap* colors = qv_colorMapCreate();
    qv_controllerInsertText(editor, 0, "a ");
    qv_controllerInsertText(editor, 0, "b ");

    // The undo is still walking the history when its change is reported, inside a group of the host's.
    bool compared = false;
    // Any event will do, since the first one that the undo causes comes while it is under way. The
    // flag keeps the events of the comparison itself from starting another.
    editor.onEvent = [&](int, void*) {
        if (!std::exchange(compared, true)) qv_textComparatorCompare(editor, other, colors);
    };
    editor.window.send(SCI_BEGINUNDOACTION);
    qv_controllerUndo(editor);
    editor.window.send(SCI_ENDUNDOACTION);
    editor.onEvent = nullptr;
    ASSERT_TRUE(compared);
    // Scintilla keeps the error of a refused or failed call in its status, so this shows that the
    // nested change went through.
    EXPECT_EQ(editor.window.send(SCI_GETSTATUS), SC_STATUS_OK);
    qv_textComparatorClearDifferences(editor, other);
    EXPECT_EQ(editor.text(), "a " + text);
    // Both original steps have survived: one undo takes "a ", and two redos bring back "a " and
    // then "b ".
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), text);
    qv_controllerRedo(editor);
    qv_controllerRedo(editor);
    EXPECT_EQ(editor.text(), "b a " + text);
    qv_colorMapDestroy(colors);
}

TEST_F(Editor, AFileGoesOutAndComesBackAndAFailureTellsWhy) {
    // Filled with a marker, so that each check shows exactly which bytes the library wrote.
    std::string error(8, '#');
    const auto load = [&](const wchar_t* path) {
        QVFile* loader = qv_fileLoaderCreate(editor, path, QV_NO_LIMIT);
        // Tells the library of 7 bytes although the string has 8. The message is cut to six
        // characters and a zero, "No suc", and the eighth byte keeps its marker.
        const bool loaded = qv_fileLoaderLoad(editor, loader, error.data(), 7);
        qv_fileLoaderFinish(editor, loader);
        return loaded;
    };
    const std::string text = editor.text();
    QVFile* saver = qv_fileSaverCreate(editor, L"exported-\u00e9.sql");
    // With a size of 0 there is no room even for a terminator, so nothing may be written; the save
    // itself works without a message.
    EXPECT_TRUE(qv_fileSaverSave(editor, saver, error.data(), 0));
    qv_fileSaverFinish(editor, saver);
    EXPECT_EQ(error, "########");

    editor.setText("unsaved");
    // A failed load must leave the unsaved text in the editor. The loader is finished in this case
    // as well.
    EXPECT_FALSE(load(L"missing.sql"));
    EXPECT_EQ(error, "No suc\0#"s);
    EXPECT_EQ(editor.text(), "unsaved");
    EXPECT_TRUE(load(L"exported-\u00e9.sql"));
    // A load that succeeds clears the message of the failure before it.
    EXPECT_EQ(error[0], '\0');
    EXPECT_EQ(editor.text(), text);
    DeleteFileW(L"exported-\u00e9.sql");
}

TEST_F(Editor, AStateCarriesTextAndLanguageToAnotherEditor) {
    qv_controllerSetSyntaxColorEnabled(editor, false);
    qv_controllerSetLanguage(editor, QV_LANGUAGE_ORACLE);
    QVModuleState* state = qv_controllerSaveState(editor);
    const HostedEditor other;
    qv_controllerRestoreState(other, state);
    // The state can go as soon as it has been restored: the checks below still find the text and
    // the language in the other editor.
    qv_moduleStateDestroy(state);
    EXPECT_EQ(other.text(), editor.text());
    EXPECT_EQ(qv_controllerGetLanguage(other), QV_LANGUAGE_ORACLE);
    // With the language comes its formatter. The two editors share the document.
    qv_controllerMinify(other, false);
    EXPECT_EQ(editor.text(), "SELECT 12,ab,AB,abc FROM db.t.c");
}

// Restoring has to replace the marks and not add to them. Otherwise the moved breakpoints and the
// one set after the save would show beside the saved ones.
TEST_F(Editor, ARestoredStateHasTheBreakpointsAndExecutionLineOfTheSaveAlone) {
    editor.setText("a\nb\nc\nd\ne\n");
    qv_controllerSetBreakpoint(editor, 2, 1);
    qv_controllerSetBreakpoint(editor, 4, 3);
    qv_controllerSetExecutionLine(editor, 1);
    QVModuleState* state = qv_controllerSaveState(editor);
    // The marks move with the lines, and one more comes.
    qv_controllerInsertText(editor, 0, "x\n");
    qv_controllerSetBreakpoint(editor, 0, 2);
    ASSERT_EQ(qv_controllerGetBreakpointKind(editor, 3), 1u);

    qv_controllerRestoreState(editor, state);
    qv_moduleStateDestroy(state);
    std::vector<std::pair<int64_t, uint32_t>> breakpoints;
    std::vector<int64_t> executionLines;
    // Visits every line and not just the expected ones, so that a mark left over anywhere shows
    // up.
    for (int64_t line = 0; line < editor.window.send(SCI_GETLINECOUNT); ++line) {
        if (const uint32_t kind = qv_controllerGetBreakpointKind(editor, line)) breakpoints.emplace_back(line, kind);
        // SCI_MARKERGET returns a bit for each marker on the line; the execution line is marker 5.
        if ((editor.window.send(SCI_MARKERGET, line) & (1 << 5)) != 0) executionLines.push_back(line);
    }
    // The line numbers are those of the save, 2 and 4, not the 3 and 5 to which the insertion had
    // moved the marks.
    EXPECT_THAT(breakpoints, ElementsAre(Pair(2, 1u), Pair(4, 3u)));
    EXPECT_THAT(executionLines, ElementsAre(1));
}

TEST_F(Editor, ARestoredDocumentTakesTheKeywordsOfItsLanguage) {
    // The host makes "ab" a keyword in this document's lexer.
    IQVKeywordPreparator* words = qv_keywordPreparatorCreate();
    QVRangeList* none = qv_rangeListCreate();
    qv_keywordPreparatorAddWord(words, 0, "ab", "ab", "", "", "", nullptr, none);
    qv_rangeListDestroy(none);
    // The list is registered under the number 7, by which the next call finds it again.
    qv_controllerRegisterWordList(editor, words, 7);
    qv_controllerSetKeywordsFromList(editor, 7, 0);
    // The position of "ab" in the text of the fixture. The two constants after it are style
    // numbers of the MySQL lexer.
    constexpr sptr_t ab = 11;
    constexpr sptr_t keyword = 4;
    constexpr sptr_t identifier = 7;
    const auto styleOfAb = [](const HostedEditor& of) {
        // Styles the whole text first; the style byte would otherwise still be the one from before
        // the words changed.
        of.window.send(SCI_COLOURISE, 0, -1);
        return of.window.send(SCI_GETSTYLEAT, ab);
    };
    ASSERT_EQ(styleOfAb(editor), keyword);

    // Another MySQL editor, whose lexer has the language's own words, takes the document over.
    QVModuleState* state = qv_controllerSaveState(editor);
    const HostedEditor other(QV_LANGUAGE_MYSQL, "x");
    qv_controllerRestoreState(other, state);
    qv_moduleStateDestroy(state);
    // Were the styles or words of the first editor to come along with the document, "ab" would
    // still be a keyword here.
    EXPECT_EQ(styleOfAb(other), identifier);
}

TEST_F(Editor, ADecorationKeepsItsLightAndItsDarkColour) {
    // Sets the background first and then the language, and reads the colour only after both. A
    // grey of 0 gives a dark background and 255 a light one.
    const auto errorColorOn = [&](uint32_t grey) {
        constexpr int errorIndicator = 4;
        qv_controllerSetBackgroundColor(editor, grey, grey, grey);
        qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL);
        return editor.window.send(SCI_INDICGETFORE, errorIndicator);
    };
    // The colours are greys, so they read the same in ARGB and in Scintilla's order, which has
    // blue and red the other way round.
    qv_textDecorationSetARGBColor(editor, "kr5:error", 0xFF111111, nullptr);
    qv_textDecorationSetARGBColor(editor, "kr5:error", 0xFFEEEEEE, "darkBg");
    EXPECT_EQ(errorColorOn(0), 0xEEEEEE);
    EXPECT_EQ(errorColorOn(255), 0x111111);
}

TEST_F(Editor, ControllerAndModuleMayGoInEitherOrder) {
    // The handle is set to null in the same expression, so the fixture keeps no pointer to a
    // controller that is gone. The window has to go on taking keys without it.
    qv_controllerDestroy(std::exchange(editor.controller, nullptr));
    editor.window.type("x");
    EXPECT_FALSE(qv_moduleKeyDown(editor.module, QV_KEY_SLASH, QV_MODIFIER_CTRL));

    HostedEditor other;
    qv_moduleDestroy(std::exchange(other.module, nullptr));
    // Without a module a query still returns: -1 for a length and 0 for a coordinate, each with
    // one report to the host.
    EXPECT_EQ(qv_controllerGetTextLength(other), -1);
    EXPECT_EQ(qv_controllerGetPointBelowPosition(other, 0).x, 0);
    EXPECT_THAT(std::exchange(host.reports, {}), ElementsAre(HasSubstr("(QV48688571)"), HasSubstr("(QV65213512)")));

    // A module that has lost its controller can take another, and a controller that has lost its
    // module can go on with a new one.
    qv_controllerSetModule(other, editor.module);
    EXPECT_EQ(qv_controllerGetTextLength(other), std::ssize(editor.text()));
}

TEST(Tasks, ATaskWhoseEditorHasGoneDoesNothing) {
    // Queued tasks wait in host.tasks until runTasks, which leaves time to destroy the controller
    // or the module between the posting and the running.
    HostProcess host(HostProcess::Poster::queued);
    for (const bool controllerGoes : {true, false}) {
        HostedEditor editor{QV_LANGUAGE_MYSQL};
        std::vector<int> codes;
        editor.onEvent = [&](int code, void*) { codes.push_back(code); };
        qv_autoCompleteSetEnabled(editor, true);
        editor.window.type("s");
        ControlWindow::pumpMessages();
        ASSERT_THAT(host.tasks, testing::SizeIs(1)) << "typing posts the completion";

        if (controllerGoes) qv_controllerDestroy(std::exchange(editor.controller, nullptr));
        if (!controllerGoes) qv_moduleDestroy(std::exchange(editor.module, nullptr));
        // Forgets the events of the typing and the destruction, so that whatever is listed
        // afterwards was sent by the task.
        codes.clear();
        host.runTasks();
        EXPECT_THAT(codes, IsEmpty()) << controllerGoes;
        EXPECT_THAT(host.reports, IsEmpty()) << controllerGoes;
    }
}

// Covers both directions: events of the old window no longer reach the controller, and settings
// made through the controller reach the new window and not the old one.
TEST_F(Editor, AMovedControllerServesOnlyItsNewModule) {
    HostedEditor target{QV_LANGUAGE_MYSQL, "target"};
    qv_controllerSetModule(editor, target.module);
    // The target's own controller goes, and must not take the newcomer's registration with it.
    qv_controllerDestroy(std::exchange(target.controller, nullptr));
    // Lets the window paint and handle its messages while its first controller is gone, which
    // would show any use of it.
    target.window.repaint();
    ControlWindow::pumpMessages();
    std::vector<int> codes;
    editor.onEvent = [&](int code, void*) { codes.push_back(code); };

    editor.window.type("x");
    EXPECT_THAT(codes, IsEmpty());
    target.window.type("y");
    EXPECT_THAT(codes, testing::Contains(QV_EVENT_TEXT_MODIFIED));

    // The controller's sections reach the new module's.
    constexpr int errorIndicator = 4;
    qv_textDecorationSetARGBColor(editor, "kr5:error", 0xFF0000FF, nullptr);
    // The ARGB value 0xFF0000FF is opaque blue. Scintilla keeps colours with blue in the highest
    // byte, hence 0xFF0000.
    EXPECT_EQ(target.window.send(SCI_INDICGETFORE, errorIndicator), 0xFF0000);
    EXPECT_NE(editor.window.send(SCI_INDICGETFORE, errorIndicator), 0xFF0000);
    qv_keyMappingDisableKeyAction(editor, QV_ACTION_TOGGLE_COMMENT);
    // The key is not handled, because the action was disabled through the moved controller; the
    // text stays "targety" without a comment sign.
    EXPECT_FALSE(qv_moduleKeyDown(target.module, QV_KEY_SLASH, QV_MODIFIER_CTRL));
    EXPECT_EQ(target.text(), "targety");
    // The handler refers to the local codes, and the fixture's editor outlives them.
    editor.onEvent = nullptr;
}

/// What the steps of the undo history add to the text, or take from it, in bytes.
int64_t lengthThatTheHistoryAdds(const ControlWindow& control) {
    constexpr int insertion = 0;
    int64_t added = 0;
    for (int action = 0; action < control.send(SCI_GETUNDOACTIONS); ++action) {
        // Without a buffer the message returns only the length of the step's text.
        const int64_t length = control.send(SCI_GETUNDOACTIONTEXT, action);
        // The low byte holds the kind of the step, the bits above it hold flags. Anything but an
        // insertion is counted as taken away.
        added += (control.send(SCI_GETUNDOACTIONTYPE, action) & 0xFF) == insertion ? length : -length;
    }
    return added;
}

TEST_F(Editor, AnEditAtACaretThatTheHostMovedInsideAChangeStaysWithinTheText) {
    // A rectangle is pasted one byte after the other, each a step beyond the caret, which the host moves to the end.
    editor.setText("ab\ncd\nlong line\n");
    qv_controllerEmptyUndoBuffer(editor);
    editor.window.send(SCI_SETRECTANGULARSELECTIONANCHOR, 0);
    // From 0 to 5 the rectangle covers two rows, "ab" and "cd".
    editor.window.send(SCI_SETRECTANGULARSELECTIONCARET, 5);
    editor.window.send(SCI_COPY);
    const std::string before = editor.text();
    // The flag lives in the handler itself, which is why the lambda is mutable. Only the first
    // change moves the caret; later ones are pasted undisturbed.
    editor.onEvent = [this, moved = false](int code, void*) mutable {
        if (code == QV_EVENT_TEXT_MODIFIED && !std::exchange(moved, true)) qv_controllerDocumentEnd(editor);
    };
    // Between the "l" and the "o" of "long line", one column in.
    qv_controllerGotoPos(editor, 7);
    qv_controllerPaste(editor);
    editor.onEvent = nullptr;

    // The byte that would have gone after the end is refused, and the history holds no step that the text lacks.
    const std::string pasted = editor.text();
    // The "a" went in at 7 before the caret moved, and the "b" is the refused byte. The second row
    // lands on the empty last line, with a space to bring it to column 1.
    EXPECT_EQ(pasted, "ab\ncd\nlaong line\n cd");
    // Four bytes on both sides, "a" and " cd". A step recorded for the refused "b" would make the
    // history add five.
    EXPECT_EQ(lengthThatTheHistoryAdds(editor.window), std::ssize(pasted) - std::ssize(before));
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), before);
    qv_controllerRedo(editor);
    EXPECT_EQ(editor.text(), pasted);
}

} // namespace
