#include "services/format/sql/Tokens.h"

#include "catalogs/Catalogs.h"
#include "core/Ascii.h"
#include "services/format/sql/Indentation.h"

#include <unordered_map>

namespace QV::Service::Format::Sql {

namespace {

using CallableKinds = std::unordered_map<std::string, QVLexType>;

template <QVLanguage language>
const CallableKinds& callableKindsOf() {
    static const CallableKinds kinds = [] {
        CallableKinds result;
        for (std::string& name : Catalogs::functionNames(language))
            result.emplace(std::move(name), QVLexType::Function);
        for (std::string& name : Catalogs::aggregateNames(language))
            result.emplace(std::move(name), QVLexType::Aggregate);
        return result;
    }();
    return kinds;
}

/// The function and aggregate names of a dialect, collected when first needed.
const CallableKinds& callableKinds(QVLanguage language) {
    using enum QVLanguage;
    switch (language) {
    case MySQL: return callableKindsOf<MySQL>();
    case PostgreSQL: return callableKindsOf<PostgreSQL>();
    case Oracle: return callableKindsOf<Oracle>();
    case SQLite: return callableKindsOf<SQLite>();
    case SQLServer: return callableKindsOf<SQLServer>();
    case MariaDB: return callableKindsOf<MariaDB>();
    case Snowflake: return callableKindsOf<Snowflake>();
    case Dameng: return callableKindsOf<Dameng>();
    default: return callableKindsOf<None>();
    }
}

constexpr std::string_view singleByteTokens = ";,[]{}";

/// The end of the token at `start`, blanks included.
size_t readToken(const Source& source, size_t start) {
    const QVLexType kind = source.kind(start);
    size_t end = start + 1;
    if (kind == QVLexType::Parenthesis) return end;
    // A block comment is one token over all its lines, so that they move together; so is one inside a comment that
    // only the server runs.
    if (isCopiedExactly(kind) || withoutExecutableFlag(kind) == QVLexType::BlockComment) {
        while (source.kind(end) == kind) ++end;
        return end;
    }
    // The lexers give no kind to a character beyond ASCII, so it goes with the code before it.
    const bool isCode = !isComment(kind);
    // A semicolon is a token of its own, so that what comes to touch it does not move the end of a clause, and so are
    // a comma and a bracket, which count in a bracket group. SQL Server's operators have the default kind, as white
    // space has: a blank parts them, wherever a line ends.
    if (isCode && isAmong(source.at(start), singleByteTokens)) return end;
    const auto continues = [&](size_t position) {
        if (source.at(position - 1) == '\n' || (isCode && isAmong(source.at(position), singleByteTokens))) return false;
        if (kind == QVLexType::Default && isBlank(source.at(position)) != isBlank(source.at(position - 1)))
            return false;
        return source.kind(position) == kind ||
               (isCode && Ascii::isBeyond(source.at(position)) && source.isCode(position));
    };
    while (end < source.end() && continues(end)) ++end;
    return end;
}

bool continuesName(const Source& source, size_t position) {
    if (position == 0 || (source.marksAt(position) & Separable) != 0) return false;
    if (!source.isNameByte(position) || !source.isCode(position)) return false;
    if (source.isNameByte(position - 1))
        return !isComment(source.kind(position - 1)) && !isQuoted(source.kind(position - 1));
    // ":name" is a parameter, whereas "::name" is a type and "label:BEGIN" two tokens.
    const bool followsNameOrColon = position > 1 && (source.isNameByte(position - 2) || source.at(position - 2) == ':');
    return source.at(position - 1) == ':' && !followsNameOrColon;
}

/// Whether the server reads a word after the dot that ends `tokens` the same way with white space before it.
bool isLooseMember(const Source& source, const Tokens& tokens, Word word) {
    if (tokens.size() < 2) return false;
    const Token& qualifier = tokens[tokens.size() - 2];
    // Variables, database links and paths into documents have rules of their own, and so has a cast's type, also
    // where a blank parts it from its "::", as the layout may.
    if (qualifier.isPartOfName || (qualifier.begin > 0 && isAmong(source.at(qualifier.begin - 1), ".:@"))) return false;
    size_t before = qualifier.begin;
    while (before > 0 && isBlank(source.at(before - 1)) && source.isCode(before - 1)) --before;
    if (before > 1 && source.matches(before - 2, "::") && source.isCode(before - 1)) return false;
    const bool isName = qualifier.kind == QVLexType::Identifier || qualifier.kind == QVLexType::QuotedIdentifier;
    // For MySQL a reserved word on either side of a dot is a name only while the three touch.
    constexpr WordSet unreserved{"BEGIN", "END", "UNTIL", "VALUE"};
    if (source.isMySqlFamily()) return isName && unreserved.has(word);
    return isName || qualifier.kind == QVLexType::Keyword;
}

Token makeToken(const Source& source, const Tokens& before, size_t begin, size_t end, QVLexType kind) {
    Token token{.begin = static_cast<uint32_t>(begin), .end = static_cast<uint32_t>(end), .kind = kind};
    if (isQuoted(kind)) return token;
    token.word = Word::of(source.slice(begin, end));
    const bool startsLikeWord = Ascii::isAlpha(source.at(begin)) || source.at(begin) == '_';
    if (startsLikeWord && source.isCode(begin)) {
        token.isPartOfName = continuesName(source, begin) || continuesName(source, end);
        const bool isMember = begin > 0 && source.kind(begin - 1) == QVLexType::Dot;
        if (token.isPartOfName || (isMember && !isLooseMember(source, before, token.word))) token.word = {};
    }
    return token;
}

/// Sets `bracketSpan`. Each kind of bracket is matched on its own.
class BracketMatcher {
public:
    /// Looks at the last token.
    void note(Tokens& tokens) {
        const size_t index = tokens.size() - 1;
        const Word word = tokens.back().word;
        for (Pair& pair : pairs) {
            if (word == pair.brackets.first) {
                pair.open.push_back(static_cast<uint32_t>(index));
            } else if (word == pair.brackets.second && !pair.open.empty()) {
                const auto span = static_cast<uint32_t>(index - pair.open.back() - 1);
                tokens[pair.open.back()].bracketSpan = static_cast<int16_t>(std::min<uint32_t>(span, Token::longSpan));
                if (span >= Token::longSpan) tokens.longSpans.emplace_back(pair.open.back(), span);
                pair.open.pop_back();
            }
        }
    }

private:
    struct Pair {
        WordPair brackets;
        std::vector<uint32_t> open;
    };
    std::array<Pair, 3> pairs{Pair{{"(", ")"}, {}}, Pair{{"[", "]"}, {}}, Pair{{"{", "}"}, {}}};
};

void promoteToFunction(const Source& source, Token& keyword) {
    const CallableKinds& kinds = callableKinds(source.language());
    const auto found = kinds.find(Ascii::uppered(textOf(source, keyword)));
    if (found != kinds.end()) keyword.kind = found->second;
}

/// Whether `readToken` may end a token before `position`, where the kind goes on, and a token that is not blank
/// follow.
bool mayStartWithinKind(const Source& source, size_t position, QVLexType kind) {
    const char previous = source.at(position - 1);
    const char current = source.at(position);
    // Strings, quoted names, verbatim text and block comments are one token whatever they hold.
    if (isCopiedExactly(kind) || withoutExecutableFlag(kind) == QVLexType::BlockComment) return false;
    // A line comment's token ends with its line, and the next may start with blanks that are trimmed off.
    if (isComment(kind)) return previous == '\n';
    if (isBlank(current)) return false;
    return kind == QVLexType::Parenthesis || isBlank(previous) || isAmong(current, singleByteTokens) ||
           isAmong(previous, singleByteTokens);
}

/// A close upper bound. A vector left to grow would for a moment need three times the memory of its tokens.
size_t maxTokenCount(const Source& source, size_t from) {
    size_t count = 1;
    QVLexType previousKind = source.kind(from);
    for (size_t position = from + 1; position < source.end(); ++position) {
        const QVLexType kind = source.kind(position);
        const char previous = source.at(position - 1);
        const char current = source.at(position);
        // Most bytes go on a word. Tested without a look-up, as this runs for every byte.
        const auto isSingle = [](char c) {
            return c == ';' || c == ',' || c == '[' || c == ']' || c == '{' || c == '}';
        };
        const bool goesOnWord = !isBlank(previous) && !isSingle(previous) && !isSingle(current);
        if (kind != previousKind)
            count += static_cast<size_t>(!isBlank(current) || kind == verbatim);
        else if (!goesOnWord || kind == QVLexType::Parenthesis)
            count += static_cast<size_t>(mayStartWithinKind(source, position, kind));
        previousKind = kind;
    }
    return count;
}

} // namespace

Tokens tokenize(const Source& source, size_t from) {
    Tokens tokens;
    tokens.reserve(maxTokenCount(source, from));
    BracketMatcher brackets;
    for (size_t position = from; position < source.end();) {
        const QVLexType kind = source.kind(position);
        size_t begin = position;
        size_t end = position = readToken(source, position);
        if (!isCopiedExactly(kind)) {
            if (std::ranges::all_of(source.slice(begin, end), [](char c) { return Ascii::isSpace(c); })) continue;
            // The lines of a comment that began before the text keep their indentation.
            if (begin != source.begin() || !continuesBlockComment(source, begin))
                while (isBlank(source.at(begin))) ++begin;
            end = source.trimmedEnd(begin, end);
        }

        if (kind == QVLexType::Parenthesis && source.at(begin) == '(' && !tokens.empty() &&
            tokens.back().kind == QVLexType::Keyword)
            promoteToFunction(source, tokens.back());
        tokens.push_back(makeToken(source, tokens, begin, end, kind));
        brackets.note(tokens);
    }
    std::ranges::sort(tokens.longSpans);
    return tokens;
}

int64_t Tokens::bracketSpan(size_t index) const {
    const int16_t span = (*this)[index].bracketSpan;
    if (span < Token::longSpan) return span;
    const auto found =
        std::ranges::lower_bound(longSpans, index, {}, [](const auto& entry) { return size_t{entry.first}; });
    return found != longSpans.end() && found->first == index ? found->second : -1;
}

size_t lineFeedsBetween(const Source& source, const Token& previous, const Token& current) {
    return static_cast<size_t>(std::ranges::count(source.slice(previous.end, current.begin), '\n'));
}

} // namespace QV::Service::Format::Sql
