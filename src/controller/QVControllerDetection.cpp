#include "controller/QVController.h"

#include "module/ReservedNumbers.h"

#include "SciLexer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

constexpr float convincingScore = 50;
constexpr int64_t sampleLength = 1000; ///< The bytes at the start of the text whose token kinds count.
constexpr size_t absent = std::string_view::npos;

/// What one byte of each token kind speaks for a language, when that language's lexer has coloured the text.
///
/// Only what sets a language apart counts much. Every lexer here makes names, operators and plain text out of anything,
/// so those count little or nothing: the C-like lexers of MongoDB and Java call every word of an SQL script, a style
/// sheet or a page an identifier. What counts is what only the language's own lexer finds there, its keywords above
/// all, and the comment forms that its texts favour. MongoDB's and Java's lexers differ only in their keywords, so
/// their keywords carry the weight. The page and XML lexers differ in nothing at all: the little that the inside of a
/// tag adds leans markup towards a page, unless an XML declaration says otherwise. A sample that is all block comment
/// comes out as CSS, which weighs its comments as Java does and has the smaller number.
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
         {{tokenKind(Css, SCE_CSS_CLASS), 10},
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

/// The text from a leading "{" up to the first "}", or nothing.
std::string_view leadingBraces(std::string_view text) {
    const size_t open = text.find_first_not_of(" \t\n\r");
    if (open == absent || text[open] != '{') return {};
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
    const int64_t sampleEnd = std::min(editor.getTextLength(), sampleLength);
    editor.colorize(0, sampleEnd);

    float score = contentScore(editor.getCharacterPointer(), language);
    for (int64_t position = 0; position < sampleEnd; ++position) {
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
    case QVLanguage::Xml: return markerScore(text, {{"<html", -30}, {"</html>", -30}, {"<?xml version=", 100}});
    case QVLanguage::Java:
        return markerScore(text, {{"public class ", 70}, {"protected ", 10}, {"private ", 10}, {"public ", 10}});
    case QVLanguage::Json: return beginsWithQuotedKey(text) ? 100 : 0;
    case QVLanguage::MongoDB: return beginsWithObject(text) ? 99 : 0;
    default: return 0;
    }
}
