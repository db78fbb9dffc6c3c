#include "controller/QVController.h"

#include "control-ext/Regex.h"
#include "core/Utf8.h"
#include "module/UndoGroup.h"

#include <algorithm>
#include <optional>

namespace {

using Options = QVController::SearchOptions;
namespace CaretMode = QVControllerSection::CaretMode;

/// One search text with its options, over one editor.
///
/// Successive matches follow ECMAScript's global search: after a match the next one is looked for from its end, and
/// after an empty match from the character beyond it. So an empty match may directly follow a longer one, and none is
/// found twice.
struct Search {
    IQVModule& editor;
    std::string_view text;
    const Options& options;
    QV::Range limits;

    bool holdsMatch(QV::Range range) const { return findNext(range.start, range.end()); }

    /// So that the next search covers the selected text, unless that is where the last match was.
    void collapseSelectionWithoutMatch() const {
        const int64_t start = editor.getSelectionNStart(0);
        const int64_t end = editor.getSelectionNEnd(0);
        if (start != end && !holdsMatch({start, end - start})) editor.gotoPos(start);
    }

    /// The match that a search from `from` towards `to` meets first. `passEmpty`: an empty match at `from` is one
    /// already met.
    std::optional<QV::Range> next(int64_t from, int64_t to, bool passEmpty) const {
        return from <= to ? forward(from, to, passEmpty) : backward(from, to, passEmpty);
    }

    /// The first match from `from` on: the match that the whole selection must be for a replacement.
    std::optional<QV::Range> matchAt(int64_t from) const { return forward(from, std::max(from, limits.end()), false); }

    /// The next match from `from`, and when there is none and the search wraps, the first from the other end.
    std::optional<QV::Range> nextWrapping(int64_t from, bool backwards, bool passEmpty) const {
        const int64_t first = backwards ? limits.end() : limits.start;
        const int64_t last = backwards ? limits.start : limits.end();
        // Without a scope the limits are the user's whole text.
        if (!options.inScope) from = std::clamp(from, limits.start, limits.end());
        std::optional<QV::Range> match = next(from, last, passEmpty);
        if (!match && options.wrapAround) match = next(first, last, false);
        return match;
    }

    void select(QV::Range match, bool backwards) const {
        editor.gotoPos(match.start);
        if (backwards) {
            editor.setSelection(match.start, match.end());
        } else {
            editor.setSelection(match.end(), match.start);
        }
    }

    /// What to put in place of each match of a search that went up to `searchEnd`. Look-arounds see the text about a
    /// match, so this must be asked before the first of them changes.
    std::vector<std::string> replacementsFor(const std::vector<QV::Range>& matches, int64_t searchEnd,
                                             const std::string& replacement) const;

private:
    bool findNext(int64_t from, int64_t to) const {
        return editor.findNext(text, from, to, options.matchCase, options.wholeWord, options.regex, false);
    }

    std::optional<QV::Range> target() const {
        const int64_t start = editor.getTargetStart();
        return QV::Range{start, editor.getTargetEnd() - start};
    }

    /// The control's search sees nothing between two equal ends; only an empty match can lie there.
    std::optional<QV::Range> emptyMatchAt(int64_t position) const {
        // An empty search range finds nothing in an empty scope.
        if (limits.length <= 0) return std::nullopt;
        const std::vector<QV::Range> found =
            editor.findAll(text, position, position, options.matchCase, options.wholeWord, options.regex);
        if (found.empty() || found.front() != QV::Range{position, 0}) return std::nullopt;
        return found.front();
    }

    int64_t characterAfter(int64_t position) const {
        constexpr int64_t widest = 4;
        const int64_t length = std::min(widest, editor.getTextLength() - position);
        if (length <= 0) return position;
        const std::string bytes = editor.textControl()->getTextInRange({position, length});
        if (bytes.starts_with("\r\n")) return position + 2;
        return position + QV::Utf8::characterAt(bytes, 0).width;
    }

    std::optional<QV::Range> forward(int64_t from, int64_t to, bool passEmpty) const {
        if (passEmpty) {
            const int64_t after = characterAfter(from);
            if (after == from || after > to) return std::nullopt;
            from = after;
        }
        if (from == to) return emptyMatchAt(from);
        if (!findNext(from, to)) return std::nullopt;
        return target();
    }

