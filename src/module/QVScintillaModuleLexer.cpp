// Languages, lexers and token kinds.

#include "module/QVScintillaModule.h"

#include "core/FaultSafeDefer.h"
#include "lexers/LexerCatalogue.h"
#include "module/RangeBasedStyleSection.h"
#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>
#include <memory>

namespace {

/// Null for a language without a lexer.
constexpr const char* lexerNameOf(QVLanguage language) {
    using enum QVLanguage;
    switch (language) {
    case MySQL: return "tessyl:MYSQL";
    case PostgreSQL: return "tessyl:PGSQL";
    case Oracle: return "tessyl:ORA";
    case SQLite: return "tessyl:SQLITE";
    case SQLServer: return "tessyl:MSSQL";
    case MariaDB: return "tessyl:MARIADB";
    case MongoDB: return "tessyl:MONGODB";
    case Redis: return "tessyl.proxy:REDIS";
    case Snowflake: return "tessyl:SNOWFLAKE";
    case Dameng: return "tessyl:DAMENG";
    case Css: return "css";
    case Hypertext: return "hypertext";
    case Xml: return "xml";
    case Json: return "json";
    case Java: return "tessyl:JAVA";
    case Cpp: return "cpp";
    case Concat: return "tessyl:CONCAT";
    default: return nullptr;
    }
}

constexpr bool tokenKindsCarryLanguage(QVLanguage language) {
    using enum QVLanguage;
    return language == MongoDB || (language >= Css && language <= Java) || language == Concat;
}

} // namespace

QVLanguage QVScintillaModule::getLanguage() {
    return documentLanguage;
}

void QVScintillaModule::setLanguage(QVLanguage language) {
    documentLanguage = language;
}

void QVScintillaModule::setSyntaxColorEnabled(bool enabled) {
    syntaxColorEnabled = enabled;
}

bool QVScintillaModule::isSyntaxColorEnabled() {
    return syntaxColorEnabled;
}

QVLanguage QVScintillaModule::getLexerLanguage() {
    return lexerLanguage;
}

void QVScintillaModule::setLexerLanguage(QVLanguage language) {
    switchLexerLanguage(language, false);
}

void QVScintillaModule::previewLexerLanguage(QVLanguage language) {
    switchLexerLanguage(language, true);
}

void QVScintillaModule::switchLexerLanguage(QVLanguage language, bool preview) {
    const QVLanguage effective = syntaxColorEnabled ? language : QVLanguage::None;
    if (effective == lexerLanguage) return;

    if (!rangeStyleSection->isInUse()) selectLexer(effective, !preview || lexerNameOf(effective) == nullptr);
    setFoldProperties();
    keywordSets.clear();
    lexerLanguage = effective;
}

void QVScintillaModule::selectLexer(QVLanguage language, bool restyle) {
    const char* name = lexerNameOf(language);
    // The document takes ownership of the lexer.
    send(SCI_SETILEXER, 0, name != nullptr ? CreateLexer(name) : nullptr);
    if (!restyle) return;

    send(SCI_STARTSTYLING, 0);
    send(SCI_SETSTYLING, getTextLength(), QV::Style::plainText);
}

void QVScintillaModule::restoreLexer() {
    selectLexer(lexerLanguage, false);
    setFoldProperties();
    for (const auto& [set, words] : keywordSets) send(SCI_SETKEYWORDS, set, words.c_str());
}

void QVScintillaModule::setFoldProperties() {
    send(SCI_SETPROPERTY, "fold", "1");
    send(SCI_SETPROPERTY, "fold.compact", "0");
    send(SCI_SETPROPERTY, "fold.comment", "1");
    send(SCI_SETPROPERTY, "fold.preprocessor", "1");
}

void QVScintillaModule::setKeywords(int set, const std::string& words) {
    // Lexers index their word lists with the number unchecked.
    if (set < 0 || set > KEYWORDSET_MAX) return;
    keywordSets[set] = words;
    // The lexer sorts its words again even when they are the same.
    if (const auto held = wordsInLexer.find(set); held != wordsInLexer.end() && held->second == words) return;
    send(SCI_SETKEYWORDS, set, words.c_str());
}

QVLexType QVScintillaModule::getLexTypeAt(int64_t position) {
    if (position >= knownStyledEnd) styleUpTo(position);
    // This message raises no notification, so it need not be counted.
    return lexTypeOf(static_cast<int>(sendMessage(SCI_GETSTYLEAT, static_cast<uintptr_t>(position), 0)));
}

