#pragma once

#include "controller/host/IQVAutoCompleteHandler.h"
#include "controller/host/IQVDebuggingHandler.h"
#include "controller/host/IQVKR5UIListener.h"
#include "controller/host/IQVTextChangeListener.h"
#include "qv/events.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// One row of the list that the host draws.
struct QVCandidateListEntry {
    int32_t first = 0;    ///< The index of the row's first candidate.
    bool grouped = false; ///< The candidates after it name the same schema object and have no row of their own.

    bool operator==(const QVCandidateListEntry&) const = default;
};

/// The rows of one list. The host holds it as an opaque handle. Where its candidates are put in order as they are read,
/// so are its rows.
struct QVCandidateEntryList : std::vector<QVCandidateListEntry> {
    QVCandidateEntryList();
    QVCandidateEntryList(const QVCandidateEntryList&) = delete;
    QVCandidateEntryList& operator=(const QVCandidateEntryList&) = delete;
    ~QVCandidateEntryList();

    size_t rows = 0; ///< Of all rows, also those that are not yet in the vector.

    /// Whether there is a row at `row`. If so, the vector holds it, complete, from now on. Rows are made only in a
    /// list of a bridge that exists: for any other address this only reads, so that a wrong handle does no more than
    /// fault.
    bool reach(size_t row) const;

private:
    friend class QVCallbackHandler_Win;

    /// Makes rows until the one at `row` is complete, or the candidates end.
    void walk(size_t row);

    const QVCandidateList* candidates = nullptr;
    /// Dies with the order of the candidates, which then has no more rows to give.
    std::weak_ptr<QV::AutoComplete::LaterCandidates> later;
    size_t next = 0; ///< The candidate that the rows have reached.
    size_t stop = 0; ///< After the last candidate that may have a row.
    bool anyScored = false;
};

/// Turns every report of a controller into one call of the host's event function, with a record of "qv/events.h".
/// Controllers refer to it without owning it. Without an event function it answers as a host that ignores everything.
class QVCallbackHandler_Win final : public IQVAutoCompleteHandler,
                                    public IQVDebuggingHandler,
                                    public IQVTextChangeListener,
                                    public IQVKR5UIListener {
public:
    QVCallbackHandler_Win(QVHostCallback hostFunction, void* hostContext);

    void filterWords(std::vector<QV::AutoComplete::ContextPart>& parts, bool forced) override;
    void autoCompleteEnded() override;
    void showList(int32_t x, int32_t y, int32_t lineHeight, const QVCandidateList& candidates) override;
    void hideList() override;
    void selectPrevious() override;
    void selectNext() override;
    int32_t selectedIndex() override;

    void onMarginClick(int64_t line, uint32_t breakpointKind) override;
    void onMarginRightClick(int64_t line, uint32_t breakpointKind) override;
    void onBreakpointChanged(int64_t line, uint32_t newKind) override;

    void onSelectionChanged(QVController* controller, int64_t start, int64_t length) override;
    void onTextModified(QVController* controller, int modificationType, int64_t position, int64_t length,
                        const char* text, int64_t line, int64_t linesAdded) override;
    void onFocusIn(QVController* controller) override;
    void onFocusOut(QVController* controller) override;

    void onEntries(QVController* controller, const std::vector<Issue_t>& issues) override;
    void onInfoAtPos(QVController* controller, const std::vector<Item>& items, int64_t position) override;
    void onHoverLinkChanged(QVController* controller, bool active) override;
    void onLinkActivated(QVController* controller, const std::vector<Item>& items, int64_t position) override;
    std::string requestRename(QVController* controller, std::string oldName) override;

private:
    void report(QVEventCode code, void* record = nullptr) const;
    void reportMargin(QVEventCode code, int64_t line, uint32_t breakpointKind) const;
    void rebuildEntries(const QVCandidateList& candidates);

    QVCandidateEntryList entries; ///< Of the list shown last.
    QVHostCallback hostFunction;
    void* hostContext;
};
