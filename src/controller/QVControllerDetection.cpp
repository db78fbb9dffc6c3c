#include "controller/QVController.h"

#include "core/Ascii.h"
#include "module/ReservedNumbers.h"

#include "SciLexer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

constexpr float convincingScore = 50;
constexpr int64_t sampleLength = 1000; ///< The bytes after the leading comments whose token kinds count.
constexpr size_t absent = std::string_view::npos;

/// What one byte of each token kind speaks for a language, when that language's lexer has coloured the text.
///
/// Only what sets a language apart counts much. Every lexer here makes names, operators and plain text out of anything,
/// so those count little or nothing: the C-like lexers of MongoDB and Java call every word of an SQL script, a style
/// sheet or a page an identifier. What counts is what only the language's own lexer finds there, its keywords above
/// all, and the comment forms that its texts favour. MongoDB's and Java's lexers differ only in their keywords, so
/// their keywords carry the weight. The page and XML lexers differ in nothing at all: the little that the inside of a
/// tag adds leans markup towards a page, unless an XML declaration says otherwise. A sample that is all block comment
/// comes out as CSS, which weighs its comments as Java does and has the smaller number. The style sheet lexer calls
/// every name after a dot a class, and C-like code writes one for each package, member and call, so a class counts half
/// of what an id or a property does.
using QVDetectionRule = std::unordered_map<int, float>;

const std::map<QVLanguage, QVDetectionRule>& languageDetectionRules() {
    using enum QVLanguage;
    using QV::Style::tokenKind;
    const auto sqlKind = [](QVLexType kind) { return static_cast<int>(kind); };
    static const std::map<QVLanguage, QVDetectionRule> rules{
        {MySQL,
         {{sqlKind(QVLexType::Keyword), 15},
          {sqlKind(QVLexType::Function), 10},
          {sqlKind(QVLexType::Aggregate), 10},
          {sqlKind(QVLexType::LineComment), 2},
          {sqlKind(QV::withExecutableFlag(QVLexType::BlockComment)), 10}}},
        {MongoDB,
         {{tokenKind(MongoDB, SCE_C_WORD), 20},
          {tokenKind(MongoDB, SCE_C_WORD2), 10},
          {tokenKind(MongoDB, SCE_C_COMMENTLINE), 5},
          {tokenKind(MongoDB, SCE_C_STRINGRAW), 2},
          {tokenKind(MongoDB, SCE_C_CHARACTER), 1},
          {tokenKind(MongoDB, SCE_C_IDENTIFIER), 1}}},
        {Css,
         {{tokenKind(Css, SCE_CSS_CLASS), 5},
          {tokenKind(Css, SCE_CSS_ID), 10},
          {tokenKind(Css, SCE_CSS_IDENTIFIER), 10},
          {tokenKind(Css, SCE_CSS_UNKNOWN_IDENTIFIER), 5},
          {tokenKind(Css, SCE_CSS_COMMENT), 1}}},
        {Hypertext,
         {{tokenKind(Hypertext, SCE_H_TAG), 10},
          {tokenKind(Hypertext, SCE_H_ATTRIBUTE), 10},
          {tokenKind(Hypertext, SCE_H_OTHER), 1}}},
        {Xml,
         {{tokenKind(Xml, SCE_H_TAG), 10},
          {tokenKind(Xml, SCE_H_ATTRIBUTE), 10},
          {tokenKind(Xml, SCE_H_TAGUNKNOWN), 5},
          {tokenKind(Xml, SCE_H_ATTRIBUTEUNKNOWN), 5}}},
        {Json, {{tokenKind(Json, SCE_JSON_PROPERTYNAME), 15}}},
        {Java,
         {{tokenKind(Java, SCE_C_WORD), 30},
          {tokenKind(Java, SCE_C_COMMENT), 1},
          {tokenKind(Java, SCE_C_COMMENTDOC), 1}}},
    };
    return rules;
}

/// A piece of text that speaks for or against a language, wherever it stands.
struct Marker {
    std::string_view text;
    float ifPresent = 0;
    float ifAbsent = 0;
};

float markerScore(std::string_view text, std::initializer_list<Marker> markers) {
    float score = 0;
    for (const Marker& marker : markers) score += text.find(marker.text) != absent ? marker.ifPresent : marker.ifAbsent;
    return score;
}

constexpr std::string_view blanks = " \t\n\r";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutLeadingBlanks(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const size_t start = text.find_first_not_of(blanks);
    return start == absent ? std::string_view() : text.substr(start);
}

bool opensWithXmlDeclaration(std::string_view text) {
    return withoutLeadingBlanks(text).starts_with("<?xml version=");
}

/// MySQL runs what such a comment holds, from the version that its digits give on, and MariaDB after a "M!". A "/*!"
/// that no digit follows is the comment that minifiers keep, a licence as a rule.
bool isExecutableComment(std::string_view text) {
    return text.starts_with("/*M!") || (text.starts_with("/*!") && text.size() > 3 && QV::Ascii::isDigit(text[3]));
}

