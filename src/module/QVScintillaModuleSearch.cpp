// Searching and the highlights of matches.

#include "module/QVScintillaModule.h"

#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>

void QVScintillaModule::setTargetStart(int64_t position) {
    send(SCI_SETTARGETSTART, position);
}

int64_t QVScintillaModule::getTargetStart() {
    return send(SCI_GETTARGETSTART);
}

void QVScintillaModule::setTargetEnd(int64_t position) {
    send(SCI_SETTARGETEND, position);
}

int64_t QVScintillaModule::getTargetEnd() {
    return send(SCI_GETTARGETEND);
}

void QVScintillaModule::prepareSearch(bool matchCase, bool wholeWord, bool regex) {
    send(SCI_SETSEARCHFLAGS, (matchCase ? SCFIND_MATCHCASE : 0) | (wholeWord ? SCFIND_WHOLEWORD : 0) |
                                 (regex ? SCFIND_REGEXP | SCFIND_CXX11REGEX : 0));
}

bool QVScintillaModule::searchBetween(const std::string& text, int64_t from, int64_t to) {
    send(SCI_SETTARGETRANGE, from, to);
    return send(SCI_SEARCHINTARGET, text.size(), text.c_str()) >= 0;
}

std::vector<QV::Range> QVScintillaModule::findAll(std::string_view text, int64_t from, int64_t to, bool matchCase,
                                                  bool wholeWord, bool regex) {
    const std::string pattern(text);
    from = std::max<int64_t>(from, 0);
    to = std::min(to, getTextLength());
    prepareSearch(matchCase, wholeWord, regex);

    std::vector<QV::Range> matches;
    while (from <= to && searchBetween(pattern, from, to)) {
        const int64_t start = getTargetStart();
        const int64_t end = getTargetEnd();
        matches.push_back({start, end - start});
        // As in ECMAScript, an empty match may follow a longer one where it ends, also at the end of the range.
        if (end >= to && end == start) break;
        from = std::max<int64_t>(from + 1, end > start ? end : send(SCI_POSITIONAFTER, end));
    }
    return matches;
}

bool QVScintillaModule::findNext(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                                 bool regex, bool select) {
    from = clampToText(from);
    to = clampToText(to);
    if (from == to) return false;

    prepareSearch(matchCase, wholeWord, regex);
    const std::string pattern(text);
    if (!searchBetween(pattern, from, to)) return false;
    if (!select) return true;

    const int64_t start = getTargetStart();
    const int64_t end = getTargetEnd();
    gotoPos(start);
    if (from < to) {
        setSelection(end, start);
    } else {
        setSelection(start, end);
    }
    send(SCI_FINDINDICATORFLASH, start, end);
    return true;
}

int QVScintillaModule::highlightAll(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                                    bool regex) {
    const std::vector<QV::Range> matches = findAll(text, from, to, matchCase, wholeWord, regex);
    for (const QV::Range& match : matches) fillIndicator(QV::Indicator::findHighlight, match);
    return static_cast<int>(matches.size());
}

void QVScintillaModule::clearFindHighlights() {
    clearIndicator(QV::Indicator::findHighlight);
}
