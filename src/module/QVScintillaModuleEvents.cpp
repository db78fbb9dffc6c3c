// What the host forwards from the control's window: notifications, keys and the mouse.

#include "core/FaultSafeDefer.h"
#include "module/QVScintillaModule.h"

#include "module/ReservedNumbers.h"
#include "module/TextComparatorSection.h"

#include <Scintilla.h>

static_assert(QV::Modification::insertText == SC_MOD_INSERTTEXT && QV::Modification::deleteText == SC_MOD_DELETETEXT &&
              QV::Modification::performedByUser == SC_PERFORMED_USER);

void QVScintillaModule::handleNotification(const SCNotification& notification) {
    knownStyledEnd = 0;
    const unsigned code = notification.nmhdr.code;
    constexpr int textChanges = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE;
    const bool reportsChange = code == SCN_MODIFIED && (notification.modificationType & textChanges) != 0;
    if (reportsChange) ++changeReports;
    const QV::FaultSafeDefer reported{[this, reportsChange] {
        if (reportsChange) --changeReports;
    }};
    if (reportsChange) comparatorSection->noteTextChange(notification);
    const int modificationType =
        sendDepth > 0 ? notification.modificationType & ~SC_PERFORMED_USER : notification.modificationType;

    updateBraceHighlight(notification);
    if ((code == SCN_MODIFIED && notification.linesAdded != 0) || code == SCN_ZOOM) updateLineNumberWidth();
    trackSnippetFields(notification);
    if (code == SCN_CHARADDED && notification.ch == '\n') indentNewLine();
    if (textCallback != nullptr) reportToTextCallback(notification, modificationType);
    if (code == SCN_MARGINCLICK || code == SCN_MARGINRIGHTCLICK) handleMarginClick(notification);
}

void QVScintillaModule::updateBraceHighlight(const SCNotification& notification) {
    if (!braceHighlight) return;

    if (notification.nmhdr.code == SCN_MODIFIED) {
        // Only an edit: the control also reports the styles and folds that it works out as it draws.
        if ((notification.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0)
            send(SCI_BRACEBADLIGHT, INVALID_POSITION);
    } else if (notification.nmhdr.code == SCN_UPDATEUI && (notification.updated & SC_UPDATE_SELECTION) != 0) {
        constexpr std::string_view braces = "()[]{}<>";
        const int64_t caret = getCurrentPos();
        if (braces.find(static_cast<char>(getCharAt(caret))) == std::string_view::npos) {
            send(SCI_BRACEBADLIGHT, INVALID_POSITION);
        } else if (const int64_t match = braceMatch(caret); match < 0) {
            send(SCI_BRACEBADLIGHT, caret);
        } else {
            send(SCI_BRACEHIGHLIGHT, caret, match);
        }
    }
}

void QVScintillaModule::reportToTextCallback(const SCNotification& notification, int modificationType) {
    switch (notification.nmhdr.code) {
    case SCN_UPDATEUI: {
        if ((notification.updated & (SC_UPDATE_CONTENT | SC_UPDATE_SELECTION)) == 0) break;
        const QV::Range main = selection()->getMainRange();
        if (main == lastReportedSelection) break;
        lastReportedSelection = main;
        textCallback->onSelectionChanged(this, main.start, main.length,
                                         (notification.updated & SC_UPDATE_CONTENT) != 0);
        break;
    }
    case SCN_MODIFIED:
        if ((modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) == 0) break;
        textCallback->onTextModified(this, modificationType, notification.position, notification.length,
                                     notification.text, notification.line, notification.linesAdded,
                                     notification.insertionSource);
        break;
    case SCN_FOCUSIN: textCallback->onFocusIn(this); break;
    case SCN_FOCUSOUT: textCallback->onFocusOut(this); break;
    default: break;
    }
}

void QVScintillaModule::handleMarginClick(const SCNotification& notification) {
    const int64_t line = lineFromPosition(notification.position);
    const bool rightClick = notification.nmhdr.code == SCN_MARGINRIGHTCLICK;

    if (notification.margin == QV::Margin::debugger && debuggingCallback != nullptr) {
        if (rightClick) {
            debuggingCallback->onMarginRightClick(this, line, getBreakpointKind(line));
        } else {
            debuggingCallback->onMarginClick(this, line, getBreakpointKind(line));
        }
    } else if (notification.margin == QV::Margin::fold && !rightClick) {
        if (isFolded(line)) {
            expandFold(line);
        } else {
            foldWithText(line, "...");
        }
    }
}

bool QVScintillaModule::handleKeyDown(uint32_t key, uint32_t modifiers) {
    if (keyDownCallback != nullptr && keyDownCallback->onKeyDown(this, key, modifiers)) return true;
    return onSnippetFieldKey(key, modifiers);
}

bool QVScintillaModule::handleMouseMove(int x, int y, uint32_t modifiers) {
    if (keyDownCallback == nullptr) return false;
    const int64_t position = positionFromPoint(x, y, /*nearest=*/false, /*betweenCharacters=*/true);
    return keyDownCallback->onMouseMove(this, position, modifiers);
}

bool QVScintillaModule::handleMouseClick(int x, int y, uint32_t modifiers) {
    if (keyDownCallback == nullptr) return false;
    const int64_t position = positionFromPoint(x, y, /*nearest=*/false, /*betweenCharacters=*/true);
    return keyDownCallback->onMouseClick(this, position, modifiers);
}
