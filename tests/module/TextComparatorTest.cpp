#include "ModuleTest.h"
#include "module/ReservedNumbers.h"
#include "platform/LineDiff.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::string_literals;
using ColorMap = QVControllerSection::TextComparator::ColorMap;

/// The rows that an editor shows, parted by '|'. A changed row begins with '*', boxed characters stand in brackets,
/// '~' is a blank row and '^' the leading line.
std::string picture(ModuleWindow& editor) {
    std::string result;
    for (int64_t line = 0; line < editor.module.getLineCount(); ++line) {
        if (line > 0) result += '|';
        const sptr_t markers = editor.window.send(SCI_MARKERGET, line);
        if (markers & (1 << QV::Marker::leadingBlankRow)) result += '^';
        if (markers & (1 << QV::Marker::changedRow)) result += '*';
        bool inBox = false;
        for (int64_t at = editor.module.positionFromLine(line); at < editor.module.getLineEndPosition(line); ++at) {
            const bool boxed = editor.window.send(SCI_INDICATORVALUEAT, QV::Indicator::changedCharacters, at) != 0;
            if (boxed != std::exchange(inBox, boxed)) result += boxed ? '[' : ']';
            result += static_cast<char>(editor.module.getCharAt(at));
        }
        if (inBox) result += ']';
        for (sptr_t rows = editor.window.send(SCI_ANNOTATIONGETLINES, line); rows > 0; --rows) result += "|~";
    }
    return result;
}

class Comparison : public testing::Test {
protected:
    void setTexts(std::string_view sourceText, std::string_view otherText) {
        source.module.replaceText(0, source.module.getTextLength(), sourceText);
        other.module.replaceText(0, other.module.getTextLength(), otherText);
    }

    void compare(const ColorMap& colors = {}) { comparator.compare(other.module.textComparator(), colors); }
    void clear() { comparator.reset(other.module.textComparator()); }

    /// Every line that the differ leaves whole must stand in the same display row on both sides.
    void expectCommonLinesLevel(const std::string& sourceText, const std::string& otherText) {
        const auto rowAt = [](ModuleWindow& editor, int64_t position) {
            return editor.window.send(SCI_VISIBLEFROMDOCLINE, editor.module.lineFromPosition(position));
        };
        // A leading line shifts the text.
        int64_t inSource = source.module.getTextLength() - std::ssize(sourceText);
        int64_t inOther = other.module.getTextLength() - std::ssize(otherText);
        bool isFirstEntry = true;
        for (const auto& [text, kind] : QV::diffLines(sourceText, otherText)) {
            for (int64_t at = 0; kind == QVLineDiffEntry::Common && at < std::ssize(text); ++at) {
                const bool startsLine = at == 0 ? isFirstEntry : text[at - 1] == '\n';
                if (!startsLine || text.find('\n', at) == std::string::npos) continue;
                ASSERT_EQ(rowAt(source, inSource + at), rowAt(other, inOther + at)) << picture(source) << "\n"
                                                                                    << picture(other);
            }
            if (kind != QVLineDiffEntry::OnlyInOther) inSource += std::ssize(text);
            if (kind != QVLineDiffEntry::OnlyInSource) inOther += std::ssize(text);
            isFirstEntry = false;
        }
    }

    ModuleWindow source;
    ModuleWindow other;
    QVControllerSection::TextComparator& comparator = *source.module.textComparator();
};

TEST_F(Comparison, MarksChangesAndPadsTheShorterSide) {
    const struct {
        std::string source, other, sourcePicture, otherPicture;
    } cases[] = {
        {"a\nb\nc\n", "a\nc\n", "a|*[b]|c|", "a|~|c|"},
        {"a\nc\n", "a\nb\nc\n", "a|~|c|", "a|*[b]|c|"},
        {"a\nb\nc\n", "a\nB\nc\n", "a|*[b]|c|", "a|*[B]|c|"},
        {"a\r\nc\r\n", "a\r\nb\r\nc d\r\n", "a|~|*c|", "a|*[b]|*c[ d]|"},
        {"z = 1\n", "x\ny\nz = 2\n", "^|~|*z = [1]|", "*[x]|*[y]|*z = [2]|"},
        {"a\nb c\n", "a\nnew\n-b c\n", "a|~|*b c|", "a|*[new]|*[-]b c|"},
        {"", "a\nb", "*|~", "*[a]|*[b]"},
        {"a\0b\nc\n"s, "a\0b\nd\n"s, "a\0b|*[c]|"s, "a\0b|*[d]|"s},
    };
    for (const auto& [sourceText, otherText, sourcePicture, otherPicture] : cases) {
        setTexts(sourceText, otherText);
        compare();
        EXPECT_EQ(picture(source), sourcePicture);
        EXPECT_EQ(picture(other), otherPicture);
    }
}

TEST_F(Comparison, ShowsAGivenDiffAndKeepsTheLineNumbersUnderALeadingLine) {
    using enum QVLineDiffEntry::Kind;
    setTexts("x\nz\n", "y1\ny2\nz\n");
    comparator.showDifferences(other.module.textComparator(),
                               {{"y1\ny2", OnlyInOther}, {"x", OnlyInSource}, {"\nz\n", Common}});
    EXPECT_EQ(picture(source), "^|*[x]|z|");
    EXPECT_EQ(picture(other), "*[y1]|*[y2]|z|");
    EXPECT_EQ(source.window.send(SCI_GETMARGINTYPEN, 0), SC_MARGIN_RTEXT);
    char number[8] = {};
    source.window.send(SCI_MARGINGETTEXT, 2, +number);
    EXPECT_STREQ(number, "2");

    EXPECT_THROW(comparator.showDifferences(other.module.textComparator(), {{"", OnlyInSource}}), std::out_of_range);
    clear();
    EXPECT_EQ(picture(source), "x|z|");
    EXPECT_EQ(picture(other), "y1|y2|z|");
    EXPECT_EQ(source.window.send(SCI_GETMARGINTYPEN, 0), SC_MARGIN_NUMBER);
}

