#include "controller/QVController.h"

#include "controller/QVClipboardHistory.h"
#include "core/FaultSafeDefer.h"

#include <utility>

namespace {

void pushLine(QVControllerSection::TextControl& text, int64_t position) {
    QVClipboardHistory::shared().push(text.getTextInRange(text.lineRange(position)));
}

} // namespace

void QVController::cut() {
    QVClipboardHistory::shared().push(module().getSelectedText());
    module().cut();
}

void QVController::copy() {
    const std::string text = module().getSelectedText();
    QVClipboardHistory::shared().push(text);
    module().copyText(text);
}

void QVController::cutLine(int64_t position) {
    pushLine(*module().textControl(), position);
    module().textControl()->cutLine(position, false);
}

void QVController::copyLine(int64_t position) {
    pushLine(*module().textControl(), position);
    module().textControl()->copyLine(position);
}

void QVController::pasteFromHistory() {
    IQVModule& editor = module();
    if (!editor.isEditable()) return;

    QVClipboardHistory& history = QVClipboardHistory::shared();
    if (std::exchange(historyPasteRestart, false)) history.restartCycle();
    const std::string text = history.next();
    if (text.empty()) return;

    const int main = editor.getMainSelection();
    const QV::Range selection = editor.selection()->getMainRange();
    historyPasteStart = selection.start;
    historyPasteEnd = selection.start + std::ssize(text);
    historyPasteActive = true;
    const QV::FaultSafeDefer finish([this] { historyPasteActive = false; });

    const int64_t lengthBefore = editor.getTextLength();
    insertWithPlaceholders(selection.start, selection.length, text, {}, insertionCaretMode);
    // A single-line editor takes the text with its line ends made spaces, which may be fewer bytes.
    historyPasteEnd = selection.end() + editor.getTextLength() - lengthBefore;
    editor.setSelectionNStart(main, historyPasteStart);
    editor.setSelectionNEnd(main, historyPasteEnd);
}

void QVController::endHistoryPasteIfSelectionMoved() {
    if (historyPasteRestart || historyPasteActive || !hasModule()) return;
    const QV::Range selection = module().selection()->getMainRange();
    historyPasteRestart = selection.start != historyPasteStart || selection.end() != historyPasteEnd;
}
