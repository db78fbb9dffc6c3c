#include "ModuleTest.h"

#include <gtest/gtest.h>

namespace {

using Decoration = QVControllerSection::TextDecoration;
using Appearance = Decoration::Appearance;
using Builder = Decoration::StyleBuilder;

class Decorations : public ModuleTest {
protected:
    void setupLook(const std::string& name, Appearance appearance, uint32_t light, uint32_t dark) {
        decorations.setupStyle(name, [&](Builder* builder) {
            builder->setAppearance(appearance, "");
            builder->setARGBColor(light, "");
            builder->setARGBColor(dark, "darkBg");
        });
    }

    Decoration& decorations = *module.textDecoration();
};

TEST_F(Decorations, TakeTheLowestFreeIndicatorUntilNoneIsLeft) {
    // A style's blue tells which indicator it got.
    const auto setup = [&](const std::string& name, uint32_t blue) { setupLook(name, Appearance::Box, blue, blue); };
    const auto blueOf = [&](int indicator) { return window.send(SCI_INDICGETFORE, indicator) >> 16; };
    setup("a", 1);
    setup("b", 2);
    setup("c", 3);
    decorations.deleteStyle("b");
    setup("d", 4);
    setup("e", 5);
    setup("a", 6);
    EXPECT_EQ((std::vector{blueOf(4), blueOf(5), blueOf(6), blueOf(7)}), (std::vector<sptr_t>{6, 4, 3, 5}));

    for (int indicator = 8; indicator <= 31; ++indicator) setup(std::to_string(indicator), indicator);
    EXPECT_EQ(blueOf(31), 31);
    decorations.setupStyle("one too many", [](Builder*) { ADD_FAILURE() << "built without an indicator"; });
}

TEST_F(Decorations, FollowTheBackground) {
    setupLook("error", Appearance::Squiggle, 0x80FF0000, 0x4000FF00);
    const auto colorAndAlpha = [&] {
        return std::pair(window.send(SCI_INDICGETFORE, 4), window.send(SCI_INDICGETALPHA, 4));
    };
    const std::pair<sptr_t, sptr_t> light{0x0000FF, 0x80};
    const std::pair<sptr_t, sptr_t> dark{0x00FF00, 0x40};
    EXPECT_EQ(colorAndAlpha(), light);

    module.setBackground(30, 30, 30);
    EXPECT_EQ(colorAndAlpha(), dark);
    EXPECT_EQ(window.send(SCI_INDICGETSTYLE, 4), INDIC_SQUIGGLE);

    decorations.setupStyle("error", nullptr); // Keeps what was recorded.
    module.setBackground(255, 255, 255);
    EXPECT_EQ(colorAndAlpha(), light);
}

TEST_F(Decorations, ADeletedStyleLeavesNothingToItsSuccessor) {
    module.setText("abc");
    setupLook("old", Appearance::StrikeThrough, 0xFF111111, 0xFF222222);
    decorations.deleteStyle("old");
    decorations.setupStyle("new", [](Builder* builder) { builder->setARGBColor(0xFF333333, ""); });
    module.setBackground(0, 0, 0);
    EXPECT_EQ(window.send(SCI_INDICGETFORE, 4), 0x333333);
    EXPECT_EQ(window.send(SCI_INDICGETSTYLE, 4), INDIC_PLAIN);
    EXPECT_EQ(window.send(SCI_INDICGETFLAGS, 4), SC_INDICFLAG_NONE);

    decorations.applyStyleOnText("old", {0, 1});
    decorations.applyStyleOnText("new", {1, 1});
    EXPECT_EQ(indicated(4), ".x.");
}

TEST_F(Decorations, DrawEveryLookInItsColour) {
    constexpr uint32_t red = 0xFF0000;
    for (const Appearance look :
         {Appearance::TextColor, Appearance::Box, Appearance::Underline, Appearance::StrikeThrough}) {
        SCOPED_TRACE(static_cast<int>(look));
        decorations.deleteStyle("look");
        module.setText("struck out");
        setupLook("look", look, 0xFF000000 | red, 0xFF000000 | red);
        decorations.applyStyleOnText("look", {0, 6});
        settle();
        EXPECT_GT(std::ranges::count(window.pixels(), red), 0);
    }
}

TEST_F(Decorations, MarkAndClearOnlyWithinTheText) {
    const struct {
        QV::Range range;
        const char* afterApply;
        const char* afterClear;
    } cases[] = {
        {{1, 2}, ".xx..", "x..xx"},         {{5, 3}, "...x.", "xxxxx"},  {{3, 5}, "...xx", "xxx.."},
        {{0, -1}, ".....", "....."},        {{-2, 3}, "...x.", ".xxxx"}, {{2, INT64_MAX}, "..xxx", "xx..."},
        {{INT64_MAX, 1}, "...x.", "xxxxx"},
    };
    decorations.setupStyle("mark", nullptr);
    for (const auto& [range, afterApply, afterClear] : cases) {
        SCOPED_TRACE(testing::Message() << range.start << ", " << range.length);
        module.setText("hello");
        decorations.applyStyleOnText("mark", range);
        EXPECT_EQ(indicated(4), afterApply);
        decorations.applyStyleOnText("mark", {0, 5});
        decorations.clearStyleOnText("mark", range);
        EXPECT_EQ(indicated(4), afterClear);
    }

    module.setText("x");
    decorations.applyStyleOnText("mark", {1, 1});
    EXPECT_EQ(indicated(4), "x");
}

} // namespace