TEST_F(Comparison, KeepsCommonLinesLevelAndTheTextsWholeForRandomEdits) {
    const std::string lines[] = {"", "a", "a b", "  a b c", "- a b c", "a b d", "x\0y"s, "END;", std::string(200, 'w')};
    std::mt19937 random(3);
    source.module.setEditable(false);
    for (int round = 0; round < 300; ++round) {
        const std::string lineEnd = round % 3 == 0 ? "\r\n" : "\n";
        std::string texts[2];
        for (size_t count = random() % 10; count > 0; --count) {
            const std::string shared = lines[random() % std::size(lines)];
            for (std::string& text : texts) {
                if (random() % 5 == 0) text += lines[random() % std::size(lines)] + lineEnd;
                if (random() % 5 != 0) text += shared + lineEnd;
            }
        }
        for (std::string& text : texts) text += random() % 2 ? "" : "last";

        SCOPED_TRACE(round);
        source.module.setWordWrap(round % 4 == 0);
        other.module.setWordWrap(round % 8 < 2);
        setTexts(texts[0], texts[1]);
        for (size_t times = 1 + random() % 2; times > 0; --times) compare();
        ASSERT_NO_FATAL_FAILURE(expectCommonLinesLevel(texts[0], texts[1]));
        for (size_t times = 1 + random() % 2; times > 0; --times) clear();
        ASSERT_EQ(source.window.text(), texts[0]);
        ASSERT_EQ(other.window.text(), texts[1]);
    }
    EXPECT_FALSE(source.module.isEditable());
}

TEST_F(Comparison, ClearingTakesNoByteOfTheUsers) {
    const struct {
        const char* what;
        std::function<void()> edit;
        const char* expected;
    } cases[] = {
        {"leading line deleted", [&] { source.window.send(SCI_DELETERANGE, 0, 1); }, "\nb\n"},
        {"a step undone",
         [&] {
             source.window.send(SCI_APPENDTEXT, 1, "y");
             source.module.undo();
         },
         "\nb\n"},
        {"text replaced", [&] { source.module.setText("\nnew"); }, "\nnew"},
        {"leading line written in", [&] { source.window.type("x"); }, "x\n\nb\n"},
        {"line added above", [&] { source.window.send(SCI_INSERTTEXT, 0, "x\n"); }, "x\n\nb\n"},
        {"side set again", [&] { comparator.setIsSource(true); }, "\nb\n"},
    };
    for (const auto& [what, edit, expected] : cases) {
        setTexts("\nb\n", "a\n\nb\n");
        compare();
        ASSERT_EQ(source.window.text(), "\n\nb\n");
        edit();
        clear();
        EXPECT_EQ(source.window.text(), expected) << what;
    }
}

TEST_F(Comparison, LeavesTheUndoHistoryAloneWithoutALeadingLine) {
    setTexts("a\nb\n", "a\nc\n");
    source.module.emptyUndoBuffer();
    compare();
    clear();
    EXPECT_FALSE(source.module.canUndo());
}

TEST_F(Comparison, ColorsFollowSideBackgroundAndTheHostsKeys) {
    // The control does not tell a marker's colour, so the rows are read from the screen.
    const auto shows = [](ModuleWindow& editor, uint32_t rgb) {
        editor.window.repaint();
        return std::ranges::count(editor.window.pixels(), rgb) > 1000;
    };
    const auto boxColor = [](ModuleWindow& editor) {
        return editor.window.send(SCI_INDICGETFORE, QV::Indicator::changedCharacters);
    };
    source.window.show(0, 0);
    other.window.show(640, 0);
    comparator.applyColors(); // Without a side there are no extended styles to colour.
    EXPECT_FALSE(comparator.isDirty());
    EXPECT_EQ(source.window.send(SCI_STYLEGETBACK, 0), 0xFFFFFF);

    setTexts("x = 1\nsame\n", "new\nx = 2\nsame\nnew\n");
    compare({{"srcRow", {10, 20, 30, 0}}, {"trgCharDark", {1, 2, 3, 0}}, {"srcChar", {7}}});
    EXPECT_TRUE(comparator.isDirty());
    EXPECT_TRUE(shows(source, 0x0A141E));
    EXPECT_TRUE(shows(other, 0xD6F0EA));
    EXPECT_EQ(boxColor(source), 0xD4E393);
    EXPECT_EQ(boxColor(other), 0xD4E393);

    for (ModuleWindow* editor : {&source, &other}) {
        editor->module.setBackground(32, 32, 32);
        editor->module.textComparator()->applyColors();
        EXPECT_TRUE(shows(*editor, 0x3C4B46));
    }
    EXPECT_TRUE(shows(source, 0x323232));
    EXPECT_EQ(boxColor(source), 0x697837);
    EXPECT_EQ(boxColor(other), 0x030201);
}

} // namespace
