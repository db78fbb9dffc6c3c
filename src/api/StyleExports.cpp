#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"

struct QVRangeStyleList : std::vector<QVControllerSection::RangeBasedStyle::RangeStyle> {};

QVRangeStyleList* qv_rangeStyleListCreate() {
    return guarded(Export::rangeStyleListCreate, nothingRequired, nullptr,
                   [] { return QV::handOut(new QVRangeStyleList, QV::HandleType::rangeStyleList); });
}

void qv_rangeStyleListAppend(QVRangeStyleList* list, uint16_t id, uint32_t foreground, uint32_t background, bool bold) {
    guarded(Export::rangeStyleListAppend, required(list), [&] { list->push_back({id, foreground, background, bold}); });
}

void qv_rangeStyleListDestroy(QVRangeStyleList* list) {
    guarded(Export::rangeStyleListDestroy, required(list), [&] {
        QV::takeBack(list, QV::HandleType::rangeStyleList);
        delete list;
    });
}

void qv_rangeBasedStyleSetStyles(QVController* controller, const QVRangeStyleList* styles) {
    guarded(Export::rangeBasedStyleSetStyles, required(controller, styles),
            [&] { controller->module().rangeBasedStyle()->setStyles(*styles); });
}

void qv_rangeBasedStyleClearStyles(QVController* controller) {
    guarded(Export::rangeBasedStyleClearStyles, required(controller),
            [&] { controller->module().rangeBasedStyle()->clearStyles(); });
}

void qv_rangeBasedStyleApplyStyle(QVController* controller, int64_t start, int64_t length, uint8_t id) {
    guarded(Export::rangeBasedStyleApplyStyle, required(controller), [&] {
        controller->module().rangeBasedStyle()->applyStyle({start, length}, id);
    });
}

void qv_rangeBasedStyleClearStyle(QVController* controller, int64_t start, int64_t length) {
    guarded(Export::rangeBasedStyleClearStyle, required(controller), [&] {
        controller->module().rangeBasedStyle()->clearStyle({start, length});
    });
}

void qv_textDecorationSetARGBColor(QVController* controller, const char* styleName, uint32_t argb, const char* mode) {
    guarded(Export::textDecorationSetARGBColor, required(controller, styleName), [&] {
        controller->textDecoration().setupStyle(styleName, [&](auto* style) {
            // A host gives the light and the dark colour in two calls.
            style->keepCurrentLook();
            style->setARGBColor(argb, mode ? mode : "");
        });
    });
}
