#pragma once

#include "controller/contextual/ContextualInfoSection.h"
#include "controller/host/IQVKR5UIListener.h"
#include "core/QVLanguage.h"
#include "core/Range.h"
#include "platform/ParserQueries.h"
#include "qv/events.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace QV {

/// Turns the host's parse result into marks, hover information, links, navigation and renaming.
///
/// From inside any event the host may edit the text, or replace the result and free it. So no pointer into the result
/// is used once the host has been called: what is still needed by then is a copy.
class ContextualInfo final : public QVControllerSection::ContextualInfo {
public:
    explicit ContextualInfo(QVController& controller) : controller(controller) {}

    /// For a module or a document that is new to the controller: defines the decorations and counts the whole text
    /// as edited.
    void init();

    bool hasParseResult() const override { return parseResult != nullptr; }
    int64_t modifiedFrom() const override;
    void resetModified() override;
    void markModifiedFromStart() override;
    void updateParseResult(const KR5ParseResult* result) override;
    void clear() override;
    bool hasSymbolAt(int64_t position) const override;
    void refactorSymbol(int64_t position) override;
    bool gotoDeclaration(int64_t position) override;
    bool gotoRelated(int64_t position) override;
    uint32_t uiState() const override;
    void updateAutoCompleteSuggestion(const KR5AutoCompleteSuggestion* suggestion) override;

    // What the controller passes on from its module

    void noteEdit(uint64_t position);
    /// Tells the host that what it shows at the pointer no longer applies, and forgets it, so that pointing at the
    /// same place again shows it anew.
    void withdrawInfo();
    void onSelectionChanged();
    void onModifiersChanged(uint32_t modifiers);
    /// Whether a link lies under the pointer.
    bool onMouseMove(int64_t position, uint32_t modifiers);
    /// Follows the link under the pointer. False when there is none, or nobody to follow it.
    bool onMouseClick();

private:
    using Group = KR5ParseResult::IdentificalIDGroup;
    using Occurrence = KR5ParseResult::ContextTreeNode;
    using Item = IQVKR5UIListener::Item;

    /// Above every position, and -1 to the host.
    static constexpr uint64_t unedited = UINT64_MAX;

    static QVIssueLevel levelOf(const KR5ParseResult::Issue& issue);
    static KR5ConnType toKR5ConnType(QVLanguage language);
    /// The name as an identifier of the document's language.
    std::string quoted(const std::string& name) const;

    /// Both null without a result.
    KR5ParseResult_helper::GroupAndMember occurrenceAt(int64_t position, bool includeUnnamed = false) const;
    /// The part of the range that lies within the text.
    Range clipToText(KR5ParseResult::Range range) const;
    /// -1 in an empty text.
    int64_t lastCharacterStart() const;

    // Marks: ContextualInfoMarks.cpp

    void defineStyles();
    void markIssues();
    void markIdentifierSelection(int64_t position);
    void redrawHoverLink(bool active);

    // Information at the pointer: ContextualInfoItems.cpp

    /// One object that a name may stand for.
    struct PathStep {
        const Group* qualifier = nullptr;
        uint64_t qualifierCandidate = 0;
        const Group* source = nullptr; ///< The group of the name itself.
        uint64_t reference = 0;
    };

    void updateInfoAtPointer(bool wanted);
    /// At most one item: an issue hides an identifier.
    std::vector<Item> infoAtPos(int64_t position) const;
    /// None unless the name stands for exactly one object.
    static std::optional<IQVKR5UIListener::Identifier_t> describe(const Group& group, const Occurrence& occurrence);
    /// By candidate.
    static std::map<uint64_t, PathStep> collectGroups(const Group& group);
    /// False when these items are shown already.
    bool rememberShownInfo(const std::vector<Item>& items);
    static uint64_t hashIdentifier(const IQVKR5UIListener::Identifier_t& identifier);
    static uint64_t hashIssue(const IQVKR5UIListener::Issue_t& issue);

    // Navigation and renaming: ContextualInfoSymbols.cpp

    /// False for null.
    bool select(const Occurrence* occurrence);

    QVController& controller;
    const KR5ParseResult* parseResult = nullptr;
    /// Of the result's named groups, and of all, each made when it is first asked.
    mutable std::optional<KR5ParseResult_helper::OccurrenceIndex> occurrences[2];

    // Each of these is the lowest position edited since some moment.
    uint64_t firstModified = 0; ///< Since `resetModified`: where the host must parse again.
    /// Likewise, until the next result has been marked: from here on it is not.
    std::optional<uint64_t> staleFrom;
    /// Since a parse began whose result is still to come. Unlike `staleFrom` it outlasts a `clear`, because the host
    /// may deliver that result all the same.
    std::optional<uint64_t> editedDuringParse;
    uint64_t editedSinceResult = unedited;      ///< Since the text was as the present result describes it.
    std::optional<uint64_t> editedDuringRename; ///< Since the rename that is under way began.

    int64_t pointerPosition = -1;
    uint32_t modifierState = 0;
    std::unordered_set<uint64_t> shownItems; ///< The hashes of the items that the host got last.
    bool linkActive = false;
};

} // namespace QV
