#include "ModuleTest.h"

#include "core/FaultSafeDefer.h"
#include "module/Keys.h"
#include "module/ReservedNumbers.h"

#include <array>

using namespace QV;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what a module reports.
struct Listener final : IQVModuleKeyDownCallback, IQVModuleTextCallback, IQVModuleDebuggingCallback {
    bool onKeyDown(IQVModule*, uint32_t key, uint32_t modifiers) override { return note("key", key, modifiers); }
    bool onModifiersChanged(IQVModule*, uint32_t) override { return false; }
    bool onMouseMove(IQVModule*, int64_t position, uint32_t modifiers) override {
        return note("move", position, modifiers);
    }
    bool onMouseClick(IQVModule*, int64_t position, uint32_t modifiers) override {
        return note("click", position, modifiers);
    }
    void onSelectionChanged(IQVModule*, int64_t start, int64_t length, bool contentChanged) override {
        note(contentChanged ? "selection after edit" : "selection", start, length);
    }
    void onTextModified(IQVModule*, int type, int64_t position, int64_t length, const char* text, int64_t,
                        int64_t linesAdded, int source) override {
        const std::string who = (type & Modification::performedByUser) != 0 ? "user" : "module";
        const char* what = source == InsertionSource::paste         ? " pastes "
                           : (type & Modification::insertText) != 0 ? " inserts "
                                                                    : " deletes ";
        note(who + what + std::string(text, length), position, linesAdded);
    }
    void onFocusIn(IQVModule*) override { reports.emplace_back("focus in"); }
    void onFocusOut(IQVModule*) override { reports.emplace_back("focus out"); }
    void onMarginClick(IQVModule*, int64_t line, int kind) override { note("margin", line, kind); }
    void onMarginRightClick(IQVModule*, int64_t line, int kind) override { note("margin menu", line, kind); }

    bool note(const std::string& what, int64_t first, int64_t second) {
        reports.push_back(what + " " + std::to_string(first) + " " + std::to_string(second));
        return answer;
    }

    std::vector<std::string> reports;
    bool answer = false;
};

class Events : public ModuleTest {
protected:
    ~Events() override { module.removeCallbacks(&listener, &listener, &listener); }

    void listen() {
        module.setKeyDownCallback(&listener);
        module.setTextCallback(&listener);
        module.setDebuggingCallback(&listener);
    }

    std::vector<std::string> takeReports() { return std::exchange(listener.reports, {}); }

    void clickMargin(int margin, int line, bool right = false) {
        sptr_t x = 2;
        for (int before = 0; before < margin; ++before) x += window.send(SCI_GETMARGINWIDTHN, before);
        const LPARAM point = MAKELPARAM(x, window.send(SCI_VISIBLEFROMDOCLINE, line) * module.getTextHeight(0) + 2);
        window.send(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 0, point);
        if (!right) window.send(WM_LBUTTONUP, 0, point);
    }

    /// How many pixels of the colour the control shows.
    ptrdiff_t pixelsOf(uint32_t rgb) {
        settle();
        return std::ranges::count(window.pixels(), rgb);
    }

    Listener listener;
};

/// A module whose control is out of order while `failure` is set.
class FailingModule final : public QVScintillaModule {
public:
    intptr_t sendMessage(unsigned, uintptr_t, intptr_t) override {
        if (failure) failure();
        return 0;
    }
    std::function<void()> failure;
};

} // namespace

TEST_F(Events, TellTheModulesOwnChangesFromTheUsers) {
    module.copyText("p");
    listen();
    module.setText("a\nb");
    window.send(WM_CHAR, 'x');
    window.send(SCI_PASTE);
    module.replaceText(0, 2, "y");
    module.markSnippetField({0, 1});
    EXPECT_THAT(takeReports(), ElementsAre("module inserts a\nb 0 1", "user inserts x 0 0", "user pastes p 1 0",
                                           "module deletes xp 0 0", "module inserts y 0 0"));
}

