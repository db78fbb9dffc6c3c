// Focus, scrolling, wrapping, zoom, line numbers, braces and folds.

#include "module/QVScintillaModule.h"

#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>
#include <string_view>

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
    if (position < 0 || position >= getTextLength()) return send(SCI_BRACEMATCH, position);
    // The control passes over braces of another style than this one, but takes any brace past the styled text.
    // Looking back, everything it reads is styled once this brace is; looking ahead, the styled text grows until the
    // match lies inside it.
    styleUpTo(position);
    constexpr std::string_view opening = "([{<";
    if (opening.find(static_cast<char>(getCharAt(position))) == std::string_view::npos)
        return send(SCI_BRACEMATCH, position);
    for (int64_t reach = 1 << 16;; reach *= 2) {
        const int64_t match = send(SCI_BRACEMATCH, position);
        const int64_t styledEnd = send(SCI_GETENDSTYLED);
        const int64_t textLength = getTextLength();
        if (match >= 0 ? match < styledEnd : styledEnd >= textLength) return match;
        styleUpTo(std::min(textLength - 1, std::max(match, styledEnd + reach)));
        // Without a lexer nothing gets styled.
        if (send(SCI_GETENDSTYLED) <= styledEnd) return match;
    }
}

bool QVScintillaModule::isFoldMarginVisible() {
    return foldMarginVisible;
}

void QVScintillaModule::setFoldMarginVisible(bool visible) {
    foldMarginVisible = visible;
    setMarginWidth(Margin::fold, visible ? Margin::symbolWidth : 0);
}

int QVScintillaModule::getFoldLevel(int64_t line) {
    styleThroughLine(line);
    return static_cast<int>(send(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE;
}

// The control looks for a fold's parent line by line, from wherever it is told to start: hence the `hasLine` tests.
// It reads the levels of the lines before and of the line itself as they stand, so those are styled first; the lines
// after it, it styles itself as it reads them.

bool QVScintillaModule::isLastLineOfFold(int64_t line) {
    constexpr int levelOfParent = -1;
    if (!hasLine(line)) return false;
    styleThroughLine(line);
    return send(SCI_GETLASTCHILD, send(SCI_GETFOLDPARENT, line), levelOfParent) == line;
}

bool QVScintillaModule::isOwnFoldParent(int64_t line) {
    if (!hasLine(line)) return false;
    styleThroughLine(line);
    return send(SCI_GETFOLDPARENT, line) == line;
}

bool QVScintillaModule::isFolded(int64_t line) {
    return hasLine(line) && send(SCI_GETFOLDEXPANDED, line) == 0;
}

void QVScintillaModule::foldWithText(int64_t line, const std::string& text) {
    if (!hasLine(line) || isFolded(line)) return;
    styleThroughLine(line);
    send(SCI_TOGGLEFOLDSHOWTEXT, line, text.c_str());
}

void QVScintillaModule::expandFold(int64_t line) {
    if (!hasLine(line)) return;
    styleThroughLine(line);
    send(SCI_FOLDCHILDREN, line, SC_FOLDACTION_EXPAND);
}
