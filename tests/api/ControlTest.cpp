// Our changes to the editing control, on a bare window of the class that the DLL registers.
#include "qv/qv.h"
#include "support/ControlWindow.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Control : public testing::Test {
protected:
    Control() { window.send(SCI_SETCODEPAGE, SC_CP_UTF8); }

    sptr_t displayLines() const { return window.send(SCI_VISIBLEFROMDOCLINE, window.send(SCI_GETLINECOUNT)); }

    void copyToClipboard(std::string_view text) const { window.send(SCI_COPYTEXT, text.size(), text.data()); }

    ControlWindow window{200, 100};
};

TEST_F(Control, PlaceholderMakesTheEmptyLineAsHighAsItsLines) {
    for (const auto& [text, lines] : {std::pair<std::string, int>{"a", 1},
                                      {"a\r\nb", 2},
                                      {"\n", 2},
                                      {std::string(255, '\n'), 255},
                                      {std::string(299, '\n'), 255},
                                      {"", 1}}) {
        window.send(SCI_SETPLACEHOLDERTEXT, text.c_str());
        EXPECT_EQ(displayLines(), lines);
        EXPECT_EQ(reinterpret_cast<const char*>(window.send(SCI_GETPLACEHOLDERTEXT)), text);
    }
    window.send(SCI_SETPLACEHOLDERTEXT, "a\nb");
    window.send(SCI_SETPLACEHOLDERTEXT, nullptr);
    EXPECT_EQ(displayLines(), 1);
}

TEST_F(Control, PlaceholderHeightFollowsTheDocument) {
    window.show();
    window.send(SCI_SETPLACEHOLDERTEXT, "a\nb\nc");
    const auto expectLines = [&](sptr_t lines, const char* when) {
        window.repaint();
        EXPECT_EQ(displayLines(), lines) << when << ", wrap mode " << window.send(SCI_GETWRAPMODE);
    };
    for (const int wrap : {SC_WRAP_WORD, SC_WRAP_NONE}) {
        window.send(SCI_SETWRAPMODE, wrap);
        expectLines(3, "after a change of wrapping");
        window.type("x");
        expectLines(1, "after typing");
        window.send(SCI_DELETEBACK);
        expectLines(3, "after deleting");
        window.send(SCI_INSERTTEXT, 0, "x\ny");
        expectLines(2, "after inserting two lines");
        window.send(SCI_CLEARALL);
        expectLines(3, "after clearing");
        window.send(SCI_SETCODEPAGE, wrap == SC_WRAP_WORD ? 0 : SC_CP_UTF8);
        expectLines(3, "in another code page");
        window.send(SCI_CLEARDOCUMENTSTYLE);
        expectLines(3, "after clearing the styles");
        window.send(SCI_SETDOCPOINTER);
        expectLines(3, "with a new document");
    }
}

/// The whole window, the scroll bars with it, as 0xRRGGBB row by row.
std::vector<uint32_t> windowPixels(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    HDC screen = GetWindowDC(window);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> result(first, first + static_cast<ptrdiff_t>(width) * height);
    for (uint32_t& pixel : result) pixel &= 0xFFFFFF;
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(window, screen);
    return result;
}

/// An edit that adds or removes lines leaves the drawing of the scroll bars to the next paint, which draws them.
TEST(ControlScrollBars, AreDrawnAfterAnEditAsForTheTextItLeaves) {
    const auto lines = [](int count) {
        std::string text;
        for (int line = 0; line < count; ++line) text += "line\n";
        return text;
    };
    const auto shown = [&](const ControlWindow& control, int count) {
        control.send(SCI_SETTEXT, 0, lines(count).c_str());
        ControlWindow::pumpMessages();
        return windowPixels(control.handle());
    };
    const ControlWindow edited(200, 100);
    const ControlWindow fresh(200, 100);
    edited.show();
    fresh.show(300, 0);
    const std::vector<uint32_t> longer = shown(edited, 200);
    for (const int count : {20, 200, 1}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(shown(edited, count) == shown(fresh, count));
    }
    EXPECT_FALSE(shown(edited, 20) == longer) << "the scroll bar shows how much there is";
}

