// A block comment is text that someone laid out: tables, examples and licence headers. Formatting may move its lines
// after the first only together, and keeps each of them as written after the blanks that they all share.
#include "support/HostedEditor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

enum class Command { beautify, autoIndent, minify };

struct Case {
    Command command;
    bool useTabs;
    std::string text;
    std::string expected;
    /// The lines selected, the last one included; none for the whole text.
    int firstLine = -1;
    int lastLine = -1;
};

constexpr QVLanguageId sqlDialects[] = {QV_LANGUAGE_MYSQL,     QV_LANGUAGE_POSTGRESQL, QV_LANGUAGE_ORACLE,
                                        QV_LANGUAGE_SQLITE,    QV_LANGUAGE_SQL_SERVER, QV_LANGUAGE_MARIADB,
                                        QV_LANGUAGE_SNOWFLAKE, QV_LANGUAGE_DAMENG};

/// Each case in each of the dialects, with two columns to an indentation level and to a tab.
void expectFormatted(std::initializer_list<QVLanguageId> languages, std::initializer_list<Case> cases) {
    for (const QVLanguageId language : languages) {
        const HostedEditor editor(language);
        qv_controllerSetTabWidth(editor, 2);
        for (const Case& c : cases) {
            SCOPED_TRACE("language " + std::to_string(language) + ", command " +
                         std::to_string(static_cast<int>(c.command)) + (c.useTabs ? " with tabs" : "") + ", lines " +
                         std::to_string(c.firstLine) + " to " + std::to_string(c.lastLine) + " of\n" + c.text);
            editor.setText(c.text);
            qv_controllerSetUseTabs(editor, c.useTabs);
            if (c.firstLine >= 0)
                editor.window.send(SCI_SETSEL, editor.window.send(SCI_POSITIONFROMLINE, c.firstLine),
                                   editor.window.send(SCI_GETLINEENDPOSITION, c.lastLine));
            switch (c.command) {
            case Command::beautify: qv_controllerBeautify(editor, 3, false); break;
            case Command::autoIndent: qv_controllerAutoIndent(editor); break;
            case Command::minify: qv_controllerMinify(editor, false); break;
            }
            EXPECT_EQ(editor.text(), c.expected);
        }
    }
}

void expectFormatted(std::initializer_list<Case> cases) {
    for (const QVLanguageId language : sqlDialects) expectFormatted({language}, cases);
}

using enum Command;

/// Lines indented by tabs and by spaces reach columns that depend on the width of a tab, so only the blanks that start
/// every line move: what each line has beyond them stays as it is, and a move to the left stops where they run out.
TEST(CommentFormatting, MovesOnlyTheBlanksThatAllTheLinesShare) {
    expectFormatted({
        {beautify, true, "SELECT 1;\n\t/*\n\t   a\n\t     b\n  */\nSELECT 2;",
         "SELECT\n\t1;\n/*\n\t   a\n\t     b\n  */\nSELECT\n\t2;"},
        {autoIndent, true, "SELECT 1;\n\t/*\n\t   a\n\t     b\n  */\nSELECT 2;",
         "SELECT 1;\n/*\n\t   a\n\t     b\n  */\nSELECT 2;"},
        {autoIndent, true, "SELECT 1;\n\t/*\n\t   a\n\t     b\n  */\nSELECT 2;",
         "SELECT 1;\n/*\n\t   a\n\t     b\n  */\nSELECT 2;", 1, 5},
        // The opening line moves one column to the right; the lines move by as many columns, in spaces, since they
        // share none of the tab that the opening line now starts with.
        {beautify, true, "SELECT a,\n b /*\n   c\n     d\n*/ FROM t",
         "SELECT\n\ta,\n\tb /*\n    c\n      d\n */\nFROM\n\tt"},
        {autoIndent, true, "  /* a\n\tb\n      c */", "/* a\n\tb\n      c */"},
        // Where they share blanks, those are counted by the columns that they reach.
        {autoIndent, false, "\t/* a\n  b\n    c */", "/* a\nb\n  c */"},
        {autoIndent, true, "SELECT\n/* a\n     b */", "SELECT\n\t/* a\n\t     b */"},
    });
}

} // namespace
