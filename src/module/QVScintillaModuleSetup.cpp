// The defaults that a module gives its control and each new document.

#include "module/QVScintillaModule.h"

#include "module/Color.h"
#include "module/KeyMappingSection.h"
#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <array>
#include <utility>

using namespace QV;

namespace {

constexpr int defaultFontSize = 12;
constexpr int defaultTabWidth = 2;
constexpr int findHighlightAlpha = 100;

// 0xBBGGRR
constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;
constexpr int defaultTextColor = 0x424242;
constexpr int lineNumberBackground = 0xF7F7F7;
constexpr int foldSymbolColor = 0xA0A0A0;
constexpr int findHighlightColor = 0x80FFFF;
constexpr int spareMarkerColor = 0x1C15B1;

constexpr std::array<std::pair<int, int>, 7> foldSymbols{{
    {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
    {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
    {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
    {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
    {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
    {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
}};

} // namespace

void QVScintillaModule::init(IQVModule* /*previous*/) {
    setupDefaults();
}

void QVScintillaModule::setupDefaults() {
    send(SCI_STYLESETFONT, Style::base, "Courier New");
    send(SCI_STYLESETSIZE, Style::base, defaultFontSize);
    send(SCI_STYLESETFORE, Style::base, defaultTextColor);
    // Where a style's font proves monospaced, the control lays out ASCII text without measuring it, which makes
    // wrapping a long text several times faster. The style reset hands the check on to every style.
    send(SCI_STYLESETCHECKMONOSPACED, Style::base, true);
    send(SCI_STYLECLEARALL);

    setupMargins();
    setupIndicators();

    send(SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CHANGE);
    send(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_BOXED);
    send(SCI_SETWRAPMODE, SC_WRAP_NONE);
    send(SCI_SETLAYOUTCACHE, SC_CACHE_DOCUMENT);
    setMultipleSelection(true);
    send(SCI_SETADDITIONALSELECTIONTYPING, true);
    send(SCI_SETSCROLLWIDTHTRACKING, true);
    send(SCI_USEPOPUP, SC_POPUP_NEVER);

    // A key command is run with the argument 0, so this one resets the zoom.
    send(SCI_ASSIGNCMDKEY, KeyMapping::keyDefinition('0', SCMOD_CTRL), SCI_SETZOOM);
    // The controller toggles comments with this key.
    send(SCI_CLEARCMDKEY, KeyMapping::keyDefinition('/', SCMOD_CTRL));

    setFoldProperties();
    resetDocument();
}

void QVScintillaModule::setupMargins() {
    applyMarginColors();
    send(SCI_STYLESETBACK, Style::lineNumber, lineNumberBackground);
    send(SCI_SETMARGINTYPEN, Margin::lineNumbers, SC_MARGIN_NUMBER);
    setLineNumbersVisible(true);

    send(SCI_MARKERSETBACK, Marker::spare, spareMarkerColor);
    send(SCI_MARKERSETBACK, Marker::firstBreakpoint, black);
    send(SCI_MARKERSETFORE, Marker::firstBreakpoint, white);
    largeDebuggerImages = false;
    setDebugMarginVisible(false);
    send(SCI_SETMARGINSENSITIVEN, Margin::debugger, true);

    setFoldMarginVisible(true);
    send(SCI_SETMARGINMASKN, Margin::fold, SC_MASK_FOLDERS);
    send(SCI_SETMARGINSENSITIVEN, Margin::fold, true);
    for (const auto& [marker, symbol] : foldSymbols) {
        send(SCI_MARKERDEFINE, marker, symbol);
        send(SCI_MARKERSETFORE, marker, white);
        send(SCI_MARKERSETBACK, marker, foldSymbolColor);
    }
}

void QVScintillaModule::setupIndicators() {
    send(SCI_INDICSETSTYLE, Indicator::snippetField, INDIC_ROUNDBOX);

    send(SCI_INDICSETSTYLE, Indicator::findHighlight, INDIC_ROUNDBOX);
    send(SCI_INDICSETFORE, Indicator::findHighlight, findHighlightColor);
    send(SCI_INDICSETALPHA, Indicator::findHighlight, findHighlightAlpha);
    send(SCI_INDICSETUNDER, Indicator::findHighlight, true);

    constexpr Color lightGreen{128, 255, 128};
    defineLineHighlight(lightGreen.red, lightGreen.green, lightGreen.blue, 0);
}

void QVScintillaModule::resetDocument() {
    setCodePage(SC_CP_UTF8);
    // The control forgets an open undo group with this message, and would never group again after its end.
    if (send(SCI_GETUNDOCOLLECTION) == 0) send(SCI_SETUNDOCOLLECTION, true);
    setTabWidth(defaultTabWidth);
    setUseTabs(true);

    // Variables and operators such as @name and $match are one word. The control keeps this set per document.
    const std::string wordCharacters = receiveText(SCI_GETWORDCHARS, 0) + "@$";
    send(SCI_SETWORDCHARS, 0, wordCharacters.c_str());
    // Last, as the host hears of it: a fault in its handler must not leave the document without the rest, such as a
    // loaded one that keeps no undo history.
    send(SCI_SETSAVEPOINT);
}

void QVScintillaModule::setCodePage(int codePage) {
    send(SCI_SETCODEPAGE, codePage);
}
