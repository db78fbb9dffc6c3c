// Focus, scrolling, wrapping, zoom, line numbers, braces and folds.

#include "module/QVScintillaModule.h"

#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>

using namespace QV;

void QVScintillaModule::setFocus(bool focused) {
    send(SCI_SETFOCUS, focused);
}

void QVScintillaModule::scrollCaret() {
    if (getCurrentPos() > 0) {
        send(SCI_SCROLLCARET);
        return;
    }
    // The control would lay out the whole first line to find the caret, which takes seconds for a minified file.
    send(SCI_SETFIRSTVISIBLELINE, 0);
    send(SCI_SETXOFFSET, 0);
}

int64_t QVScintillaModule::getFirstVisibleLine() {
    return send(SCI_GETFIRSTVISIBLELINE);
}

void QVScintillaModule::setFirstVisibleLine(int64_t line) {
    send(SCI_SETFIRSTVISIBLELINE, line);
}

bool QVScintillaModule::isWordWrap() {
    return send(SCI_GETWRAPMODE) == SC_WRAP_WORD;
}

void QVScintillaModule::setWordWrap(bool wrap) {
    send(SCI_SETWRAPMODE, wrap ? SC_WRAP_WORD : SC_WRAP_NONE);
}

int QVScintillaModule::wrapCountOf(int64_t line) {
    if (!hasLine(line)) return 1;
    send(SCI_ENSUREVISIBLE, line);
    return std::max(1, static_cast<int>(send(SCI_WRAPCOUNT, line)));
}

void QVScintillaModule::zoomIn() {
    send(SCI_ZOOMIN);
}

void QVScintillaModule::zoomOut() {
    send(SCI_ZOOMOUT);
}

void QVScintillaModule::setZoom(int zoom) {
    send(SCI_SETZOOM, zoom);
}

int QVScintillaModule::getZoom() {
    return static_cast<int>(send(SCI_GETZOOM));
}

void QVScintillaModule::setMarginWidth(int margin, int width) {
    send(SCI_SETMARGINWIDTHN, margin, width);
}

bool QVScintillaModule::isLineNumbersVisible() {
    return lineNumbersVisible;
}

void QVScintillaModule::setLineNumbersVisible(bool visible) {
    lineNumbersVisible = visible;
    if (visible) {
        updateLineNumberWidth();
    } else {
        send(SCI_SETMARGINWIDTHN, Margin::lineNumbers, 0);
    }
}

void QVScintillaModule::updateLineNumberWidth() {
    if (!lineNumbersVisible) return;

    constexpr intptr_t minimumDigits = 4;
    constexpr intptr_t padding = 8;
    const intptr_t digits = std::max(minimumDigits, std::ssize(std::to_string(getLineCount())));
    // The text width is in screen pixels already, so the display scale does not apply.
    // Measuring takes a drawing surface, which costs more than the rest of an edit; the width changes only with the
    // look or the zoom.
    const DigitWidth current{.lookChanges = lookChangeCount, .zoom = send(SCI_GETZOOM)};
    if (current.lookChanges != digitWidth.lookChanges || current.zoom != digitWidth.zoom || digitWidth.pixels < 0) {
        digitWidth = current;
        digitWidth.pixels = send(SCI_TEXTWIDTH, Style::lineNumber, "8");
    }
    const intptr_t width = digits * digitWidth.pixels + padding;
    if (width != send(SCI_GETMARGINWIDTHN, Margin::lineNumbers)) send(SCI_SETMARGINWIDTHN, Margin::lineNumbers, width);
}

void QVScintillaModule::setBraceHighlight(bool enabled) {
    braceHighlight = enabled;
}

bool QVScintillaModule::isBraceHighlight() {
    return braceHighlight;
}

int64_t QVScintillaModule::braceMatch(int64_t position) {
    return send(SCI_BRACEMATCH, position);
}

bool QVScintillaModule::isFoldMarginVisible() {
    return foldMarginVisible;
}

void QVScintillaModule::setFoldMarginVisible(bool visible) {
    foldMarginVisible = visible;
    setMarginWidth(Margin::fold, visible ? Margin::symbolWidth : 0);
}

int QVScintillaModule::getFoldLevel(int64_t line) {
    return static_cast<int>(send(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE;
}

// The control looks for a fold's parent line by line, from wherever it is told to start: hence the `hasLine` tests.

bool QVScintillaModule::isLastLineOfFold(int64_t line) {
    constexpr int levelOfParent = -1;
    return hasLine(line) && send(SCI_GETLASTCHILD, send(SCI_GETFOLDPARENT, line), levelOfParent) == line;
}

bool QVScintillaModule::isOwnFoldParent(int64_t line) {
    return hasLine(line) && send(SCI_GETFOLDPARENT, line) == line;
}

bool QVScintillaModule::isFolded(int64_t line) {
    return hasLine(line) && send(SCI_GETFOLDEXPANDED, line) == 0;
}

void QVScintillaModule::foldWithText(int64_t line, const std::string& text) {
    if (hasLine(line) && !isFolded(line)) send(SCI_TOGGLEFOLDSHOWTEXT, line, text.c_str());
}

void QVScintillaModule::expandFold(int64_t line) {
    if (hasLine(line)) send(SCI_FOLDCHILDREN, line, SC_FOLDACTION_EXPAND);
}
