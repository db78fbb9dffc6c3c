#include "services/format/sql/Gap.h"

#include "core/Ascii.h"

namespace QV::Service::Format::Sql {

namespace {

/// MySQL and MariaDB take these for their built-in functions only directly before "(", and for names otherwise.
constexpr std::string_view blankSensitiveFunctions[] = {
    // clang-format off
    "ADDDATE", "BIT_AND", "BIT_OR", "BIT_XOR", "CAST", "COUNT", "CUME_DIST", "CURDATE", "CURTIME", "DATE_ADD",
    "DATE_FORMAT", "DATE_SUB", "DECODE", "DENSE_RANK", "EXTRACT", "FIRST_VALUE", "GROUP_CONCAT", "JSON_ARRAYAGG",
    "JSON_OBJECTAGG", "LAG", "LEAD", "LPAD", "LTRIM", "MAX", "MEDIAN", "MID", "MIN", "NOW", "NTH_VALUE", "NTILE",
    "PERCENTILE_CONT", "PERCENTILE_DISC", "PERCENT_RANK", "POSITION", "RANK", "RPAD", "RTRIM", "SESSION_USER", "STD",
    "STDDEV", "STDDEV_POP", "STDDEV_SAMP", "ST_COLLECT", "SUBDATE", "SUBSTR", "SUBSTRING", "SUM", "SYSDATE",
    "SYSTEM_USER", "TRIM", "TRIM_ORACLE", "VARIANCE", "VAR_POP", "VAR_SAMP",
    // clang-format on
};

constexpr WordSet labelledBlocks{"BEGIN", "LOOP", "REPEAT", "WHILE"};

constexpr std::string_view operatorCharacters = "+-*/<>=~!@#%^&|?:";
/// A PostgreSQL operator that holds one of these may end in a sign, so it swallows the sign of the operand after it.
constexpr std::string_view signSwallowers = "~!@#%^&|`?";

/// What the first or last byte of a token is to the server.
enum class Edge : uint8_t { Name, Quote, Operator, Punctuation, Dot, Comment, Unknown };

Edge edgeAt(const Source& source, size_t position) {
    const QVLexType kind = source.kind(position);
    const char c = source.at(position);
    if (kind == verbatim) return Edge::Unknown;
    if (isQuoted(kind)) return Edge::Quote;
    if (isComment(kind) || (kind == QVLexType::ExecutableComment && isAmong(c, "/*"))) return Edge::Comment;
    if (source.isNameByte(position)) return Edge::Name;
    if (isAmong(c, "(),;[]{}")) return Edge::Punctuation;
    if (c == '.') return Edge::Dot;
    return isAmong(c, operatorCharacters) ? Edge::Operator : Edge::Unknown;
}

/// The place where two tokens meet.
class Seam {
public:
    Seam(const Source& source, const Token& previous, const Token& current)
        : source(source), previous(previous), current(current), last(source.at(previous.end - 1)),
          first(source.at(current.begin)), left(edgeAt(source, previous.end - 1)),
          right(edgeAt(source, current.begin)) {}

    /// For tokens that touch: may white space go between them?
    bool mayPart() const {
        // With white space after them, MySQL's two minus signs would start a comment.
        if (last == '\\' || (left == Edge::Operator && last == '-' && beforeLast() == '-')) return false;
        if ((source.marksAt(current.begin) & Separable) != 0) return true;
        if (either(Edge::Comment)) return left != Edge::Unknown;
        if (first == '(') return !isBlankSensitiveFunction();
        if (first == '{') return last != '$' && last != ':';
        if (either(Edge::Punctuation)) return true;
        // After a dot, only those names count as words that may stand apart from it.
        // SQL Server's lexer looks up no word that touches a dot, and would look up one that no longer does.
        if (left == Edge::Dot && right == Edge::Name)
            return previous.kind == QVLexType::Dot && current.word != Word() && !source.is(QVLanguage::SQLServer);
        if (either(Edge::Dot) || either(Edge::Unknown) || left == right) return false;
        if (left == Edge::Operator) return mayPartAfterOperator();
        if (right == Edge::Operator) return mayPartBeforeOperator();
        if (left == Edge::Name) return mayPartBeforeQuote();
        return Ascii::isAlpha(first);
    }

