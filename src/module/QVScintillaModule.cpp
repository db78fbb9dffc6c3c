#include "module/QVScintillaModule.h"

#include "core/FaultSafeDefer.h"
#include "module/KeyMappingSection.h"
#include "module/RangeBasedStyleSection.h"
#include "module/SelectionSection.h"
#include "module/TextComparatorSection.h"
#include "module/TextDecorationSection.h"
#include "module/TextSection.h"

#include <Scintilla.h>

#include <algorithm>

namespace {

/// Whether the message changes how styles, margins, markers, indicators, the caret or the selection are drawn. A
/// language's styles are applied again only after one of these.
constexpr bool changesLook(unsigned message) {
    switch (message) {
    case SCI_STYLECLEARALL:
    case SCI_STYLERESETDEFAULT:
    case SCI_STYLESETFORE:
    case SCI_STYLESETBACK:
    case SCI_STYLESETBOLD:
    case SCI_STYLESETWEIGHT:
    case SCI_STYLESETITALIC:
    case SCI_STYLESETSIZE:
    case SCI_STYLESETSIZEFRACTIONAL:
    case SCI_STYLESETFONT:
    case SCI_STYLESETEOLFILLED:
    case SCI_STYLESETUNDERLINE:
    case SCI_STYLESETCASE:
    case SCI_STYLESETCHARACTERSET:
    case SCI_STYLESETVISIBLE:
    case SCI_STYLESETCHANGEABLE:
    case SCI_STYLESETHOTSPOT:
    case SCI_STYLESETCHECKMONOSPACED:
    case SCI_STYLESETSTRETCH:
    case SCI_STYLESETINVISIBLEREPRESENTATION:
    case SCI_SETELEMENTCOLOUR:
    case SCI_RESETELEMENTCOLOUR:
    case SCI_SETSELFORE:
    case SCI_SETSELBACK:
    case SCI_SETCARETFORE:
    case SCI_SETCARETLINEBACK:
    case SCI_SETFOLDMARGINCOLOUR:
    case SCI_SETFOLDMARGINHICOLOUR:
    case SCI_SETWHITESPACEFORE:
    case SCI_SETWHITESPACEBACK:
    case SCI_MARKERDEFINE:
    case SCI_MARKERDEFINEPIXMAP:
    case SCI_MARKERDEFINERGBAIMAGE:
    case SCI_MARKERSETFORE:
    case SCI_MARKERSETBACK:
    case SCI_MARKERSETBACKSELECTED:
    case SCI_MARKERSETFORETRANSLUCENT:
    case SCI_MARKERSETBACKTRANSLUCENT:
    case SCI_MARKERSETBACKSELECTEDTRANSLUCENT:
    case SCI_MARKERSETALPHA:
    case SCI_MARKERSETLAYER:
    case SCI_MARKERSETSTROKEWIDTH:
    case SCI_INDICSETSTYLE:
    case SCI_INDICSETFORE:
    case SCI_INDICSETALPHA:
    case SCI_INDICSETOUTLINEALPHA:
    case SCI_INDICSETUNDER:
    case SCI_INDICSETHOVERSTYLE:
    case SCI_INDICSETHOVERFORE:
    case SCI_INDICSETFLAGS:
    case SCI_INDICSETSTROKEWIDTH: return true;
    default: return false;
    }
}

} // namespace

QVScintillaModule::QVScintillaModule()
    : selectionSection(std::make_unique<Selection>(*this)), textSection(std::make_unique<Text>(*this)),
      rangeStyleSection(std::make_unique<RangeBasedStyle>(*this)),
      decorationSection(std::make_unique<TextDecoration>(*this)),
      keyMappingSection(std::make_unique<KeyMapping>(*this)),
      comparatorSection(std::make_unique<TextComparator>(*this)) {}

QVScintillaModule::~QVScintillaModule() = default;

QVControllerSection::Selection* QVScintillaModule::selection() {
    return selectionSection.get();
}

QVControllerSection::TextControl* QVScintillaModule::textControl() {
    return textSection.get();
}

QVControllerSection::TextDecoration* QVScintillaModule::textDecoration() {
    return decorationSection.get();
}

QVControllerSection::RangeBasedStyle* QVScintillaModule::rangeBasedStyle() {
    return rangeStyleSection.get();
}

QVControllerSection::KeyMapping* QVScintillaModule::keyMapping() {
    return keyMappingSection.get();
}

QVControllerSection::TextComparator* QVScintillaModule::textComparator() {
    return comparatorSection.get();
}

void QVScintillaModule::setKeyDownCallback(IQVModuleKeyDownCallback* callback) {
    keyDownCallback = callback;
}

void QVScintillaModule::setTextCallback(IQVModuleTextCallback* callback) {
    textCallback = callback;
}

void QVScintillaModule::setDebuggingCallback(IQVModuleDebuggingCallback* callback) {
    debuggingCallback = callback;
}

void QVScintillaModule::removeCallbacks(const IQVModuleKeyDownCallback* keyDown, const IQVModuleTextCallback* text,
                                        const IQVModuleDebuggingCallback* debugging) {
    if (keyDownCallback == keyDown) keyDownCallback = nullptr;
    if (textCallback == text) textCallback = nullptr;
    if (debuggingCallback == debugging) debuggingCallback = nullptr;
}

std::weak_ptr<void> QVScintillaModule::lifetime() {
    return lifetimeToken;
}

intptr_t QVScintillaModule::sendCounted(unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (changesLook(message)) ++lookChangeCount;
    // A lexer belongs to its document.
    if (message == SCI_SETILEXER || message == SCI_SETDOCPOINTER) wordsInLexer.clear();
    if (message == SCI_SETKEYWORDS && lParam != 0)
        wordsInLexer[static_cast<int>(wParam)] = reinterpret_cast<const char*>(lParam);
    ++sendDepth;
    // A depth that stayed up would hide every later edit of the user's from the controller. Made only now, so that
    // a module that cannot be written is not written again by the repair.
    const QV::FaultSafeDefer leave{[this] {
        if (sendDepth > 0) --sendDepth;
    }};
    knownStyledEnd = 0;
    return sendMessage(message, wParam, lParam);
}

std::string QVScintillaModule::receiveText(unsigned message, int wParam) {
    std::string text(static_cast<size_t>(send(message, wParam)), '\0');
    if (!text.empty()) send(message, wParam, text.data());
    return text;
}

int64_t QVScintillaModule::clampToText(int64_t position) {
    return std::clamp<int64_t>(position, 0, getTextLength());
}

QV::Range QVScintillaModule::clipToText(QV::Range range) {
    const int64_t textLength = getTextLength();
    const int64_t start = std::clamp<int64_t>(range.start, 0, textLength);
    return {start, std::clamp(range.end(), start, textLength) - start};
}

bool QVScintillaModule::isWithinText(QV::Range range) {
    return range.start >= 0 && range.length > 0 && range.end() <= getTextLength();
}

bool QVScintillaModule::hasLine(int64_t line) {
    return line >= 0 && line < getLineCount();
}

void QVScintillaModule::fillIndicator(int indicator, QV::Range range) {
    const QV::Range clipped = clipToText(range);
    send(SCI_SETINDICATORCURRENT, indicator);
    send(SCI_INDICATORFILLRANGE, clipped.start, clipped.length);
}

void QVScintillaModule::clearIndicator(int indicator, QV::Range range) {
    const QV::Range clipped = clipToText(range);
    send(SCI_SETINDICATORCURRENT, indicator);
    send(SCI_INDICATORCLEARRANGE, clipped.start, clipped.length);
}