std::string numberedLines(int count, std::string_view each = "line") {
    std::string text;
    for (int line = 0; line < count; ++line) text += std::string(each) + ' ' + std::to_string(line) + '\n';
    return text;
}

/// Whether the vertical bar is shown, its range, page and thumb.
auto verticalBar(const ControlWindow& control) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(control.handle(), SB_VERT, &info);
    const bool shown = (GetWindowLongPtrW(control.handle(), GWL_STYLE) & WS_VSCROLL) != 0;
    return std::tuple{shown, info.nMin, info.nMax, info.nPage, info.nPos};
}

/// Edits between two paints, as a command of the host makes them, may show the vertical bar, hide it, or both. The
/// next paint leaves it as for the text and the view that it finds, the thumb at the first line shown.
TEST(ControlScrollBars, AfterEditsBetweenTwoPaintsShowTheTextAndTheView) {
    struct Case {
        int linesBefore;
        int linesAfter;
        int caretLine;
    };
    for (const auto& [before, after, caretLine] :
         {Case{1, 200, 150}, {3, 200, 199}, {200, 1, 0}, {200, 3, 2}, {200, 150, 100}, {3, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << before << " lines to " << after << ", the caret on line " << caretLine);
        const ControlWindow edited(200, 100);
        const ControlWindow fresh(200, 100);
        edited.show();
        fresh.show(300, 0);
        edited.send(SCI_SETTEXT, 0, numberedLines(before).c_str());
        edited.send(SCI_GOTOLINE, before - 1);
        ControlWindow::pumpMessages();

        // The whole text is deleted before the new one goes in, and the caret then scrolls the view.
        edited.send(SCI_SETTEXT, 0, numberedLines(after, "edited").c_str());
        edited.send(SCI_GOTOLINE, caretLine);
        fresh.send(SCI_SETTEXT, 0, numberedLines(after, "edited").c_str());
        ControlWindow::pumpMessages();
        fresh.send(SCI_GOTOLINE, caretLine);
        ControlWindow::pumpMessages();

        EXPECT_EQ(verticalBar(edited), verticalBar(fresh));
        EXPECT_EQ(std::get<4>(verticalBar(edited)), edited.send(SCI_GETFIRSTVISIBLELINE));
        EXPECT_TRUE(windowPixels(edited.handle()) == windowPixels(fresh.handle()));
    }
}

/// A wrapped text is laid out for the width that the bar leaves, and whoever counts its rows needs that width before
/// the next paint.
TEST(ControlScrollBars, NarrowAWrappedTextAtOnce) {
    const ControlWindow edited(200, 100);
    const ControlWindow fresh(200, 100);
    for (const ControlWindow* control : {&edited, &fresh}) control->send(SCI_SETWRAPMODE, SC_WRAP_CHAR);
    edited.show();
    fresh.show(300, 0);
    // Each line nearly fills the view, and takes a second row once the bar is there.
    const std::string text = numberedLines(40, std::string(20, 'w'));
    fresh.send(SCI_SETTEXT, 0, text.c_str());
    ControlWindow::pumpMessages();
    ASSERT_TRUE(std::get<0>(verticalBar(fresh)));

    // The control wraps the lines that it is asked to show.
    const auto rows = [](const ControlWindow& control, int line) {
        control.send(SCI_ENSUREVISIBLE, line);
        return control.send(SCI_WRAPCOUNT, line);
    };
    edited.send(SCI_SETTEXT, 0, text.c_str());
    rows(edited, 39);
    EXPECT_TRUE(std::get<0>(verticalBar(edited)));
    for (const int line : {0, 20, 39}) EXPECT_EQ(rows(edited, line), rows(fresh, line)) << line;
}

TEST_F(Control, PlaceholderIsDrawnDimmedOnTheRepaintMessageOnly) {
    window.send(SCI_STYLESETFONT, STYLE_DEFAULT, "Courier New");
    window.send(SCI_STYLESETSIZE, STYLE_DEFAULT, 20);
    window.send(SCI_STYLESETFORE, STYLE_DEFAULT, RGB(255, 0, 0));
    window.show();
    // GDI draws text opaque, Direct2D blends it.
    for (const int technology : {SC_TECHNOLOGY_DEFAULT, SC_TECHNOLOGY_DIRECTWRITEDC}) {
        SCOPED_TRACE(technology);
        window.send(SCI_SETTECHNOLOGY, technology);
        window.send(SCI_SETPLACEHOLDERTEXT, "");
        window.repaint();
        const std::vector<uint32_t> blank = window.pixels();

        window.send(SCI_SETPLACEHOLDERTEXT, "\n\u2588");
        window.send(WM_PAINT);
        window.send(QV_WM_REPAINT); // Finds nothing pending.
        EXPECT_TRUE(window.pixels() == blank);

        window.repaint();
        const std::vector<uint32_t> drawn = window.pixels();
        const auto secondRow = drawn.begin() + (window.send(SCI_TEXTHEIGHT) - 2) * 200;
        constexpr uint32_t dimmedRedOnWhite = 0xFFB3B3;
        constexpr uint32_t red = 0xFF0000;
        EXPECT_EQ(std::count(drawn.begin(), secondRow, dimmedRedOnWhite), 0);
        EXPECT_GT(std::count(secondRow, drawn.end(), dimmedRedOnWhite), 100);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), red), 0);
    }
}

