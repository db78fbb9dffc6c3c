#include "support/HostedEditor.h"

#include <gtest/gtest.h>

namespace {

struct Layout {
    QVLanguageId language;
    std::string text;
    std::string beautified;
};

/// Beautify gives the layout, and beautify of its own output gives it again.
void expectBeautifiedStably(std::initializer_list<Layout> layouts) {
    for (const auto& [language, text, beautified] : layouts) {
        const HostedEditor editor(language, text);
        for (const int time : {1, 2}) {
            SCOPED_TRACE(text + "\nbeautify " + std::to_string(time));
            qv_controllerBeautify(editor, 3, false);
            EXPECT_EQ(editor.text(), beautified);
        }
    }
}

TEST(SqlFormatting, TheActionOfAnUpsertStaysOnTheLineOfItsConflict) {
    expectBeautifiedStably({
        {QV_LANGUAGE_POSTGRESQL, "INSERT INTO t VALUES (1) ON CONFLICT (a) DO UPDATE SET b = 1 WHERE t.c; SELECT 1;",
         "INSERT INTO t\nVALUES\n(1) ON CONFLICT (a) DO UPDATE\nSET b = 1\nWHERE\n\tt.c;\nSELECT\n\t1;"},
        {QV_LANGUAGE_POSTGRESQL, "INSERT INTO t VALUES (1) ON CONFLICT ON CONSTRAINT k DO NOTHING;\nSELECT 1;",
         "INSERT INTO t\nVALUES\n(1) ON CONFLICT ON CONSTRAINT k DO NOTHING;\nSELECT\n\t1;"},
        {QV_LANGUAGE_SQLITE, "INSERT INTO t SELECT a FROM u WHERE true ON CONFLICT DO NOTHING;",
         "INSERT INTO t SELECT\n\ta\nFROM\n\tu\nWHERE\n\ttrue ON CONFLICT DO NOTHING;"},
        // A loop's DO ends its line, and the code that PostgreSQL's DO runs stays on the line of the DO.
        {QV_LANGUAGE_MYSQL, "WHILE a > 0 DO UPDATE t SET a = a - 1; END WHILE;",
         "WHILE a > 0 DO\n\tUPDATE t\n\tSET a = a - 1;\nEND WHILE;"},
        {QV_LANGUAGE_POSTGRESQL, "SELECT 1;\nDO $$\nBEGIN NULL; END\n$$; DO LANGUAGE plpgsql 'BEGIN NULL; END';",
         "SELECT\n\t1;\nDO $$\nBEGIN NULL; END\n$$;\nDO LANGUAGE plpgsql 'BEGIN NULL; END';"},
    });
    const HostedEditor editor(QV_LANGUAGE_POSTGRESQL, "INSERT INTO t VALUES (1)\n  ON CONFLICT DO NOTHING;\nDO $$ $$;");
    qv_controllerMinify(editor, false);
    EXPECT_EQ(editor.text(), "INSERT INTO t VALUES (1) ON CONFLICT DO NOTHING;\nDO $$ $$;");
}

} // namespace