/// The length of what opens `text` and says nothing of its language: blank lines, comments in the forms of every
/// language detected here, an XML declaration and a document type. A licence header reads the same in any language,
/// yet it would fill the whole sample, and every lexer that reads it as text of its own (words, strings, selectors)
/// would score it. An executable comment of MySQL is no comment, nor is a "#" that a name follows, which could begin a
/// style sheet.
size_t leadingCommentsLength(std::string_view text) {
    const auto through = [&](size_t from, std::string_view closing) {
        const size_t end = text.find(closing, from);
        return end == absent ? text.size() : end + closing.size();
    };
    size_t at = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    while (true) {
        at = text.find_first_not_of(blanks, at);
        if (at == absent) return text.size();
        const std::string_view rest = text.substr(at);
        const bool hashComment =
            rest.starts_with('#') && (rest.size() == 1 || std::string_view(" \t\r\n#!").find(rest[1]) != absent);
        const bool lineComment = rest.starts_with("//") || rest.starts_with("--") || hashComment;
        if (rest.starts_with("/*") && !isExecutableComment(rest)) {
            at = through(at + 2, "*/");
        } else if (rest.starts_with("<!--")) {
            at = through(at + 4, "-->");
        } else if (rest.starts_with("<?xml ")) {
            at = through(at + 6, "?>");
        } else if (QV::Ascii::uppered(rest.substr(0, 9)) == "<!DOCTYPE") {
            at = through(at + 9, ">");
        } else if (lineComment) {
            at = text.find_first_of("\r\n", at);
            if (at == absent) return text.size();
        } else {
            return at;
        }
    }
}

/// The text from a leading "{" up to the first "}", or nothing.
std::string_view leadingBraces(std::string_view text) {
    const size_t open = leadingCommentsLength(text);
    if (open == text.size() || text[open] != '{') return {};
    const size_t close = text.find('}', open);
    return close == absent ? std::string_view() : text.substr(open, close - open);
}

bool beginsWithObject(std::string_view text) {
    return leadingBraces(text).find(':') != absent;
}

bool beginsWithQuotedKey(std::string_view text) {
    const std::string_view object = leadingBraces(text);
    const size_t colon = object.find(':');
    return colon != absent && std::ranges::count(object.substr(0, colon), '"') >= 2;
}

} // namespace

std::set<QVLanguage> QVController::detectableLanguages() {
    using enum QVLanguage;
    return {MySQL, PostgreSQL, Oracle, SQLite, SQLServer, MariaDB, MongoDB, Snowflake, Css, Hypertext, Xml, Json, Java};
}

std::set<QVLanguage> QVController::webLanguages() {
    using enum QVLanguage;
    return {Css, Hypertext, Xml, Json};
}

bool QVController::detectLanguage(const std::set<QVLanguage>& candidates) {
    // A text that opens with an XML declaration says what it is, whatever its sample looks like; a page written as
    // XML is XML too.
    if (candidates.contains(QVLanguage::Xml) && opensWithXmlDeclaration(module().getCharacterPointer())) {
        setLanguage(QVLanguage::Xml);
        return true;
    }
    float bestScore = 0;
    QVLanguage best = QVLanguage::None;
    for (const QVLanguage candidate : candidates) {
        if (const float score = languageScore(candidate); score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    setLanguage(bestScore >= convincingScore ? best : QVLanguage::None);
    return bestScore > 0;
}

float QVController::languageScore(QVLanguage language) {
    const auto rule = languageDetectionRules().find(language);
    if (rule == languageDetectionRules().end()) return 0;
    const QVDetectionRule& weights = rule->second;

    // Only what decides the sample's token kinds is switched: a whole `setLanguage` would colour the whole text.
    IQVModule& editor = module();
    const QVLanguage lexerLanguage = lexerLanguageFor(language);
    editor.previewLexerLanguage(lexerLanguage);
    applyKeywords(lexerLanguage);
    const std::string_view text(editor.getCharacterPointer(), editor.getTextLength());
    const auto sampleStart = static_cast<int64_t>(leadingCommentsLength(text));
    const int64_t sampleEnd = std::min(std::ssize(text), sampleStart + sampleLength);
    // The lexer reads the leading comments too, so that it starts the sample in the state that they leave.
    editor.colorize(0, sampleEnd);

    float score = contentScore(text, language);
    for (int64_t position = sampleStart; position < sampleEnd; ++position) {
        const auto weight = weights.find(static_cast<int>(editor.getLexTypeAt(position)));
        if (weight != weights.end()) score += weight->second;
    }
    return score;
}

float QVController::contentScore(std::string_view text, QVLanguage language) {
    switch (language) {
    case QVLanguage::Hypertext:
        return markerScore(
            text,
            {{"<html", 30, -30}, {"</html>", 30, -30}, {"<head", 10}, {"</head>", 10}, {"<body", 10}, {"</body>", 10}});
    case QVLanguage::Xml:
        return markerScore(text, {{"<html", -30}, {"</html>", -30}}) + (opensWithXmlDeclaration(text) ? 100 : 0);
    case QVLanguage::Java:
        return markerScore(text, {{"public class ", 70}, {"protected ", 10}, {"private ", 10}, {"public ", 10}});
    case QVLanguage::Json: return beginsWithQuotedKey(text) ? 100 : 0;
    case QVLanguage::MongoDB: return beginsWithObject(text) ? 99 : 0;
    default: return 0;
    }
}