QVLexType QVScintillaModule::lexTypeOf(int style) const {
    return static_cast<QVLexType>(tokenKindsCarryLanguage(lexerLanguage) ? QV::Style::tokenKind(lexerLanguage, style)
                                                                         : style);
}

std::function<QVLexType(int64_t)> QVScintillaModule::lexTypesOf(QV::Range range) {
    const QV::Range within = clipToText(range);
    // Styled now, so that the host hears of the styling before the caller reads. A copy of all the styles would cost
    // as much memory as the text: they are read a block at a time, as they are asked for.
    if (within.length > 0 && within.end() > knownStyledEnd) styleUpTo(within.end() - 1);
    struct Block {
        int64_t start = 0;
        std::string styles;
        std::string pairs; ///< The control gives each byte followed by its style.
    };
    return [this, within, block = std::make_shared<Block>()](int64_t position) {
        if (position < within.start || position >= within.end()) return getLexTypeAt(position);
        if (position < block->start || position >= block->start + std::ssize(block->styles)) {
            constexpr int64_t blockSize = 1 << 16;
            const int64_t from = position - (position - within.start) % blockSize;
            const int64_t to = std::min(from + blockSize, within.end());
            block->pairs.assign(static_cast<size_t>(2 * (to - from) + 2), '\0');
            Sci_TextRangeFull request{{from, to}, block->pairs.data()};
            send(SCI_GETSTYLEDTEXTFULL, 0, &request);
            block->start = from;
            block->styles.resize(static_cast<size_t>(to - from));
            for (size_t i = 0; i < block->styles.size(); ++i) block->styles[i] = block->pairs[2 * i + 1];
        }
        return lexTypeOf(static_cast<unsigned char>(block->styles[static_cast<size_t>(position - block->start)]));
    };
}

void QVScintillaModule::styleUpTo(int64_t position) {
    // The control styles on paint, so text that was never shown, or was typed since, has no kinds yet.
    const int64_t textLength = getTextLength();
    const int64_t endStyled = sendMessage(SCI_GETENDSTYLED, 0, 0);
    if (position < endStyled) {
        knownStyledEnd = endStyled;
        return;
    }
    if (position < 0 || position >= textLength) return;
    if (sendMessage(SCI_GETLEXERLANGUAGE, 0, 0) == 0) {
        // Without a lexer the control would only ask its parent to style, and the styles stay as they are.
        knownStyledEnd = textLength;
        return;
    }

    // A lexer starts at a line start. Whole lines a few kilobytes at a time, so that asking byte by byte does not pay
    // for one styling call a line; within a long line each run at least doubles the styled part of it.
    const int64_t line = lineFromPosition(position);
    const int64_t lineStart = positionFromLine(line);
    const int64_t lineEnd = std::min(positionFromLine(line + 1), textLength);
    constexpr int64_t shortestRun = 4096;
    const int64_t reach = position + 1 + std::max(shortestRun, position + 1 - lineStart);
    const int64_t end = reach < lineEnd ? reach : std::max(lineEnd, positionFromLine(lineFromPosition(reach)));
    colorize(positionFromLine(lineFromPosition(endStyled)), end);
    knownStyledEnd = sendMessage(SCI_GETENDSTYLED, 0, 0);
}

void QVScintillaModule::colorize(int64_t start, int64_t end) {
    const int64_t from = clampToText(start);
    const int64_t to = end == -1 ? getTextLength() : clampToText(end);
    if (from > to) return;

    // Reporting the new fold level of every line to the parent window would take longer than the colouring itself.
    constexpr intptr_t foldChanges = SC_MOD_CHANGEFOLD | SC_MOD_CHANGEMARKER;
    const intptr_t eventMask = send(SCI_GETMODEVENTMASK);
    const QV::FaultSafeDefer restore{[this, eventMask] { send(SCI_SETMODEVENTMASK, eventMask); }};
    send(SCI_SETMODEVENTMASK, eventMask & ~foldChanges);
    send(SCI_COLOURISE, from, to);
}

void QVScintillaModule::restyleWhenNeeded() {
    send(SCI_STARTSTYLING, 0);
    knownStyledEnd = 0;
    // Styles nothing, but has the control draw again.
    send(SCI_COLOURISE, 0, 0);
}

void QVScintillaModule::styleThroughLine(int64_t line) {
    if (!hasLine(line)) return;
    const int64_t end = line + 2 < getLineCount() ? positionFromLine(line + 2) : getTextLength();
    if (end > 0) styleUpTo(end - 1);
}
