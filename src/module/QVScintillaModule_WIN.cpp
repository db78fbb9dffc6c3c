#include "module/QVScintillaModule_WIN.h"

#include "module/ReservedNumbers.h"
#include "module/TextComparatorSection.h"

#include <Scintilla.h>

#include <algorithm>
#include <cmath>

using namespace QV;

namespace {

constexpr double largeImageScale = 1.9;

// 0xBBGGRR
constexpr int selectionBackground = 0xFADCBE;
constexpr int inactiveSelectionBackground = 0xD9D9D9;
constexpr int snippetFieldColor = 0x1EAA00;
constexpr int lineNumberBackground = 0xFAFAFA;
constexpr int lineNumberColor = 0x909090;
constexpr int foldMarginColor = 0xFFFFFF;

/// Whole pixels, and no more of them than a window can have.
int toPixels(double width) {
    return static_cast<int>(std::clamp<double>(width, 0, INT16_MAX));
}

} // namespace

QVScintillaModule_WIN::QVScintillaModule_WIN(void* directPointer, HWND window)
    : directPointer(directPointer), window(window),
      directFunction(reinterpret_cast<DirectFunction>(SendMessageW(window, SCI_GETDIRECTFUNCTION, 0, 0))) {}

QVScintillaModule_WIN::~QVScintillaModule_WIN() {
    // A destroyed window's control is gone, and with it the document unless something else holds it.
    const bool controlLives =
        IsWindow(window) && reinterpret_cast<void*>(GetWindowLongPtrW(window, 0)) == directPointer;
    if (!controlLives) return;
    try {
        static_cast<TextComparator*>(textComparator())->leaveDocument();
    } catch (...) {
        // The module goes all the same; the line stays marked, and the next comparison in the document removes it.
    }
}

intptr_t QVScintillaModule_WIN::sendMessage(unsigned message, uintptr_t wParam, intptr_t lParam) {
    return directFunction(directPointer, message, wParam, lParam);
}

void QVScintillaModule_WIN::setupDefaults() {
    send(SCI_SETTECHNOLOGY, SC_TECHNOLOGY_DIRECTWRITEDC);
    QVScintillaModule::setupDefaults();

    // The tracking of the scroll width only ever widens it.
    send(SCI_SETSCROLLWIDTH, 1);
    send(SCI_SETSELBACK, true, selectionBackground);
    send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_INACTIVE_BACK, inactiveSelectionBackground);
    send(SCI_INDICSETFORE, Indicator::snippetField, snippetFieldColor);
    for (int margin = 0; margin <= Margin::last; ++margin) send(SCI_SETMARGINCURSORN, margin, SC_CURSORARROW);
}

void QVScintillaModule_WIN::applyMarginColors() {
    QVScintillaModule::applyMarginColors();
    send(SCI_STYLESETBACK, Style::lineNumber, lineNumberBackground);
    send(SCI_STYLESETFORE, Style::lineNumber, lineNumberColor);
    send(SCI_SETFOLDMARGINHICOLOUR, true, foldMarginColor);
    send(SCI_SETFOLDMARGINCOLOUR, true, foldMarginColor);
}

void QVScintillaModule_WIN::setMarginWidth(int margin, int width) {
    send(SCI_SETMARGINWIDTHN, margin, toPixels(width * scale));
}

void QVScintillaModule_WIN::setScale(double newScale) {
    if (!std::isfinite(newScale) || newScale <= 0) return;

    // The line numbers are left out: their width follows the text.
    for (int margin = Margin::debugger; margin <= Margin::last; ++margin) {
        const auto width = static_cast<double>(send(SCI_GETMARGINWIDTHN, margin));
        send(SCI_SETMARGINWIDTHN, margin, toPixels(width * newScale / scale));
    }
    scale = newScale;
    largeDebuggerImages = scale >= largeImageScale;
}
