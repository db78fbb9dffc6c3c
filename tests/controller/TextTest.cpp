#include "ControlledEditor.h"

using QV::LiteralMode;
using QV::Range;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

TEST(ControllerText, InsertsWithTheFieldsThatLieInsideTheText) {
    ControlledEditor editor("abcdefgh");
    editor.controller->insertText(5, "XY");
    EXPECT_EQ(editor.marked(), "abcdeXY‹›fgh");
    EXPECT_THAT(editor.controller->placeholderRanges(), IsEmpty());

    testing::internal::CaptureStdout();
    editor.controller->insertWithPlaceholders(1, 9, "f(x, y", {{2, INT64_MAX}, {2, 1}, {5, 1}},
                                              QVController::insertionCaretMode);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "can't set placeholder out of given text\n");
    EXPECT_EQ(editor.marked(), "af(‹x›, y");
    EXPECT_THAT(editor.controller->placeholderRanges(), ElementsAre(Range{3, 1}, Range{6, 1}));

    editor.module->setEditable(false);
    editor.controller->replaceRange(0, 1, "z");
    EXPECT_EQ(editor.window.text(), "af(x, y");
}

TEST(ControllerText, SetTextIsOneStepOrNone) {
    ControlledEditor editor("before");
    EXPECT_THROW(editor.controller->setText("x", -1), std::invalid_argument);
    EXPECT_THROW(editor.controller->setText("x", INT64_MAX), std::exception);
    EXPECT_THROW(editor.controller->setText("x", int64_t{INT32_MAX} + 1), std::length_error);
    EXPECT_THROW(editor.module->replaceText(0, 1, {"x", INT32_MAX}), std::length_error);
    EXPECT_EQ(editor.window.text(), "before");

    editor.controller->setText("a\0b", 3);
    EXPECT_EQ(editor.window.text(), "a\0b"s);
    editor.module->undo();
    EXPECT_EQ(editor.window.text(), "before");

    editor.controller->setText(editor.module->getCharacterPointer() + 2, 4);
    EXPECT_EQ(editor.window.text(), "fore");
}

TEST(ControllerText, GetTextTerminatesAnEmptyDocumentToo) {
    ControlledEditor editor;
    char buffer[] = "xxx";
    editor.controller->getText(buffer);
    EXPECT_STREQ(buffer, "");
    editor.setMarked("ab");
    editor.controller->getText(buffer);
    EXPECT_STREQ(buffer, "ab");
}

TEST(ControllerText, TellsWhatSurroundsAPosition) {
    ControlledEditor editor("a\n  \tb 'c' -- d", QVLanguage::MySQL);
    QVController& controller = *editor.controller;
    EXPECT_TRUE(controller.isAtLineStart(2, false));
    EXPECT_FALSE(controller.isAtLineStart(5, false));
    EXPECT_TRUE(controller.isAtLineStart(5, true));
    for (const int64_t position : {int64_t{-1}, int64_t{6}, INT64_MAX}) {
        EXPECT_FALSE(controller.isAtLineStart(position, true)) << position;
    }

    EXPECT_FALSE(controller.isInCommentOrString(5));
    EXPECT_TRUE(controller.isInCommentOrString(8));
    EXPECT_TRUE(controller.isInCommentOrString(14));
}

TEST(ControllerText, QualifierParts) {
    const struct {
        const char* text;
        int n;
        const char* part;
    } cases[] = {
        {"db.sch.tbl‹›", 1, "sch"},     {"db.sch.tbl‹›", 2, "db"}, {"db.sch.tbl‹›", 3, ""}, {"x db.t‹›bl", 1, "db"},
        {"x `my db`.‹›", 1, "`my db`"}, {"a.b c.d‹›", 2, ""},      {"tbl‹›", 1, ""},        {"db.sch.tbl‹›", -1, ""},
        {"db.tbl‹›", INT32_MAX, ""},    {"db.tbl x‹›", 1, ""},     {"db.tbl (x‹›", 1, ""},  {"db.tbl `x ‹›", 1, ""},
    };
    ControlledEditor editor("", QVLanguage::MySQL);
    for (const auto& [text, n, part] : cases) {
        editor.setMarked(text);
        EXPECT_EQ(editor.controller->qualifierPart(n), part) << text << ", " << n;
    }
    EXPECT_THROW(editor.controller->qualifierPart(0), std::length_error);
}

