#include "services/format/sql/HiddenTokens.h"

#include "core/Ascii.h"

// Each rule is given a position and returns the end of what it has dealt with, or that position when it does not apply.

namespace QV::Service::Format::Sql {

namespace {

size_t nextLineFeed(const Source& source, size_t position) {
    while (position < source.end() && source.at(position) != '\n') ++position;
    return position;
}

size_t markLineComment(Source& source, size_t position) {
    const size_t lineEnd = source.lineEnd(position);
    const bool endsInLoneReturn = source.at(lineEnd) == '\r' && source.at(lineEnd + 1) != '\n';
    if (endsInLoneReturn && !source.is(QVLanguage::PostgreSQL)) {
        // The editor ends the comment here and most servers and clients do not. A comment up to the LF, copied as it
        // stands, is right for both readings.
        size_t end = nextLineFeed(source, lineEnd);
        end = source.reclassify(position, end, QVLexType::LineComment);
        source.mark(end, NeedsBreak);
        return end;
    }
    if (isComment(source.kind(position))) return lineEnd;
    return source.reclassify(position, lineEnd, QVLexType::LineComment);
}

/// MariaDB runs the text of "/*M! ... */", and an optimiser hint may hold strings: their lines must not be touched.
size_t markBlockComment(Source& source, size_t position) {
    size_t end = position;
    while (source.kind(end) == source.kind(position)) ++end;
    const std::string_view comment = source.slice(position, end);
    const bool isExecuted = source.isMySqlFamily() && comment.starts_with("/*M!");
    const bool isHintWithString = comment.starts_with("/*+") && comment.find_first_of("'\"`") != std::string_view::npos;
    // An unclosed comment reads differently without its last blanks: "/*" alone at the end is two operators.
    const bool isUnclosed = end == source.end() && (comment.size() < 4 || !comment.ends_with("*/"));
    if (isUnclosed) return source.reclassify(position, end, verbatim);
    if (!(isExecuted || isHintWithString) || comment.find_first_of("\r\n") == std::string_view::npos) return end;
    // The client still reads a hint for a comment; the server runs what MariaDB's comment holds.
    if (isHintWithString)
        for (size_t i = position; i < end; ++i) source.mark(i, CopiedComment);
    return source.reclassify(position, end, verbatim);
}

/// A Snowflake stage or file path: @stage/2024-01/a.csv, file:///tmp/a-b.csv.
size_t markPath(Source& source, size_t position, std::string_view terminators) {
    size_t end = position;
    while (end < source.end() &&
           (isQuoted(source.kind(end)) || (!Ascii::isSpace(source.at(end)) && !isAmong(source.at(end), terminators))))
        ++end;
    // A sign or a bracket that the layout would bring to touch the path would become part of it.
    size_t next = end;
    while (next < source.end() && Ascii::isSpace(source.at(next)) && source.isCode(next)) ++next;
    const char c = source.at(next);
    if (next > end && next < source.end() && source.isCode(next) && !Ascii::isWordChar(c) && !isAmong(c, terminators))
        source.mark(end, NeedsBlank);
    return source.reclassify(position, end, verbatim);
}

/// file:///tmp/a.csv. The lexer reads no comment in it, and where it read one, after "::" for instance, no address is.
size_t markUrl(Source& source, size_t colon) {
    size_t scheme = colon;
    while (scheme > 0 && Ascii::isAlnum(source.at(scheme - 1))) --scheme;
    if (scheme == colon || !source.isCode(colon + 1)) return colon;
    return markPath(source, scheme, ";");
}

/// A Snowflake path into semi-structured data: v:a[0].b.
size_t markDataPath(Source& source, size_t colon) {
    // The path follows the name of a column, a quoted name or a subscript.
    const bool followsValue = colon > 0 && (source.isNameByte(colon - 1) || isAmong(source.at(colon - 1), "]\")"));
    if (!followsValue || isAmong(source.at(colon + 1), ":=")) return colon;
    source.mark(colon, Tied);
    size_t end = colon + 1;
    while (isQuoted(source.kind(end)) || Ascii::isWordChar(source.at(end)) || isAmong(source.at(end), ".[]"))
        source.mark(end++, Tied);
    return end;
}

/// In SQL Server a backslash at the end of a line continues a binary constant in the first column of the next.
size_t markContinuation(Source& source, size_t backslash) {
    const size_t lineFeed = backslash + (source.at(backslash + 1) == '\r' ? 2 : 1);
    const bool followsNumber = backslash > 0 && source.kind(backslash - 1) == QVLexType::Number;
    if (source.at(lineFeed) != '\n' || !followsNumber) return backslash;
    return source.reclassify(backslash, source.wordEnd(lineFeed + 1), verbatim);
}

/// &name or &&name, which the client replaces. A dot after the name only ends it.
size_t markSubstitutionVariable(Source& source, size_t position) {
    if (source.is(QVLanguage::Snowflake) && source.at(position + 1) == '{') {
        // &{name}, which may have more of a name right after it.
        const size_t end = source.wordEnd(position + 2);
        return end == position + 2 || source.at(end) != '}' ? position : source.reclassify(position, end + 1, verbatim);
    }
    const size_t name = position + (source.at(position + 1) == '&' ? 2 : 1);
    size_t end = source.wordEnd(name);
    if (end == name) return position;
    if (source.at(end) == '.') ++end;
    return source.reclassify(position, end, verbatim);
}

/// sqlcmd's $(name).
size_t markScriptingVariable(Source& source, size_t position) {
    if (source.at(position + 1) != '(') return position;
    size_t end = position + 2;
    while (source.isNameByte(end) || source.at(end) == '-') ++end;
    return source.at(end) == ')' ? source.reclassify(position, end + 1, verbatim) : position;
}

/// A SQLite parameter name may hold "::" and end in a subscript: $ns::name(key).
size_t markQualifiedParameter(Source& source, size_t position) {
    const size_t plainEnd = source.wordEnd(position + 1);
    size_t end = plainEnd;
    while (source.matches(end, "::")) end = source.wordEnd(end + 2);
    if (source.at(end) == '(' && end > position + 1) {
        while (end < source.end() && source.at(end) != ')' && !Ascii::isSpace(source.at(end))) ++end;
        if (source.at(end) == ')') ++end;
    }
    return end == plainEnd ? position : source.reclassify(position, end, verbatim);
}

/// psql's :{?name}, which tells whether a variable is set.
size_t markVariableTest(Source& source, size_t colon) {
    if (!source.matches(colon, ":{?")) return colon;
    const size_t close = source.slice(colon, source.lineEnd(colon)).find('}');
    return close == std::string_view::npos ? colon : source.reclassify(colon, colon + close + 1, verbatim);
}

/// PostgreSQL's U&'...' and U&"...".
size_t markUnicodePrefix(Source& source, size_t ampersand) {
    if (ampersand > 0 && Ascii::toUpper(source.at(ampersand - 1)) == 'U' && isQuoted(source.kind(ampersand + 1))) {
        source.mark(ampersand, Tied);
        source.mark(ampersand + 1, Tied);
    }
    return ampersand;
}

size_t markCode(Source& source, size_t position) {
    using enum QVLanguage;
    const char next = source.at(position + 1);
    switch (source.at(position)) {
    case '-': {
        // MySQL accepts any control character in place of the blank after the dashes.
        const auto third = static_cast<unsigned char>(source.at(position + 2));
        const bool startsComment = source.isMySqlFamily() && next == '-' && source.isCode(position + 1) && third <= ' ';
        return startsComment ? markLineComment(source, position) : position;
    }
    case '&':
        if (source.is(PostgreSQL)) return markUnicodePrefix(source, position);
        return source.isOracleFamily() || source.is(Snowflake) ? markSubstitutionVariable(source, position) : position;
    case '$':
        if (source.is(SQLServer)) return markScriptingVariable(source, position);
        return source.is(SQLite) ? markQualifiedParameter(source, position) : position;
    case '@':
        if (source.is(Snowflake)) return markPath(source, position, ",;()");
        return source.is(SQLite) ? markQualifiedParameter(source, position) : position;
    case ':':
        if (source.is(Snowflake))
            return source.matches(position, "://") ? markUrl(source, position) : markDataPath(source, position);
        if (source.is(PostgreSQL)) return markVariableTest(source, position);
        return source.is(SQLite) ? markQualifiedParameter(source, position) : position;
    case '\\': return source.is(SQLServer) ? markContinuation(source, position) : position;
    default: return position;
    }
}

} // namespace

void markHiddenTokens(Source& source) {
    for (size_t position = 0; position < source.end();) {
        const QVLexType kind = withoutExecutableFlag(source.kind(position));
        size_t end = position;
        if (kind == QVLexType::BlockComment)
            end = markBlockComment(source, position);
        else if (kind == QVLexType::LineComment && !Ascii::isLineEnd(source.at(position)))
            end = markLineComment(source, position);
        else if (source.isCode(position))
            end = markCode(source, position);
        position = end > position ? end : position + 1;
    }
}

} // namespace QV::Service::Format::Sql
