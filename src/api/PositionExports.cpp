#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"

int64_t qv_controllerLineFromPosition(QVController* controller, int64_t position) {
    return guarded(Export::controllerLineFromPosition, required(controller), -1,
                   [&] { return controller->module().lineFromPosition(position); });
}

int64_t qv_controllerGetColumn(QVController* controller, int64_t position) {
    return guarded(Export::controllerGetColumn, required(controller), -1,
                   [&] { return controller->module().getColumn(position); });
}

int64_t qv_controllerPositionFromLine(QVController* controller, int64_t line) {
    return guarded(Export::controllerPositionFromLine, required(controller), -1,
                   [&] { return controller->module().positionFromLine(line); });
}

int64_t qv_controllerGetLineEndPosition(QVController* controller, int64_t line) {
    return guarded(Export::controllerGetLineEndPosition, required(controller), -1,
                   [&] { return controller->module().getLineEndPosition(line); });
}

int64_t qv_controllerWordStartPosition(QVController* controller, int64_t position) {
    return guarded(Export::controllerWordStartPosition, required(controller), -1,
                   [&] { return controller->module().wordStartPosition(position); });
}

int64_t qv_controllerGetWordStartAtCaret(QVController* controller) {
    return guarded(Export::controllerGetWordStartAtCaret, required(controller), -1,
                   [&] { return controller->module().getWordStartAtCaret(); });
}

QVPoint qv_controllerGetPointBelowPosition(QVController* controller, int64_t position) {
    if (!controller) return {-1, -1};
    return guarded(Export::controllerGetPointBelowPosition, required(controller), QVPoint{0, 0}, [&] {
        const QV::Point point = controller->module().getPointBelowPosition(position);
        return QVPoint{point.x, point.y};
    });
}

int64_t qv_controllerPositionFromPoint(QVController* controller, int32_t x, int32_t y, bool nearest,
                                       bool betweenCharacters) {
    return guarded(Export::controllerPositionFromPoint, required(controller), -1,
                   [&] { return controller->module().positionFromPoint(x, y, nearest, betweenCharacters); });
}

int32_t qv_controllerGetTextHeight(QVController* controller, int64_t line) {
    return guarded(Export::controllerGetTextHeight, required(controller), -1,
                   [&] { return controller->module().getTextHeight(line); });
}

int64_t qv_controllerGetCurrentPos(QVController* controller) {
    return guarded(Export::controllerGetCurrentPos, required(controller), -1,
                   [&] { return controller->module().getCurrentPos(); });
}

void qv_controllerSetCurrentPos(QVController* controller, int64_t position) {
    guarded(Export::controllerSetCurrentPos, required(controller),
            [&] { controller->module().setCurrentPos(position); });
}

void qv_controllerGotoPos(QVController* controller, int64_t position) {
    guarded(Export::controllerGotoPos, required(controller), [&] { controller->module().gotoPos(position); });
}

void qv_controllerGotoLine(QVController* controller, int64_t line) {
    guarded(Export::controllerGotoLine, required(controller), [&] { controller->module().gotoLine(line); });
}

void qv_controllerGotoPoint(QVController* controller, int32_t x, int32_t y) {
    guarded(Export::controllerGotoPoint, required(controller),
            [&] { controller->module().gotoPos(controller->module().positionFromPoint(x, y, true, true)); });
}

void qv_controllerDocumentEnd(QVController* controller) {
    guarded(Export::controllerDocumentEnd, required(controller), [&] { controller->module().documentEnd(); });
}

void qv_controllerSelectAll(QVController* controller) {
    guarded(Export::controllerSelectAll, required(controller), [&] { controller->module().selectAll(); });
}

void qv_controllerSetMultipleSelection(QVController* controller, bool enabled) {
    guarded(Export::controllerSetMultipleSelection, required(controller),
            [&] { controller->module().setMultipleSelection(enabled); });
}

uint32_t qv_controllerGetSelectionCount(QVController* controller) {
    return guarded(Export::controllerGetSelectionCount, required(controller), UINT32_MAX,
                   [&] { return static_cast<uint32_t>(controller->module().getSelectionCount()); });
}

int64_t qv_controllerGetSelectionNStart(QVController* controller, uint32_t n) {
    return guarded(Export::controllerGetSelectionNStart, required(controller), -1,
                   [&] { return controller->module().getSelectionNStart(static_cast<int>(n)); });
}

int64_t qv_controllerGetSelectionNEnd(QVController* controller, uint32_t n) {
    return guarded(Export::controllerGetSelectionNEnd, required(controller), -1,
                   [&] { return controller->module().getSelectionNEnd(static_cast<int>(n)); });
}

void qv_controllerSetSelectionNStart(QVController* controller, uint32_t n, int64_t position) {
    guarded(Export::controllerSetSelectionNStart, required(controller),
            [&] { controller->module().setSelectionNStart(static_cast<int>(n), position); });
}

void qv_controllerSetSelectionNEnd(QVController* controller, uint32_t n, int64_t position) {
    guarded(Export::controllerSetSelectionNEnd, required(controller),
            [&] { controller->module().setSelectionNEnd(static_cast<int>(n), position); });
}

int64_t qv_controllerGetMainSelectionCaret(QVController* controller) {
    return guarded(Export::controllerGetMainSelectionCaret, required(controller), 0, [&] {
        const auto selection = controller->module().selection()->mainSelection();
        return selection.section->caret(selection.index);
    });
}

int64_t qv_controllerGetFirstVisibleLine(QVController* controller) {
    return guarded(Export::controllerGetFirstVisibleLine, required(controller), -1,
                   [&] { return controller->module().getFirstVisibleLine(); });
}

void qv_controllerSetFirstVisibleLine(QVController* controller, int64_t line) {
    guarded(Export::controllerSetFirstVisibleLine, required(controller),
            [&] { controller->module().setFirstVisibleLine(line); });
}
