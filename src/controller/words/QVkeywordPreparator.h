#pragma once

#include "controller/words/IQVKeywordPreparator.h"

class QVkeywordPreparator final : public IQVKeywordPreparator {
public:
    void addWord(QVWordKind kind, std::string name, std::string displayText, std::string arguments, std::string scope,
                 std::string description, std::set<uint64_t> tags, std::vector<QV::Range> placeholderRanges) override;

    std::shared_ptr<QVWordList> getWordList() const override { return words; }

private:
    std::shared_ptr<QVWordList> words = std::make_shared<QVWordList>();
};
