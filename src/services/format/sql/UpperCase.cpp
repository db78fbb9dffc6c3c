#include "services/format/sql/UpperCase.h"

#include "services/format/sql/MySqlNames.h"

namespace QV::Service::Format::Sql {

namespace {

/// Tells for each token in turn whether its letter case may matter to the server.
class CaseSensitiveNames {
public:
    explicit CaseSensitiveNames(const Source& source) : source(source) {}

    /// The neighbours are empty tokens at the ends of the text.
    bool contains(const Token& previous, const Token& token, const Token& next) {
        const bool followsDot = previous.kind == QVLexType::Dot;
        if (token.kind == QVLexType::Dot)
            ++dotsInChain;
        else if (!followsDot)
            dotsInChain = 0;

        if (source.isMySqlFamily()) return isMySqlName(previous, token, next);
        const bool continuesChain = followsDot || token.kind == QVLexType::Dot;
        if (source.isOracleFamily()) {
            // A password needs no quotes, and from the third part on alias.column.field is a JSON path.
            const bool isPassword = awaitsPassword;
            awaitsPassword =
                (previous.word == "IDENTIFIED" && token.word == "BY") || (followsPassword && token.word == "REPLACE");
            followsPassword = isPassword;
            if (!continuesChain) isCaseSensitiveChain = endsIn(token, "]");
            return (isPassword && token.word != "VALUES") || (followsDot && (dotsInChain > 1 || isCaseSensitiveChain));
        }
        if (source.is(QVLanguage::Snowflake)) {
            // The keys of a path into semi-structured data: v:order.date, v[0].name.
            if (!continuesChain)
                isCaseSensitiveChain = endsIn(token, "]") || (endsIn(previous, ":") && !endsIn(previous, "::"));
            return isCaseSensitiveChain;
        }
        // The methods of SQL Server's CLR types: geometry::Point.
        return source.is(QVLanguage::SQLServer) && endsIn(previous, "::");
    }

private:
    /// The last part of a dotted name is a column, unless the whole stands where a table is named.
    bool isMySqlName(const Token& previous, const Token& token, const Token& next) {
        if ((source.marksAt(token.begin) & Separable) != 0) mySqlNames.endStatement();
        const bool qualifies = next.kind == QVLexType::Dot;
        const bool isDotted = previous.kind == QVLexType::Dot || (qualifies && token.end == next.begin);
        const bool isName = mySqlNames.isName(
            previous.word, isDotted && token.kind == QVLexType::Keyword ? Word() : token.word, next.word);
        isCaseSensitiveChain = isName || (isCaseSensitiveChain && dotsInChain > 0);
        return isCaseSensitiveChain || (qualifies && !endsIn(previous, "@@"));
    }

    bool endsIn(const Token& token, std::string_view suffix) const { return textOf(source, token).ends_with(suffix); }

    const Source& source;
    MySqlNames mySqlNames;
    size_t dotsInChain = 0;
    bool awaitsPassword = false;
    bool followsPassword = false;
    /// What began the current run of names and dots makes its members case-sensitive.
    bool isCaseSensitiveChain = false;
};

/// Whether the token is the whole name of a variable that the server finds in any case: @name, @@name, Oracle's :name.
bool namesVariable(const Source& source, const Token& token) {
    if (!source.isMySqlFamily() && !source.is(QVLanguage::SQLServer) && !source.isOracleFamily()) return false;
    size_t start = token.begin;
    while (start > 0 && source.at(start - 1) == (source.isOracleFamily() ? ':' : '@')) --start;
    const bool followsAccount = start > 0 && (source.isNameByte(start - 1) || isQuoted(source.kind(start - 1)));
    // A comment that touches the name, MySQL's "#" for one, is no part of it.
    const bool continues = source.isNameByte(token.end) && source.isCode(token.end);
    return start < token.begin && !followsAccount && !continues;
}

/// Goes by the lexer's kind, which a keyword keeps even when its token counts as a function.
bool isWholeKeyword(const Source& source, const Token& token) {
    return source.kind(token.begin) == QVLexType::Keyword && (!token.isPartOfName || namesVariable(source, token)) &&
           source.wordEnd(token.begin) >= token.end;
}

} // namespace

void upperCaseKeywords(Source& source, const Tokens& tokens) {
    const Token none;
    const auto codeFrom = [&](Tokens::const_iterator start) {
        return std::find_if(start, tokens.end(), [](const Token& token) { return !isComment(token.kind); });
    };

    CaseSensitiveNames names(source);
    const Token* previous = &none;
    for (auto token = codeFrom(tokens.begin()); token != tokens.end();) {
        const auto next = codeFrom(token + 1);
        const bool isName = names.contains(*previous, *token, next != tokens.end() ? *next : none);
        if (!isName && isWholeKeyword(source, *token) && !source.overlapsDelimiter(token->begin, token->end))
            source.upperCase(token->begin, token->end);
        previous = &*token;
        token = next;
    }
}

} // namespace QV::Service::Format::Sql
