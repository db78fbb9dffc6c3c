#pragma once

#include "controller/completion/CandidateSource.h"
#include "controller/words/QVKeywordManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace QV::AutoComplete {

/// The word lists that one editor completes from, and which of them are switched on. A switch outlasts its list.
class Vocabulary {
public:
    /// The manager must outlive the vocabulary and every candidate that it gives.
    explicit Vocabulary(QVKeywordManager& keywords);

    /// Replaces the built-in lists by those of the language.
    void loadWordLists(QVLanguage language);
    // These two also change the manager's registry.
    void addRegisteredList(int32_t listId, std::shared_ptr<QVWordList> list);
    void removeRegisteredList(int32_t listId);
    bool hasLists() const { return !builtinFilters.empty() || !registeredFilters.empty(); }

    void setBuiltinListEnabled(QVWordCategory category, bool on) { builtinListEnabled[category] = on; }
    void setRegisteredListEnabled(int32_t listId, bool on) { registeredListEnabled[listId] = on; }
    /// Everything is on, except the members of MongoDB's objects and its operators.
    void resetListEnabled();
    /// Concerns only the lists that are there now.
    void disableListsExcept(int32_t listId);

    enum class Order {
        whole,  ///< Every candidate is in the vector of the list.
        asRead, ///< Where that can be, candidates are put in order only as the list is read (`QVCandidateList::reach`).
    };
    /// The first part's candidates in the order of `candidateLess`, then those that the next part adds, and so on.
    /// They replace what `list` held, in its memory.
    void collectCandidates(std::span<const ContextPart> parts, const Ranking& ranking, QVCandidateList& list,
                           Order order = Order::whole);

private:
    std::vector<CandidateSource*> enabledSources();
    void appendCandidates(const ContextPart& part, const Ranking& ranking, QVCandidateList& out);
    /// For one part: false, with nothing done to `list` but searches, where lists besides the longest one have many
    /// words that share rows.
    bool collectAsRead(const ContextPart& part, const Ranking& ranking, QVCandidateList& list);

    QVKeywordManager& keywords;
    /// The tallies of the parts of a byte at most, which every typed word begins with, the one used last at the end.
    /// Each is kept with the ranking that it was made under.
    std::vector<std::pair<Ranking, std::shared_ptr<const CandidateTally>>> firstTallies;
    std::map<QVWordCategory, CandidateSource> builtinFilters;
    std::map<int32_t, CandidateSource> registeredFilters;
    // A list without an entry is on.
    std::map<QVWordCategory, bool> builtinListEnabled;
    std::map<int32_t, bool> registeredListEnabled;
};

} // namespace QV::AutoComplete
