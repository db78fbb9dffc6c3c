// What a host reads of the colouring, and what keeps it: token kinds and range-based styles.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using testing::IsEmpty;

constexpr int keywordStyle = 4;

std::string taken(char* text) {
    std::string copy = text ? text : "(null)";
    qv_memoryFree(text);
    return copy;
}

sptr_t styleAt(const HostedEditor& editor, int64_t position) {
    editor.window.send(SCI_COLOURISE, 0, -1);
    return editor.window.send(SCI_GETSTYLEAT, position);
}

TEST(TokenKinds, AreTheLexersBeforeTheTextIsPainted) {
    HostProcess process;
    const HostedEditor editor{QV_LANGUAGE_MYSQL};
    std::string text = "SELECT 1 FROM db.t -- a note\n'a string'\n";
    for (int line = 0; line < 2000; ++line) text += "SELECT 2;\n";
    editor.setText(text + "-- the end");

    EXPECT_TRUE(qv_controllerIsInCommentOrString(editor, 22));
    EXPECT_FALSE(qv_controllerIsInCommentOrString(editor, 2));
    // Whole lines a little beyond the position, far from all of the text.
    const sptr_t styledEnd = editor.window.send(SCI_GETENDSTYLED);
    EXPECT_LE(styledEnd, 8192);
    EXPECT_EQ(editor.window.send(SCI_POSITIONFROMLINE, editor.window.send(SCI_LINEFROMPOSITION, styledEnd)), styledEnd);
    EXPECT_TRUE(qv_controllerIsInCommentOrString(editor, 32));
    EXPECT_TRUE(qv_controllerIsInCommentOrString(editor, std::ssize(text) + 4));

    qv_controllerSetCurrentPos(editor, 18);
    EXPECT_EQ(taken(qv_controllerQualifierPart(editor, 1)), "db");
    editor.window.type(" x.y");
    EXPECT_EQ(taken(qv_controllerQualifierPart(editor, 1)), "x");
    EXPECT_THAT(process.reports, IsEmpty());
}

class RangeBasedStyles : public testing::Test {
protected:
    ~RangeBasedStyles() override { EXPECT_THAT(process.reports, IsEmpty()); }

    void setStyles(std::initializer_list<uint16_t> ids) const {
        QVRangeStyleList* list = qv_rangeStyleListCreate();
        for (const uint16_t id : ids) qv_rangeStyleListAppend(list, id, 0xFF112233, 0xFF445566, true);
        qv_rangeBasedStyleSetStyles(editor, list);
        qv_rangeStyleListDestroy(list);
    }

    HostProcess process;
    HostedEditor editor{QV_LANGUAGE_MYSQL, "select 1"};
};

TEST_F(RangeBasedStyles, KeepTheirColoursThroughALanguageSwitch) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"another language", [&] { qv_controllerSetLanguage(editor, QV_LANGUAGE_POSTGRESQL); }},
        {"a dark theme",
         [&] {
             qv_controllerSetBackgroundColor(editor, 30, 30, 30);
             qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL);
         }},
        {"the same language", [&] { qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL); }},
    };
    setStyles({2, 64});
    qv_rangeBasedStyleApplyStyle(editor, 0, 6, 2);
    for (const auto& [change, make] : changes) {
        make();
        for (const int style : {193, 255}) {
            EXPECT_EQ(editor.window.send(SCI_STYLEGETBACK, style), 0x665544) << style << " after " << change;
            EXPECT_EQ(editor.window.send(SCI_STYLEGETFORE, style), 0x332211) << style << " after " << change;
        }
        EXPECT_EQ(editor.window.send(SCI_GETSTYLEINDEXAT, 0), 193) << change;
    }
}

TEST_F(RangeBasedStyles, AnEmptyTableLeavesTheLanguagesColouringOn) {
    setStyles({});
    qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL);
    editor.setText("select 2");
    EXPECT_EQ(styleAt(editor, 0), keywordStyle);

    setStyles({1});
    qv_rangeBasedStyleApplyStyle(editor, 0, 6, 1);
    setStyles({});
    EXPECT_EQ(styleAt(editor, 0), keywordStyle);
}

} // namespace
