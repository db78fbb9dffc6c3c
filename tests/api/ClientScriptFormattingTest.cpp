#include "support/HostedEditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Script {
    QVLanguageId language;
    std::string text;
    std::vector<std::string> pieces; ///< Of `text`: client lines with the line ends around them, variables.
};

TEST(ClientScriptFormatting, EachCommandKeepsTheClientsLinesOnTheTextAndOnASelection) {
    const Script scripts[] = {
        {QV_LANGUAGE_ORACLE, "BEGIN\n  NULL;\nEND;\n.\nSELECT 1 FROM dual;", {"\n.\n"}},
        {QV_LANGUAGE_ORACLE, "SELECT a\nFROM t\n\nWHERE x = 1;", {"t\n\nWHERE"}},
        {QV_LANGUAGE_DAMENG, "SELECT a\nFROM t\n  \nWHERE x = 1;", {"t\n\nWHERE"}},
        {QV_LANGUAGE_DAMENG, "select 1 from dual;\ngrant select on t to u;", {";\ngrant"}},
        {QV_LANGUAGE_SQL_SERVER, "SELECT name FROM sys.tables\nQUIT\nSELECT 2", {"\nQUIT\n"}},
        {QV_LANGUAGE_SNOWFLAKE, "SELECT 1;\nSELECT &{col} FROM &{tab}_x;", {"&{col}", "&{tab}_x;"}},
    };
    const std::function<void(QVController*)> commands[] = {
        [](QVController* editor) { qv_controllerBeautify(editor, 0, false); },
        [](QVController* editor) { qv_controllerMinify(editor, false); },
        [](QVController* editor) { qv_controllerAutoIndent(editor); },
    };
    for (const auto& [language, text, pieces] : scripts) {
        const HostedEditor editor(language, text);
        for (const bool onSelection : {false, true}) {
            for (size_t command = 0; command < std::size(commands); ++command) {
                SCOPED_TRACE(text + "\ncommand " + std::to_string(command) + (onSelection ? " on lines 2 on" : ""));
                editor.setText(text);
                if (onSelection)
                    editor.window.send(SCI_SETSEL, editor.window.send(SCI_POSITIONFROMLINE, 1),
                                       editor.window.send(SCI_GETLENGTH));
                commands[command](editor);
                for (const std::string& piece : pieces)
                    EXPECT_NE(editor.text().find(piece), std::string::npos) << piece << "\nis not in\n"
                                                                            << editor.text();
            }
        }
    }
}

struct Expectation {
    QVLanguageId language;
    std::string text;
    std::vector<std::string> kept;       ///< Pieces of `text` that every result holds as they stand.
    std::string forbidden = "[^\\s\\S]"; ///< What no result may match, letter case ignored.
};

/// Each command, on the whole text and on the lines from each line to the end and from the start to each line.
void expectEachCommandMeets(const Expectation& expectation) {
    const std::function<void(QVController*)> commands[] = {
        [](QVController* editor) { qv_controllerBeautify(editor, 0, true); },
        [](QVController* editor) { qv_controllerMinify(editor, true); },
        [](QVController* editor) { qv_controllerAutoIndent(editor); },
    };
    const auto& [language, text, kept, forbidden] = expectation;
    const std::regex forbiddenPattern(forbidden, std::regex::icase);
    const HostedEditor editor(language, text);
    const auto lineCount = static_cast<int>(editor.window.send(SCI_GETLINECOUNT));
    std::vector<std::pair<int, int>> selections = {{0, 0}};
    for (int line = 1; line < lineCount; ++line) selections.insert(selections.end(), {{line, -1}, {0, line}});
    for (const auto& [first, last] : selections)
        for (size_t command = 0; command < std::size(commands); ++command) {
            SCOPED_TRACE(text + "\ncommand " + std::to_string(command) + ", lines " + std::to_string(first) + " to " +
                         std::to_string(last));
            editor.setText(text);
            if (first != last) {
                const auto end =
                    last < 0 ? editor.window.send(SCI_GETLENGTH) : editor.window.send(SCI_POSITIONFROMLINE, last);
                editor.window.send(SCI_SETSEL, editor.window.send(SCI_POSITIONFROMLINE, first), end);
            }
            commands[command](editor);
            const std::string result = editor.text();
            for (const std::string& piece : kept)
                EXPECT_NE(result.find(piece), std::string::npos) << piece << "\nis not in\n" << result;
            EXPECT_FALSE(std::regex_search(result, forbiddenPattern)) << result;
        }
}

