#include "controller/QVController.h"

#include "controller/completion/AutoComplete.h"
#include "controller/words/IQVKeywordPreparator.h"
#include "core/Ascii.h"
#include "core/Hash.h"
#include "core/QVLanguage.h"

void QVController::registerWordList(std::unique_ptr<IQVKeywordPreparator> preparator, int32_t listId) {
    completion->vocabulary.addRegisteredList(listId, preparator->getWordList());
}

void QVController::removeWordList(int32_t listId) {
    completion->vocabulary.removeRegisteredList(listId);
}

void QVController::setKeywordsFromList(int32_t listId, int keywordSet) {
    const auto list = keywords.registeredList(listId);
    // What the lexer matches is the name: the display text is what a list shows, and most words have none.
    // The SQL lexers look words up in lower case.
    const bool lowered = QV::isSqlDialect(module().getLexerLanguage());
    std::string text;
    for (const QVWord* word : *list) {
        if (!word->name.empty()) text.append(lowered ? QV::Ascii::lowered(word->name) : word->name).push_back('\n');
    }
    module().setKeywords(keywordSet, text);
}

void QVController::setBuiltinListEnabled(QVWordCategory category, bool on) {
    completion->vocabulary.setBuiltinListEnabled(category, on);
}

void QVController::setRegisteredListEnabled(int32_t listId, bool on) {
    completion->vocabulary.setRegisteredListEnabled(listId, on);
}

void QVController::disableListsExcept(int32_t listId) {
    completion->vocabulary.disableListsExcept(listId);
}

void QVController::resetListEnabled() {
    completion->vocabulary.resetListEnabled();
}

void QVController::setKindScore(QVWordKind kind, uint32_t score) {
    completion->ranking.kindScores[kind] = score;
}

void QVController::clearKindScores() {
    completion->ranking.kindScores.clear();
}

void QVController::setKindLimit(QVWordKind kind, uint32_t limit) {
    completion->ranking.kindLimits[kind] = limit;
}

void QVController::resetKindLimits() {
    using enum QVWordKind;
    completion->ranking.kindLimits = {{StatementKeyword, 10}, {Keyword, 8}, {OtherKeyword, 5}};
}

void QVController::setWordPriority(std::string_view scope, uint32_t priority) {
    completion->ranking.wordPriorities[QV::fnv1a(scope)] = priority;
}

void QVController::clearWordPriorities() {
    completion->ranking.wordPriorities.clear();
}

void QVController::setTagPriority(uint64_t tag, uint32_t priority) {
    completion->ranking.tagPriorities[tag] = priority;
}

void QVController::clearTagPriorities() {
    completion->ranking.tagPriorities.clear();
}
