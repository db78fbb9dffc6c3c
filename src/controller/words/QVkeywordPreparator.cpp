#include "controller/words/QVkeywordPreparator.h"

#include "core/Hash.h"

#include <utility>

void QVkeywordPreparator::addWord(QVWordKind kind, std::string name, std::string displayText, std::string arguments,
                                  std::string scope, std::string description, std::set<uint64_t> tags,
                                  std::vector<QV::Range> placeholderRanges) {
    auto word = std::make_unique<QVWord>();
    word->kind = kind;
    word->name = std::move(name);
    word->displayText = std::move(displayText);
    word->arguments = std::move(arguments);
    word->scopeHash = QV::fnv1a(scope);
    word->scope = std::move(scope);
    word->description = std::move(description);
    word->tags = std::move(tags);
    word->placeholderRanges = std::move(placeholderRanges);
    words->append(std::move(word));
}
