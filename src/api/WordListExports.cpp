#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/Lists.h"
#include "api/WordRecord.h"
#include "controller/QVController.h"
#include "controller/words/QVkeywordPreparator.h"

IQVKeywordPreparator* qv_keywordPreparatorCreate() {
    return guarded(Export::keywordPreparatorCreate, nothingRequired, nullptr, [] {
        return QV::handOut<IQVKeywordPreparator>(new QVkeywordPreparator, QV::HandleType::keywordPreparator);
    });
}

void qv_keywordPreparatorAddWord(IQVKeywordPreparator* preparator, int32_t kind, const char* name, const char* label,
                                 const char* arguments, const char* key, const char* description, void* /*reserved*/,
                                 const QVRangeList* placeholders) {
    guarded(Export::keywordPreparatorAddWord,
            required(preparator, name, label, arguments, key, description, placeholders), [&] {
                preparator->addWord(static_cast<QVWordKind>(kind), name, label, arguments, key, description, {},
                                    *placeholders);
            });
}

void qv_keywordPreparatorAddWordRecord(const QVWordRecord* record, IQVKeywordPreparator* preparator) {
    guarded(Export::keywordPreparatorAddWordRecord, required(record, preparator),
            [&] { QV::addWordRecord(*record, *preparator); });
}

QVAddWordRecordFunction qv_keywordPreparatorGetAddWordRecordFunction() {
    return guarded(Export::keywordPreparatorGetAddWordRecordFunction, nothingRequired, nullptr,
                   [] { return &qv_keywordPreparatorAddWordRecord; });
}

void qv_keywordPreparatorDestroy(IQVKeywordPreparator* preparator) {
    guarded(Export::keywordPreparatorDestroy, required(preparator), [&] {
        QV::takeBack(preparator, QV::HandleType::keywordPreparator);
        delete preparator;
    });
}

void qv_controllerRegisterWordList(QVController* controller, IQVKeywordPreparator* preparator, int32_t listId) {
    guarded(Export::controllerRegisterWordList, required(controller, preparator), [&] {
        // The controller owns it from here, even when the registration fails.
        QV::takeBack(preparator, QV::HandleType::keywordPreparator);
        controller->registerWordList(std::unique_ptr<IQVKeywordPreparator>(preparator), listId);
    });
}

void qv_controllerRemoveWordList(QVController* controller, int32_t listId) {
    guarded(Export::controllerRemoveWordList, required(controller), [&] { controller->removeWordList(listId); });
}

void qv_controllerSetKeywordsFromList(QVController* controller, int32_t listId, int32_t keywordSet) {
    guarded(Export::controllerSetKeywordsFromList, required(controller),
            [&] { controller->setKeywordsFromList(listId, keywordSet); });
}
