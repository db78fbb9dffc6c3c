#include "Bench.h"

#include "qv/parser.h"
#include "support/HostedEditor.h"

#include <deque>
#include <string>

namespace {

constexpr size_t largeText = 10'000'000;

/// Of typing one character at the end of the text and taking it back, the autocompletion run included.
double keystrokeSeconds(const std::string& text) {
    HostedEditor editor{QV_LANGUAGE_MYSQL, text};
    editor.window.show();
    qv_autoCompleteSetEnabled(editor, true);
    qv_controllerDocumentEnd(editor);
    const auto typeOne = [&] {
        editor.window.type("x");
        ControlWindow::pumpMessages();
    };
    const auto takeBack = [&] {
        qv_moduleKeyDown(editor.module, VK_ESCAPE, 0);
        qv_controllerReplaceRange(editor, std::ssize(text), 1, "");
        ControlWindow::pumpMessages();
    };
    typeOne(); // Colours the text up to its end.
    takeBack();
    return Bench::bestSeconds(typeOne, takeBack, 9);
}

/// After an unclosed quote, the rest of the text is one quoted identifier, but a name ends with its line.
void measureUnclosedQuote() {
    const std::string lines = Bench::repeated("select abc from def\n", largeText);
    Bench::atMost("keystroke after an unclosed quote at the top of 10 MB, against without it",
                  keystrokeSeconds("`" + lines) / keystrokeSeconds(lines), 2, "x");
}

double qualifierSeconds(const std::string& text) {
    HostedEditor editor{QV_LANGUAGE_MYSQL, text};
    editor.window.show();
    qv_controllerDocumentEnd(editor);
    ControlWindow::pumpMessages(); // Colours what is on show.
    constexpr int calls = 10'000;
    return Bench::bestSeconds(
               [&] {
                   for (int i = 0; i < calls; ++i) {
                       char* part = qv_controllerQualifierPart(editor, 1);
                       Bench::require(part && *part == '\0', "no qualifier without a dot");
                       qv_memoryFree(part);
                   }
               },
               {}, 9) /
           calls;
}

void measureQualifier() {
    const std::string piece = "select a.b from c d\n";
    Bench::atMost("qualifier part without a dot, end of 10 MB against end of 1 KB",
                  qualifierSeconds(Bench::repeated(piece, largeText) + "x") /
                      qualifierSeconds(Bench::repeated(piece, 1'000) + "x"),
                  2, "x");
}

/// Finding the previous match follows the line's matches from its start once, and later presses go on from there.
/// The first press still costs what following them does.
void measureBackwardFind() {
    const std::string line = Bench::repeated("(1, 'a'), ", largeText);
    HostedEditor editor{QV_LANGUAGE_MYSQL, line};
    const auto press = [&](bool backwards) {
        return qv_controllerFind(editor, "'(\\w)'", true, false, true, false, backwards, false, false);
    };
    const auto presses = [&](bool backwards) {
        constexpr int count = 20;
        qv_controllerGotoPos(editor, std::ssize(line) / 2);
        return Bench::seconds([&] {
                   for (int i = 0; i < count; ++i) Bench::require(press(backwards), "a match");
               }) /
               count;
    };
    const double forward = presses(false);
    qv_controllerGotoPos(editor, std::ssize(line) / 2);
    Bench::require(press(true), "a match"); // Follows the line's matches up to the middle.
    const double backward = presses(true);
    Bench::atMost("find previous by regex on a 10 MB line, a press against one of find next", backward / forward, 3,
                  "x");
}

/// Of asking whether a name stands at a position, as every move of the caret or the pointer does, with a parse result
/// whose groups hold this many occurrences in all.
double symbolQuestionSeconds(int occurrences) {
    constexpr int perGroup = 100;
    std::string text;
    std::deque<KR5ParseResult::IdentificalIDGroup> groups;
    std::deque<KR5ParseResult::ContextTreeNode> nodes;
    KR5ParseResult result;
    for (int i = 0; i < occurrences; ++i) {
        if (i % perGroup == 0) {
            result.groups.push_back(&groups.emplace_back(KR5ParseResult::IdentificalIDGroup{.name = "n"}));
        }
        const KR5ParseResult::Range range{text.size(), 2};
        groups.back().members.insert(
            &nodes.emplace_back(KR5ParseResult::ContextTreeNode{.markRange = range, .renameRange = range}));
        text += "ab  ";
    }
    HostedEditor editor{QV_LANGUAGE_MYSQL, text};
    qv_contextualInfoUpdateParseResult(editor, &result);
    // Enough of them that a run takes milliseconds, not a fraction of one that any pause of the machine would swamp.
    constexpr int questions = 100'000;
    const double seconds = Bench::bestSeconds(
        [&] {
            for (int i = 0; i < questions; ++i) {
                // Spread over the text, and at every kind of place by turns: a name's start, inside it, its end (which
                // the caret touches) and between two names, where no name stands.
                const int64_t position = (std::ssize(text) - 4) * i / questions + i % 4;
                Bench::require(qv_contextualInfoHasSymbolAt(editor, position) == (position % 4 != 3),
                               "the names found");
            }
        },
        {}, 5);
    qv_contextualInfoUpdateParseResult(editor, nullptr);
    return seconds / questions;
}

void measureOccurrences() {
    Bench::atMost("whether a name stands at a position, 600,000 occurrences against 6,000",
                  symbolQuestionSeconds(600'000) / symbolQuestionSeconds(6'000), 2, "x");
}

const Bench::Topic topic{"walks", [] {
                             measureOccurrences();
                             measureUnclosedQuote();
                             measureQualifier();
                             measureBackwardFind();
                         }};

} // namespace
