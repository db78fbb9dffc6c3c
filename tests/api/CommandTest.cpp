// The controller's editing commands as a host reaches them, with the cases that once went wrong.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::IsEmpty;

// Fixture for driving the controller's editing commands through the C interface and comparing the
// resulting text, selection and return values. The editors are locals of each test body, so they
// are gone before TearDown looks at the shared host: a report raised at any time up to then, even
// while an editor is destroyed, fails the test. A test that expects a report therefore does not
// belong in this fixture.
class Commands : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(host.reports, IsEmpty()); }

    // Puts caret and anchor at start, then moves the caret alone to end. The order matters: going
    // to a position collapses the selection, so the reverse order would leave nothing selected.
    void select(QVController* controller, int64_t start, int64_t end) const {
        qv_controllerGotoPos(controller, start);
        qv_controllerSetCurrentPos(controller, end);
    }

    // Cuts the first selection out of the whole text by byte offsets; an empty selection gives an
    // empty string.
    std::string selected(const HostedEditor& of) const {
        const int64_t start = qv_controllerGetSelectionNStart(of, 0);
        return of.text().substr(start, qv_controllerGetSelectionNEnd(of, 0) - start);
    }

    HostProcess host;
};

TEST_F(Commands, CommentsChangeNothingInAReadOnlyEditorAndKeepToTheirLines) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "-- a"};
    qv_controllerSelectAll(editor);
    qv_controllerSetEditable(editor, false);
    // The selected line is already a comment, so uncommenting and toggling have a marker to remove
    // and commenting has a line to prefix: each command would show a change if it ignored the
    // read-only state.
    for (const auto command : {qv_controllerComment, qv_controllerUncomment, qv_controllerToggleComment}) {
        command(editor);
        EXPECT_EQ(editor.text(), "-- a");
    }

    // The line below a blank one begins a comment, which is not the blank line's to take away.
    qv_controllerSetEditable(editor, true);
    editor.setText("  \n-- b");
    qv_controllerGotoPos(editor, 0);
    qv_controllerUncomment(editor);
    EXPECT_EQ(editor.text(), "  \n-- b");
}

TEST_F(Commands, AReplacementMayBeTheDocumentsOwnText) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT a FROM t"};
    // The deletion moves the rest of the text, and the view with it.
    const auto* text = reinterpret_cast<const char*>(editor.window.send(SCI_GETCHARACTERPOINTER));
    // The pointer leads to "a FROM t" inside the control's own buffer. Overwriting "SELECT" must
    // use those bytes as they were before the edit, which gives "a FROM t" followed by the
    // untouched " a FROM t".
    qv_controllerReplaceRange(editor, 0, 6, text + 7);
    EXPECT_EQ(editor.text(), "a FROM t a FROM t");
}

TEST_F(Commands, ARegularExpressionReplacesEachMatchOnceAsItMatchedInTheText) {
    // In the second row ".*" matches five times: "abc", the empty rest of that line, the empty
    // line, "d" and the empty rest after it, hence "xx", "x" and "xx". In the first row only the
    // "a" before "b" matches, and "$&" stands for the match without the lookahead's "b".
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
        int32_t count;
    } cases[] = {
        {"ab ac", "a(?=b)", "[$&]", "[a]b ac", 1},
        {"abc\r\n\r\nd", ".*", "x", "xx\r\nx\r\nxx", 5},
        {"a=1, b=2", R"((\w)=(\d))", "$2=$1", "1=a, 2=b", 2},
    };
    const HostedEditor editor{QV_LANGUAGE_MYSQL};
    for (const auto& [text, pattern, replacement, result, count] : cases) {
        editor.setText(text);
        EXPECT_EQ(qv_controllerReplace(editor, pattern, replacement, false, false, true, true, false, false), count)
            << pattern;
        EXPECT_EQ(editor.text(), result) << pattern;
    }

    editor.setText("ab ab");
    select(editor, 0, 2);
    // The selection is "ab" but the match is only "a", so this call moves the selection to the
    // match and returns 0; the same call again replaces it. The lookahead must still see the "b"
    // outside the selection.
    EXPECT_EQ(qv_controllerReplace(editor, "a(?=b)", "x", false, false, true, false, false, false), 0)
        << "a match that is not the whole selection is selected first";
    EXPECT_EQ(qv_controllerReplace(editor, "a(?=b)", "x", false, false, true, false, false, false), 1);
    EXPECT_EQ(editor.text(), "xb ab");

    qv_controllerSetEditable(editor, false);
    // Selects exactly the remaining "a", which a single replacement would otherwise change at
    // once, so the 0 comes from the read-only state.
    select(editor, 3, 4);
    for (const bool all : {false, true}) {
        EXPECT_EQ(qv_controllerReplace(editor, "a", "x", false, false, false, all, false, false), 0) << all;
    }
    EXPECT_EQ(editor.text(), "xb ab");
}