TEST(ClientScriptFormatting, NoLineBecomesACommandOfTheClientAndNoneStopsBeingOne) {
    const Expectation expectations[] = {
        // mysql reads a command by its name up to a blank, as the first word of a line, while no statement is open.
        {QV_LANGUAGE_MYSQL, "delimiter-1;\nSELECT 1;", {}, R"((^|\n)\s*delimiter\s)"},
        {QV_LANGUAGE_MYSQL, "delimiter/*c*/ x;", {}, R"((^|\n)\s*delimiter\s)"},
        {QV_LANGUAGE_MYSQL, "SELECT 1;\nDELIMITER\nSELECT 2;", {"\nDELIMITER\n"}},
        {QV_LANGUAGE_MARIADB, "SELECT 1\nDELIMITER $$\n, $$a FROM t;", {"$$a"}},
        {QV_LANGUAGE_MYSQL, "SELECT 1; USE db\nSELECT 2;", {}, R"(\n\s*use)"},
        // A command's name with the delimiter on its line starts a statement, which a line break would end early.
        {QV_LANGUAGE_MYSQL, "DELIMITER //\nSELECT 1//\nUSE db //", {"USE db //"}},
        {QV_LANGUAGE_MARIADB, "DELIMITER SELECT\n\nUSE db; SELECT a\nFROM t;", {"USE db; SELECT"}},
        // sqlcmd reads GO as a separator only on a line of its own.
        {QV_LANGUAGE_SQL_SERVER, "SELECT 1; GO 2", {}, R"((^|\n)\s*GO\b)"},
        {QV_LANGUAGE_SQL_SERVER, "SELECT 1\n/*c*/GO", {}, R"(\n\s*GO)"},
        // sqlite3 reads a dot-command only from the first column, and SQL*Plus no command after a comment.
        {QV_LANGUAGE_SQLITE, "/* c */.mode csv\nSELECT 1;", {}, R"((^|\n)\.mode)"},
        {QV_LANGUAGE_SQLITE, "SELECT 1;\n  .mode csv\nSELECT 2;", {}, R"((^|\n)\.mode)"},
        // That line is a statement, which a semicolon at its end ends: the next line may be a command.
        {QV_LANGUAGE_SQLITE, "  .mode csv;\n.headers on\nSELECT 1;", {"\n.headers on\n"}, R"((^|\n)\.mode)"},
        {QV_LANGUAGE_ORACLE, "/* x */SHOW ERRORS\nSELECT 1 FROM dual;", {}, R"((^|\n)\s*SHOW)"},
        // Nor does a command that shares its line with what precedes it come to start one.
        {QV_LANGUAGE_SNOWFLAKE, "SELECT 1; !set x=1\nSELECT 2;", {}, R"(\n\s*!)"},
        // A blank after a command's name would make the line a command.
        {QV_LANGUAGE_MYSQL, "USE# c\ngo db;", {}, R"((^|\n)\s*use\s)"},
        {QV_LANGUAGE_ORACLE, "PRO/* c */MPT hello", {}, R"((^|\n)\s*PRO\s)"},
        // psql reads a backslash command wherever it starts, with the rest of its line for arguments.
        {QV_LANGUAGE_POSTGRESQL,
         "\\set x 1\n\\if :x\n  SELECT 1;\n\\else\nSELECT 2;\n\\endif\nSELECT 3",
         {"\\set x 1\n", "\n\\if :x\n", "\n\\else\n", "\n\\endif\n"}},
        {QV_LANGUAGE_POSTGRESQL,
         "SELECT a, b FROM t \\g out.txt\nSELECT 1 \\gset\nSELECT (1,\n\\i a-b.sql\n2);",
         {" \\g out.txt\n", " \\gset\n", "\n\\i a-b.sql\n"}},
        // SQL*Plus may take a slash with a comment for part of the statement, which the empty line then ends.
        {QV_LANGUAGE_ORACLE, "SELECT 1 FROM dual\n/-- c\n\nSELECT 2 FROM dual;", {"/-- c\n\n"}},
    };
    for (const Expectation& expectation : expectations) expectEachCommandMeets(expectation);
}

