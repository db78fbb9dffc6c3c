#pragma once

#include "module/DiffLayout.h"
#include "module/QVScintillaModule.h"
#include "module/ScintillaReference.h"

#include <optional>
#include <string>
#include <vector>

/// One side of a comparison: it paints the marks and the blank rows of its editor.
///
/// Blank rows are annotations, which hang under a line. For blank rows above the first line a real empty line is
/// inserted, the leading line; it is the only change that a comparison makes to the text.
class QVScintillaModule::TextComparator final : public QVControllerSection::TextComparator {
public:
    explicit TextComparator(QVScintillaModule& module) : module(module) {}

    void setIsSource(bool source) override;
    void compare(QVControllerSection::TextComparator* other, const ColorMap& colorMap) override;
    void showDifferences(QVControllerSection::TextComparator* other, const std::vector<QVLineDiffEntry>& diff) override;
    void clearDifferences(QVControllerSection::TextComparator* other) override;
    void applyColors() override;
    int64_t addedLeadingBytes() override;
    void removeLeadingLine() override;

    /// Hears each report of a change of the text before anything else does, so that the leading line is told from the
    /// user's text at every step: from its insertion on, and again when an undo brings it back after an edit took it.
    void noteTextChange(const SCNotification& notification);
    /// Before the editor shows another document or goes: takes out the leading line that this side put into the shown
    /// one, since nothing else knows how that document's undo history was changed to fit it.
    void leaveDocument();
    /// The host has emptied the undo history: it begins with the text as it is.
    void noteHistoryEmptied();
    /// Where the leading line stands, if it is in the shown document as the comparison left it: an empty line, which
    /// no file gets. Lines written above it move it down.
    std::optional<int64_t> blankLeadingLine();

private:
    /// Styles above the lexers' range, allocated by the control.
    struct ExtendedStyles {
        int blank = 0;
        int margin = 0;
    };

    /// Drops all markers, indicators, annotations and folds, goes to the top and allocates the extended styles.
    void prepare();
    void show(bool source, const QV::DiffLayout& layout);
    /// True when a leading line was inserted.
    bool setBlankLines(const QV::BlankRows& blankRows);
    void setBlankRowsUnder(int64_t line, int64_t count);
    /// `shifted`: the marks were made for the text without its leading line.
    void markDifferences(const QV::DiffMarks& marks, bool shifted);
    void alignWrappedLines(TextComparator& other);
    void replaceBlankRows(const std::vector<int64_t>& countByLine);

    bool insertLeadingLine();
    /// Numbers the lines in the margin as the user's text numbers them, the leading line left out.
    void numberLines(int64_t leadingLine);

    /// Valid until the next change.
    std::string_view text();
    std::vector<QV::Range> lineRanges();
    std::vector<QV::LineRows> lineRows();

    /// The undo history as the control lets it be read and rebuilt.
    struct UndoHistory {
        struct Action {
            int type = 0;
            int64_t position = 0;
            std::string text;
        };
        std::vector<Action> actions;
        int current = 0;
        int savePoint = 0;
        int detach = -1;
    };
    UndoHistory readUndoHistory();
    void writeUndoHistory(const UndoHistory& history);
    /// Inserts or deletes the leading line's byte and moves every step of the undo history to fit the text with or
    /// without it: the line is never a step of the history, and never leaves the text modified.
    bool changeLeadingLineUnrecorded(bool insert);
    /// The user has deleted or written in the leading line, which makes it part of their text: it becomes the first
    /// step of the history, which was rebuilt for a text that held it.
    void adoptLeadingLine();
    /// Where the leading line's byte is, if it is marked in the shown document.
    std::optional<int64_t> markedLeadingLine();
    void markLeadingLine(int64_t position);

    /// A deletion, recorded as one step of the history, that took the leading line's byte with the user's text. Its
    /// undo puts the byte back, and the control does not put its mark back with it.
    struct TakenLeadingLine {
        int action = 0;
        int64_t position = 0;
        int64_t length = 0;
        /// Of the leading line's byte in the deleted text.
        int64_t offset = 0;
        size_t textHash = 0;

        bool matches(int64_t actionPosition, std::string_view text) const;
    };
    /// Whether the deletion is still the step of the history that it was.
    bool isTakenLeadingLineIn(const UndoHistory& history) const;
    /// Rebuilds the history for a text without the leading line, where the step that took it took only the user's
    /// text. Only for a line that stood at the start of the text, for which every step before it was moved to fit it.
    void dropTakenLeadingLine(UndoHistory& history) const;

    QVScintillaModule& module;
    std::optional<ExtendedStyles> styles; ///< None before the editor is given a side.
    /// The document that the leading line went into, held so that no other document can take its address.
    QV::DocumentReference leadingLineDocument;
    bool insertingLeadingLine = false;
    /// Where the leading line stood, still empty, when the undo history began; none if it was the user's already.
    std::optional<int64_t> leadingLineAtHistoryStart;
    /// Between the report before a deletion and the report after it.
    std::optional<TakenLeadingLine> takingLeadingLine;
    std::optional<TakenLeadingLine> takenLeadingLine;
};