TEST_F(Events, AreTheUsersAgainAfterASendWasAbandoned) {
    FailingModule failing;
    failing.setTextCallback(&listener);
    const SCNotification typed{.nmhdr{.code = SCN_MODIFIED},
                               .modificationType = SC_MOD_INSERTTEXT | SC_PERFORMED_USER,
                               .text = "x",
                               .length = 1};

    failing.failure = [] { throw std::runtime_error("failed"); };
    EXPECT_THROW(failing.undo(), std::runtime_error);
    failing.failure = nullptr;
    failing.handleNotification(typed);

    // What the error frame does on a machine fault: it settles the repairs and leaves without running destructors.
    static std::array<void*, 5> frame;
    failing.failure = [] {
        while (PendingRepair* repair = PendingRepair::innermost()) repair->settle();
        __builtin_longjmp(frame.data(), 1);
    };
    if (__builtin_setjmp(frame.data()) == 0) failing.undo();
    failing.failure = nullptr;
    failing.handleNotification(typed);

    EXPECT_THAT(takeReports(), ElementsAre("user inserts x 0 0", "user inserts x 0 0"));
}

TEST_F(Events, ReportEachMoveOfTheMainSelectionOnce) {
    given("abcdef");
    settle();
    listen();
    for (int twice = 0; twice < 2; ++twice) {
        window.send(SCI_SETSEL, 4, 1);
        settle();
    }
    EXPECT_THAT(takeReports(), ElementsAre("selection 1 3"));

    module.replaceText(0, 1, "");
    settle();
    EXPECT_THAT(takeReports(), ElementsAre("module deletes a 0 0", "selection after edit 0 0"));

    module.setFocus(true);
    module.setFocus(false);
    EXPECT_THAT(takeReports(), ElementsAre("focus in", "focus out"));
}

TEST_F(Events, OfferKeysAndTheMouseToTheCallbackFirst) {
    given("|ab cd");
    module.markSnippetField({3, 2});
    const Point below = module.getPointBelowPosition(1);
    EXPECT_FALSE(module.handleMouseClick(below.x, below.y - 2, 0));

    listen();
    listener.answer = true;
    EXPECT_TRUE(module.handleKeyDown(Key::tab, 0));
    EXPECT_EQ(marked(), "|ab cd");
    EXPECT_TRUE(module.handleMouseMove(below.x, below.y - 2, Modifier::ctrl));
    listener.answer = false;
    EXPECT_FALSE(module.handleMouseClick(500, 200, 0));
    EXPECT_TRUE(module.handleKeyDown(Key::tab, 0));
    EXPECT_EQ(marked(), "ab ^cd|");
    EXPECT_THAT(takeReports(), ElementsAre("key 9 0", "move 1 2", "click -1 0", "key 9 0"));
}

TEST_F(Events, StopOnlyForTheListenerThatIsRemoved) {
    listen();
    const Listener earlier;
    module.removeCallbacks(&earlier, &earlier, &earlier);
    module.setText("a");
    EXPECT_THAT(takeReports(), ElementsAre("module inserts a 0 0"));

    module.removeCallbacks(&listener, &listener, &listener);
    module.setText("b");
    module.handleKeyDown('b', 0);
    EXPECT_THAT(takeReports(), IsEmpty());

    auto other = std::make_unique<FailingModule>();
    const std::weak_ptr<void> lifetime = other->lifetime();
    EXPECT_FALSE(lifetime.expired());
    other.reset();
    EXPECT_TRUE(lifetime.expired());
}

TEST_F(Events, IndentANewLineLikeTheOneAbove) {
    const struct {
        bool useTabs;
        const char* before;
        const char* after;
    } cases[] = {
        {false, "    a|b", "    a\r\n    |b"}, {false, "    a|  b", "    a\r\n    |  b"}, {false, "a|b", "a\r\n|b"},
        {true, "\ta|b", "\ta\r\n\t|b"},        {true, "\ta|    b", "\ta\r\n|\t\t\tb"},
    };
    for (const auto& [useTabs, before, after] : cases) {
        module.setUseTabs(useTabs);
        given(before);
        window.send(SCI_NEWLINE);
        EXPECT_EQ(marked(), after);
    }

    given("a|\n\tb");
    module.addSelection(4, 4);
    window.send(SCI_NEWLINE);
    EXPECT_EQ(marked(), "a\r\n\n\tb\r\n\t|");
}

