// The lexers inside the real control, which moves line states with the text and lets the host edit at any time.

#include "core/Ascii.h"
#include "support/ControlWindow.h"
#include "support/StyledText.h"

#include <gtest/gtest.h>

#include <random>

namespace QV::Test {
namespace {

using enum QVLanguage;

/// With the words in lower case, as the editor sets them for a SQL dialect.
QVSciLexer::LexerPointer editorLexer(QVLanguage language) {
    QVSciLexer::LexerPointer lexer = createLexer(language);
    if (QV::isSqlDialect(language)) {
        const auto lowered = [](const std::vector<std::string>& words) {
            return QV::Ascii::lowered(QVTools::join(words, "\n"));
        };
        lexer->WordListSet(0, lowered(Catalogs::keywordNames(language)).c_str());
        lexer->WordListSet(1, lowered(Catalogs::functionNames(language)).c_str());
        lexer->WordListSet(2, lowered(Catalogs::aggregateNames(language)).c_str());
    }
    lexer->PropertySet("fold", "1");
    return lexer;
}

void install(const ControlWindow& control, QVLanguage language) {
    control.send(SCI_SETCODEPAGE, SC_CP_UTF8);
    control.send(SCI_SETILEXER, 0, editorLexer(language).release());
    control.send(SCI_SETPROPERTY, "fold", "1");
}

TEST(Editing, RestylingFromTheChangeGivesWhatOnePassGives) {
    const std::vector<const char*> pieces{"\n",    "\n",    "\r\n", "$a$",  "$bc$", "E'",     "'",   "\\",
                                          "q'[",   "]'",    "]",    "[",    "\"",   "`",      "/*",  "*/",
                                          "/*!",   " ",     "--",   "GET",  "(",    ")",      "end", ";",
                                          "begin", "while", "loop", "when", "then", "declare"};
    std::mt19937 random;
    for (const QVLanguage language : {PostgreSQL, Oracle, SQLite, SQLServer, MySQL, Redis, MongoDB}) {
        const ControlWindow control;
        install(control, language);
        const QVSciLexer::LexerPointer onePassLexer = editorLexer(language);
        for (int edit = 0; edit < 400; ++edit) {
            const sptr_t position = random() % (control.send(SCI_GETLENGTH) + 1);
            if (random() % 3 == 0) {
                control.send(SCI_DELETERANGE, position, random() % 6);
            } else {
                control.send(SCI_INSERTTEXT, position, pieces[random() % pieces.size()]);
            }
            control.send(SCI_COLOURISE, control.send(SCI_GETENDSTYLED), -1);

            const std::string text = control.text();
            MemoryDocument onePass(text);
            onePass.colourise(*onePassLexer);
            for (sptr_t i = 0; i < std::ssize(text); ++i) {
                ASSERT_EQ(control.send(SCI_GETSTYLEAT, i), onePass.StyleAt(i)) << i << " in " << text;
            }
            if (!QV::isSqlDialect(language)) continue;
            // The folds too, with what each line leaves open for the next.
            for (sptr_t line = 0; line < control.send(SCI_GETLINECOUNT); ++line) {
                ASSERT_EQ(control.send(SCI_GETFOLDLEVEL, line), onePass.levels().at(line)) << line << " in " << text;
            }
        }
    }
}

TEST(Editing, ATaggedStringSurvivesAChangeOfItsLineEnd) {
    const ControlWindow control;
    install(control, PostgreSQL);
    control.send(SCI_SETTEXT, 0, "$ab$\r\n$ab$ x");
    control.send(SCI_COLOURISE, 0, -1);
    control.send(SCI_DELETERANGE, 5, 1);
    control.send(SCI_COLOURISE, control.send(SCI_GETENDSTYLED), -1);
    EXPECT_EQ(control.send(SCI_GETSTYLEAT, 10), static_cast<int>(QVLexType::Identifier));
}

TEST(Editing, StylingEndsWhenTheHostRemovesTheTextMeanwhile) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "GET ([a] $a$\n'b'$a$)\n";
    for (const QVLanguage language : {PostgreSQL, Redis, MongoDB, Concat}) {
        ControlWindow control;
        install(control, language);
        control.send(SCI_SETTEXT, 0, text.c_str());
        control.onNotify = [&control](const SCNotification& notification) {
            if ((notification.modificationType & (SC_MOD_CHANGESTYLE | SC_MOD_CHANGELINESTATE)) != 0) {
                control.send(SCI_CLEARALL);
            }
        };
        control.send(SCI_COLOURISE, 0, -1);
        EXPECT_EQ(control.text(), "");
    }
}

} // namespace
} // namespace QV::Test