    /// For tokens that stand apart: may the white space between them go?
    bool mayJoin() const {
        const bool isInsideComment = isComment(source.kind(previous.end));
        if (isInsideComment || last == '\\' || source.adjoinInDelimiter(last, first)) return false;
        if (wouldBeTakenIntoNumber()) return false;
        if (left == Edge::Unknown) return right == Edge::Punctuation && isAmong(first, "),;");
        if (right == Edge::Unknown) return left == Edge::Punctuation;
        if (left == Edge::Comment) return true;
        if (right == Edge::Comment) return mayJoinComment();
        if (first == '(') return !isBlankSensitiveFunction() && !previous.isPartOfName;
        // Doubled, the bracket would no longer close its name.
        if (left == Edge::Quote && last == ']' && first == ']') return false;
        if (either(Edge::Punctuation)) return true;
        if (either(Edge::Dot)) return mayJoinDot();
        if (left == Edge::Operator && right == Edge::Operator) return mayJoinOperators();
        if (left == Edge::Operator) return isAmong(last, "=+-*/@") && !endsInExponentSign();
        if (right == Edge::Operator) return !takesSign() && last != '@';
        return mayJoinOperands();
    }

private:
    bool either(Edge edge) const { return left == edge || right == edge; }
    char beforeLast() const { return previous.end > 1 ? source.at(previous.end - 2) : '\0'; }
    char afterFirst() const { return source.at(current.begin + 1); }

    bool isBlankSensitiveFunction() const {
        if (!source.isMySqlFamily() || left != Edge::Name) return false;
        const std::string_view name = textOf(source, previous);
        // The lexer lets a number run on through signs, so that "1+SUM" is one token.
        const std::string_view lastWord = name.substr(name.find_last_of("+-.") + 1);
        return std::ranges::any_of(blankSensitiveFunctions, [&](std::string_view function) {
            return Ascii::equalsIgnoringCase(function, lastWord);
        });
    }

    /// The start of the name or number that ends at `end`.
    size_t nameStart(size_t end) const {
        while (end > previous.begin && source.isNameByte(end - 1)) --end;
        return end;
    }

    /// Whether a sign at `position` would be inside a number: 1e-5, or SQL Server's amount of money $-5.
    bool isSignOfNumber(size_t position) const {
        if (position > 0 && source.at(position - 1) == '$') return source.is(QVLanguage::SQLServer);
        if (position < 2 || Ascii::toUpper(source.at(position - 1)) != 'E') return false;
        const char mantissaEnd = source.at(position - 2);
        return Ascii::isDigit(mantissaEnd) ||
               (mantissaEnd == '.' && position > 2 && Ascii::isDigit(source.at(position - 3)));
    }

    /// The lexer lets a decimal number run on through signs, dots and letters, so that "0" written before "-e9" or
    /// "8-" before "t" would take them in, and so would "1" the dashes of a comment that only MySQL sees ("--\x01").
    bool wouldBeTakenIntoNumber() const {
        if (withoutExecutableFlag(source.kind(previous.end - 1)) != QVLexType::Number || isHexNumber(previous.end))
            return false;
        return Ascii::isWordChar(first) || isAmong(first, "+-.$");
    }

    /// SQL Server's 0x1F, which ends at the first byte that is no hexadecimal digit.
    bool isHexNumber(size_t end) const {
        if (!source.is(QVLanguage::SQLServer)) return false;
        size_t start = end;
        while (start > 0 && Ascii::isAlnum(source.at(start - 1)) && source.kind(start - 1) == source.kind(end - 1))
            --start;
        return end - start > 1 && source.at(start) == '0' && Ascii::toLower(source.at(start + 1)) == 'x';
    }

    bool takesSign() const { return isAmong(first, "+-") && isSignOfNumber(previous.end); }

    bool endsInExponentSign() const {
        return isAmong(last, "+-") && Ascii::isDigit(first) && isSignOfNumber(previous.end - 1);
    }

    /// Dameng's a%TYPE, in a dialect where the sign is also the remainder.
    bool isAttribute(size_t percentSign) const {
        return source.is(QVLanguage::Dameng) && Ascii::isAlpha(source.at(percentSign + 1));
    }