TEST_F(Events, HighlightTheBraceAfterTheCaret) {
    constexpr uint32_t matching = 0xFFE57F;
    constexpr uint32_t unmatched = 0xFFCDD2;
    given("a|(b) [");
    EXPECT_GT(pixelsOf(matching), 0);
    module.gotoPos(4);
    EXPECT_EQ(pixelsOf(matching), 0);
    module.gotoPos(5);
    EXPECT_GT(pixelsOf(unmatched), 0);
    window.send(SCI_APPENDTEXT, 1, "x");
    EXPECT_EQ(pixelsOf(unmatched), 0);

    module.setBraceHighlight(false);
    module.gotoPos(1);
    EXPECT_EQ(pixelsOf(matching), 0);
}

TEST_F(Events, KeepTheBraceHighlightWhileTheControlStylesWhatComesIntoView) {
    constexpr uint32_t matching = 0xFFE57F;
    std::string text = "a\n|(b)\n";
    for (int line = 0; line < 200; ++line) text += "SELECT 1; /* x */\n";
    given(text);
    module.setLexerLanguage(QVLanguage::MySQL);
    module.restyleWhenNeeded();
    EXPECT_GT(pixelsOf(matching), 0);
    window.send(SCI_LINESCROLL, 0, 1);
    EXPECT_GT(pixelsOf(matching), 0);
}

TEST_F(Events, KeepTheLineNumberMarginWideEnough) {
    const auto width = [&] { return window.send(SCI_GETMARGINWIDTHN, Margin::lineNumbers); };
    const auto widthOf = [&](int digits) { return digits * window.send(SCI_TEXTWIDTH, Style::lineNumber, "8") + 8; };
    module.setText(std::string(9998, '\n').c_str());
    EXPECT_EQ(width(), widthOf(4));
    module.addText("\n", 1);
    EXPECT_EQ(width(), widthOf(5));
    module.setZoom(10);
    EXPECT_EQ(width(), widthOf(5));
    // Also when the digits' look changes by itself, the next line that comes or goes measures them again.
    module.setFontSize(module.getFontSize() + 4);
    EXPECT_EQ(width(), widthOf(5));
    module.setStyleSize(Style::lineNumber, 30);
    module.addText("\n", 1);
    EXPECT_EQ(width(), widthOf(5));

    module.setLineNumbersVisible(false);
    module.clearText();
    EXPECT_EQ(width(), 0);
}

TEST_F(Events, ReportClicksInTheDebuggerMargin) {
    given("a\nb\nc");
    module.setDebugMarginVisible(true);
    module.setBreakpoint(2, 3);
    module.setDebuggingCallback(&listener);
    clickMargin(Margin::debugger, 1);
    clickMargin(Margin::debugger, 2, true);
    clickMargin(Margin::fold, 2, true);
    EXPECT_THAT(takeReports(), ElementsAre("margin 1 0", "margin menu 2 3"));
}

TEST_F(Events, FoldAndUnfoldOnClicksInTheFoldMargin) {
    given("a {\nb {\nc\n}\n}\n");
    module.setLexerLanguage(QVLanguage::Cpp);
    module.colorize(0, -1);
    EXPECT_EQ(module.getFoldLevel(0), 0);
    EXPECT_EQ(module.getFoldLevel(2), 2);
    EXPECT_TRUE(module.isLastLineOfFold(3));
    EXPECT_FALSE(module.isLastLineOfFold(2));

    clickMargin(Margin::fold, 2);
    EXPECT_TRUE(module.isFolded(1));
    clickMargin(Margin::fold, 0);
    module.foldWithText(0, "again");
    EXPECT_TRUE(module.isFolded(0));
    clickMargin(Margin::fold, 0);
    EXPECT_FALSE(module.isFolded(0));
    EXPECT_FALSE(module.isFolded(1));
}
