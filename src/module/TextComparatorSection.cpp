#include "module/TextComparatorSection.h"

#include "core/FaultSafeDefer.h"
#include "module/Color.h"
#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

namespace {

/// The defaults for the colours that the host has not set, as 0xBBGGRR.
struct Palette {
    const char* keySuffix;
    uint32_t characters;
    uint32_t rows;
    uint32_t blankRows;
    uint32_t leadingLine;
};

constexpr Palette lightPalette{"", 0xD4E393, 0xEAF0D6, 0xF8F8F8, 0xF7F7F7};
constexpr Palette darkPalette{"Dark", 0x697837, 0x464B3C, 0x323232, 0x323232};

/// The control counts the rows of an annotation in 16 bits.
constexpr int64_t maxAnnotationRows = std::numeric_limits<int16_t>::max();

constexpr int64_t beforeFirstLine = -1;

/// Spares the control, while the result lives, the work that would take most of the time of a large comparison: it
/// reports no marks to its parent window, and with its annotations hidden it does not redraw the scroll bar for each.
/// Changes to the text are still reported. Afterwards annotations are shown.
[[nodiscard]] auto beginBulkChange(QVScintillaModule& module) {
    constexpr intptr_t textChanges = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE;
    const intptr_t eventMask = module.send(SCI_GETMODEVENTMASK);
    module.send(SCI_SETMODEVENTMASK, eventMask & textChanges);
    module.send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_HIDDEN);
    return QV::FaultSafeDefer([&module, eventMask] {
        module.send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_STANDARD);
        module.send(SCI_SETMODEVENTMASK, eventMask);
    });
}

QVScintillaModule::TextComparator& sectionOf(QVControllerSection::TextComparator* comparator) {
    return dynamic_cast<QVScintillaModule::TextComparator&>(*comparator);
}

} // namespace

void QVScintillaModule::TextComparator::setIsSource(bool source) {
    QVControllerSection::TextComparator::setIsSource(source);
    prepare();
    module.send(SCI_INDICSETSTYLE, QV::Indicator::changedCharacters, INDIC_FULLBOX);
    module.send(SCI_INDICSETUNDER, QV::Indicator::changedCharacters, true);
    module.send(SCI_MARKERDEFINE, QV::Marker::changedRow, SC_MARK_BACKGROUND);
    module.send(SCI_MARKERDEFINE, QV::Marker::leadingBlankRow, SC_MARK_BACKGROUND);
    module.send(SCI_MARKERSETALPHA, QV::Marker::leadingBlankRow, SC_ALPHA_OPAQUE);
    applyColors();
}

void QVScintillaModule::TextComparator::compare(QVControllerSection::TextComparator* other, const ColorMap& colorMap) {
    TextComparator& facing = sectionOf(other);
    setColors(colorMap);
    facing.setColors(colorMap);
    removeLeadingLine();
    facing.removeLeadingLine();
    showDifferences(other, QV::diffLines(text(), facing.text()));
}

void QVScintillaModule::TextComparator::showDifferences(QVControllerSection::TextComparator* other,
                                                        const std::vector<QVLineDiffEntry>& diff) {
    TextComparator& facing = sectionOf(other);
    removeLeadingLine();
    facing.removeLeadingLine();
    const QV::BothSides<QV::DiffLayout> layouts =
        QV::layOutDiff({{text(), lineRanges()}, {facing.text(), facing.lineRanges()}}, diff);
    show(true, layouts.source);
    facing.show(false, layouts.other);
    if (module.isWordWrap() || facing.module.isWordWrap()) alignWrappedLines(facing);
}

void QVScintillaModule::TextComparator::clearDifferences(QVControllerSection::TextComparator* other) {
    show(true, {});
    sectionOf(other).show(false, {});
}

