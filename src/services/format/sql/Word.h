#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace QV::Service::Format::Sql {

/// One of the token texts that the formatter's rules mention, or none of them. A token is looked up once, so that a
/// rule such as `token.word == "END"` compares two bytes.
class Word {
public:
    // clang-format off
    static constexpr auto vocabulary = std::to_array<std::string_view>({
        "", "(", ")", "[", "]", "{", "}", ",", ";", ".", ":", "#", "##",
        "AFTER", "ALL", "ALTER", "ANALYZE", "AND", "AS", "ATOMIC", "BEFORE", "BEGIN", "BREAK", "BY", "CALL", "CASCADE", "CASCADED", "CASE", "CAST",
        "CHECK", "CLOSE", "COLUMN", "COMMIT", "CONTINUE", "CREATE", "CROSS", "CURRENT_DATE", "CURRENT_TIMESTAMP", "CURRENT_USER", "DATABASE",
        "DEALLOCATE", "DECLARE", "DEFAULT", "DEFERRABLE", "DEFERRED", "DELAYED", "DELETE", "DELIMITER", "DESC", "DESCRIBE", "DISABLE", "DISTINCT", "DISTRIBUTED",
        "DENY", "DO", "DROP", "DUAL", "DUPLICATE", "EACH", "ELSE", "ELSEIF", "ENABLE", "END", "EXCEPT", "EXCEPTION", "EXCLUSIVE", "EXEC", "EXECUTE",
        "EXISTS", "EXPLAIN", "EXTRACT", "FALSE", "FETCH", "FOR", "FORCE", "FROM", "GO", "GOTO", "GRANT", "GROUP", "HANDLER", "HAVING",
        "HELP", "HIGH_PRIORITY", "IDENTIFIED", "IF", "IGNORE", "IMMEDIATE", "IN", "INDEX", "INNER", "INSERT", "INTERSECT", "INTO", "ISOLATION",
        "JOIN", "KEY", "KEYS", "LANGUAGE", "LEFT", "LIKE", "LIMIT", "LOAD", "LOCAL", "LOCK", "LOOP", "LOW_PRIORITY", "MERGE", "MINUS",
        "NATURAL", "NOT", "NOTHING", "NULL", "OF", "ON", "OPEN", "OPTION", "OR", "ORDER", "OUTER", "OUTFILE", "PARTITION", "PREPARE", "PRINT",
        "PROCEDURE", "READ", "RAISERROR", "RECURSIVE", "REFERENCES", "RELEASE", "RENAME", "REPEAT", "REPLACE", "RESTRICT", "RETURN", "REVOKE",
        "RIGHT", "ROLE", "ROLLBACK", "ROW", "SAVEPOINT", "SCHEMA", "SELECT", "SEQUENCE", "SET", "SHARE", "SHOW",
        "START", "STRAIGHT_JOIN", "SUBSTR", "SUBSTRING", "TABLE", "TABLES", "TABLESPACE", "THEN", "THROW", "TO", "TRAN",
        "TRANSACTION", "TRIGGER", "TRIM", "TRUE", "TRUNCATE", "UNION", "UNLOCK", "UNTIL", "UPDATE", "USE", "USER",
        "USING", "VALUE", "VALUES", "VIEW", "WAITFOR", "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "WORK", "WRITE",
    });
    // clang-format on

    /// None of the words.
    constexpr Word() = default;

    /// A text that the vocabulary lacks does not compile.
    consteval Word(const char* text) // NOLINT(google-explicit-constructor): rules spell words as literals
        : number(static_cast<uint8_t>(std::ranges::find(vocabulary, std::string_view(text)) - vocabulary.begin())) {
        if (number == vocabulary.size()) throw std::invalid_argument("not in the vocabulary");
    }

    /// Ignores letter case.
    static Word of(std::string_view text);

    /// In capitals.
    constexpr std::string_view text() const { return vocabulary[number]; }
    constexpr size_t index() const { return number; }

    constexpr bool operator==(const Word&) const = default;

private:
    uint8_t number = 0;
};

class WordSet {
public:
    consteval WordSet(std::initializer_list<Word> words) {
        for (const Word word : words) members[word.index()] = true;
    }

    constexpr bool has(Word word) const { return members[word.index()]; }

private:
    std::array<bool, Word::vocabulary.size()> members{};
};

struct WordPair {
    Word first;
    Word second;

    constexpr bool operator==(const WordPair&) const = default;
};

template <size_t count>
constexpr bool hasPair(const WordPair (&pairs)[count], Word first, Word second) {
    return std::ranges::find(pairs, WordPair{first, second}) != std::end(pairs);
}

} // namespace QV::Service::Format::Sql
