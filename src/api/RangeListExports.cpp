#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/Lists.h"

namespace {

bool read(const QVRangeList& list, size_t index, int64_t& start, int64_t& length) {
    if (index >= list.size()) return false;
    start = list[index].start;
    length = list[index].length;
    return true;
}

} // namespace

QVRangeList* qv_rangeListCreate() {
    return guarded(Export::rangeListCreate, nothingRequired, nullptr,
                   [] { return QV::handOut(new QVRangeList, QV::HandleType::rangeList); });
}

void qv_rangeListAppend(QVRangeList* list, int64_t start, int64_t length) {
    guarded(Export::rangeListAppend, required(list), [&] { list->push_back({start, length}); });
}

int64_t qv_rangeListCount(const QVRangeList* list) {
    return guarded(Export::rangeListCount, required(list), -1, [&] { return static_cast<int64_t>(list->size()); });
}

bool qv_rangeListGet(const QVRangeList* list, int32_t index, int64_t* start, int64_t* length) {
    return guarded(Export::rangeListGet, required(list, start, length), false,
                   [&] { return index >= 0 && read(*list, index, *start, *length); });
}

void qv_rangeListRead(const QVRangeList* list, size_t index, int64_t* start, int64_t* length) {
    guarded(Export::rangeListRead, required(list, start, length), [&] { read(*list, index, *start, *length); });
}

void qv_rangeListDestroy(QVRangeList* list) {
    guarded(Export::rangeListDestroy, required(list), [&] {
        QV::takeBack(list, QV::HandleType::rangeList);
        delete list;
    });
}
