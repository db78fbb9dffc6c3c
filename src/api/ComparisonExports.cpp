#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/HostMemory.h"
#include "api/Lists.h"
#include "controller/QVController.h"
#include "platform/LineDiff.h"

struct QVColorMap : QVControllerSection::TextComparator::ColorMap {};

namespace {

QVControllerSection::TextComparator* comparator(const QVController* controller) {
    return controller->module().textComparator();
}

} // namespace

QVColorMap* qv_colorMapCreate() {
    return guarded(Export::colorMapCreate, nothingRequired, nullptr,
                   [] { return QV::handOut(new QVColorMap, QV::HandleType::colorMap); });
}

void qv_colorMapSet(QVColorMap* map, const char* key, uint32_t red, uint32_t green, uint32_t blue, uint32_t unused) {
    guarded(Export::colorMapSet, required(map, key), [&] { (*map)[key] = {red, green, blue, unused}; });
}

void qv_colorMapDestroy(QVColorMap* map) {
    guarded(Export::colorMapDestroy, required(map), [&] {
        QV::takeBack(map, QV::HandleType::colorMap);
        delete map;
    });
}

void qv_textComparatorCompare(QVController* controller, QVController* other, const QVColorMap* colors) {
    guarded(Export::textComparatorCompare, required(controller, other, colors),
            [&] { comparator(controller)->compare(comparator(other), *colors); });
}

void qv_textComparatorShowDifferences(QVController* controller, QVController* other, const QVLineDiff* diff) {
    guarded(Export::textComparatorShowDifferences, required(controller, other, diff),
            [&] { comparator(controller)->showDifferences(comparator(other), *diff); });
}

void qv_textComparatorClearDifferences(QVController* controller, QVController* other) {
    guarded(Export::textComparatorClearDifferences, required(controller, other),
            [&] { comparator(controller)->clearDifferences(comparator(other)); });
}

void qv_textComparatorReset(QVController* controller, QVController* other) {
    guarded(Export::textComparatorReset, required(controller, other),
            [&] { comparator(controller)->reset(comparator(other)); });
}

void qv_textComparatorSetIsSource(QVController* controller, bool isSource) {
    guarded(Export::textComparatorSetIsSource, required(controller),
            [&] { comparator(controller)->setIsSource(isSource); });
}

void qv_textComparatorSetColors(QVController* controller, const QVColorMap* colors) {
    guarded(Export::textComparatorSetColors, required(controller, colors),
            [&] { comparator(controller)->setColors(*colors); });
}

void qv_textComparatorApplyColors(QVController* controller) {
    guarded(Export::textComparatorApplyColors, required(controller), [&] { comparator(controller)->applyColors(); });
}

bool qv_textComparatorIsDirty(QVController* controller) {
    return guarded(Export::textComparatorIsDirty, required(controller), false,
                   [&] { return comparator(controller)->isDirty(); });
}

QVLineDiff* qv_lineDiffCreate() {
    return guarded(Export::lineDiffCreate, nothingRequired, nullptr,
                   [] { return QV::handOut(new QVLineDiff, QV::HandleType::lineDiff); });
}

size_t qv_lineDiffCount(const QVLineDiff* diff) {
    return guarded(Export::lineDiffCount, required(diff), 0, [&] { return diff->size(); });
}

char* qv_lineDiffText(const QVLineDiff* diff, size_t index) {
    return guarded(Export::lineDiffText, required(diff), nullptr,
                   [&] { return QV::newHostText(QV::elementAt(*diff, index).text); });
}

uint32_t qv_lineDiffKind(const QVLineDiff* diff, size_t index) {
    return guarded(Export::lineDiffKind, required(diff), QV_DIFF_COMMON,
                   [&] { return static_cast<uint32_t>(QV::elementAt(*diff, index).kind); });
}

void qv_lineDiffDestroy(QVLineDiff* diff) {
    guarded(Export::lineDiffDestroy, required(diff), [&] {
        QV::takeBack(diff, QV::HandleType::lineDiff);
        delete diff;
    });
}
