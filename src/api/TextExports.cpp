#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/HostMemory.h"
#include "controller/QVController.h"

#include <string>

int64_t qv_controllerGetTextLength(QVController* controller) {
    return guarded(Export::controllerGetTextLength, required(controller), -1,
                   [&] { return controller->module().getTextLength(); });
}

void qv_controllerGetText(QVController* controller, char* buffer) {
    guarded(Export::controllerGetText, required(controller, buffer), [&] { controller->getText(buffer); });
}

void qv_controllerGetTextRange(QVController* controller, char* buffer, int64_t start, int64_t length) {
    guarded(Export::controllerGetTextRange, required(controller, buffer),
            [&] { controller->module().getTextRange(buffer, start, length); });
}

const char* qv_controllerGetCharacterPointer(QVController* controller) {
    return guarded(Export::controllerGetCharacterPointer, required(controller), nullptr,
                   [&] { return controller->module().getCharacterPointer(); });
}

void qv_controllerSetText(QVController* controller, const char* text, int64_t length) {
    guarded(Export::controllerSetText, required(controller, text), [&] { controller->setText(text, length); });
}

// The host's text is read once, into a copy: the control reads what it inserts twice, into the document and into its
// history, and were the host's memory to change in between, redoing the change would give other text than the document.

void qv_controllerInsertText(QVController* controller, int64_t position, const char* text) {
    guarded(Export::controllerInsertText, required(controller, text),
            [&] { controller->insertText(position, std::string(text)); });
}

void qv_controllerReplaceRange(QVController* controller, int64_t position, int64_t length, const char* text) {
    guarded(Export::controllerReplaceRange, required(controller, text),
            [&] { controller->replaceRange(position, length, std::string(text)); });
}

void qv_controllerClearText(QVController* controller) {
    guarded(Export::controllerClearText, required(controller), [&] { controller->module().clearText(); });
}

void qv_controllerSetPlaceholderText(QVController* controller, const char* text) {
    guarded(Export::controllerSetPlaceholderText, required(controller, text),
            [&] { controller->module().textControl()->setPlaceholderText(text); });
}

bool qv_controllerIsAtLineStart(QVController* controller, int64_t position, bool ignoreBlanks) {
    return guarded(Export::controllerIsAtLineStart, required(controller), false,
                   [&] { return controller->isAtLineStart(position, ignoreBlanks); });
}

bool qv_controllerIsInCommentOrString(QVController* controller, int64_t position) {
    return guarded(Export::controllerIsInCommentOrString, required(controller), false,
                   [&] { return controller->isInCommentOrString(position); });
}

char* qv_controllerQualifierPart(QVController* controller, uint32_t n) {
    return guarded(Export::controllerQualifierPart, required(controller), nullptr,
                   [&] { return QV::newHostText(controller->qualifierPart(static_cast<int>(n))); });
}

char* qv_controllerCopyAsStringLiteral(QVController* controller, int32_t mode) {
    return guarded(Export::controllerCopyAsStringLiteral, required(controller), nullptr, [&] {
        return QV::newHostText(controller->copyAsStringLiteral(static_cast<QV::LiteralMode>(mode)));
    });
}