    /// a[1:2], where no parameter or variable is meant.
    bool isSliceColon(size_t colon) const {
        return source.is(QVLanguage::PostgreSQL) && colon > 0 && Ascii::isAlnum(source.at(colon - 1)) &&
               Ascii::isDigit(source.at(colon + 1));
    }

    /// Snowflake's instance!method().
    bool isMethodCall(size_t mark) const { return source.is(QVLanguage::Snowflake) && source.at(mark + 1) != '='; }

    /// A word that touches a colon after a name is a word of its own, but with a blank before the colon the two would
    /// make a parameter. Only MySQL's label before its block parts from the colon, and so keeps its standing.
    bool gluesColonToWord() const {
        const size_t word = current.begin + 1;
        const bool startsWord = Ascii::isAlpha(source.at(word)) || source.at(word) == '_';
        if (!startsWord || !source.isCode(word)) return false;
        size_t end = word;
        while (end < source.end() && source.isNameByte(end)) ++end;
        return !(source.isMySqlFamily() && labelledBlocks.has(Word::of(source.slice(word, end))));
    }

    bool mayPartAfterOperator() const {
        switch (last) {
        case ':':
            return beforeLast() == ':' || isSliceColon(previous.end - 1) ||
                   (source.isMySqlFamily() && labelledBlocks.has(current.word));
        case '?': return right == Edge::Quote || (current.kind == QVLexType::Keyword && beforeLast() != '{');
        case '%': return !isAttribute(previous.end - 1) && beforeLast() != '%';
        case '!':
            if (source.kind(previous.end - 1) == QVLexType::ExecutableComment) return !Ascii::isDigit(first);
            return !isMethodCall(previous.end - 1);
        default: return !endsInExponentSign();
        }
    }

    bool mayPartBeforeOperator() const {
        switch (first) {
        case ':':
            if (isAmong(afterFirst(), ":=")) return true;
            if (left == Edge::Name && gluesColonToWord()) return false;
            return source.isMySqlFamily() || isSliceColon(current.begin);
        case '%': return !isAttribute(current.begin) && afterFirst() != '%';
        case '!': return !isMethodCall(current.begin);
        default: return !takesSign() && !isAmong(last, "@#");
        }
    }

    /// A word before a string is its prefix (x'4D', _utf8'a'), unless it is a keyword of its own.
    bool mayPartBeforeQuote() const {
        if (previous.isPartOfName || !Ascii::isAlnum(last)) return false;
        return isAmong(first, "[`") || (previous.kind == QVLexType::Keyword && previous.end - previous.begin > 1);
    }

    bool mayJoinComment() const {
        if (first == '-') return last != '-';
        if (first == '*') return last != '/';
        const bool wouldCloseComment = last == '*' && source.kind(previous.end) == QVLexType::ExecutableComment;
        return last != '/' && last != ':' && !wouldCloseComment;
    }

    /// Whether the dot that ends the first token belongs to a MySQL variable or a number: `@a.`, `1_000.`.
    bool endsVariableOrNumber() const {
        size_t start = previous.end - 1;
        while (start > 0 && source.isNameByte(start - 1)) --start;
        return source.at(start) == '@' || Ascii::isDigit(source.at(start));
    }

    /// PL/SQL's 1 .. n.
    bool isInRange() const {
        if (!source.isOracleFamily() || !either(Edge::Name) || previous.isPartOfName) return false;
        return textOf(source, previous) == ".." || textOf(source, current) == "..";
    }

    bool mayJoinDot() const {
        if (left == right) return false;
        // A word that touches a dot is a member's name, for which the layout knows no rule.
        if (left == Edge::Dot && current.word != Word()) return false;
        if (either(Edge::Operator)) return !isAmong(last, ":?") && !endsInExponentSign();
        if (isInRange()) return true;
        if (left == Edge::Dot) {
            const bool startsPrefixedString = right == Edge::Quote && Ascii::isAlpha(first);
            if (Ascii::isDigit(first) || first == '@' || startsPrefixedString) return false;
            // SQL Server's lexer looks up no word that touches a dot.
            if (source.is(QVLanguage::SQLServer) && right == Edge::Name && current.kind != QVLexType::Identifier)
                return false;
            return previous.kind == QVLexType::Dot && !endsVariableOrNumber();
        }
        if (Ascii::isDigit(afterFirst())) return false;
        const QVLexType kind = withoutExecutableFlag(previous.kind);
        const bool isWord = kind == QVLexType::Identifier || (kind == QVLexType::Keyword && !source.isMySqlFamily());
        const bool isPlainName =
            isWord && !previous.isPartOfName && !Ascii::isDigit(source.at(nameStart(previous.end)));
        return isPlainName || left == Edge::Quote;
    }