    /// Whether the first match from `position` on is empty. It would lie in the line of the position.
    bool emptyMatchBegins(int64_t position) const {
        const int64_t lineEnd = editor.getLineEndPosition(editor.lineFromPosition(position));
        return forward(position, std::clamp(lineEnd, position, std::max(position, limits.end())), false) ==
               QV::Range{position, 0};
    }

    std::optional<QV::Range> backward(int64_t from, int64_t to, bool passEmpty) const {
        // An empty match at `from` lies before it as much as a longer match that ends there, but the control's
        // backward search finds only matches that begin before `from`. And the empty match that it finds at `from`
        // may be a longer match cut off there.
        const bool emptyAtFrom = options.regex && emptyMatchBegins(from);
        if (emptyAtFrom && !passEmpty) return QV::Range{from, 0};
        if (!findNext(from, to)) return std::nullopt;
        const std::optional<QV::Range> found = target();
        if (*found != QV::Range{from, 0}) return found;
        return beforeEmptyMatchAt(from, to);
    }

    /// The match before an empty one at `position` when searching backwards, which may end where it is. The control
    /// finds the last match before a position, and that is the empty one, so its line is walked forwards.
    std::optional<QV::Range> beforeEmptyMatchAt(int64_t position, int64_t to) const {
        const int64_t line = editor.lineFromPosition(position);
        const int64_t lineStart = std::max(editor.positionFromLine(line), to);
        std::vector<QV::Range> inLine =
            editor.findAll(text, lineStart, position, options.matchCase, options.wholeWord, options.regex);
        if (!inLine.empty() && inLine.back() == QV::Range{position, 0}) inLine.pop_back();
        if (!inLine.empty()) return inLine.back();
        if (lineStart == to || line == 0) return std::nullopt;
        return next(std::max(editor.getLineEndPosition(line - 1), to), to, false);
    }
};

std::vector<std::string> Search::replacementsFor(const std::vector<QV::Range>& matches, int64_t searchEnd,
                                                 const std::string& replacement) const {
    if (!options.regex || matches.empty()) return std::vector(matches.size(), replacement);

    const QV::Regex regex(text, options.matchCase);
    const std::string_view document = editor.textControl()->getCharacterPointer();
    std::vector<std::string> replacements;
    replacements.reserve(matches.size());
    for (const QV::Range& match : matches) {
        const int64_t line = editor.lineFromPosition(match.start);
        const int64_t lineStart = editor.positionFromLine(line);
        const std::string_view lineText = document.substr(lineStart, editor.getLineEndPosition(line) - lineStart);
        const QV::Range inLine{match.start - lineStart, match.length};

        // The control tells where a match is; matching once more in the same place gives its groups.
        QV::Regex::Budget budget;
        const std::optional<QV::Regex::Match> again =
            regex.find(lineText, {inLine.start, searchEnd - match.start}, budget);
        if (!again || again->range() != inLine) throw QV::Regex::Error("The groups of a match could not be found.");
        replacements.push_back(again->format(lineText, replacement));
    }
    return replacements;
}

} // namespace

void QVController::setSearchScope() {
    const QV::Range selection = module().selection()->getMainRange();
    searchScopeStart = selection.start;
    searchScopeEnd = selection.end();
}

QV::Range QVController::searchLimits(const SearchOptions& options) const {
    if (options.inScope) return {searchScopeStart, searchScopeEnd - searchScopeStart};
    // A comparison's line before the text is not the user's to search.
    const int64_t textStart = module().textComparator()->addedLeadingBytes();
    return {textStart, module().getTextLength() - textStart};
}

const QVController::EmptyMatchStop* QVController::emptyMatchStopAt(QV::Range selection) const {
    if (!emptyMatchStop || emptyMatchStop->editor != currentModule) return nullptr;
    if (selection != QV::Range{emptyMatchStop->position, 0} || emptyMatchStop->textLength != module().getTextLength())
        return nullptr;
    return &*emptyMatchStop;
}

void QVController::rememberMatch(QV::Range match) {
    emptyMatchStop.reset();
    if (match.length == 0) emptyMatchStop = EmptyMatchStop{currentModule, match.start, true, module().getTextLength()};
}

