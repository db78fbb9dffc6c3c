#pragma once

#include "controller/words/QVWordList.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

/// Fills a word list, one word at a time.
class IQVKeywordPreparator {
public:
    virtual ~IQVKeywordPreparator() = default;

    /// Appends a word with these fields and the hash of its scope. Equal words are not merged.
    /// The fields are taken by value, so that a caller's temporaries move into the word.
    virtual void addWord(QVWordKind kind, std::string name, std::string displayText, std::string arguments,
                         std::string scope, std::string description, std::set<uint64_t> tags,
                         std::vector<QV::Range> placeholderRanges) = 0;

    /// The list itself, not a copy: words added later appear in it, and it outlives the preparator.
    virtual std::shared_ptr<QVWordList> getWordList() const = 0;
};
