// What a click in the fold margin hides, in the editor as a host wires it up.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int foldMargin = 2;

struct Fold {
    QVLanguageId language;
    std::string_view text;
    int line;                     ///< The line whose fold is clicked.
    std::vector<int> hiddenLines; ///< Once it is folded.
};

std::vector<int> hiddenLines(const HostedEditor& editor) {
    std::vector<int> lines;
    for (int line = 0; line < editor.window.send(SCI_GETLINECOUNT); ++line) {
        if (editor.window.send(SCI_GETLINEVISIBLE, line) == 0) lines.push_back(line);
    }
    return lines;
}

void clickFoldMargin(const HostedEditor& editor, int line) {
    SCNotification click{};
    click.nmhdr.code = SCN_MARGINCLICK;
    click.position = editor.window.send(SCI_POSITIONFROMLINE, line);
    click.margin = foldMargin;
    qv_moduleHandleNotification(editor.module, reinterpret_cast<const QVNotification*>(&click));
}

TEST(Folding, HidesTheLinesOfTheBlockAndNoMore) {
    constexpr std::string_view plSql = "BEGIN\n"
                                       "  FOR r IN c LOOP\n"
                                       "    NULL;\n"
                                       "  END LOOP;\n"
                                       "  WHILE i < 9 LOOP\n"
                                       "    EXIT WHEN done;\n"
                                       "    IF a THEN\n"
                                       "      b;\n"
                                       "    ELSIF c THEN\n"
                                       "      d;\n"
                                       "    END IF;\n"
                                       "  END LOOP;\n"
                                       "  CASE x\n"
                                       "    WHEN 1 THEN y;\n"
                                       "  END CASE;\n"
                                       "  COMMIT;\n"
                                       "END;\n"
                                       "SELECT 1 FROM dual;";
    const Fold folds[] = {
        // Query windows rarely end in a line end: their last line is no part of the block above it.
        {QV_LANGUAGE_MYSQL, "BEGIN\n  SELECT 1;\nEND;\nSELECT 2", 0, {1, 2}},
        {QV_LANGUAGE_POSTGRESQL, "SELECT 1\nWHERE a IN (\n  1,\n  2\n)\nSELECT 2", 1, {2, 3, 4}},
        {QV_LANGUAGE_SQL_SERVER, "BEGIN\n  SELECT 1;\nEND;\n", 0, {1, 2}},
        // A WHILE of SQL Server takes one statement or a BEGIN ... END, and no LOOP closes it.
        {QV_LANGUAGE_SQL_SERVER, "WHILE @i < 9\nBEGIN\n  SET @i += 1;\nEND;\nSELECT 1;\nSELECT 2;", 1, {2, 3}},
        {QV_LANGUAGE_SQL_SERVER, "BEGIN\n  WHILE @i < 9\n    SET @i += 1;\nEND;\nSELECT 1;", 0, {1, 2, 3}},
        {QV_LANGUAGE_ORACLE, "BEGIN\nEND;\n", 0, {1}},
        {QV_LANGUAGE_ORACLE, plSql, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {QV_LANGUAGE_ORACLE, plSql, 1, {2, 3}},
        {QV_LANGUAGE_ORACLE, plSql, 4, {5, 6, 7, 8, 9, 10, 11}},
        {QV_LANGUAGE_ORACLE, plSql, 6, {7, 8, 9, 10}},
        {QV_LANGUAGE_ORACLE, plSql, 12, {13, 14}},
        {QV_LANGUAGE_DAMENG, plSql, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {QV_LANGUAGE_DAMENG, plSql, 4, {5, 6, 7, 8, 9, 10, 11}},
    };
    HostProcess process;
    for (const Fold& fold : folds) {
        SCOPED_TRACE(std::string(fold.text) + ", line " + std::to_string(fold.line));
        const HostedEditor editor(fold.language, fold.text);
        editor.window.send(SCI_COLOURISE, 0, -1);
        clickFoldMargin(editor, fold.line);
        EXPECT_THAT(hiddenLines(editor), ElementsAreArray(fold.hiddenLines));
        clickFoldMargin(editor, fold.line);
        EXPECT_THAT(hiddenLines(editor), IsEmpty());
    }
    EXPECT_THAT(process.reports, IsEmpty());
}

} // namespace
