#pragma once

#include "controller/QVController.h"
#include "controller/completion/Candidate.h"
#include "controller/completion/Context.h"
#include "controller/completion/Ranking.h"
#include "controller/completion/Vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IQVAutoCompleteHandler;

/// The autocompletion of one editor. A typed character stores a context; the selection change that follows posts a run,
/// which lets the host veto the context, gathers its candidates and has the host show them. The host draws the list and
/// keeps its selection.
///
/// The host may call back from inside any report, so neither the handler, the module nor a candidate is held across
/// one.
class QVController::AutoComplete {
public:
    using Candidate = QV::AutoComplete::Candidate;

    explicit AutoComplete(QVController& controller);
    AutoComplete(const AutoComplete&) = delete;
    AutoComplete& operator=(const AutoComplete&) = delete;
    /// The host may still hold the candidates, which are then no longer live.
    ~AutoComplete();

    QV::AutoComplete::Vocabulary vocabulary;
    QV::AutoComplete::Ranking ranking;

    bool isEnabled() const { return enabled; }
    /// Switching on loads the built-in lists of the lexer language.
    void setEnabled(bool on);
    /// Not owned; may be null.
    void setHandler(IQVAutoCompleteHandler* newHandler) { handler = newHandler; }

    /// Whether the key was consumed.
    bool onKeyDown(uint32_t key, uint32_t modifiers);
    /// Prepares the context of the next run. The arguments are those of `IQVModuleTextCallback::onTextModified`.
    void onTextChanged(int modificationType, int64_t position, int64_t length, const char* text, int insertionSource);
    /// Posts a run.
    void startAutoComplete();

    /// Inserts the candidate that the host has selected, or with `takeFirst` the first if it has none, and ends the
    /// completion. False, with nothing changed, when there is no such candidate.
    bool accept(bool takeFirst);
    /// Hides the list, if one is shown, and reports the end in any case. A stored context stays.
    void cancel();
    /// Drops the context and any list, for a text that the controller has left.
    void abandon();

private:
    /// Unless the context is forced, its empty parts are dropped.
    void setContext(QV::AutoComplete::Context newContext);
    void setContext(std::string text, bool forced);

    void runAutoComplete();
    /// Within a number, comment or string, where the context waits for a later run.
    bool isSuppressedAtCaret() const;
    void show(const std::vector<QV::AutoComplete::ContextPart>& parts);

    bool onListKey(uint32_t key);
    void requestList();
    void onInsertion(int64_t position, int64_t length, std::string_view text);
    /// While a list is shown, the context becomes what is typed before the deletion, as after an insertion.
    void onDeletion(int64_t position);
    /// The context that the language's trait finds before `end`, without the parts that nothing is typed for yet.
    /// False, with the context unchanged, for a language without a trait.
    bool setTraitContext(int64_t end);
    void onMongoInsertion(int64_t position, int64_t length, std::string_view text);
    /// Whether every word is offered after this text.
    bool isMemberAccess(std::string_view text) const;
    /// In MongoDB "$" is a word character, but the operators are listed without it.
    bool beginsWithOperatorSign(std::string_view text) const;
    /// None for a language without a trait.
    std::optional<QV::AutoComplete::Context> traitContext(int64_t position) const;
    int64_t replacementStart(const Candidate& candidate) const;

    QVController& controller;
    IQVAutoCompleteHandler* handler = nullptr;
    bool enabled = false;

    std::optional<QV::AutoComplete::Context> context; ///< What the next run completes.
    uint64_t runCount = 0;
    bool shown = false;         ///< Only while there are candidates.
    QVCandidateList candidates; ///< The host holds its address.
};