/// The painting rule of docs/hosting.md: the control's WM_PAINT becomes QV_WM_REPAINT at its window procedure.
WNDPROC controlProcedure = nullptr;

LRESULT CALLBACK paintingProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return SendMessageW(control, QV_WM_REPAINT, 0, 0);
    return CallWindowProcW(controlProcedure, control, message, wParam, lParam);
}

/// As the loop of a message box, a menu or a moving window does, which knows nothing of the control.
void dispatchAsAModalLoop() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST_F(Control, TurningPaintIntoRepaintAtTheWindowProcedureDrawsWhoeverDispatchesIt) {
    window.show();
    window.repaint();
    const auto colourAll = [&](COLORREF colour) {
        window.send(SCI_STYLESETBACK, STYLE_DEFAULT, colour);
        window.send(SCI_STYLECLEARALL);
    };
    const auto pixelsOf = [&](uint32_t rgb) { return std::ranges::count(window.pixels(), rgb); };
    const long long half = std::ssize(window.pixels()) / 2;

    // A repaint sent from the host's own loop misses the paints of every other loop, and those sent directly.
    colourAll(RGB(0, 0, 255));
    dispatchAsAModalLoop();
    EXPECT_EQ(pixelsOf(0x0000FF), 0);
    UpdateWindow(window.handle());
    EXPECT_EQ(pixelsOf(0x0000FF), 0);

    controlProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window.handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(paintingProcedure)));
    InvalidateRect(window.handle(), nullptr, FALSE);
    dispatchAsAModalLoop();
    EXPECT_GT(pixelsOf(0x0000FF), half);
    colourAll(RGB(0, 255, 0));
    UpdateWindow(window.handle());
    EXPECT_GT(pixelsOf(0x00FF00), half);
    SetWindowLongPtrW(window.handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProcedure));
}

TEST_F(Control, AnAnnotationOnLineZeroLeavesThePlaceholdersHeight) {
    window.send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_STANDARD);
    window.send(SCI_SETPLACEHOLDERTEXT, "a\nb\nc");
    for (const char* note : {"note", "note\nmore", "note"}) {
        window.send(SCI_ANNOTATIONSETTEXT, 0, note);
        EXPECT_EQ(displayLines(), 3) << note;
    }
    window.type("x");
    EXPECT_EQ(displayLines(), 2);
    window.send(SCI_DELETEBACK);
    window.send(SCI_ANNOTATIONSETTEXT, 0, nullptr);
    EXPECT_EQ(displayLines(), 3);
}

