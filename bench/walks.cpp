#include "Bench.h"

#include "support/HostedEditor.h"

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
    return Bench::bestSeconds([&] {
        char* part = qv_controllerQualifierPart(editor, 1);
        Bench::require(part && *part == '\0', "no qualifier without a dot");
        qv_memoryFree(part);
    });
}

void measureQualifier() {
    const std::string piece = "select a.b from c d\n";
    Bench::atMost("qualifier part without a dot, end of 10 MB against end of 1 KB",
                  qualifierSeconds(Bench::repeated(piece, largeText) + "x") /
                      qualifierSeconds(Bench::repeated(piece, 1'000) + "x"),
                  2, "x");
}

const Bench::Topic topic{"walks", [] {
                             measureUnclosedQuote();
                             measureQualifier();
                         }};

} // namespace