TEST_F(Commands, ReplacingMatchByMatchEndsAsReplacingAllAtOnce) {
    // The rows are ones where a search could stall or find its own output: empty matches, a
    // two-byte character to step over, and replacements that contain the search text. For "x*" in
    // "axb" the matches are the start, the "x", the empty place after it and the end, giving
    // "-a--b-".
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        bool matchCase, wholeWord, regex;
        const char* result;
    } cases[] = {
        {"abc\ndef", "^", "-- ", false, false, true, "-- abc\n-- def"},
        {"abc\ndef", "$", ";", false, false, true, "abc;\ndef;"},
        {"abc\r\ndef", "\\b", "|", false, false, true, "|abc|\r\n|def|"},
        {"axb", "x*", "-", false, false, true, "-a--b-"},
        {"ab ab", "b?", "X", false, false, true, "XaXX XaXX"},
        {"é\n\nb", "^", "> ", false, false, true, "> é\n> \n> b"},
        {"ab AB ab", "ab", "[$&]ab", false, false, true, "[ab]ab [AB]ab [ab]ab"},
        {"ab Ab abc ab", "ab", "ab ab", true, true, false, "ab ab Ab abc ab ab"},
    };
    const HostedEditor editor;
    for (const auto& [text, find, replacement, matchCase, wholeWord, regex, result] : cases) {
        SCOPED_TRACE(find);
        editor.setText(text);
        EXPECT_GT(qv_controllerReplace(editor, find, replacement, matchCase, wholeWord, regex, true, false, false), 0);
        EXPECT_EQ(editor.text(), result);

        editor.setText(text);
        qv_controllerGotoPos(editor, 0);
        // No row has more than six matches, so twelve presses suffice even if each match took one
        // press to select and one to replace. The presses left over must change nothing.
        for (int press = 0; press < 12; ++press) {
            qv_controllerReplace(editor, find, replacement, matchCase, wholeWord, regex, false, false, false);
        }
        EXPECT_EQ(editor.text(), result) << "press by press";
    }
}

TEST_F(Commands, AnEmptyMatchAtTheCaretIsReplacedAtOnce) {
    const HostedEditor editor{QV_LANGUAGE_NONE, "abc\ndef"};
    qv_controllerGotoPos(editor, 0);
    EXPECT_EQ(qv_controllerReplace(editor, "^", "-- ", false, false, true, false, false, false), 1);
    EXPECT_EQ(editor.text(), "-- abc\ndef");
    // "-- abc" fills offsets 0 to 5 and the line break is at 6, so the next line starts at 7. The
    // match there is empty, so only the position of the selection shows it.
    EXPECT_EQ(qv_controllerGetSelectionNStart(editor, 0), 7) << "the next match is selected";
    EXPECT_EQ(qv_controllerReplace(editor, "^", "-- ", false, false, true, false, false, false), 1);
    EXPECT_EQ(qv_controllerReplace(editor, "^", "-- ", false, false, true, false, false, false), 0);
    EXPECT_EQ(editor.text(), "-- abc\n-- def");
}