TEST_F(Control, OnlyAStreamPasteHasInsertionSourceOne) {
    std::vector<int> sources;
    window.onNotify = [&](const SCNotification& raw) {
        const auto& notification = reinterpret_cast<const QVNotification&>(raw);
        // The check before an insertion, the notice before it and the insertion itself.
        constexpr int insertion = SC_MOD_INSERTCHECK | SC_MOD_BEFOREINSERT | SC_MOD_INSERTTEXT;
        if ((notification.modificationType & insertion) == 0) return;
        EXPECT_GT(notification.length, 0);
        sources.push_back(notification.insertionSource);
    };
    copyToClipboard("pasted");
    window.send(SCI_PASTE);
    EXPECT_THAT(std::exchange(sources, {}), ElementsAre(1, 1, 1));

    window.send(SCI_SETMULTIPASTE, SC_MULTIPASTE_EACH);
    window.send(SCI_SETSELECTION, 0, 0);
    window.send(SCI_ADDSELECTION, 3, 3);
    window.send(SCI_PASTE);
    window.send(SCI_SETMULTIPASTE, SC_MULTIPASTE_ONCE);
    window.send(SCI_SETSELECTION, 0, 0);
    EXPECT_THAT(std::exchange(sources, {}), ElementsAre(1, 1, 1, 1, 1, 1));

    window.send(SCI_UNDO);
    window.send(SCI_REDO);
    window.type("x");
    window.send(SCI_NEWLINE);
    window.send(SCI_REPLACESEL, 0, "y");
    window.send(SCI_COPYALLOWLINE);
    window.send(SCI_PASTE);
    window.send(SCI_SETRECTANGULARSELECTIONANCHOR, 0);
    window.send(SCI_SETRECTANGULARSELECTIONCARET, 1);
    window.send(SCI_COPY);
    window.send(SCI_PASTE);
    EXPECT_THAT(sources, AllOf(Not(IsEmpty()), Each(0)));
}

TEST_F(Control, SingleLineModeMakesSpacesOfItsOwnLineEnds) {
    window.send(SCI_SETEOLMODE, QV_EOL_SPACE);
    copyToClipboard("a\r\nb\nc\rd");
    window.send(SCI_PASTE);
    window.send(SCI_NEWLINE);
    window.send(SCI_LINEDUPLICATE);
    EXPECT_EQ(window.text(), "a b c d  a b c d ");

    window.send(SCI_SETTEXT, 0, "a\r\nb\n");
    window.send(SCI_CONVERTEOLS, QV_EOL_SPACE);
    EXPECT_EQ(window.text(), "a\r\nb\n");
}

TEST_F(Control, RegularExpressionsSurviveLongLinesAndHeavyBacktracking) {
    const std::string text = "first\na" + std::string(1'000'000, 'x') + "b";
    window.send(SCI_SETTEXT, 0, text.c_str());
    window.send(SCI_SETSEARCHFLAGS, SCFIND_REGEXP | SCFIND_CXX11REGEX);
    const auto search = [&](std::string_view pattern) {
        window.send(SCI_TARGETWHOLEDOCUMENT);
        return window.send(SCI_SEARCHINTARGET, pattern.size(), pattern.data());
    };
    EXPECT_EQ(search("a.*b"), 6);
    EXPECT_EQ(window.send(SCI_GETTARGETEND), std::ssize(text));
    EXPECT_EQ(search("(x+x+)+y"), -1);
    EXPECT_EQ(search("(a"), -1);
}

/// A backward find gives the last of the matches that forward finds from the line start meet before its position.
class BackwardRegex : public Control {
protected:
    using Found = std::pair<sptr_t, sptr_t>;

