#include "support/HostedEditor.h"

#include <gtest/gtest.h>

namespace {

TEST(MongoFormatting, DamagesNoLiteralOrCommentWhereverTheSelectionStartsAndEnds) {
    // Everything but the first and the last line is laid out so that neither command has anything to change.
    const std::string head = "f( 1 )\n";
    const std::string body = "g(`a , \r\n  ${ { b :\n '`' } }  \n c`)\n"
                             "h('d , \\\n  e ')\n"
                             "k(/* it's , \n  \" */)\n"
                             "m(/ ' , {/)\n";
    const std::string text = head + body + "n( 2 )";
    const HostedEditor editor(QV_LANGUAGE_MONGODB, text);
    const sptr_t lines = editor.window.send(SCI_GETLINECOUNT);

    for (const bool minify : {false, true}) {
        for (sptr_t first = 0; first < lines; ++first) {
            for (sptr_t last = first; last < lines; ++last) {
                editor.setText(text);
                editor.window.send(SCI_SETSEL, editor.window.send(SCI_POSITIONFROMLINE, first) + 1,
                                   editor.window.send(SCI_POSITIONFROMLINE, last) + 2);
                if (minify)
                    qv_controllerMinify(editor, false);
                else
                    qv_controllerBeautify(editor, 0, false);
                EXPECT_EQ(editor.text(),
                          (first == 0 ? "f(1)\n" : head) + body + (last == lines - 1 ? "n(2)" : "n( 2 )"))
                    << "lines " << first << " to " << last;
            }
        }
    }
}

TEST(MongoFormatting, SpacesAConditionalAsBinaryOperatorsAndKeepsAKeysColon) {
    const HostedEditor editor(QV_LANGUAGE_MONGODB, "x = a?b:c\ndb.t.find({a: b ? {c: 1}: d, e : f ? -1 : +1})");
    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        qv_controllerBeautify(editor, 0, false);
        EXPECT_EQ(editor.text(),
                  "x = a ? b : c\ndb.t.find({\n    a: b ? {\n        c: 1\n    } : d,\n    e: f ? -1 : +1\n})");
    }
}

/// Each text as the fuzzer found it, or shortened: the second beautify changed the first one's output.
TEST(MongoFormatting, BeautifyOfItsOwnOutputChangesNothing) {
    const char* const texts[] = {
        "{)x++}",                      // a closer that another bracket's opener meets
        "a {\n  .t(x, // c\n    y\n}", // a line break that goes before a dot
        "c;\n.d\na +\n.b",             // and the blank before it
        "a.\n// c\n",                  // a line break that went, before a comment
        "(\nelse\n\n",                 // empty lines before a body
        "(\n//\n\n]",                  // and after a comment
    };
    for (const char* text : texts) {
        const HostedEditor editor(QV_LANGUAGE_MONGODB, text);
        qv_controllerBeautify(editor, 0, false);
        const std::string once = editor.text();
        qv_controllerBeautify(editor, 0, false);
        EXPECT_EQ(editor.text(), once) << text;
    }
}

TEST(MongoFormatting, NoLineIsJoinedToOneThatItWouldChange) {
    const struct {
        const char* text;
        const char* beautified;
        const char* minified;
    } cases[] = {
        // The shell reads a command and its argument up to the line end.
        {"help e\n.x", "help e\n.x", "help e\n.x"},
        // With the next line, the slash would open a regular expression that closes there.
        {"x = / b.\ny /", "x = / b.\ny /", "x=/ b.\ny/"},
        // Without the blank the braces would end the name with an escape.
        {"a\\u{ }", "a\\u{ }", "a\\u{ }"},
    };
    for (const auto& [text, beautified, minified] : cases) {
        const HostedEditor editor(QV_LANGUAGE_MONGODB, text);
        qv_controllerBeautify(editor, 0, false);
        EXPECT_EQ(editor.text(), beautified);
        editor.setText(text);
        qv_controllerMinify(editor, false);
        EXPECT_EQ(editor.text(), minified);
    }
}

TEST(MongoFormatting, FormatsJsonInOneUndoStep) {
    const HostedEditor editor(QV_LANGUAGE_JSON, R"({"a":-1e-5})");
    qv_controllerBeautify(editor, 0, false);
    EXPECT_EQ(editor.text(), "{\n    \"a\": -1e-5\n}");
    editor.window.send(SCI_UNDO);
    EXPECT_EQ(editor.text(), R"({"a":-1e-5})");
}

} // namespace
