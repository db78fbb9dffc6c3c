#include "ControlledEditor.h"

#include <Scintilla.h>

using enum QVLanguage;

namespace {

using Command = std::function<void(QVController&)>;

void beautify(QVController& controller) {
    controller.beautify(3, true);
}

void minify(QVController& controller) {
    controller.minify(false);
}

void autoIndent(QVController& controller) {
    controller.autoIndent();
}

struct SqlEditor : ControlledEditor {
    explicit SqlEditor(std::string_view markedText) : ControlledEditor(markedText, MySQL) {
        window.send(SCI_SETUSETABS, false);
        window.send(SCI_SETTABWIDTH, 2);
    }

    std::vector<QVLexType> styles() const {
        std::vector<QVLexType> result;
        for (int64_t position = 0; position < module->getTextLength(); ++position)
            result.push_back(module->getLexTypeAt(position));
        return result;
    }

    bool canUndo() const { return window.send(SCI_CANUNDO) != 0; }
};

void expectEach(const Command& command, std::initializer_list<std::pair<const char*, const char*>> cases) {
    SqlEditor editor("");
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        editor.setMarked(before);
        const std::string original = editor.window.text();
        command(*editor.controller);
        EXPECT_EQ(editor.marked(), after);
        editor.module->undo();
        EXPECT_EQ(editor.window.text(), original);
        EXPECT_FALSE(editor.canUndo()) << "one undo step";
    }
}

TEST(Formatting, WithoutASelectionTakesTheWholeTextAndKeepsTheCaretsLine) {
    expectEach(beautify, {{"select a,\nb fr‹›om t", "SELECT\n‹›  a,\n  b\nFROM\n  t"}});
    expectEach(minify, {{"a; -- b\nc\n,\nd‹›", "a;-- b\n‹›c,d"}});
    expectEach(autoIndent, {{"select\na‹›", "‹›select\n  a"}});
}

TEST(Formatting, TakesTheSelectedLinesAtTheLevelThatTheLinesBeforeOpen) {
    expectEach(beautify,
               {{"begin\nselect\na‹,b\n›from t\n;  end", "begin\nselect\n‹    a,\n    b\n  FROM\n    t›\n;  end"}});
    expectEach(minify, {{"begin\n a ‹, b\n , c› , d\n end", "begin\n‹a,b,c,d›\n end"}});
    expectEach(autoIndent, {{"begin\na‹;\nb›;\nend", "begin\n‹›  a;\n  b;\nend"}});
}

TEST(Formatting, LeavesTheCaretOnItsSideOfTheSelection) {
    SqlEditor editor("x;\na , b");
    editor.module->setSelection(4, 6);
    minify(*editor.controller);
    EXPECT_EQ(editor.marked(), "x;\n‹a,b›");
    EXPECT_EQ(editor.module->getCurrentPos(), 3);
}

TEST(Formatting, ASelectionMayStartOrEndInsideALiteralOrComment) {
    constexpr auto inLiterals = "select 'a\r\n ‹ b ' , 'c ›\r\n d'";
    expectEach(beautify, {{inLiterals, "select 'a\r\n‹  b ',\n  'c ›\r\n d'"}});
    expectEach(minify, {{inLiterals, "select 'a\r\n‹  b ','c ›\r\n d'"},
                        {"/* a\n‹b , c */ d , e /* f ,›\ng */", "/* a\n‹b , c */\nd,e /* f ,›\ng */"},
                        {"DELIMITER ;;\n‹a; ;›", "DELIMITER ;;\n‹a; ;›"}});
    expectEach(autoIndent, {{inLiterals, "select 'a\r\n‹›  b ' , 'c \r\n d'"}});
}

TEST(Formatting, MovesTheLinesOfABlockCommentAsOneBlock) {
    expectEach(autoIndent, {{"select\n/* +---+\n   | a |\n   +---+ */\nb‹›",
                             "‹›select\n  /* +---+\n     | a |\n     +---+ */\n  b"}});
    // A selection that starts inside the comment leaves the rest of the comment as it stands.
    expectEach(beautify, {{"select 1;\n  /* a\n‹     b\n   c */ select 2›",
                           "select 1;\n  /* a\n‹     b\n   c */\nSELECT\n  2›"}});
}

TEST(Formatting, ATransactionOpensNoBlock) {
    expectEach(beautify, {{"begin;\nselect 1;\ncommit;\ndrop role if exists a;\nselect 2;‹›",
                           "BEGIN;\nSELECT\n  1;\nCOMMIT;\n‹›DROP role IF EXISTS a;\nSELECT\n  2;"}});
}

TEST(Formatting, MongoDbBeautifyIsStable) {
    ControlledEditor editor("x = a+++b; y = (-a) ** 5. + 1", MongoDB);
    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        beautify(*editor.controller);
        EXPECT_EQ(editor.window.text(), "x = a++ + b; y = (-a) ** 5. + 1");
    }
}

TEST(Formatting, UsesTheLexerAlsoForAnUncolouredTextAndLeavesItUncoloured) {
    const std::function<void(SqlEditor&)> waysToUncolour[] = {
        [](SqlEditor& editor) { editor.module->setSyntaxColorEnabled(false); },
        [](SqlEditor& editor) { editor.controller->setLargeFileLimit(0); }};
    for (const auto& uncolour : waysToUncolour) {
        SqlEditor editor("select 'a , b' , c");
        uncolour(editor);
        editor.controller->setLanguage(MySQL);
        minify(*editor.controller);
        EXPECT_EQ(editor.window.text(), "select 'a , b',c");
        EXPECT_THAT(editor.styles(), testing::Each(QVLexType::Default));
        editor.controller->setLanguage(MySQL);
        EXPECT_EQ(editor.module->getLexerLanguage(), None);
    }
}

TEST(Formatting, ChangesNothingWhenItMayNotOrCannot) {
    const std::function<void(SqlEditor&)> obstacles[] = {
        [](SqlEditor& editor) { editor.controller->setLanguage(Redis); },
        [](SqlEditor& editor) { editor.module->setEditable(false); },
        [](SqlEditor& editor) {
            editor.module->rangeBasedStyle()->setStyles({{.id = 1, .bold = true}});
            editor.module->rangeBasedStyle()->applyStyle({2, 9}, 1);
        }};
    constexpr auto text = "‹ select 'a ,\n  b' , c›\nfrom t";
    for (const auto& obstruct : obstacles) {
        SqlEditor editor(text);
        obstruct(editor);
        const auto styles = editor.styles();
        for (const auto command : {beautify, minify, autoIndent}) command(*editor.controller);
        EXPECT_EQ(editor.marked(), text);
        EXPECT_EQ(editor.styles(), styles);
        editor.module->setEditable(true);
        EXPECT_FALSE(editor.canUndo());
    }
}

TEST(Formatting, AFailureLeavesTextUndoHistoryAndColouringAsTheyWere) {
    const std::string tooDeep = "select " + std::string(100'000, '(');
    SqlEditor editor(tooDeep);
    editor.module->setSyntaxColorEnabled(false);
    editor.controller->setLanguage(MySQL);
    editor.controller->insertText(0, " ");

    EXPECT_THROW(beautify(*editor.controller), std::length_error);
    EXPECT_TRUE(editor.window.text() == " " + tooDeep);
    EXPECT_FALSE(editor.module->isSyntaxColorEnabled());
    EXPECT_EQ(editor.module->getLexTypeAt(1), QVLexType::Default);

    editor.module->undo();
    EXPECT_TRUE(editor.window.text() == tooDeep);
    EXPECT_FALSE(editor.canUndo());
}

} // namespace