    Found search(std::string_view pattern, sptr_t from, sptr_t to) const {
        window.send(SCI_SETTARGETRANGE, from, to);
        if (window.send(SCI_SEARCHINTARGET, pattern.size(), pattern.data()) < 0) return {-1, -1};
        return {window.send(SCI_GETTARGETSTART), window.send(SCI_GETTARGETEND)};
    }

    Found lastForward(std::string_view pattern, sptr_t position) const {
        Found last{-1, -1};
        for (sptr_t from = 0; from <= position;) {
            const Found found = search(pattern, from, position);
            if (found.first < 0) break;
            last = found;
            from = found.second == found.first ? window.send(SCI_POSITIONAFTER, found.second) : found.second;
            if (from == found.second && found.second == found.first) break;
        }
        return last;
    }

    /// From the middle of a character the control searches backward from its end.
    void expectLastForward(std::string_view pattern, const std::vector<sptr_t>& positions) const {
        for (sptr_t position : positions) {
            if (position > 0) position = window.send(SCI_POSITIONAFTER, window.send(SCI_POSITIONBEFORE, position));
            ASSERT_EQ(search(pattern, position, 0), lastForward(pattern, position))
                << pattern << " before " << position;
        }
    }
};

TEST_F(BackwardRegex, GivesTheLastOfTheForwardMatchesFromTheLineStart) {
    // One line longer than a few strides of the walk's trail, between short ones.
    std::string line;
    while (line.size() < 9000) line += "aaa ab É aé éé\tAbc_d  aaaa x.y ";
    const std::string text = "aa é\n" + line + "\nÉa a\n\naaa";
    window.send(SCI_SETTEXT, 0, text.c_str());
    const auto length = static_cast<sptr_t>(text.size());
    std::vector<sptr_t> positions;
    for (sptr_t position = length; position > 0; position -= 293) positions.push_back(position);
    for (sptr_t position = 0; position < length; position += 411) positions.push_back(position);
    for (const sptr_t position : {0, 1, 3, 4, 5, 6, 7}) positions.push_back(position);

    for (const bool matchCase : {true, false}) {
        window.send(SCI_SETSEARCHFLAGS, SCFIND_REGEXP | SCFIND_CXX11REGEX | (matchCase ? SCFIND_MATCHCASE : 0));
        for (const std::string_view pattern :
             {"a",        "aa",       "aaa|a a",        "a*",       "b?",     "x*|aa",   "^",  "$", "^a|a$",
              "\\b",      "\\ba\\w*", "\\Ba",           "(?=a)",    "a(?!a)", "(?<=a)a", "é+", "É", "[a-zé]+",
              "\\w+\\s*", ".",        "(a|ab)(c|bcd)?", "(\\w)\\1", "a.*?b|d"}) {
            expectLastForward(pattern, positions);
        }
    }
    // The match cut off at the position of the first search is not one that a search farther on meets.
    window.send(SCI_SETTEXT, 0, "abc abc");
    expectLastForward("abc|a|b", {2, 3, 7, 6});
}

TEST_F(BackwardRegex, ForgetsWhatItWalkedWhenTheTextChangesAndThinsItOnALongLine) {
    window.send(SCI_SETSEARCHFLAGS, SCFIND_REGEXP | SCFIND_CXX11REGEX);
    window.send(SCI_SETTEXT, 0, ("b\n" + std::string(20'000, 'a')).c_str());
    const std::vector<sptr_t> positions{20'002, 15'001, 9'002, 4'001, 20'001, 12'000};
    expectLastForward("aa", positions);
    // A b for the first a puts every match of the walk one place later, in a line as long as before.
    window.send(SCI_SETTARGETRANGE, 2, 3);
    window.send(SCI_REPLACETARGET, 1, "b");
    expectLastForward("aa", positions);
    window.send(SCI_UNDO);
    expectLastForward("aa", positions);
    window.send(SCI_REDO);
    expectLastForward("aa", positions);
    window.send(SCI_INSERTTEXT, 0, "a");
    expectLastForward("aa", positions);
}

} // namespace
