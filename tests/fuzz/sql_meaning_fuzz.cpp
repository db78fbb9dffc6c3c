// Real statements of every SQL dialect, mutated where formatting goes wrong most easily: comments in every position,
// the command lines of each client, quoting forms, numbers, runs of operators and line ends. Each formatting command,
// on the whole text and on a selection of its lines, must leave the tokens, every comment, each client's command lines
// and the ends of its statements as they were, and beautify must give its own result back unchanged.
//
// A block comment's inner lines may move together, keeping their indentation relative to one another; trailing blanks
// may go. With QV_FUZZ_COMMENT_TEXT_ONLY set, comments are compared without any of their white space, and beautify need
// not be stable on a text with a block comment of several lines, so that a fault in their layout does not hide others.

#include "SqlContent.h"
#include "services/ServiceFactories.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string_view>

namespace {

using namespace QV::Test;
using enum QVLanguage;
namespace Ascii = QV::Ascii;
using Ascii::isAmong;
using Pieces = std::vector<std::string_view>;

/// Bytes of the input read from the front, and zeros once they run out.
class Recipe {
public:
    Recipe(const uint8_t* data, size_t size) : data(data), size(size) {}

    size_t below(size_t bound) {
        size_t value = 0;
        for (int i = 0; i < 2; ++i) value = value * 256 + (position < size ? data[position++] : 0);
        return bound == 0 ? 0 : value % bound;
    }
    bool coin() { return below(2) == 1; }
    std::string_view pick(const Pieces& pieces) { return pieces[below(pieces.size())]; }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

const Pieces commonStatements = {
    "SELECT a, b AS c FROM t WHERE x = 1 AND y <> 'z' ORDER BY a DESC;",
    "INSERT INTO t (a, b) VALUES (1, 'x'), (2, NULL);",
    "UPDATE t SET a = a + 1, b = 'q' WHERE id IN (SELECT id FROM u WHERE v > 2.5e-3);",
    "DELETE FROM t WHERE a BETWEEN 1 AND 10;",
    "CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(20) NOT NULL DEFAULT 'n');",
    "SELECT COUNT(*), MAX(a) FROM t GROUP BY b HAVING COUNT(*) > 1;",
    "SELECT CASE WHEN a > 0 THEN 'p' ELSE 'n' END FROM t t1 LEFT JOIN u ON t1.id = u.id;",
    "WITH c AS (SELECT 1 AS x) SELECT x FROM c UNION ALL SELECT 2;",
};

Pieces dialectStatements(QVLanguage language) {
    switch (language) {
    case MySQL:
    case MariaDB:
        return {"DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n  DECLARE x INT DEFAULT 0;\n  SET x = x + 1;\nEND$$\n"
                "DELIMITER ;",
                "SELECT `a b`, \"s\\\"q\", @v := 1, @@session.sql_mode FROM `t` LIMIT 10;",
                "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;",
                "INSERT INTO t VALUES (1) ON DUPLICATE KEY UPDATE a = VALUES(a);",
                "SELECT 1\\G",
                "source a.sql",
                "USE db;",
                "SELECT a -- c\n, b # d\nFROM t;",
                "SELECT 1 /*M!100100 , 'a\r\n  b' */;"};
    case PostgreSQL:
        return {"SELECT $$a b$$, E'x\\'y', a::int, b->>'k', c @> '{1}' FROM t;",
                "CREATE FUNCTION f() RETURNS int AS $f$ BEGIN RETURN 1; END $f$ LANGUAGE plpgsql;",
                "COPY t FROM stdin;\n1\t2\n\\.\n", "\\set a 1", "SELECT :'v', :v, 'a'\n  'b';"};
    case Oracle:
    case Dameng:
        return {"BEGIN\n  NULL;\nEND;\n/",
                "SELECT q'[it's]' FROM dual;",
                "SET SERVEROUTPUT ON",
                "CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  DBMS_OUTPUT.PUT_LINE('x');\nEND;\n/",
                "SELECT &v, :b FROM dual;",
                "PROMPT hello, world",
                "SELECT 1 FROM dual\n/",
                "DECLARE\n  a NUMBER := 1;\nBEGIN\n  a := a + 1;\nEND;\n.",
                "SELECT 1 FROM dual; SELECT 2 FROM dual;"};
    case SQLite:
        return {".mode csv", ".import a.csv t", "SELECT [a b], `c`, \"d\" FROM t WHERE e = ?1 OR f = :g;",
                "CREATE VIRTUAL TABLE v USING fts4(a, b);"};
    case SQLServer:
        return {"SELECT TOP 10 [a b], N'x' FROM dbo.t WHERE c = 0x1F;",
                "GO",
                "GO 2",
                ":setvar v 1",
                "SELECT $(v);",
                "IF @a > 1\nBEGIN\n  SELECT 1\nEND\nELSE\nBEGIN\n  SELECT 2\nEND",
                "/* a /* nested */ b */ SELECT 1"};
    case Snowflake:
        return {"SELECT v:a.b[0]::string, $1, t.c FROM @stage/path;", "SELECT 1 // c\n, 2;",
                "PUT file:///tmp/a.csv @s;", "!set variable_substitution=true", "SELECT &{v};"};
    default: return {};
    }
}

const Pieces insertions[] = {
    // Comments.
    {"/* c */", "/*c*/", "/*\n   a\n     b\n*/", "-- c\n", "--c", "-- c\r\n", "# c\n", "// c\n", "/*! 1 */",
     "/*M! 'a\r\r   b' */", "/*+ hint */", "/* a\r\n\t b */"},
    // Client lines and their words.
    {"\nDELIMITER //\n",
     "\nDELIMITER ;\n",
     "delimiter",
     "DELIMITER ",
     "\nGO\n",
     "GO 2",
     "\n.mode csv\n",
     ".mode",
     "\n/\n",
     "\n.\n",
     "\nSHOW ERRORS\n",
     "\nsource a.sql\n",
     "\\G",
     "\\g",
     "\n\\set x 1\n",
     "\n:r a.sql\n",
     "\n!set x=1\n",
     "\nQUIT\n",
     "\nSET SERVEROUTPUT ON\n",
     "use db",
     "help"},
    // Quoting forms.
    {"'a''b'", "'a\\'b'", "\"a\"\"b\"", "`a``b`", "[a]]b]", "$$a$$", "$t$a$t$", "q'[a]'", "N'x'", "E'\\''", "'a\n  b'",
     "'a\r\n  b'", "\"x\r y\""},
    // Numbers.
    {"1e-5", "0x1F", ".5", "1.", "-1", "1-2", "2abc", "1e+5", "1_000"},
    // Runs of operators.
    {"--", "->>", "<=>", "||", "::", ":", "!", "@",  "@@", "&",  "$", "+-", "*/",
     "/*", ";",   ";;",  ",",  "(",  ")", ".", "..", "=>", "!=", "%", "//"},
    // Line ends and blanks.
    {"\n", "\r\n", "\n\n", " ", "\t", "\n  ", "\n \n", "\n\t\n"},
    // Words with rules of their own.
    {"SELECT", "END", "BEGIN", "go", "CASE", "IF", "END IF", "VALUES", "BEGIN;", "THEN", "GROUP BY", "UNION ALL"},
};

std::string mutated(QVLanguage language, Recipe& recipe) {
    const Pieces own = dialectStatements(language);
    std::string text;
    for (size_t count = 1 + recipe.below(3); count > 0; --count) {
        if (!text.empty()) text += recipe.pick({"\n", " ", "\r\n", "\n\n"});
        text += recipe.coin() ? recipe.pick(own) : recipe.pick(commonStatements);
    }
    for (size_t count = recipe.below(9); count > 0; --count) {
        const size_t at = recipe.below(text.size() + 1);
        switch (recipe.below(4)) {
        case 0: text.erase(at, 1 + recipe.below(3)); break;
        case 1: {
            // At a blank, where a piece is most likely to keep the text readable.
            const size_t blank = text.find_first_of(" \n", at);
            text.insert(blank == std::string::npos ? text.size() : blank,
                        recipe.pick(insertions[recipe.below(std::size(insertions))]));
            break;
        }
        default: text.insert(at, recipe.pick(insertions[recipe.below(std::size(insertions))]));
        }
    }
    // The editor ends a line at a CR alone and the clients do not, so that outside a literal the two read different
    // lines; it is left to literals.
    const StyledText styled(language, text);
    std::string result;
    for (size_t position = 0; position < text.size(); ++position) {
        result += text[position];
        const QVLexType kind = QV::withoutExecutableFlag(styled.kindAt(static_cast<int64_t>(position)));
        if (text[position] == '\r' && text.c_str()[position + 1] != '\n' && !isLiteral(kind)) result += '\n';
    }
    return result;
}

bool isBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

/// The lines of a text, each without its line end; CR LF, LF and CR end lines, as they do in the editor.
struct Line {
    size_t begin;
    size_t end;
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    size_t begin = 0;
    for (size_t position = 0; position <= text.size(); ++position) {
        if (position < text.size() && !Ascii::isLineEnd(text[position])) continue;
        lines.push_back({begin, position});
        if (position + 1 < text.size() && text[position] == '\r' && text[position + 1] == '\n') ++position;
        begin = position + 1;
    }
    return lines;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && Ascii::isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && Ascii::isSpace(text.back())) text.remove_suffix(1);
    std::string result;
    // Runs of blanks between the words of a command mean one blank to its client.
    for (const char c : text)
        if (!isBlankOrTab(c) || result.empty() || result.back() != ' ') result += isBlankOrTab(c) ? ' ' : c;
    return result;
}

std::string upperWord(std::string_view text, size_t from) {
    std::string word;
    while (from < text.size() && Ascii::isWordChar(text[from])) word += Ascii::toUpper(text[from++]);
    return word;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// How a client reads a script, told apart from how the formatter does: the command lines it runs itself, and where
/// it ends each statement, counted in tokens.
class ClientReading {
public:
    ClientReading(QVLanguage language, const std::string& text, const StyledText& styled, const SqlContent& content)
        : language(language), text(text), styled(styled), content(content) {
        const std::vector<Line> lines = linesOf(text);
        for (size_t i = 0; i < lines.size(); ++i) i = readLine(lines, i);
    }

    std::vector<std::string> units;

private:
    QVLexType kindAt(size_t position) const { return styled.kindAt(static_cast<int64_t>(position)); }
    bool isCode(size_t position) const {
        const QVLexType kind = QV::withoutExecutableFlag(kindAt(position));
        return !isCommentKind(kind) && !isLiteral(kind);
    }

    void endStatement(size_t position) {
        const auto tokensBefore = std::ranges::lower_bound(content.tokenStarts, position) - content.tokenStarts.begin();
        units.push_back("end after " + std::to_string(tokensBefore));
        isOpen = false;
        isBlock = false;
        words.clear();
    }

    void command(std::string_view line) { units.push_back("command " + trimmed(line)); }

    /// Reads the line at `i`, and returns the last line that it took.
    size_t readLine(const std::vector<Line>& lines, size_t i) {
        const auto [begin, end] = lines[i];
        const std::string_view line = std::string_view(text).substr(begin, end - begin);
        size_t first = begin;
        while (first < end && isBlankOrTab(text[first])) ++first;
        if (first == end) {
            // SQL*Plus ends a statement at an empty line, and keeps it without running it.
            const QVLexType before = begin > 0 ? QV::withoutExecutableFlag(kindAt(begin - 1)) : QVLexType::Default;
            if (isOracleFamily() && isOpen && !isBlock && !isLiteral(before) && before != QVLexType::BlockComment)
                endStatement(begin);
            return i;
        }
        if (isCode(first) && readCommand(lines, i, first, line)) return lastLine;
        scanCode(first, end);
        return i;
    }

    bool isOracleFamily() const { return language == Oracle || language == Dameng; }

    bool readCommand(const std::vector<Line>& lines, size_t i, size_t first, std::string_view line) {
        lastLine = i;
        const std::string word = upperWord(text, first);
        const char after = first + word.size() < text.size() ? text[first + word.size()] : '\n';
        const bool endsWord = Ascii::isSpace(after);
        switch (language) {
        case MySQL:
        case MariaDB:
            if (isOpen) return false;
            if (word == "DELIMITER" && endsWord) {
                size_t start = first + word.size();
                while (start < text.size() && isBlankOrTab(text[start])) ++start;
                size_t stop = start;
                while (stop < text.size() && !Ascii::isSpace(text[stop])) ++stop;
                if (stop > start) delimiter = text.substr(start, stop - start);
                command(line);
                return true;
            }
            if (isOneOf(word, {"CHARSET", "CLEAR",  "CONNECT",   "EDIT",  "EGO",   "EXIT",    "GO",   "HELP",
                               "NOPAGER", "NOTEE",  "NOWARNING", "PAGER", "PRINT", "PROMPT",  "QUIT", "REHASH",
                               "SOURCE",  "STATUS", "SYSTEM",    "TEE",   "USE",   "WARNINGS"}) &&
                (endsWord || after == ';') && line.find(delimiter) == std::string_view::npos) {
                command(line);
                return true;
            }
            return false;
        case SQLServer: {
            std::string rest = trimmed(line.substr(first - (line.data() - text.data()) + word.size()));
            const bool isCount = !rest.empty() && std::ranges::all_of(rest, Ascii::isDigit);
            const bool isColonCommand = text[first] == ':' && (Ascii::isAlpha(text.c_str()[first + 1]) ||
                                                               text.compare(first + 1, 2, "!!") == 0);
            if ((word == "GO" && (rest.empty() || isCount)) || isColonCommand ||
                std::string_view(text).substr(first).starts_with("!!") ||
                (isOneOf(word, {"ED", "EXIT", "QUIT", "RESET"}) && !isOpen)) {
                units.push_back("command " + Ascii::uppered(trimmed(line)));
                isOpen = false;
                return true;
            }
            return false;
        }
        case SQLite:
            if (isOpen || first != static_cast<size_t>(line.data() - text.data()) || text[first] != '.') return false;
            command(line);
            return true;
        case Snowflake:
            if (isOpen || text[first] != '!') return false;
            command(line);
            return true;
        case Oracle:
        case Dameng: return readSqlPlusCommand(lines, i, first, line, word);
        default: return false;
        }
    }

    bool readSqlPlusCommand(const std::vector<Line>& lines, size_t i, size_t first, std::string_view line,
                            const std::string& word) {
        const std::string whole = trimmed(line);
        if (whole == "/" || whole == ".") {
            command(line);
            isOpen = false;
            isBlock = false;
            words.clear();
            return true;
        }
        if (text[first] == '#' || (!isOpen && isAmong(text[first], "@!$`"))) {
            command(line);
            return true;
        }
        const char after = first + word.size() < text.size() ? text[first + word.size()] : '\n';
        if (isOpen || !(Ascii::isSpace(after) || after == ';')) return false;
        size_t next = first + word.size();
        while (next < text.size() && isBlankOrTab(text[next])) ++next;
        const std::string second = upperWord(text, next);
        if ((word == "SET" && isOneOf(second, {"TRANSACTION", "ROLE", "CONSTRAINT", "CONSTRAINTS"})) ||
            (word == "EXECUTE" && second == "IMMEDIATE") || (word == "EXIT" && second == "WHEN"))
            return false;
        // The commands, each with the shortest abbreviation that SQL*Plus takes, and the editing commands by their
        // full names.
        constexpr std::pair<std::string_view, size_t> commands[] = {
            {"ACCEPT", 3},    {"APPEND", 6},     {"BREAK", 3},    {"BTITLE", 3},  {"CHANGE", 6}, {"CLEAR", 2},
            {"COLUMN", 3},    {"COMPUTE", 4},    {"CONNECT", 4},  {"COPY", 4},    {"DEFINE", 3}, {"DEL", 3},
            {"DESCRIBE", 4},  {"DISCONNECT", 4}, {"EDIT", 2},     {"EXECUTE", 4}, {"EXIT", 4},   {"GET", 3},
            {"HELP", 4},      {"HISTORY", 4},    {"HOST", 2},     {"INPUT", 5},   {"LIST", 4},   {"PASSWORD", 5},
            {"PAUSE", 3},     {"PRINT", 3},      {"PROMPT", 3},   {"QUIT", 4},    {"REMARK", 3}, {"REPFOOTER", 4},
            {"REPHEADER", 4}, {"RUN", 3},        {"SAVE", 3},     {"SET", 3},     {"SHOW", 3},   {"SHUTDOWN", 8},
            {"SPOOL", 3},     {"START", 3},      {"STARTUP", 7},  {"STORE", 5},   {"TIMING", 4}, {"TTITLE", 3},
            {"UNDEFINE", 5},  {"VARIABLE", 3},   {"WHENEVER", 8},
        };
        if (std::ranges::none_of(commands, [&](const auto& command) {
                return word.size() >= command.second && command.first.starts_with(word);
            }))
            return false;
        std::string all(line);
        // A hyphen at the end of the line continues the command.
        for (size_t j = i; all.ends_with('-') && word.substr(0, 3) != "REM" && j + 1 < lines.size(); ++j) {
            all += '\n';
            all += text.substr(lines[j + 1].begin, lines[j + 1].end - lines[j + 1].begin);
            lastLine = j + 1;
        }
        command(all);
        return true;
    }

    void scanCode(size_t from, size_t end) {
        for (size_t position = from; position < end; ++position) {
            const QVLexType kind = QV::withoutExecutableFlag(kindAt(position));
            // The server runs what MariaDB's executable comments hold, so that the client keeps them as statement text.
            const bool isMySql = language == MySQL || language == MariaDB;
            if (isMySql && kind == QVLexType::BlockComment && text.compare(position, 4, "/*M!") == 0) isOpen = true;
            if (isCommentKind(kind) || Ascii::isSpace(text[position])) continue;
            if (isLiteral(kind)) {
                isOpen = true;
                continue;
            }
            if (isOracleFamily()) {
                noteWord(position);
                if (text[position] == ';' && !isBlock) {
                    size_t next = position + 1;
                    while (next < end && isBlankOrTab(text[next])) ++next;
                    if (next == end) {
                        endStatement(position + 1);
                        continue;
                    }
                }
                isOpen = true;
                continue;
            }
            // psql reads its commands wherever a backslash starts one, and the rest of the line with it.
            if (language == PostgreSQL && text[position] == '\\' && text.c_str()[position + 1] != ';') {
                command(std::string_view(text).substr(position, end - position));
                return;
            }
            const std::string_view terminator = isMySql ? std::string_view(delimiter) : ";";
            const bool isGo = isMySql && text[position] == '\\' && isAmong(text.c_str()[position + 1], "gG");
            if (std::string_view(text).substr(position).starts_with(terminator) || isGo) {
                position += isGo ? 1 : terminator.size() - 1;
                endStatement(position + 1);
                continue;
            }
            isOpen = true;
        }
    }

    /// A PL/SQL block ends only at a line with "/" or ".".
    void noteWord(size_t position) {
        if (words.size() >= 6 || !Ascii::isAlpha(text[position]) ||
            (position > 0 && Ascii::isWordChar(text[position - 1]) && isCode(position - 1)))
            return;
        words.push_back(upperWord(text, position));
        const std::string& verb = words.front();
        if (verb == "BEGIN" || verb == "DECLARE") isBlock = true;
        if (verb != "CREATE") return;
        // CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] and the kind of unit.
        for (size_t i = 1; i < words.size(); ++i) {
            if (isOneOf(words[i], {"OR", "REPLACE", "EDITIONABLE", "NONEDITIONABLE"})) continue;
            isBlock = isBlock || isOneOf(words[i], {"FUNCTION", "PROCEDURE", "PACKAGE", "TRIGGER", "TYPE"});
            break;
        }
    }

    QVLanguage language;
    const std::string& text;
    const StyledText& styled;
    const SqlContent& content;
    std::string delimiter = ";";
    bool isOpen = false;
    bool isBlock = false;
    std::vector<std::string> words;
    size_t lastLine = 0;
};

struct Comment {
    QVLexType kind;
    size_t begin;
    size_t end;
    std::string text;
};

/// Runs of comment bytes, parted where a line comment's line end or the "*/" that closes a block comment ends one.
/// Pairs of "/*" and "*/" are read from left to right without overlapping, as the lexer does.
std::vector<Comment> commentsOf(QVLanguage language, const std::string& text, const StyledText& styled) {
    const bool nests = language == SQLServer || language == PostgreSQL;
    std::vector<Comment> comments;
    QVLexType previous = QVLexType::Default;
    bool isClosed = true;
    int depth = 0;
    size_t pairsEnd = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        const char c = text[position];
        const QVLexType kind = QV::withoutExecutableFlag(styled.kindAt(static_cast<int64_t>(position)));
        const bool continues = kind == previous && !isClosed;
        previous = kind;
        if (!isCommentKind(kind)) continue;
        if (!continues) {
            comments.push_back({kind, position, position, {}});
            isClosed = false;
            depth = 0;
            pairsEnd = position;
        }
        Comment& comment = comments.back();
        comment.text += c;
        comment.end = position + 1;
        if (kind == QVLexType::LineComment) {
            isClosed = c == '\n' || (c == '\r' && text.c_str()[position + 1] != '\n');
            continue;
        }
        if (position == 0 || position - 1 < pairsEnd) continue;
        const char before = text[position - 1];
        if (before == '/' && c == '*' && (depth == 0 || nests)) {
            ++depth;
            pairsEnd = position + 1;
        } else if (before == '*' && c == '/' && depth > 0) {
            --depth;
            pairsEnd = position + 1;
            isClosed = depth == 0;
        }
    }
    return comments;
}

/// How much of a comment's white space counts.
enum class Layout : uint8_t { Relative, LinesOnly, None };

/// The lines without trailing blanks, and the inner lines without the indentation that they share, or without any.
std::string normalized(std::string_view comment, Layout layout) {
    // The line end that closes a line comment may go at the end of the text; elsewhere the tokens would show it.
    while (!comment.empty() && Ascii::isLineEnd(comment.back())) comment.remove_suffix(1);
    if (layout == Layout::None) {
        std::string text(comment);
        std::erase_if(text, [](char c) { return Ascii::isSpace(c); });
        return text;
    }
    const bool trimInnerLines = layout == Layout::LinesOnly;
    std::vector<std::string> lines;
    for (const auto [begin, end] : linesOf(comment)) {
        std::string line(comment.substr(begin, end - begin));
        while (!line.empty() && isBlankOrTab(line.back())) line.pop_back();
        lines.push_back(line);
    }
    std::string shared;
    bool isFirst = true;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::string indentation = lines[i].substr(0, lines[i].find_first_not_of(" \t"));
        if (isFirst) shared = indentation;
        size_t same = 0;
        while (same < shared.size() && same < indentation.size() && shared[same] == indentation[same]) ++same;
        shared.resize(same);
        isFirst = false;
    }
    std::string result = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t indentation = lines[i].find_first_not_of(" \t");
        result += '\n';
        result += lines[i].empty() ? "" : lines[i].substr(trimInnerLines ? indentation : shared.size());
    }
    return result;
}

