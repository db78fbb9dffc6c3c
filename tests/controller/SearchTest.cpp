#include "ControlledEditor.h"

using Options = QVController::SearchOptions;

TEST(Find, StepsFromMatchToMatch) {
    const struct {
        const char* before;
        const char* text;
        Options options;
        const char* after;
        bool found;
    } cases[] = {
        {"‹ab› ab", "ab", {}, "ab ‹ab›", true},
        {"ab ‹ab›", "ab", {}, "ab ‹ab›", false},
        {"ab ‹ab›", "ab", {.wrapAround = true}, "‹ab› ab", true},
        {"ab ab‹›", "ab", {.backwards = true}, "ab ‹ab›", true},
        {"‹›ab ab", "ab", {.backwards = true, .wrapAround = true}, "ab ‹ab›", true},
        {"‹a›b ab", "ab", {}, "‹ab› ab", true},
        {"‹›AB abc ab", "ab", {.matchCase = true, .wholeWord = true}, "AB abc ‹ab›", true},
        {"‹a›b ac ab", "a(?=b)", {.regex = true}, "ab ac ‹a›b", true},
        {"‹›ab", "ab", {.inScope = true, .wrapAround = true}, "‹›ab", false},
        {"‹›ab", "(", {.regex = true}, "‹›ab", false},
    };
    ControlledEditor editor;
    for (const auto& [before, text, options, after, found] : cases) {
        SCOPED_TRACE(before);
        editor.setMarked(before);
        EXPECT_EQ(editor.controller->find(text, options), found);
        EXPECT_EQ(editor.marked(), after);
    }
}

TEST(Find, StepsBackOverALineFromMatchToMatchAlsoAfterAnEdit) {
    const Options back{.regex = true, .backwards = true};
    ControlledEditor editor("a aa aaa aaaa‹›");
    for (const char* after : {"a aa aaa ‹aaaa›", "a aa ‹aaa› aaaa", "a ‹aa› aaa aaaa", "‹a› aa aaa aaaa"}) {
        EXPECT_TRUE(editor.controller->find("a+", back));
        EXPECT_EQ(editor.marked(), after);
    }
    EXPECT_FALSE(editor.controller->find("a+", back));

    // What the search followed of the line before the edit no longer holds.
    editor.setMarked("aa aa‹›");
    EXPECT_TRUE(editor.controller->find("a+a", back));
    EXPECT_EQ(editor.marked(), "aa ‹aa›");
    editor.controller->replaceRange(2, 1, "a", 0);
    editor.window.send(SCI_SETSEL, 5, 3);
    EXPECT_TRUE(editor.controller->find("a+a", back));
    EXPECT_EQ(editor.marked(), "‹aaa›aa");
}

TEST(Find, HighlightsTheMatchesInScopeUntilTheNextSearch) {
    ControlledEditor editor("a ‹a a›");
    const auto isHighlighted = [&](int position) { return editor.window.send(SCI_INDICATORVALUEAT, 1, position) != 0; };
    editor.controller->setSearchScope();
    EXPECT_TRUE(editor.controller->find("a", {.highlightAll = true, .inScope = true, .wrapAround = true}));
    EXPECT_EQ(editor.marked(), "a ‹a› a");
    EXPECT_FALSE(isHighlighted(0));
    EXPECT_TRUE(isHighlighted(4));
    EXPECT_FALSE(editor.controller->find("", {}));
    EXPECT_FALSE(isHighlighted(4));
}