TEST(ClientScriptFormatting, SqlPlusEndsAStatementOnlyAtASemicolonThatEndsItsLine) {
    for (const QVLanguageId language : {QV_LANGUAGE_ORACLE, QV_LANGUAGE_DAMENG}) {
        // One statement, which the server refuses.
        expectEachCommandMeets({language, "SELECT 1 FROM dual; SELECT 2 FROM dual;", {}, R"(;\s*\n)"});
        // The semicolon before the comment ends nothing; the empty line ends the statement without running it.
        expectEachCommandMeets({language, "DELETE FROM t;-- c\n\nSELECT 1 FROM dual;", {"-- c\n\n"}});
        // Also where the semicolon is all the statement has, and after a comment.
        expectEachCommandMeets({language, ";-- c\n\nSELECT 1 FROM dual;", {"-- c\n\n"}});
        expectEachCommandMeets(
            {language, "SELECT 1 FROM dual;\n/* c */;/* d\n e */\n\nSELECT 2 FROM dual;", {"*/\n\nSELECT"}});
        // A command after a comment may be read as a statement, which the semicolon at the end of its line ends: the
        // next line may be a command.
        expectEachCommandMeets({language, "/* c */ @a.sql;\n!set x=1\nSELECT 1 FROM dual;", {"\n!set x=1\n"}});
        expectEachCommandMeets({language, "/* c */ SHOW ERRORS;\nset x 1\nSELECT 1 FROM dual;", {"\nset x 1\n"}});
        // Only the words that start a statement make it a block; a semicolon that ends a line of another still ends it.
        expectEachCommandMeets(
            {language, "CREATE--c\nCREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  x('a');\nEND;\n/", {");\n"}});
    }
}

TEST(ClientScriptFormatting, ALineCommentKeepsItsLineEnd) {
    expectEachCommandMeets({QV_LANGUAGE_SNOWFLAKE, "SELECT v:://c\nint FROM t;", {"//c\n"}});
}

TEST(ClientScriptFormatting, StringsInsideExecutableCommentsAreKeptByteForByte) {
    const Expectation expectations[] = {
        {QV_LANGUAGE_MARIADB, "SELECT 1 /*M! 'a\r\r   b' */;", {"'a\r\r   b'"}},
        {QV_LANGUAGE_MARIADB, "SELECT /*M!100100 `a\r\n  b`, \"c\n d\" */ 1;", {"`a\r\n  b`", "\"c\n d\""}},
        {QV_LANGUAGE_MYSQL, "SELECT 1 /*!50001 , 'a\r\r   b', `c\r\n d` */;", {"'a\r\r   b'", "`c\r\n d`"}},
    };
    for (const Expectation& expectation : expectations) expectEachCommandMeets(expectation);
}

/// The mysql client finds its delimiter by its bytes: upper-casing keeps the letters of the keywords in it.
TEST(ClientScriptFormatting, ADelimiterKeepsTheCaseOfItsLetters) {
    for (const QVLanguageId language : {QV_LANGUAGE_MYSQL, QV_LANGUAGE_MARIADB}) {
        expectEachCommandMeets({language, "DELIMITER end\nSELECT 1 end\nDELIMITER ;", {"end\nDELIMITER ;"}});
        expectEachCommandMeets({language, "DELIMITER a.sql\nSELECT 1 a.sql\nDELIMITER ;", {"a.sql\nDELIMITER ;"}});
    }
}