TEST(StringLiteral, HasTheSyntaxOfEachMode) {
    const std::pair<LiteralMode, const char*> cases[] = {
        {LiteralMode::ObjectiveC, R"(@"it's\n")"
                                  "\r\n"
                                  R"("a\\\"b")"},
        {LiteralMode::PlusJoined, R"("it's\n" +)"
                                  "\r\n"
                                  R"("a\\\"b")"},
        {LiteralMode::DotJoined, R"("it's\n".)"
                                 "\r\n"
                                 R"("a\\\"b")"},
        {LiteralMode::C, R"("it's\n")"
                         "\r\n"
                         R"("a\\\"b")"},
        {LiteralMode::Pascal, R"('it''s' + #13#10 +)"
                              "\r\n"
                              R"('a\"b')"},
        {LiteralMode{7}, "it's\r\n"
                         R"(a\\\"b)"},
    };
    for (const auto& [mode, literal] : cases) EXPECT_EQ(QV::stringLiteral("it's\r\n\r\na\\\"b", mode), literal);
}

TEST(StringLiteral, KeepsOuterLineBreaksOnlyInsideAStringAndStaysBalanced) {
    const struct {
        const char* text;
        LiteralMode mode;
        const char* literal;
    } cases[] = {
        {"‹\n\r\nabc\n›", LiteralMode::C, R"("abc")"},
        {"a‹\n\n›b", LiteralMode::ObjectiveC, ""},
        {"'‹ab\n›c'", LiteralMode::C, R"("ab\n")"},
        {"'‹ab\r\n›c'", LiteralMode::Pascal, "'ab' + #13#10"},
    };
    ControlledEditor editor("", QVLanguage::MySQL);
    for (const auto& [text, mode, literal] : cases) {
        editor.setMarked(text);
        EXPECT_EQ(editor.controller->copyAsStringLiteral(mode), literal) << text;
    }
}

TEST(ControllerMarks, ReplacingAHighlightClearsOnlyItsClass) {
    ControlledEditor editor("abc\ndef");
    const auto highlighted = [&](int highlightClass) {
        std::string text;
        for (int position = 0; position < 7; ++position) {
            if (editor.window.send(SCI_INDICATORVALUEAT, 32 + highlightClass, position)) {
                text += editor.window.text()[position];
            }
        }
        return text;
    };
    editor.controller->highlightRanges({{0, 1}, {4, 2}}, 0);
    editor.controller->highlightRanges({{2, 1}}, 0);
    editor.controller->highlightRanges({{1, 1}}, 1);
    EXPECT_EQ(highlighted(0), "acde");
    editor.controller->replaceHighlight({{6, 1}}, 0);
    EXPECT_EQ(highlighted(0), "f");
    editor.controller->replaceLineHighlight(1, 1, 0);
    EXPECT_EQ(highlighted(0), "");
    EXPECT_EQ(editor.window.send(SCI_MARKERGET, 1), 1 << 7);
    EXPECT_EQ(highlighted(1), "b");
}

TEST(ControllerMarks, ReportsOnlyBreakpointsThatChange) {
    ControlledEditor editor("a\nb\nc");
    std::vector<std::pair<int64_t, uint32_t>> changes;
    editor.onEvent = [&](int code, void* record) {
        ASSERT_EQ(code, QV_EVENT_BREAKPOINT_CHANGED);
        const auto& args = *static_cast<QVMarginArgs*>(record);
        changes.emplace_back(args.line, args.breakpointKind);
    };
    for (const auto& [line, kind] : {std::pair{1, 3}, {1, 3}, {1, 0}, {99, 1}, {2, 4}}) {
        editor.controller->setBreakpoint(line, kind);
    }
    editor.controller->clearAllBreakpoints();
    EXPECT_THAT(changes, ElementsAre(testing::Pair(1, 3), testing::Pair(1, 0), testing::Pair(2, 4)));
    EXPECT_EQ(editor.module->getBreakpointKind(2), 0);
}
