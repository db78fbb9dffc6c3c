#include "module/QVSciModuleState.h"
#include "module/QVScintillaModule.h"
#include "module/QVScintillaModule_WIN.h"
#include "module/RangeBasedStyleSection.h"
#include "module/ReservedNumbers.h"
#include "module/TextComparatorSection.h"
#include "module/TextDecorationSection.h"

#include <Scintilla.h>

namespace {

constexpr int lastSavedIndicator = 29;

std::vector<QVSciModuleState::Breakpoint> breakpointsOf(IQVModule& module) {
    std::vector<QVSciModuleState::Breakpoint> breakpoints;
    const int64_t lineCount = module.getLineCount();
    for (int64_t line = 0; line < lineCount; ++line) {
        if (const int kind = module.getBreakpointKind(line); kind > 0) breakpoints.push_back({line, kind});
    }
    return breakpoints;
}

} // namespace

QVModuleState* QVScintillaModule::saveState() {
    auto state = std::make_unique<QVSciModuleState>();
    state->document = QV::newReferenceTo(shownDocument());
    state->documentLanguage = documentLanguage;
    state->lexerLanguage = lexerLanguage;
    state->fontName = getStyleFont(QV::Style::plainText);
    state->fontSize = getFontSize();
    state->firstVisibleLine = send(SCI_DOCLINEFROMVISIBLE, getFirstVisibleLine());
    state->selectionStart = send(SCI_GETSELECTIONSTART);
    state->selectionEnd = send(SCI_GETSELECTIONEND);

    state->useTabs = getUseTabs();
    state->tabWidth = getTabWidth();
    state->wordWrap = isWordWrap();
    state->lineNumbersVisible = lineNumbersVisible;
    state->foldMarginVisible = foldMarginVisible;
    state->syntaxColorEnabled = syntaxColorEnabled;
    state->braceHighlight = braceHighlight;
    state->debugMarginVisible = isDebugMarginVisible();
    state->multipleSelection = send(SCI_GETMULTIPLESELECTION) != 0;
    state->zoom = getZoom();

    state->executionLine = send(SCI_MARKERNEXT, 0, 1 << QV::Marker::executionArrow);
    state->breakpoints = breakpointsOf(*this);
    state->rangeStyles = rangeStyleSection->getStyles();
    state->decorations = decorationSection->getRegistry();
    return state.release();
}

void QVScintillaModule::restoreState(QVModuleState* state) {
    const auto& saved = dynamic_cast<const QVSciModuleState&>(*state);
    requireReplaceableDocument(saved.document.get());
    setFont(saved.fontName);
    setFontSize(saved.fontSize);
    if (saved.document.get() != &shownDocument()) comparatorSection->leaveDocument();
    send(SCI_SETDOCPOINTER, 0, saved.document.get());
    // The document may have been cut short since.
    send(SCI_SETSELECTIONSTART, clampToText(saved.selectionStart));
    send(SCI_SETSELECTIONEND, clampToText(saved.selectionEnd));

    setUseTabs(saved.useTabs);
    setTabWidth(saved.tabWidth);
    setWordWrap(saved.wordWrap);
    setLineNumbersVisible(saved.lineNumbersVisible);
    setFoldMarginVisible(saved.foldMarginVisible);
    setSyntaxColorEnabled(saved.syntaxColorEnabled);
    setBraceHighlight(saved.braceHighlight);
    setDebugMarginVisible(saved.debugMarginVisible);
    setMultipleSelection(saved.multipleSelection);
    setZoom(saved.zoom);
    // After the zoom, which decides how far the view can scroll.
    setFirstVisibleLine(send(SCI_VISIBLEFROMDOCLINE, saved.firstVisibleLine));

    // The document kept its markers, moved by every edit since the save: the saved ones take their place.
    setExecutionLine(saved.executionLine);
    for (int kind = QV::Marker::firstBreakpoint; kind <= QV::Marker::lastBreakpoint; ++kind) {
        send(SCI_MARKERDELETEALL, kind);
    }
    for (const auto& [line, kind] : saved.breakpoints) setBreakpoint(line, kind);
    rangeStyleSection->restoreTable(saved.rangeStyles);
    decorationSection->restoreRegistry(saved.decorations);
}

QVModuleState* QVScintillaModule_WIN::saveState() {
    std::unique_ptr<QVModuleState> state(QVScintillaModule::saveState());
    auto& saved = dynamic_cast<QVSciModuleState&>(*state);
    saved.scale = scale;
    for (int indicator = QV::Indicator::firstDecoration; indicator <= lastSavedIndicator; ++indicator) {
        saved.indicatorColors.push_back({indicator, send(SCI_INDICGETFORE, indicator),
                                         send(SCI_INDICGETHOVERFORE, indicator), send(SCI_INDICGETALPHA, indicator)});
    }
    return state.release();
}

void QVScintillaModule_WIN::restoreState(QVModuleState* state) {
    const auto& saved = dynamic_cast<const QVSciModuleState&>(*state);
    requireReplaceableDocument(saved.document.get());
    setScale(saved.scale);
    for (const QVSciModuleState::IndicatorColors& colors : saved.indicatorColors) {
        send(SCI_INDICSETALPHA, colors.indicator, colors.alpha);
        // In this order, because the foreground sets the hover foreground too.
        send(SCI_INDICSETFORE, colors.indicator, colors.foreground);
        send(SCI_INDICSETHOVERFORE, colors.indicator, colors.hoverForeground);
    }
    QVScintillaModule::restoreState(state);
}