TEST_F(Commands, TheClipboardHistoryKeepsWhatWasCopiedLast) {
    // Ten texts fill the history; the eleventh equals the oldest, whose place it takes.
    const HostedEditor editor{QV_LANGUAGE_NONE, "abcdefghij"};
    for (const int64_t position : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        select(editor, position, position + 1);
        qv_controllerCopy(editor);
    }
    // Leaves the last copied letter unselected, so the first paste inserts at the end instead of
    // replacing it.
    qv_controllerDocumentEnd(editor);
    std::string offers;
    for (int press = 0; press < 11; ++press) {
        qv_controllerPasteFromHistory(editor);
        offers += selected(editor);
    }
    // Each press offers the next older text: the recopied "a" first, then "j" down to "b". The
    // eleventh press wraps round to "a", which shows that the history holds ten texts and "a" only
    // once.
    EXPECT_EQ(offers, "ajihgfedcba");
    EXPECT_TRUE(qv_clipboardHistoryHasText(editor));
}

TEST_F(Commands, ASingleLineEditorTakesEveryInsertionOnOneLine) {
    const HostedEditor lines{QV_LANGUAGE_NONE, "x\r\ny\nz"};
    const HostedEditor editor;
    qv_controllerSetSingleLine(editor, true);
    // Starts each way of inserting from "ab" with the caret between the letters, and returns the
    // text it leaves. A line break must arrive as one blank, and "\r\n" counts as one break:
    // "x\r\ny\nz" becomes "x y z".
    const auto insertedBy = [&](const std::function<void()>& road) {
        editor.setText("ab");
        qv_controllerGotoPos(editor, 1);
        road();
        return editor.text();
    };

    // Copied from an editor of several lines, so that the control's clipboard and the history both hold them.
    qv_controllerSelectAll(lines);
    qv_controllerCopy(lines);
    EXPECT_EQ(insertedBy([&] { qv_controllerPaste(editor); }), "ax y zb");
    EXPECT_EQ(insertedBy([&] { qv_controllerPasteFromHistory(editor); }), "ax y zb");
    // Reads the selection left by the history paste just above, so it must stay directly after
    // that call.
    EXPECT_EQ(selected(editor), "x y z") << "the pasted text is selected, for the next offer to replace";
    EXPECT_EQ(insertedBy([&] { qv_controllerInsertText(editor, 1, "1\r\n2\r3"); }), "a1 2 3b");
    EXPECT_EQ(insertedBy([&] { qv_controllerReplaceRange(editor, 0, 2, "\n\n"); }), "  ");
    EXPECT_EQ(insertedBy([&] { qv_controllerReplace(editor, "b", "c\nd", false, false, false, true, false, false); }),
              "ac d");
    EXPECT_EQ(insertedBy([&] {
                  select(editor, 1, 2);
                  qv_controllerReplace(editor, "(b)", "$1\n$1", false, false, true, false, false, false);
              }),
              "ab b");
    EXPECT_EQ(editor.window.send(SCI_GETLINECOUNT), 1);
}

TEST_F(Commands, AStringLiteralThatEndsInAKeptLineBreakIsClosedOnce) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 'ab\ncd'"};
    // Offsets 8 to 11 cover "ab" and the line break, without the opening quote at 7.
    select(editor, 8, 11); // The line break lies inside the string, so it stays.
    char* literal = qv_controllerCopyAsStringLiteral(editor, QV_LITERAL_C);
    EXPECT_STREQ(literal, R"("ab\n")");
    qv_memoryFree(literal);
}

TEST_F(Commands, MongoDbWordsAreColouredInTheirOwnCase) {
    const HostedEditor editor{QV_LANGUAGE_MONGODB, "db.users.findOne()\ndb.users.findone()\nMath.PI"};
    // Scintilla styles text as it is painted, so the styles are read only after a repaint.
    editor.window.repaint();
    const auto styleAt = [&](std::string_view word, size_t occurrence = 0) {
        size_t position = editor.text().find(word);
        while (occurrence-- > 0) position = editor.text().find(word, position + 1);
        return editor.window.send(SCI_GETSTYLEAT, position);
    };
    // A plain name serves as the yardstick, which keeps the test free of style numbers: known
    // words must differ from it, and the wrongly cased "findone" must equal it.
    const sptr_t identifier = styleAt("users");
    EXPECT_NE(styleAt("findOne"), identifier);
    EXPECT_NE(styleAt("Math"), identifier);
    EXPECT_EQ(styleAt("findone"), identifier);
}