TEST(Replace, ReplacesOnlyASelectedMatchAndSelectsTheNext) {
    const struct {
        const char* before;
        const char* text;
        const char* replacement;
        Options options;
        const char* after;
        int32_t result;
    } cases[] = {
        {"‹›x ab", "ab", "y", {}, "x ‹ab›", 0},
        {"‹ab ab›", "ab", "y", {}, "‹ab› ab", 0},
        {"‹ab› ab", "ab", "$&", {}, "$& ‹ab›", 1},
        {"ab ‹ab›", "ab", "y", {}, "ab y‹›", 1},
        {"ab ‹ab›", "ab", "", {.wrapAround = true}, "‹ab› ", 1},
        {"‹id› id", "id", "t.id", {}, "t.id ‹id›", 1},
        {"‹a›b ab", "a(?=(b))", "$1$1", {.regex = true}, "bbb ‹a›b", 1},
    };
    ControlledEditor editor;
    for (const auto& [before, text, replacement, options, after, result] : cases) {
        SCOPED_TRACE(before);
        editor.setMarked(before);
        EXPECT_EQ(editor.controller->replace(text, replacement, options), result);
        EXPECT_EQ(editor.marked(), after);
    }
}

TEST(ReplaceAll, ReplacesEachMatchOnceWithItsGroupsAsTheyMatched) {
    const struct {
        const char* before;
        const char* pattern;
        const char* replacement;
        const char* after;
        int32_t count;
    } cases[] = {
        {"a=1, é=2", R"((\w)=(\d))", "$2=$1", "1=a, 2=é", 2},
        {"ab ac AB", "a(?=b)", "[$&]", "[a]b ac [A]B", 2},
        {"abc\r\n\r\nd", ".*", "x", "xx\r\nx\r\nxx", 5},
        {"aaa", "a(?=(a))", "<$1>", "<a><a>a", 2},
        {"aa\r\naa", "^a", "$$", "$a\r\n$a", 2},
        {"a\r\nb", "$", ";", "a;\r\nb;", 2},
        {"abcdefghijk", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "$11$`$'$1", "ka", 1},
        {"abc", "x", "y", "abc", 0},
        {"a(c", "(", "y", "a(c", 0},
    };
    ControlledEditor editor;
    for (const auto& [before, pattern, replacement, after, count] : cases) {
        SCOPED_TRACE(pattern);
        editor.setMarked(before);
        EXPECT_EQ(editor.controller->replaceAll(pattern, replacement, {.regex = true}), count);
        EXPECT_EQ(editor.window.text(), after);
        editor.module->undo();
        EXPECT_EQ(editor.window.text(), before) << "one undo step";
    }
}

TEST(ReplaceAll, KeepsToTheScopeAndEndsAtTheFirstMatch) {
    ControlledEditor editor("a ‹b a a a› a");
    editor.controller->setSearchScope();
    EXPECT_EQ(editor.controller->replaceAll("a", "aa", {.inScope = true}), 3);
    EXPECT_EQ(editor.marked(), "a b ‹›aa aa aa a");

    editor.setMarked("‹aa›aa");
    editor.controller->setSearchScope();
    EXPECT_EQ(editor.controller->replaceAll("(a+)", "[$1]", {.regex = true, .inScope = true}), 1);
    EXPECT_EQ(editor.window.text(), "[aa]aa");
}

TEST(Replace, ReportsNoReplacementInAReadOnlyEditor) {
    ControlledEditor editor("‹a› a");
    editor.module->setEditable(false);
    EXPECT_EQ(editor.controller->replace("a", "b", {}), 0);
    EXPECT_EQ(editor.controller->replaceAll("a", "b", {}), 0);
    EXPECT_EQ(editor.window.text(), "a a");
}

TEST(ReplaceAll, ClosesItsUndoGroupWhenItFailsHalfWay) {
    struct FailingModule : QVScintillaModule {
        intptr_t sendMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override {
            if (message == SCI_DELETERANGE && wParam == 0) throw std::bad_alloc();
            return window.send(message, wParam, lParam);
        }
        ControlWindow window;
    } module;
    QVController controller(&module);
    controller.insertText(0, "a a");

    EXPECT_THROW(controller.replaceAll("a", "b", {}), std::bad_alloc);
    controller.insertText(3, "!");
    module.undo();
    EXPECT_EQ(module.window.text(), "a b");
}