void QVScintillaModule::TextComparator::applyColors() {
    const bool dark = QV::Color::fromBgr(module.send(SCI_STYLEGETBACK, QV::Style::base)).isDark();
    const Palette& palette = dark ? darkPalette : lightPalette;
    const auto colorOf = [&](const std::string& key, uint32_t fallback) {
        const auto found = colors.find(key + palette.keySuffix);
        if (found == colors.end() || found->second.size() < 3) return fallback;
        const std::vector<uint32_t>& channels = found->second;
        return channels[0] + (channels[1] << 8) + (channels[2] << 16);
    };

    module.send(SCI_INDICSETFORE, QV::Indicator::changedCharacters,
                colorOf(isSource ? "srcChar" : "trgChar", palette.characters));
    module.send(SCI_INDICSETALPHA, QV::Indicator::changedCharacters, SC_ALPHA_OPAQUE);
    module.send(SCI_INDICSETOUTLINEALPHA, QV::Indicator::changedCharacters, SC_ALPHA_OPAQUE);
    module.send(SCI_MARKERSETBACK, QV::Marker::changedRow, colorOf(isSource ? "srcRow" : "trgRow", palette.rows));
    module.send(SCI_MARKERSETBACK, QV::Marker::leadingBlankRow, colorOf("blank", palette.leadingLine));

    if (!styles) return;
    module.send(SCI_STYLESETBACK, styles->blank, colorOf("blank", palette.blankRows));
    module.send(SCI_STYLESETBACK, styles->margin, module.send(SCI_STYLEGETBACK, QV::Style::lineNumber));
    module.send(SCI_STYLESETFORE, styles->margin, module.send(SCI_STYLEGETFORE, QV::Style::lineNumber));
}