TEST_F(Commands, AnUnknownLanguageLeavesTheTextPlain) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 1"};
    qv_controllerSetLanguage(editor, 99);
    // The unknown number is kept and reported back, while the text falls to style 0.
    EXPECT_EQ(qv_controllerGetLanguage(editor), 99);
    EXPECT_EQ(editor.window.send(SCI_GETSTYLEAT, 0), 0);
}

TEST_F(Commands, ArgumentsThatNoRowTestsAreRefusedLikeAMissingHandle) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 1"};
    const HostedEditor other;
    QVRangeList* list = qv_rangeListCreate();
    // Gives index 0 an entry, so that the reads below fail for their null outputs and not for an
    // index out of range.
    qv_rangeListAppend(list, 1, 2);

    qv_moduleHandleNotification(editor.module, nullptr);
    qv_rangeBasedStyleSetStyles(editor, nullptr);
    qv_textComparatorSetColors(editor, nullptr);
    qv_textComparatorShowDifferences(editor, other, nullptr);
    qv_textDecorationSetARGBColor(editor, nullptr, 0xFFFF0000, nullptr);
    EXPECT_FALSE(qv_rangeListGet(list, 0, nullptr, nullptr));
    qv_rangeListRead(list, 0, nullptr, nullptr);
    EXPECT_EQ(qv_moduleCreate(nullptr), nullptr);
    qv_rangeListDestroy(list);
    EXPECT_EQ(editor.text(), "SELECT 1");
}

TEST_F(Commands, ASyntaxColourOutsideTheTableIsIgnored) {
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 1"};
    // Collects the background of style 0 and the foregrounds in use at "SELECT" and at "1".
    const auto colours = [&] {
        std::vector<sptr_t> found{editor.window.send(SCI_STYLEGETBACK, 0)};
        for (const int64_t position : {0, 7}) {
            found.push_back(editor.window.send(SCI_STYLEGETFORE, editor.window.send(SCI_GETSTYLEAT, position)));
        }
        return found;
    };
    const std::vector<sptr_t> before = colours();
    for (const int32_t index : {-1, 7, 8, INT32_MAX}) qv_controllerSetSyntaxColor(editor, index, 1, 2, 3);
    // Setting the language again gives a wrongly stored colour the chance to reach the styles
    // before they are compared.
    qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL);
    EXPECT_EQ(colours(), before);
}

TEST_F(Commands, AHandlerWithoutAnEventFunctionReportsToNobody) {
    HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 1\nFROM t"};
    QVCallbackHandler_Win* silent = qv_callbackHandlerCreate(nullptr, nullptr);
    qv_controllerSetAutoCompleteHandler(editor, silent);
    qv_controllerSetDebuggingHandler(editor, silent);
    qv_controllerSetTextChangeListener(editor, silent);
    qv_autoCompleteSetEnabled(editor, true);

    // Typing changes the text with completion switched on, and the breakpoint below concerns the
    // debugging handler, so the handler without a function is in place for each kind of event.
    editor.window.type(" s");
    qv_controllerSetBreakpoint(editor, 1, 1);
    qv_controllerGotoPos(editor, 0);
    qv_autoCompleteAccept(editor);
    EXPECT_EQ(qv_controllerGetBreakpointKind(editor, 1), 1u);

    // The handler is detached from its three places before it is destroyed, so the editor keeps no
    // pointer to freed memory.
    qv_controllerSetAutoCompleteHandler(editor, nullptr);
    qv_controllerSetDebuggingHandler(editor, nullptr);
    qv_controllerSetTextChangeListener(editor, nullptr);
    qv_callbackHandlerDestroy(silent);
}

} // namespace