    bool mayJoinOperators() const {
        const bool isPostgreSql = source.is(QVLanguage::PostgreSQL);
        // A parameter is an operand, and so is what starts with a unary operator where operators cannot be defined.
        if (last == '?' && !isPostgreSql) return true;
        if (isAmong(first, isPostgreSql ? ":" : ":?~!")) return isAmong(last, "=+-*/");

        const bool isLoneSign = isAmong(first, "+-") && !continuesOperator(current.begin + 1);
        if (!isLoneSign || (first == '-' && last == '-')) return false;
        if (!isPostgreSql) return true;
        for (size_t end = previous.end; end > 0 && continuesOperator(end - 1); --end)
            if (isAmong(source.at(end - 1), signSwallowers)) return false;
        return true;
    }

    bool continuesOperator(size_t position) const {
        const char c = source.at(position);
        if (c == '`') return source.isCode(position);
        return c != ':' && edgeAt(source, position) == Edge::Operator;
    }

    bool mayJoinOperands() const {
        if (source.is(QVLanguage::SQLServer)) {
            const bool endsName = previous.begin > 0 && source.isNameByte(previous.begin - 1);
            return (previous.word == "#" || previous.word == "##") && !endsName;
        }
        // Only a single letter is the prefix of a string: LIKE'a' is two tokens.
        return source.is(QVLanguage::PostgreSQL) && left == Edge::Name && first == '\'' && !previous.isPartOfName &&
               Ascii::isAlpha(beforeLast()) && !Ascii::isDigit(source.at(previous.begin));
    }

    const Source& source;
    const Token& previous;
    const Token& current;
    char last;
    char first;
    Edge left;
    Edge right;
};

/// psql's :'name' becomes a string literal.
bool startsString(const Source& source, const Token& token) {
    return token.kind == QVLexType::SingleQuotedString ||
           (source.at(token.begin) == ':' && source.kind(token.begin + 1) == QVLexType::SingleQuotedString);
}

/// PostgreSQL joins two strings into one if, and only if, a line break stands between them.
bool isContinuedString(const Source& source, const Token& previous, const Token& current) {
    return source.is(QVLanguage::PostgreSQL) && previous.kind == QVLexType::SingleQuotedString &&
           startsString(source, current) &&
           std::ranges::any_of(source.slice(previous.end, current.begin), Ascii::isLineEnd);
}

} // namespace

bool startsWithEmptyLine(const Source& source, const Tokens& tokens) {
    if (tokens.empty() || (source.marksAt(tokens.front().begin) & AfterEmptyLine) == 0) return false;
    return std::ranges::any_of(source.slice(source.begin(), tokens.front().begin), Ascii::isLineEnd);
}

bool endsWithEmptyLine(const Source& source, const Tokens& tokens) {
    return !tokens.empty() && (source.marksAt(source.end()) & AfterEmptyLine) != 0;
}

Gap safeGap(const Source& source, const Token& previous, const Token& current, Gap wanted) {
    const bool touched = previous.end == current.begin;
    const int marks = source.marksAt(previous.end) | source.marksAt(current.begin);
    if (touched && (marks & Tied) != 0) return Gap::None;
    if ((marks & AfterEmptyLine) != 0) return Gap::EmptyLine;

    const bool followsLineComment = withoutExecutableFlag(previous.kind) == QVLexType::LineComment;
    if (followsLineComment || (marks & NeedsBreak) != 0 || isContinuedString(source, previous, current))
        return isBreak(wanted) ? wanted : Gap::Break;
    if ((marks & NeedsBlank) != 0) return Gap::Blank;
    if ((marks & StaysUnbroken) != 0 && isBreak(wanted)) wanted = Gap::Blank;

    if (touched == (wanted == Gap::None)) return wanted;
    const Seam seam(source, previous, current);
    if (touched) return seam.mayPart() ? wanted : Gap::None;
    return seam.mayJoin() ? Gap::None : Gap::Blank;
}

} // namespace QV::Service::Format::Sql
