#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"
#include "controller/host/InfoItemArray.h"
#include "qv/parser.h"

void qv_contextualInfoUpdateParseResult(QVController* controller, void* parseResult) {
    guarded(Export::contextualInfoUpdateParseResult, required(controller),
            [&] { controller->contextualInfo().updateParseResult(static_cast<const KR5ParseResult*>(parseResult)); });
}

void qv_contextualInfoUpdateAutoCompleteSuggestion(QVController* controller, void* suggestion) {
    guarded(Export::contextualInfoUpdateAutoCompleteSuggestion, required(controller), [&] {
        controller->contextualInfo().updateAutoCompleteSuggestion(
            static_cast<const KR5AutoCompleteSuggestion*>(suggestion));
    });
}

int64_t qv_contextualInfoModifiedFrom(QVController* controller) {
    return guarded(Export::contextualInfoModifiedFrom, required(controller), -1,
                   [&] { return controller->contextualInfo().modifiedFrom(); });
}

void qv_contextualInfoResetModified(QVController* controller) {
    guarded(Export::contextualInfoResetModified, required(controller),
            [&] { controller->contextualInfo().resetModified(); });
}

void qv_contextualInfoMarkModifiedFromStart(QVController* controller) {
    guarded(Export::contextualInfoMarkModifiedFromStart, required(controller),
            [&] { controller->contextualInfo().markModifiedFromStart(); });
}

bool qv_contextualInfoHasSymbolAt(QVController* controller, int64_t position) {
    return guarded(Export::contextualInfoHasSymbolAt, required(controller), false,
                   [&] { return controller->contextualInfo().hasSymbolAt(position); });
}

bool qv_contextualInfoGotoDeclaration(QVController* controller, int64_t position) {
    return guarded(Export::contextualInfoGotoDeclaration, required(controller), false,
                   [&] { return controller->contextualInfo().gotoDeclaration(position); });
}

bool qv_contextualInfoGotoRelated(QVController* controller, int64_t position) {
    return guarded(Export::contextualInfoGotoRelated, required(controller), false,
                   [&] { return controller->contextualInfo().gotoRelated(position); });
}

void qv_contextualInfoRefactorSymbol(QVController* controller, int64_t position) {
    guarded(Export::contextualInfoRefactorSymbol, required(controller),
            [&] { controller->contextualInfo().refactorSymbol(position); });
}

uint32_t qv_contextualInfoUiState(QVController* controller) {
    return guarded(Export::contextualInfoUiState, required(controller), 0,
                   [&] { return controller->contextualInfo().uiState(); });
}

void qv_infoItemArrayFree(QVInfoItemArray* array) {
    guarded(Export::infoItemArrayFree, required(array), [&] {
        QV::takeBack(array, QV::HandleType::infoItemArray);
        QV::freeInfoItemArray(array);
    });
}
