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