/// An optimiser hint that holds a string is copied as it stands, and is still a comment to the client: the line after
/// it may be a command.
TEST(ClientScriptFormatting, AHintCopiedAsItStandsStartsNoStatement) {
    const Expectation expectations[] = {
        {QV_LANGUAGE_SNOWFLAKE, "SELECT 1;\n/*+ a\n'b' */\n!set x=1\nSELECT 2;", {"\n!set x=1\n"}},
        {QV_LANGUAGE_ORACLE, "SELECT 1 FROM dual;\n/*+ a\n'b' */\nSET x 1\nSELECT 2 FROM dual;", {"\nSET x 1\n"}},
        {QV_LANGUAGE_DAMENG, "SELECT 1 FROM dual;\n/*+ a\n'b' */\n!x\nSELECT 2 FROM dual;", {"\n!x\n"}},
        {QV_LANGUAGE_SQLITE, "SELECT 1;\n/*+ a\n'b' */\n.mode csv\nSELECT 2;", {"\n.mode csv\n"}},
        {QV_LANGUAGE_MYSQL, "SELECT 1;\n/*+ a\n'b' */\nuse db\nSELECT 2;", {"\nuse db\n"}},
        {QV_LANGUAGE_MARIADB, "SELECT 1;\n/*+ a\n'b' */\nuse db\nSELECT 2;", {"\nuse db\n"}},
    };
    for (const Expectation& expectation : expectations) expectEachCommandMeets(expectation);
}

/// A hyphen at the end of a SQL*Plus command's line continues the command on the next line, and an empty line there
/// ends it: the line after is SQL again.
TEST(ClientScriptFormatting, SqlPlusEndsAContinuedCommandAtAnEmptyLine) {
    for (const QVLanguageId language : {QV_LANGUAGE_ORACLE, QV_LANGUAGE_DAMENG}) {
        expectEachCommandMeets({language, "SET SERVEROUTPUT -\n\nSELECT 1 FROM dual;", {"-\n\nSELECT"}});
        // Also where the hyphen is the second of two that start a comment for the server.
        expectEachCommandMeets({language, "SET SERVEROUTPUT--\n\nSELECT 1 FROM dual;", {"--\n\nSELECT"}});
        expectEachCommandMeets({language, "SET SERVEROUTPUT -\n  \nSELECT 1\n\nFROM dual;", {"1\n\nFROM"}});
        // A hyphen that blanks follow continues nothing: the next line is SQL, which an empty line ends.
        expectEachCommandMeets(
            {language, "PROMPT a - \nSELECT 1 FROM dual\n\nSELECT 2 FROM dual;", {"dual\n\nSELECT"}});
        // In a string the empty line is the string's.
        expectEachCommandMeets({language, "SET SERVEROUTPUT 'a -\n\nb'\nSELECT 1 FROM dual;", {"'a -\n\nb'\n"}});
    }
}

/// SQL*Plus reads an empty line as the end of the statement, and a selection may begin or end on it.
TEST(ClientScriptFormatting, ASelectionThatBeginsOrEndsOnAnEmptyLineKeepsIt) {
    const std::function<void(QVController*)> commands[] = {
        [](QVController* editor) { qv_controllerBeautify(editor, 0, false); },
        [](QVController* editor) { qv_controllerMinify(editor, false); },
        [](QVController* editor) { qv_controllerAutoIndent(editor); },
    };
    const std::string text = "SELECT a\nFROM t\n  \nWHERE x = 1;\nSELECT b\nFROM u\n\n\nWHERE y = 2;";
    const std::pair<int, int> selectedLines[] = {{0, 2}, {1, 2}, {2, 3}, {2, 5}, {6, 8}, {0, 6}, {4, 7}};
    const HostedEditor editor(QV_LANGUAGE_ORACLE, text);
    for (const auto& [first, last] : selectedLines)
        for (size_t command = 0; command < std::size(commands); ++command) {
            SCOPED_TRACE("lines " + std::to_string(first) + " to " + std::to_string(last) + ", command " +
                         std::to_string(command));
            editor.setText(text);
            editor.window.send(SCI_SETSEL, editor.window.send(SCI_POSITIONFROMLINE, first),
                               editor.window.send(SCI_POSITIONFROMLINE, last));
            commands[command](editor);
            const std::regex keptLines(R"(FROM\s+t\n[ \t]*\nWHERE[\s\S]*FROM\s+u\n[ \t]*\n)");
            EXPECT_TRUE(std::regex_search(editor.text(), keptLines)) << editor.text();
        }
}

} // namespace