struct Reading {
    Reading(QVLanguage language, const std::string& text)
        : styled(language, text), content(styled, text), client(language, text, styled, content),
          comments(commentsOf(language, text, styled)) {}

    StyledText styled;
    SqlContent content;
    ClientReading client;
    std::vector<Comment> comments;
};

/// The dialect and the range that was formatted, for the report.
struct Case {
    QVLanguage language;
    size_t start;
    size_t end;
};

[[noreturn]] void fail(const Case& at, const char* command, const char* fault, const std::string& before,
                       const std::string& after) {
    std::fprintf(stderr, "%s changed %s of this text in language %d, formatted from byte %zu to %zu:\n", command, fault,
                 static_cast<int>(at.language), at.start, at.end);
    std::fwrite(before.data(), 1, before.size(), stderr);
    std::fprintf(stderr, "\n---- into ----\n");
    std::fwrite(after.data(), 1, after.size(), stderr);
    std::fprintf(stderr, "\n");
    std::abort();
}

/// A comment that the edge of a selection cuts may have its lines indented differently on either side.
bool sameComments(const std::vector<Comment>& original, const std::vector<Comment>& result, size_t start, size_t end,
                  bool textOnly) {
    if (original.size() != result.size()) return false;
    for (size_t i = 0; i < original.size(); ++i) {
        const Comment& comment = original[i];
        const bool isCut = (comment.begin < start && start < comment.end) || (comment.begin < end && end < comment.end);
        const Layout layout = textOnly ? Layout::None : isCut ? Layout::LinesOnly : Layout::Relative;
        if (normalized(comment.text, layout) != normalized(result[i].text, layout)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr QVLanguage dialects[] = {MySQL, PostgreSQL, Oracle, SQLite, SQLServer, MariaDB, Snowflake, Dameng};
    static const bool textOnly = std::getenv("QV_FUZZ_COMMENT_TEXT_ONLY") != nullptr;
    Recipe recipe(data, size);
    const QVLanguage language = dialects[recipe.below(std::size(dialects))];
    const bool upperCase = recipe.coin();
    const auto maxInlineBracketTokens = static_cast<int64_t>(recipe.below(6)) - 1;
    const bool useTabs = recipe.coin();
    const std::string document = mutated(language, recipe);

    // A selection takes whole lines, as the editor's commands do.
    const std::vector<Line> lines = linesOf(document);
    const size_t firstLine = recipe.coin() ? 0 : recipe.below(lines.size());
    const size_t lastLine = firstLine + recipe.below(lines.size() - firstLine);
    const bool isWhole = firstLine == 0 && lastLine == lines.size() - 1;
    const size_t start = lines[firstLine].begin;
    const size_t end = isWhole ? document.size() : lines[lastLine].end;

    const Reading original(language, document);
    const std::string before = document.substr(0, start);
    const std::string after = document.substr(end);
    const auto formatter = QV::formatServiceFactory->create(language);
    IQVFormat::Args_format args{.useTabs = useTabs,
                                .indentWidth = 2,
                                .start = static_cast<int64_t>(start),
                                .lexTypeAt = original.styled.lexTypeAt(),
                                .textBefore = before};
    if (start > 0) {
        const IQVFormat::Args_format prefixArgs{.lexTypeAt = original.styled.lexTypeAt()};
        args.levels = formatter->logicalLevels(before, prefixArgs);
    }
    IQVFormat::Args_format minifyArgs = args;
    minifyArgs.useTabs = true;
    minifyArgs.levels = {0};

    const Case at{language, start, end};
    const auto check = [&](const char* command, const std::string& result) {
        const Reading reading(language, result);
        if (reading.content.tokens != original.content.tokens) fail(at, command, "the tokens", document, result);
        if (reading.content.literals != original.content.literals) fail(at, command, "a literal", document, result);
        if (!sameComments(original.comments, reading.comments, start, end, textOnly)) {
            for (const auto* comments : {&original.comments, &reading.comments}) {
                for (const Comment& comment : *comments) std::fprintf(stderr, "[%s] ", comment.text.c_str());
                std::fprintf(stderr, "\n");
            }
            fail(at, command, "a comment", document, result);
        }
        if (reading.client.units != original.client.units) {
            for (const auto* units : {&original.client.units, &reading.client.units}) {
                for (const std::string& unit : *units) std::fprintf(stderr, "[%s] ", unit.c_str());
                std::fprintf(stderr, "\n");
            }
            fail(at, command, "what the client runs", document, result);
        }
    };
    const auto formatted = [&](const auto& format) {
        std::string text = document.substr(start, end - start);
        format(text);
        return before + text + after;
    };
    const std::string beautified =
        formatted([&](std::string& text) { formatter->beautify(text, maxInlineBracketTokens, upperCase, args); });
    check("beautify", beautified);
    check("minify", formatted([&](std::string& text) { formatter->minify(text, upperCase, minifyArgs); }));
    check("auto-indent", formatted([&](std::string& text) { formatter->autoIndent(text, args); }));

    const bool hasLongComment = std::ranges::any_of(original.comments, [](const Comment& comment) {
        return comment.kind == QVLexType::BlockComment && comment.text.find_first_of("\r\n") != std::string::npos;
    });
    if (isWhole && !(textOnly && hasLongComment)) {
        const StyledText styled(language, beautified);
        std::string again = beautified;
        const IQVFormat::Args_format wholeArgs{.useTabs = useTabs, .indentWidth = 2, .lexTypeAt = styled.lexTypeAt()};
        formatter->beautify(again, maxInlineBracketTokens, upperCase, wholeArgs);
        if (again != beautified)
            fail(at, "a second beautify", "the text", document + "\n---- into ----\n" + beautified, again);
    }
    return 0;
}