void QVScintillaModule::TextComparator::prepare() {
    constexpr int allMarkers = -1;
    const auto bulkChange = beginBulkChange(module);
    module.send(SCI_MARKERDELETEALL, allMarkers);
    for (int indicator = 0; indicator <= INDICATOR_MAX; ++indicator) {
        if (indicator == QV::Indicator::leadingBlankLine) continue;
        module.clearIndicator(indicator);
    }
    module.send(SCI_ANNOTATIONCLEARALL);
    module.send(SCI_MARGINTEXTCLEARALL);
    module.send(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
    module.setEmptySelection();
    module.setFirstVisibleLine(0);

    module.send(SCI_RELEASEALLEXTENDEDSTYLES);
    const auto allocateStyle = [this] { return static_cast<int>(module.send(SCI_ALLOCATEEXTENDEDSTYLES, 1)); };
    const ExtendedStyles allocated{allocateStyle(), allocateStyle()};
    styles = allocated;
    module.send(SCI_ANNOTATIONSETSTYLEOFFSET, allocated.blank);
    module.send(SCI_STYLESETEOLFILLED, allocated.blank, true);
    module.send(SCI_MARGINSETSTYLEOFFSET, allocated.margin);
    module.send(SCI_SETMARGINTYPEN, QV::Margin::lineNumbers, SC_MARGIN_NUMBER);
    module.setLineNumbersVisible(true);
}

void QVScintillaModule::TextComparator::show(bool source, const QV::DiffLayout& layout) {
    removeLeadingLine();
    setIsSource(source);
    const auto bulkChange = beginBulkChange(module);
    const bool shifted = setBlankLines(layout.blankRows);
    markDifferences(layout.marks, shifted);
}

bool QVScintillaModule::TextComparator::setBlankLines(const QV::BlankRows& blankRows) {
    const bool leading = blankRows.contains(beforeFirstLine) && insertLeadingLine();
    for (const auto& [line, count] : blankRows) {
        // The leading line is itself the first of the rows before the text.
        setBlankRowsUnder(leading ? line + 1 : line, line == beforeFirstLine ? count - 1 : count);
    }
    return leading;
}

void QVScintillaModule::TextComparator::setBlankRowsUnder(int64_t line, int64_t count) {
    count = std::min(count, maxAnnotationRows);
    if (!module.hasLine(line) || count == module.send(SCI_ANNOTATIONGETLINES, line)) return;
    if (count == 0) {
        module.send(SCI_ANNOTATIONSETTEXT, line, nullptr);
    } else {
        module.send(SCI_ANNOTATIONSETTEXT, line, std::string(count - 1, '\n').c_str());
    }
}

void QVScintillaModule::TextComparator::markDifferences(const QV::DiffMarks& marks, bool shifted) {
    const int64_t shift = shifted ? 1 : 0;
    // The row ranges ascend, and a line with several changes is in several of them.
    int64_t unmarked = 0;
    for (const auto& [firstLine, lastLine] : marks.rows) {
        for (unmarked = std::max(unmarked, firstLine); unmarked <= lastLine; ++unmarked) {
            module.send(SCI_MARKERADD, unmarked + shift, QV::Marker::changedRow);
        }
    }
    for (const QV::Range& range : marks.characters) {
        module.fillIndicator(QV::Indicator::changedCharacters, {range.start + shift, range.length});
    }
}

void QVScintillaModule::TextComparator::alignWrappedLines(TextComparator& other) {
    const QV::BothSides<std::vector<int64_t>> blankRows = QV::blankRowsWhenWrapped({lineRows(), other.lineRows()});
    replaceBlankRows(blankRows.source);
    other.replaceBlankRows(blankRows.other);
}

void QVScintillaModule::TextComparator::replaceBlankRows(const std::vector<int64_t>& countByLine) {
    const auto bulkChange = beginBulkChange(module);
    for (int64_t line = 0; line < std::ssize(countByLine); ++line) setBlankRowsUnder(line, countByLine[line]);
}

bool QVScintillaModule::TextComparator::insertLeadingLine() {
    if (!changeLeadingLineUnrecorded(true)) return false;
    leadingLineDocument = QV::newReferenceTo(module.shownDocument());
    takenLeadingLine.reset();
    leadingLineAtHistoryStart = 0;
    markLeadingLine(0);
    module.send(SCI_SETMARGINTYPEN, QV::Margin::lineNumbers, SC_MARGIN_RTEXT);
    numberLines(0);
    return true;
}

void QVScintillaModule::TextComparator::numberLines(int64_t leadingLine) {
    // The margin goes on numbering the document's own lines from 1.
    const int64_t lineCount = module.getLineCount();
    for (int64_t line = 0; line < lineCount; ++line) {
        const int64_t number = line < leadingLine ? line + 1 : line;
        module.send(SCI_MARGINSETTEXT, line, line == leadingLine ? "" : std::to_string(number).c_str());
    }
}

void QVScintillaModule::TextComparator::markLeadingLine(int64_t position) {
    // An indicator moves with its byte, goes when the byte goes, and stays with the document when the editor is
    // switched to another.
    module.send(SCI_INDICSETSTYLE, QV::Indicator::leadingBlankLine, INDIC_HIDDEN);
    module.fillIndicator(QV::Indicator::leadingBlankLine, {position, 1});
    const int64_t line = module.lineFromPosition(position);
    if (module.positionFromLine(line) == position) module.send(SCI_MARKERADD, line, QV::Marker::leadingBlankRow);
}

std::optional<int64_t> QVScintillaModule::TextComparator::markedLeadingLine() {
    const auto isMarked = [this](int64_t position) {
        return module.send(SCI_INDICATORVALUEAT, QV::Indicator::leadingBlankLine, position) != 0;
    };
    const int64_t position = isMarked(0) ? 0 : module.send(SCI_INDICATOREND, QV::Indicator::leadingBlankLine, 0);
    if (position < module.getTextLength() && isMarked(position)) return position;
    return std::nullopt;
}

void QVScintillaModule::TextComparator::noteTextChange(const SCNotification& notification) {
    const int type = notification.modificationType;
    if (insertingLeadingLine && (type & SC_MOD_INSERTTEXT) != 0) {
        // Whoever hears of the insertion can already tell the line from the user's text.
        markLeadingLine(notification.position);
        return;
    }
    if (!leadingLineDocument || leadingLineDocument.get() != &module.shownDocument()) return;

    const bool undoing = (type & SC_PERFORMED_UNDO) != 0;
    if ((type & SC_MOD_BEFOREDELETE) != 0 && !undoing && module.send(SCI_GETUNDOCOLLECTION) != 0) {
        takingLeadingLine.reset();
        const std::optional<int64_t> line = markedLeadingLine();
        if (line && *line >= notification.position && *line < notification.position + notification.length) {
            takingLeadingLine = TakenLeadingLine{.position = notification.position,
                                                 .length = notification.length,
                                                 .offset = *line - notification.position};
        }
    } else if ((type & SC_MOD_DELETETEXT) != 0 && takingLeadingLine) {
        TakenLeadingLine taken = *takingLeadingLine;
        takingLeadingLine.reset();
        if (notification.text == nullptr || notification.position != taken.position ||
            notification.length != taken.length) {
            return;
        }
        // The control has recorded the deletion as the last action before the current one.
        taken.action = static_cast<int>(module.send(SCI_GETUNDOCURRENT)) - 1;
        taken.textHash = std::hash<std::string_view>{}({notification.text, static_cast<size_t>(taken.length)});
        takenLeadingLine = taken;
    } else if ((type & SC_MOD_INSERTTEXT) != 0 && undoing && takenLeadingLine && notification.text != nullptr) {
        // The control has undone the deletion, which is now the current action.
        const TakenLeadingLine& taken = *takenLeadingLine;
        const bool same =
            module.send(SCI_GETUNDOCURRENT) == taken.action &&
            taken.matches(notification.position, {notification.text, static_cast<size_t>(notification.length)});
        if (same && module.getCharAt(taken.position + taken.offset) == '\n') {
            markLeadingLine(taken.position + taken.offset);
            // The lines that come back have lost their numbers.
            if (module.send(SCI_GETMARGINTYPEN, QV::Margin::lineNumbers) == SC_MARGIN_RTEXT)
                numberLines(module.lineFromPosition(taken.position + taken.offset));
        }
    }
}

bool QVScintillaModule::TextComparator::TakenLeadingLine::matches(int64_t actionPosition, std::string_view text) const {
    return actionPosition == position && std::ssize(text) == length && std::hash<std::string_view>{}(text) == textHash;
}

bool QVScintillaModule::TextComparator::isTakenLeadingLineIn(const UndoHistory& history) const {
    if (!takenLeadingLine || takenLeadingLine->action < 0 || takenLeadingLine->action >= std::ssize(history.actions))
        return false;
    constexpr int removal = 1;
    constexpr int typeBits = 0xFF;
    const UndoHistory::Action& action = history.actions[takenLeadingLine->action];
    return (action.type & typeBits) == removal && takenLeadingLine->matches(action.position, action.text);
}

void QVScintillaModule::TextComparator::dropTakenLeadingLine(UndoHistory& history) const {
    const int taken = takenLeadingLine->action;
    // Every step before it was moved to fit the line, and is moved back; those after it were taken without the line.
    for (int action = 0; action < taken; ++action)
        history.actions[action].position = std::max<int64_t>(history.actions[action].position - 1, 0);
    std::string& text = history.actions[taken].text;
    text.erase(static_cast<size_t>(takenLeadingLine->offset), 1);
    if (!text.empty()) return;

    // It took nothing else, and goes. The action before it joins the next one only if both joined it.
    constexpr int joinsNext = 0x100;
    if (taken > 0 && (history.actions[taken].type & joinsNext) == 0) history.actions[taken - 1].type &= ~joinsNext;
    history.actions.erase(history.actions.begin() + taken);
    const auto after = [taken](int& index) {
        if (index > taken) --index;
    };
    after(history.current);
    after(history.savePoint);
    after(history.detach);
}

void QVScintillaModule::TextComparator::removeLeadingLine() {
    // An undo may be walking the history, which must not change under it; the line is taken out at the next chance.
    if (module.changeReports > 0) return;
    const bool inThisDocument = leadingLineDocument && leadingLineDocument.get() == &module.shownDocument();
    const std::optional<int64_t> found = markedLeadingLine();
    const int64_t position = found.value_or(-1);
    const bool blank = found && blankLeadingLine() == found;

    // Every step of the history was moved to fit the line where it went in, at the start, unless the history began
    // with the line further down.
    const bool historyFitsLine = !inThisDocument || leadingLineAtHistoryStart == 0;
    if (blank && position == 0 && historyFitsLine) {
        changeLeadingLineUnrecorded(false);
    } else if (blank) {
        // Lines were added above it, or the history began with them. Where it stood at each step of the history is
        // not known, so it goes as a step.
        if (inThisDocument) adoptLeadingLine();
        module.deleteTextInRange(position, 1);
    } else if (found || inThisDocument) {
        module.clearIndicator(QV::Indicator::leadingBlankLine);
        if (inThisDocument) {
            UndoHistory history = readUndoHistory();
            const bool takenFromStart = !found && historyFitsLine && isTakenLeadingLineIn(history) &&
                                        takenLeadingLine->position + takenLeadingLine->offset == 0 &&
                                        takenLeadingLine->action < history.current;
            if (takenFromStart) {
                // A step took it from the start of the text: that step takes only the user's text now, and an undo
                // of it brings back no line.
                dropTakenLeadingLine(history);
                writeUndoHistory(history);
            } else {
                // Only for the document that the line went into is it known how the history came to be.
                adoptLeadingLine();
            }
        }
    }
    if (inThisDocument || found) leadingLineDocument.reset();
    takenLeadingLine.reset();
    takingLeadingLine.reset();
}

void QVScintillaModule::TextComparator::noteHistoryEmptied() {
    if (!leadingLineDocument || leadingLineDocument.get() != &module.shownDocument()) return;
    takenLeadingLine.reset();
    takingLeadingLine.reset();
    if (const std::optional<int64_t> line = blankLeadingLine()) {
        leadingLineAtHistoryStart = line;
        return;
    }
    // Written in, it is the user's from the start of the history; taken by an edit, no undo can bring it back.
    module.clearIndicator(QV::Indicator::leadingBlankLine);
    leadingLineDocument.reset();
}

std::optional<int64_t> QVScintillaModule::TextComparator::blankLeadingLine() {
    const std::optional<int64_t> line = markedLeadingLine();
    if (!line || module.getCharAt(*line) != '\n' || module.positionFromLine(module.lineFromPosition(*line)) != *line)
        return std::nullopt;
    return line;
}

void QVScintillaModule::TextComparator::leaveDocument() {
    if (leadingLineDocument && leadingLineDocument.get() == &module.shownDocument()) removeLeadingLine();
}

int64_t QVScintillaModule::TextComparator::addedLeadingBytes() {
    const bool intact = module.getTextLength() > 0 && module.getCharAt(0) == '\n' &&
                        module.send(SCI_INDICATORVALUEAT, QV::Indicator::leadingBlankLine, 0) != 0;
    return intact ? 1 : 0;
}

bool QVScintillaModule::TextComparator::changeLeadingLineUnrecorded(bool insert) {
    // While the control reports a change it takes no other, and an undo may be walking the history: neither the
    // undo collection nor the history may change under it.
    if (module.changeReports > 0) return false;
    const int64_t oldLength = module.getTextLength();
    UndoHistory history = readUndoHistory();
    const auto historyShape = [this] {
        return std::array{module.send(SCI_GETUNDOACTIONS), module.send(SCI_GETUNDOCURRENT),
                          module.send(SCI_GETUNDOSAVEPOINT), module.send(SCI_GETUNDODETACH)};
    };
    const auto shapeBefore = historyShape();
    // Turning collection off or on ends every open undo group, the host's own among them. They are opened again,
    // which ends the step before them; the history written back below keeps that step open for the next to join.
    const auto openGroups = module.send(SCI_GETUNDOSEQUENCE);
    {
        const bool collecting = module.send(SCI_GETUNDOCOLLECTION) != 0;
        module.send(SCI_SETUNDOCOLLECTION, false);
        const QV::FaultSafeDefer restore{[this, collecting, openGroups] {
            insertingLeadingLine = false;
            module.send(SCI_SETUNDOCOLLECTION, collecting);
            for (auto group = openGroups; group > 0; --group) module.send(SCI_BEGINUNDOACTION);
        }};
        insertingLeadingLine = insert;
        module.runEditable([&] {
            if (insert) {
                module.insertBytes(0, "\n");
            } else {
                module.deleteIfWithinText({0, 1});
            }
        });
    }
    // The control refuses a change that is asked for while it reports another.
    const bool changed = module.getTextLength() != oldLength;
    // Whoever heard of the change may have emptied the history, which is then taken as it is now.
    if (historyShape() != shapeBefore) history = readUndoHistory();

    if (changed && !insert && isTakenLeadingLineIn(history) &&
        takenLeadingLine->position + takenLeadingLine->offset == 0) {
        // An undo brought the line back after a step took it: redone, that step takes only the user's text.
        dropTakenLeadingLine(history);
    } else if (changed) {
        // A step at the very start of the text was taken in the line itself, and stays there.
        for (UndoHistory::Action& action : history.actions)
            action.position = std::max<int64_t>(action.position + (insert ? 1 : -1), 0);
    }
    if (changed || openGroups > 0) writeUndoHistory(history);
    return changed;
}

void QVScintillaModule::TextComparator::adoptLeadingLine() {
    if (!leadingLineAtHistoryStart) return;
    UndoHistory history = readUndoHistory();
    constexpr int insertion = 0;
    history.actions.insert(history.actions.begin(), {insertion, *leadingLineAtHistoryStart, "\n"});
    ++history.current;
    if (history.savePoint >= 0) ++history.savePoint;
    if (history.detach >= 0) ++history.detach;
    writeUndoHistory(history);
}

std::string_view QVScintillaModule::TextComparator::text() {
    return module.textControl()->getCharacterPointer();
}

std::vector<QV::Range> QVScintillaModule::TextComparator::lineRanges() {
    std::vector<QV::Range> ranges(module.getLineCount());
    for (int64_t line = 0; line < std::ssize(ranges); ++line) {
        const int64_t start = module.positionFromLine(line);
        ranges[line] = {start, module.getLineEndPosition(line) - start};
    }
    return ranges;
}

std::vector<QV::LineRows> QVScintillaModule::TextComparator::lineRows() {
    std::vector<QV::LineRows> rows(module.getLineCount());
    // The first question makes the control wrap the text. That may bring up a scroll bar and narrow the view, so only
    // the answers after it count.
    module.wrapCountOf(std::ssize(rows) - 1);
    for (int64_t line = 0; line < std::ssize(rows); ++line) {
        rows[line] = {module.wrapCountOf(line), module.send(SCI_ANNOTATIONGETLINES, line)};
    }
    return rows;
}

QVScintillaModule::TextComparator::UndoHistory QVScintillaModule::TextComparator::readUndoHistory() {
    UndoHistory history;
    const auto count = static_cast<int>(module.send(SCI_GETUNDOACTIONS));
    history.actions.resize(count);
    for (int action = 0; action < count; ++action) {
        UndoHistory::Action& read = history.actions[action];
        read.type = static_cast<int>(module.send(SCI_GETUNDOACTIONTYPE, action));
        read.position = module.send(SCI_GETUNDOACTIONPOSITION, action);
        read.text.resize(module.send(SCI_GETUNDOACTIONTEXT, action));
        if (!read.text.empty()) module.send(SCI_GETUNDOACTIONTEXT, action, read.text.data());
    }
    history.current = static_cast<int>(module.send(SCI_GETUNDOCURRENT));
    history.savePoint = static_cast<int>(module.send(SCI_GETUNDOSAVEPOINT));
    history.detach = static_cast<int>(module.send(SCI_GETUNDODETACH));
    return history;
}

void QVScintillaModule::TextComparator::writeUndoHistory(const UndoHistory& history) {
    module.send(SCI_EMPTYUNDOBUFFER);
    for (const UndoHistory::Action& action : history.actions) {
        module.send(SCI_PUSHUNDOACTIONTYPE, action.type, action.position);
        if (!action.text.empty()) module.send(SCI_CHANGELASTUNDOACTIONTEXT, action.text.size(), action.text.data());
    }
    module.send(SCI_SETUNDOSAVEPOINT, history.savePoint);
    module.send(SCI_SETUNDODETACH, history.detach);
    module.send(SCI_SETUNDOCURRENT, history.current);
}