bool QVController::find(std::string_view text, const SearchOptions& options) {
    IQVModule& editor = module();
    editor.clearFindHighlights();
    if (text.empty()) return false;

    const Search search{editor, text, options, searchLimits(options)};
    const QV::Range selection = editor.selection()->getMainRange();
    const bool passEmpty = emptyMatchStopAt(selection) != nullptr;
    search.collapseSelectionWithoutMatch();
    if (options.highlightAll) {
        const int count = editor.highlightAll(text, search.limits.start, search.limits.end(), options.matchCase,
                                              options.wholeWord, options.regex);
        if (count <= 0) return false;
    }
    const std::optional<QV::Range> match = search.nextWrapping(editor.getCurrentPos(), options.backwards, passEmpty);
    if (!match) return false;
    search.select(*match, options.backwards);
    rememberMatch(*match);
    return true;
}

std::vector<QV::Range> QVController::findAll(std::string_view text, int64_t from, int64_t to, bool matchCase,
                                             bool wholeWord, bool regex) {
    return module().findAll(text, from, to, matchCase, wholeWord, regex);
}

int32_t QVController::replace(const std::string& text, const std::string& replacement, const SearchOptions& options) {
    if (text.empty()) return 0;
    IQVModule& editor = module();
    const Search search{editor, text, options, searchLimits(options)};

    // An empty selection is a match when an empty match lies there, unless the last replacement ended there.
    const QV::Range selection = editor.selection()->getMainRange();
    const EmptyMatchStop* stop = emptyMatchStopAt(selection);
    const bool atStop = stop != nullptr;
    const bool passed = atStop && !stop->found;
    const std::optional<QV::Range> match = selection.length > 0
                                               ? search.next(selection.start, selection.end(), false)
                                               : (passed ? std::nullopt : search.matchAt(selection.start));
    // The user sees a match before it is replaced.
    if (match && selection.length > 0 && *match != selection) {
        search.select(*match, false);
        rememberMatch(*match);
        return 0;
    }

    bool replaced = false;
    int64_t resume = 0;
    if (match == selection && editor.isEditable()) {
        const std::string newText = search.replacementsFor({selection}, selection.end(), replacement).front();
        const int64_t lengthBefore = editor.getTextLength();
        replaced =
            editor.textControl()->replaceRangeWithPlaceholders(selection, newText, {}, CaretMode::keepIfAtStart, false);
        // Measured in the editor, which may have put the replacement on one line.
        resume = selection.end() + editor.getTextLength() - lengthBefore;
    }
    editor.clearFindHighlights();

    // The search goes on behind the replacement, which may hold a match itself, as a replacement of all would.
    std::optional<QV::Range> next;
    if (replaced) {
        const Search onward{editor, text, options, searchLimits(options)};
        next = onward.nextWrapping(resume, false, selection.length == 0);
    } else {
        search.collapseSelectionWithoutMatch();
        next = search.nextWrapping(editor.getCurrentPos(), false, atStop);
    }
    if (next) {
        search.select(*next, false);
        rememberMatch(*next);
    } else if (replaced) {
        editor.gotoPos(resume);
        emptyMatchStop.reset();
        if (selection.length == 0)
            emptyMatchStop = EmptyMatchStop{currentModule, resume, false, editor.getTextLength()};
    }
    return replaced ? 1 : 0;
}

int32_t QVController::replaceAll(const std::string& text, const std::string& replacement,
                                 const SearchOptions& options) {
    IQVModule& editor = module();
    if (text.empty() || !editor.isEditable()) return 0;

    const QV::Range limits = searchLimits(options);
    const std::vector<QV::Range> matches =
        findAll(text, limits.start, limits.end(), options.matchCase, options.wholeWord, options.regex);
    const std::vector<std::string> newTexts =
        Search{editor, text, options, limits}.replacementsFor(matches, limits.end(), replacement);

    QVControllerSection::TextControl& textControl = *editor.textControl();
    const QV::UndoGroup undo{editor};
    int32_t replaced = 0;
    // Last to first, so that the earlier ranges stay valid.
    for (size_t i = matches.size(); i-- > 0;) {
        // Placing the caret scrolls, which lays a line out, so it is placed once: at the first match.
        const int caretMode = i == 0 ? CaretMode::keepIfAtStart : CaretMode::untouched;
        if (textControl.replaceRangeWithPlaceholders(matches[i], newTexts[i], {}, caretMode, false)) ++replaced;
    }
    return replaced;
}
