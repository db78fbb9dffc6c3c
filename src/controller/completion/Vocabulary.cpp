#include "controller/completion/Vocabulary.h"

#include "catalogs/Catalogs.h"
#include "core/FaultSafeDefer.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <unordered_set>
#include <utility>

namespace QV::AutoComplete {

namespace {

using enum QVWordCategory;

/// Both ends are included.
auto categories(QVWordCategory first, QVWordCategory last) {
    return std::views::iota(static_cast<int32_t>(first), static_cast<int32_t>(last) + 1) |
           std::views::transform([](int32_t number) { return QVWordCategory{number}; });
}

[[nodiscard]] auto lockLists(QVKeywordManager& keywords) {
    keywords.mutex().lock();
    return FaultSafeDefer{[&keywords] { keywords.mutex().unlock(); }};
}

template <class Key>
bool isOn(const std::map<Key, bool>& switches, Key key) {
    const auto entry = switches.find(key);
    return entry == switches.end() || entry->second;
}

/// Takes out the candidates from `firstNew` on whose word stands before it already.
void removeRepeatedWords(QVCandidateList& list, ptrdiff_t firstNew) {
    std::unordered_set<const QVWord*> listed;
    for (const Candidate& candidate : list | std::views::take(firstNew)) listed.insert(candidate.word);
    const auto isListed = [&](const Candidate& candidate) { return listed.contains(candidate.word); };
    list.erase(std::remove_if(list.begin() + firstNew, list.end(), isListed), list.end());
}

} // namespace

Vocabulary::Vocabulary(QVKeywordManager& keywords) : keywords(keywords) {
    resetListEnabled();
}

void Vocabulary::loadWordLists(QVLanguage language) {
    firstTallies.clear();
    builtinFilters.clear();
    const auto lock = lockLists(keywords);
    const auto add = [&](QVWordCategory category, const QVWordList& list) {
        builtinFilters.emplace(category, CandidateSource(list));
    };

    add(Keywords, keywords.keywordWordList(language));
    for (const QVWordCategory category : Catalogs::functionCategories(language)) {
        add(category, keywords.functionWordList(language, category));
    }
    if (language == QVLanguage::MongoDB) add(MongoOperators, keywords.operatorWordList(language));
}

void Vocabulary::addRegisteredList(int32_t listId, std::shared_ptr<QVWordList> list) {
    CandidateSource source(*list, list);
    // A tally holds the answers of the list that it replaces, and those hold the list.
    firstTallies.clear();
    const auto lock = lockLists(keywords);
    keywords.registerList(listId, std::move(list));
    registeredFilters.insert_or_assign(listId, std::move(source));
}

void Vocabulary::removeRegisteredList(int32_t listId) {
    firstTallies.clear();
    registeredFilters.erase(listId);
    const auto lock = lockLists(keywords);
    keywords.removeList(listId);
}

void Vocabulary::resetListEnabled() {
    registeredListEnabled.clear();
    builtinListEnabled.clear();
    for (const auto category : categories(MongoDatabase, MongoOperators)) builtinListEnabled[category] = false;
}

void Vocabulary::disableListsExcept(int32_t listId) {
    for (const QVWordCategory category : builtinFilters | std::views::keys) builtinListEnabled[category] = false;
    for (const int32_t id : registeredFilters | std::views::keys) {
        if (id != listId) registeredListEnabled[id] = false;
    }
}

std::vector<CandidateSource*> Vocabulary::enabledSources() {
    std::vector<CandidateSource*> sources;
    for (auto& [category, source] : builtinFilters) {
        if (isOn(builtinListEnabled, category)) sources.push_back(&source);
    }
    for (auto& [id, source] : registeredFilters) {
        if (isOn(registeredListEnabled, id)) sources.push_back(&source);
    }
    return sources;
}

void Vocabulary::collectCandidates(std::span<const ContextPart> parts, const Ranking& ranking, QVCandidateList& list,
                                   Order order) {
    list.clear();
    list.listsInUse.clear();
    list.later.reset();
    if (order == Order::asRead && parts.size() == 1 && collectAsRead(parts.front(), ranking, list)) return;
    for (const ContextPart& part : parts) {
        const ptrdiff_t firstNew = std::ssize(list);
        appendCandidates(part, ranking, list);
        if (firstNew > 0) removeRepeatedWords(list, firstNew);
    }
}

void Vocabulary::appendCandidates(const ContextPart& part, const Ranking& ranking, QVCandidateList& out) {
    std::vector<std::pair<CandidateSource*, CandidateSource::Answer>> answers;
    std::vector<ptrdiff_t> bounds{std::ssize(out)};
    for (CandidateSource* source : enabledSources()) {
        const CandidateSource::Answer answer = source->search(part);
        answers.emplace_back(source, answer);
        bounds.push_back(bounds.back() + std::ssize(answer->matches));
    }

    out.reserve(bounds.back());
    for (const auto& [source, answer] : answers) source->appendCandidates(answer, part, ranking, out);
    mergeSortedRuns(out, bounds);
}

bool Vocabulary::collectAsRead(const ContextPart& part, const Ranking& ranking, QVCandidateList& list) {
    std::vector<std::pair<CandidateSource*, CandidateSource::Answer>> answers;
    size_t sharing = 0;
    size_t mostSharing = 0;
    for (CandidateSource* source : enabledSources()) {
        CandidateSource::Answer answer = source->search(part);
        if (answer->matches.empty()) continue;
        if (source->sharesRows()) {
            sharing += answer->matches.size();
            mostSharing = std::max(mostSharing, answer->matches.size());
        }
        answers.emplace_back(source, std::move(answer));
    }
    // Rows fold across lists by their words' names, which their keys do not tell: the words of all but the longest of
    // those lists are looked up in it one by one.
    constexpr size_t mostLookedUp = 4096;
    if (sharing - mostSharing > mostLookedUp) return false;

    std::vector<CandidateSource::Answer> found;
    found.reserve(answers.size());
    for (const auto& [source, answer] : answers) {
        list.listsInUse.push_back(answer);
        found.push_back(answer);
    }
    std::shared_ptr<const CandidateTally> tally;
    const auto kept = std::ranges::find_if(
        firstTallies, [&](const auto& tally) { return tally.first == ranking && tally.second->isOf(found); });
    if (kept != firstTallies.end()) {
        std::rotate(kept, kept + 1, firstTallies.end());
        tally = firstTallies.back().second;
    } else {
        std::vector<RankedAnswer> ranked;
        ranked.reserve(answers.size());
        for (const auto& [source, answer] : answers) ranked.push_back(source->rank(answer, part, ranking));
        tally = std::make_shared<const CandidateTally>(std::move(ranked));
        if (part.text.size() <= 1) {
            constexpr size_t firstTallyCount = 8;
            if (firstTallies.size() == firstTallyCount) firstTallies.erase(firstTallies.begin());
            firstTallies.emplace_back(ranking, tally);
        }
    }
    list.later = std::make_shared<LaterCandidates>(std::move(tally), part.position);
    list.reserve(list.later->count());
    return true;
}

} // namespace QV::AutoComplete
