// Reading and changing the text, the clipboard and undo.

#include "module/QVScintillaModule.h"

#include "core/FaultSafeDefer.h"
#include "core/TextLimit.h"
#include "module/TextComparatorSection.h"
#include "module/UndoGroup.h"

#include <ILoader.h>
#include <Scintilla.h>

#include <functional>
#include <stdexcept>

int QVScintillaModule::getEOLMode() {
    return static_cast<int>(send(SCI_GETEOLMODE));
}

void QVScintillaModule::setEOLMode(int mode) {
    send(SCI_SETEOLMODE, mode);
}

bool QVScintillaModule::isSingleLine() {
    return getEOLMode() == SC_EOL_SPACE;
}

void QVScintillaModule::setSingleLine(bool singleLine) {
    setEOLMode(singleLine ? SC_EOL_SPACE : SC_EOL_CRLF);
}

bool QVScintillaModule::isEditable() {
    return send(SCI_GETREADONLY) == 0;
}

void QVScintillaModule::setEditable(bool editable) {
    send(SCI_SETREADONLY, !editable);
}

int64_t QVScintillaModule::getTextLength() {
    // Asked before most other requests. It raises no notification, so it need not be counted.
    return sendMessage(SCI_GETTEXTLENGTH, 0, 0);
}

int QVScintillaModule::getCharAt(int64_t position) {
    return static_cast<int>(send(SCI_GETCHARAT, position));
}

const char* QVScintillaModule::getCharacterPointer() {
    return reinterpret_cast<const char*>(send(SCI_GETCHARACTERPOINTER));
}

void QVScintillaModule::getText(char* buffer) {
    getTextRange(buffer, 0, getTextLength());
}

void QVScintillaModule::getTextRange(char* buffer, int64_t start, int64_t length) {
    if (!isWithinText({start, length})) return;
    Sci_TextRangeFull request{{start, start + length}, buffer};
    send(SCI_GETTEXTRANGEFULL, 0, &request);
}

Scintilla::IDocumentEditable& QVScintillaModule::shownDocument() {
    return *reinterpret_cast<Scintilla::IDocumentEditable*>(send(SCI_GETDOCPOINTER));
}

bool QVScintillaModule::isTextChanging() {
    return shownDocument().IsChanging();
}

void QVScintillaModule::requireReplaceableDocument(const Scintilla::IDocumentEditable* next) {
    if (isTextChanging() || (next && next->IsChanging())) {
        throw std::logic_error("The document cannot be replaced while it reports a change.");
    }
}

void QVScintillaModule::runEditable(const std::function<void()>& action) {
    if (!action) throw std::bad_function_call();
    // The control would refuse the edit, yet move the caret and reset the view as if it had been made.
    if (isTextChanging()) return;
    const QV::FaultSafeDefer restore{[this, wasEditable = isEditable()] { setEditable(wasEditable); }};
    setEditable(true);
    action();
}

void QVScintillaModule::setText(const char* text) {
    if (text == nullptr) return;
    // The text may be the document's own, which the control deletes first.
    const std::string copy(text);
    runEditable([&] { send(SCI_SETTEXT, 0, copy.c_str()); });
}

void QVScintillaModule::addText(const char* text, int64_t length) {
    runEditable([&] {
        // The control adds at the caret.
        send(SCI_SETEMPTYSELECTION, getTextLength());
        send(SCI_ADDTEXT, length, text);
    });
}

void QVScintillaModule::replaceText(int64_t position, int64_t length, std::string_view text) {
    QV::requireDocumentFits(getTextLength() - (isWithinText({position, length}) ? length : 0) + text.size());
    // The text may be a view of the document, which the deletion would pull away. Only then is it copied: a text
    // formatted from deep nesting can be large enough that one more copy of it exhausts the host's memory.
    std::string copy;
    if (isViewOfDocument(text)) text = copy.assign(text);
    runEditable([&] {
        const QV::UndoGroup undoGroup{*this};
        deleteIfWithinText({position, length});
        insertBytes(position, text);
    });
}

/// Whether the text lies in the control's buffer of the document: before the gap of that buffer or after it.
bool QVScintillaModule::isViewOfDocument(std::string_view text) {
    if (text.empty()) return false;
    const int64_t gap = send(SCI_GETGAPPOSITION);
    const int64_t documentLength = getTextLength();
    const auto overlaps = [&](int64_t start, int64_t partLength) {
        if (partLength <= 0) return false;
        // Neither part spans the gap, so the control need not move it to answer.
        const auto* part = reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, start, partLength));
        const std::less<const char*> isBefore;
        return part != nullptr && isBefore(text.data(), part + partLength) && isBefore(part, text.data() + text.size());
    };
    return overlaps(0, gap) || overlaps(gap, documentLength - gap);
}

void QVScintillaModule::clearText() {
    runEditable([&] { send(SCI_CLEARALL); });
}

void QVScintillaModule::deleteTextInRange(int64_t position, int64_t length) {
    runEditable([&] { deleteIfWithinText({position, length}); });
}

void QVScintillaModule::deleteIfWithinText(QV::Range range) {
    // The control has the same rule, but its test overflows for a huge length.
    if (isWithinText(range)) send(SCI_DELETERANGE, range.start, range.length);
}

/// Does what SCI_INSERTTEXT does, for a text that may hold NUL bytes: -1 stands for the caret, and the selections
/// shrink to the main caret, which stays beside its character.
void QVScintillaModule::insertBytes(int64_t position, std::string_view text) {
    const int64_t caret = getSelectionNCaret(getMainSelection());
    const int64_t at = position == -1 ? caret : clampToText(position);
    const int64_t oldLength = getTextLength();

    // The target is borrowed: it may hold a match that the caller still needs.
    const int64_t targetStart = getTargetStart();
    const int64_t targetEnd = getTargetEnd();
    send(SCI_SETTARGETRANGE, at, at);
    send(SCI_REPLACETARGET, text.size(), text.data());
    send(SCI_SETTARGETRANGE, targetStart, targetEnd);

    send(SCI_SETEMPTYSELECTION, caret > at ? caret + getTextLength() - oldLength : caret);
}

void QVScintillaModule::cut() {
    send(SCI_CUT);
}

void QVScintillaModule::copy() {
    send(SCI_COPY);
}

void QVScintillaModule::copyText(std::string_view text) {
    send(SCI_COPYTEXT, text.size(), text.empty() ? "" : text.data());
}

void QVScintillaModule::paste() {
    send(SCI_PASTE);
}

bool QVScintillaModule::canPaste() {
    return send(SCI_CANPASTE) != 0;
}

void QVScintillaModule::emptyUndoBuffer() {
    send(SCI_EMPTYUNDOBUFFER);
    comparatorSection->noteHistoryEmptied();
}

bool QVScintillaModule::canUndo() {
    return send(SCI_CANUNDO) != 0;
}

void QVScintillaModule::undo() {
    send(SCI_UNDO);
}

bool QVScintillaModule::canRedo() {
    return send(SCI_CANREDO) != 0;
}

void QVScintillaModule::redo() {
    send(SCI_REDO);
}

void QVScintillaModule::beginUndoAction() {
    send(SCI_BEGINUNDOACTION);
}

void QVScintillaModule::endUndoAction() {
    send(SCI_ENDUNDOACTION);
}
