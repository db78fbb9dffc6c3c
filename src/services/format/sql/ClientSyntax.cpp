#include "services/format/sql/ClientSyntax.h"

#include "core/Ascii.h"

#include <algorithm>
#include <span>
#include <utility>

namespace QV::Service::Format::Sql {

namespace {

using Words = std::span<const std::string_view>;

/// The part in brackets may be left off, wholly or from any letter on. The editing commands APPEND, CHANGE, INPUT, LIST
/// and RUN are known only by their full names, since a piece of SQL may well start with a one-letter name.
constexpr std::string_view sqlPlusCommands[] = {
    // clang-format off
    "ACC[EPT]", "APPEND", "ARCHIVE", "ATTRIBUTE", "BRE[AK]", "BTI[TLE]", "CHANGE", "CL[EAR]", "COL[UMN]",
    "COMP[UTE]", "CONN[ECT]", "COPY", "DEF[INE]", "DEL", "DESC[RIBE]", "DISC[ONNECT]", "ED[IT]", "EXEC[UTE]", "EXIT",
    "GET", "HELP", "HIST[ORY]", "HO[ST]", "INPUT", "LIST", "PASSW[ORD]", "PAU[SE]", "PRI[NT]", "PRO[MPT]", "QUIT",
    "RECOVER", "REM[ARK]", "REPF[OOTER]", "REPH[EADER]", "RUN", "SAV[E]", "SET", "SHO[W]", "SHUTDOWN", "SPO[OL]",
    "STA[RT]", "STARTUP", "STORE", "TIMI[NG]", "TTI[TLE]", "UNDEF[INE]", "VAR[IABLE]", "WHENEVER", "XQUERY",
    // clang-format on
};
/// After SET or START these make a statement of SQL.
constexpr std::string_view sqlStatementObjects[] = {"CONSTRAINT", "CONSTRAINTS", "ROLE", "TRANSACTION"};
/// The semicolons inside these do not end the statement; only a line with a slash does.
constexpr std::string_view storedUnits[] = {"FUNCTION", "PACKAGE", "PROCEDURE", "TRIGGER", "TYPE"};
constexpr std::string_view createModifiers[] = {"CREATE", "EDITIONABLE", "NONEDITIONABLE", "REPLACE"};
/// sqlcmd takes these for its commands also without their colon.
constexpr std::string_view sqlcmdBareCommands[] = {"ED", "EXIT", "QUIT", "RESET"};
constexpr std::string_view mySqlTextCommands[] = {"PAGER", "PROMPT", "SOURCE", "SYSTEM", "TEE"};
/// These need no semicolon when they have a line to themselves.
constexpr std::string_view mySqlShortCommands[] = {
    // clang-format off
    "CHARSET", "CLEAR", "CONNECT", "EDIT", "EGO", "EXIT", "GO", "HELP", "NOPAGER", "NOTEE", "NOWARNING", "PRINT",
    "QUIT", "REHASH", "RESETCONNECTION", "STATUS", "USE", "WARNINGS",
    // clang-format on
};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr size_t none = std::string_view::npos;

/// MySQL's client refuses a longer one.
constexpr size_t maxDelimiterLength = 16;

bool is(std::string_view word, std::string_view candidate) {
    return Ascii::equalsIgnoringCase(word, candidate);
}

bool isOneOf(std::string_view word, Words candidates) {
    return std::ranges::any_of(candidates, [&](std::string_view candidate) { return is(word, candidate); });
}

/// Whether the word is the command, "ACC[EPT]", with as much of the part in brackets as it likes.
bool spells(std::string_view word, std::string_view command) {
    const size_t open = command.find('[');
    if (open == none) return is(word, command);
    const std::string_view optional = command.substr(open + 1, command.size() - open - 2);
    return word.size() >= open && word.size() - open <= optional.size() &&
           is(word.substr(0, open), command.substr(0, open)) &&
           is(word.substr(open), optional.substr(0, word.size() - open));
}

bool isSqlPlusCommand(std::string_view word) {
    return std::ranges::any_of(sqlPlusCommands, [&](std::string_view command) { return spells(word, command); });
}

/// Walks a script the way its client does. A `take…` function that applies moves on and returns true.
class ScriptReader {
public:
    explicit ScriptReader(Source& source) : source(source) {}

    void run() {
        if (source.matches(0, byteOrderMark)) position = byteOrderMark.size();
        while (position < source.end()) {
            const char c = source.at(position);
            if (Ascii::isSpace(c)) {
                if (Ascii::isLineEnd(c) && source.isOracleFamily() && endsEmptyLine()) takeEmptyLine();
                if (Ascii::isLineEnd(c) && (!isCopiedExactly(source.kind(position)) || isInCopiedComment())) line = {};
                ++position;
                continue;
            }
            if (line.first == none) line.first = position;
            if (isComment(source.kind(position)) || isInCopiedComment()) {
                ++position;
                continue;
            }
            const bool opensLine = !std::exchange(line.hasCode, true);
            if (source.isCode(position) && (takeClientSyntax(opensLine) || takeStatementEnd() || takeWord())) continue;
            statement.hasStarted = true;
            ++position;
        }
        // The text may end on an empty line of its own, whose line end follows it.
        position = source.end();
        if (source.isOracleFamily() && endsEmptyLine()) takeEmptyLine();
    }

private:
    struct Line {
        size_t first = none; ///< The first byte that is no white space, a comment's included.
        bool hasCode = false;
    };

    struct Statement {
        bool hasStarted = false;
        std::string_view verb;
        std::string_view previousWord;
        bool isBlock = false;
        /// Only the words that start the statement say whether it creates a stored unit.
        bool mayNameUnit = true;
        bool isVirtualTable = false;
        bool hasInlineData = false;
        /// Rows for the COPY commands that psql sends with this statement, joined to them by "\;".
        size_t inlineDataSets = 0;
    };

    bool isInCopiedComment() const { return (source.marksAt(position) & CopiedComment) != 0; }

    std::string_view wordAt(size_t start) const { return source.slice(start, source.wordEnd(start)); }

    /// The word at the position, unless it is only the beginning of a longer name.
    std::string_view wholeWord() const {
        return source.isNameByte(source.wordEnd(position)) ? std::string_view() : wordAt(position);
    }

    bool takeClientSyntax(bool opensLine) {
        const char c = source.at(position);
        const bool mayBeCommand = opensLine && !statement.hasStarted;
        switch (source.language()) {
        case QVLanguage::MySQL:
        case QVLanguage::MariaDB:
            if (c == '\\') return takeMySqlEscape(opensLine);
            // The client reads its commands by their names only as the first word of a line.
            if (line.first != position) return !statement.hasStarted && keepMySqlCommandInCompany();
            return mayBeCommand && (takeDelimiterCommand() || takeMySqlCommand());
        case QVLanguage::PostgreSQL: return c == '\\' && takePsqlCommand(opensLine);
        case QVLanguage::Oracle:
        case QVLanguage::Dameng:
            // Only a block begins with a label.
            if (!statement.hasStarted && source.matches(position, "<<")) statement.isBlock = true;
            // While a statement is being entered, a line that starts with "#" runs a command of the client.
            if (c == '#' && opensLine && line.first == position) return takeCommandLine();
            if (c == '#') source.mark(position, StaysUnbroken);
            return (isAmong(c, "/.") && takeSlash(opensLine)) || (mayBeCommand && takeSqlPlusCommand());
        case QVLanguage::SQLite:
            if (c == '(' && statement.isVirtualTable) return takeModuleArguments();
            if (c != '.' || statement.hasStarted) return false;
            if (opensLine) return takeDotLine();
            // A line break before it would make it a command of the client.
            source.mark(position, StaysUnbroken);
            return false;
        case QVLanguage::SQLServer:
            if (Ascii::toUpper(c) == 'G') return takeGo(opensLine);
            if (isOneOf(wordAt(position), sqlcmdBareCommands)) return takeSqlcmdCommand(opensLine);
            // No statement starts with a colon: sqlcmd reads the line, and refuses a command that it lacks.
            if (c == ':' ? !source.matches(position + 1, "!!") && !Ascii::isAlpha(source.at(position + 1))
                         : !source.matches(position, "!!"))
                return false;
            return takeSqlcmdCommand(opensLine);
        default:
            if (c != '!' || statement.hasStarted) return false;
            if (opensLine) return takeCommandLine();
            // A line break before it would make it a command of the client.
            source.mark(position, StaysUnbroken);
            return false;
        }
    }

    /// Copies the text from the position to `end`, after which the line ends.
    void copyUpTo(size_t end) {
        position = source.reclassify(position, end, verbatim);
        source.mark(position, NeedsBreak);
    }

    void copyRestOfLine() {
        const size_t end = source.lineEnd(position);
        copyUpTo(source.isCode(end) ? source.trimmedEnd(position, end) : end);
    }

    /// A command that something precedes on its line, a comment for instance, keeps it there: without it the client
    /// might read the command where it did not before.
    void startCommandLine() {
        source.mark(line.first, NeedsBreak);
        source.mark(position, Unindented);
        if (line.first == position) return;
        source.mark(position, StaysUnbroken);
        // SQL*Plus may then read a statement, which an empty line ends, unless a semicolon at the end of the line does.
        if (source.isOracleFamily()) statement.hasStarted = !endsInSemicolon(position);
    }

    /// Whether the code on the line at the position ends in a semicolon.
    bool endsInSemicolon(size_t from) const {
        const size_t last = source.trimmedEnd(from, source.lineEnd(from));
        return last > from && source.at(last - 1) == ';' && source.isCode(last - 1);
    }

    bool takeCommandLine() {
        startCommandLine();
        copyRestOfLine();
        return true;
    }

    /// The command takes the rest of its line for its argument, which the client reads up to the first blank, and
    /// ignores what follows. The line stays as it stands.
    bool takeDelimiterCommand() {
        if (!is(wordAt(position), "DELIMITER")) return false;
        const size_t wordEnd = source.wordEnd(position);
        // So that "delimiter-1;" is a statement.
        if (keepNameWhole(wordEnd)) return false;
        const size_t start = source.skipSpaces(wordEnd);
        size_t end = start;
        while (end < source.end() && !Ascii::isSpace(source.at(end))) ++end;
        if (end > start) {
            delimiter = source.slice(start, std::min(end, start + maxDelimiterLength));
            if (delimiter.size() > 2 && isQuoted(source.kind(start)))
                delimiter = delimiter.substr(1, delimiter.size() - 2);
            source.addDelimiter(delimiter);
        }
        // Without an argument the client refuses the command, which still has its line to itself.
        takeCommandLine();
        statement = {};
        return true;
    }

    /// A name that a line break before it would make a command, or a blank after it where it starts a line.
    bool keepMySqlCommandInCompany() {
        const std::string_view word = wordAt(position);
        if (!is(word, "DELIMITER") && !isOneOf(word, mySqlTextCommands) && !isOneOf(word, mySqlShortCommands))
            return false;
        source.mark(position, StaysUnbroken);
        keepNameWhole(position + word.size());
        return false;
    }

    /// The client reads the name of a command up to a blank: with none after it, the line is SQL, and stays so.
    bool keepNameWhole(size_t wordEnd) {
        if (wordEnd >= source.end() || Ascii::isSpace(source.at(wordEnd))) return false;
        source.mark(wordEnd, Tied);
        return true;
    }

    bool takeMySqlCommand() {
        const std::string_view word = wordAt(position);
        const bool takesText = isOneOf(word, mySqlTextCommands);
        if (!takesText && !isOneOf(word, mySqlShortCommands)) return false;
        const size_t wordEnd = position + word.size();
        if (keepNameWhole(wordEnd)) return false;
        if (takesText && isBlank(source.at(wordEnd)) && !Ascii::isLineEnd(source.at(wordEnd))) return takeCommandLine();
        const size_t end = source.trimmedEnd(position, source.lineEnd(position));
        const size_t delimiterAt = source.slice(position, end).find(delimiter);
        if (delimiterAt == none) return takeCommandLine();
        // At the delimiter the client runs the statement itself when it starts with the name of a command. Cut into
        // lines, its first line would be a command of its own: the delimiter stays where it touches the copy.
        startCommandLine();
        position = source.reclassify(position, position + delimiterAt, verbatim);
        source.mark(position, Tied);
        return true;
    }

    bool takeMySqlEscape(bool opensLine) {
        const char command = source.at(position + 1);
        if (isAmong(command, "gGc")) {
            position += 2;
            statement = {};
            return true;
        }
        if (!isAmong(command, ".!CPRTdru")) return false;
        // Where a line break comes to stand before it, it stands in the first column as a command on its own line does.
        source.mark(position, Unindented);
        if (opensLine) return takeCommandLine();
        copyRestOfLine();
        return true;
    }

    bool takePsqlCommand(bool opensLine) {
        if (source.at(position + 1) == ';') return takeJoinedStatementEnd();
        const size_t start = position;
        // Where a line break comes to stand before it, it stands in the first column as a command on its own line does.
        source.mark(position, Unindented);
        if (opensLine)
            takeCommandLine();
        else
            copyRestOfLine();
        if (is(wordAt(start + 1), "COPY")) {
            statement = {.verb = "COPY"};
            for (size_t word = start + 1; word < position; word = source.wordEnd(word) + 1)
                if (source.wordEnd(word) > word) noteCopyWord(wordAt(word));
        }
        if (statement.hasInlineData) copyInlineData();
        if (opensLine && !statement.hasStarted) statement = {};
        return true;
    }

    /// psql's "\;" ends a statement but sends it with the next one, and the rows of a COPY among them follow the last.
    bool takeJoinedStatementEnd() {
        position += 2;
        statement = {.inlineDataSets = statement.inlineDataSets + (statement.hasInlineData ? 1 : 0)};
        return true;
    }

    /// The rows after COPY ... FROM STDIN, each set up to a line that holds only "\.".
    void copyInlineData() {
        const size_t sets = statement.inlineDataSets + (statement.hasInlineData ? 1 : 0);
        statement = {};
        for (size_t set = 0; set < sets && position < source.end(); ++set) copyRows();
    }

    void copyRows() {
        const std::string_view rest = source.slice(position, source.end());
        if (std::ranges::all_of(rest, Ascii::isSpace)) return;
        constexpr std::string_view terminator = "\n\\.";
        size_t found = rest.find(terminator);
        while (found != none && found + terminator.size() < rest.size() &&
               !Ascii::isLineEnd(rest[found + terminator.size()]))
            found = rest.find(terminator, found + 1);
        size_t end = found == none ? source.end() : position + found + terminator.size();
        // The server insists on a line end after the terminator, and on the same one as after the rows.
        if (source.at(end) == '\r') ++end;
        if (source.trimmedEnd(end, source.end()) == end) end = source.end();
        source.mark(position, Tied);
        copyUpTo(end);
    }

    /// A separator has a line to itself, apart from a repeat count or a comment, and must keep it.
    bool takeSeparatorLine(size_t end) {
        startCommandLine();
        // The first column is where every version of the client looks for it.
        source.mark(line.first, Unindented);
        position = source.skipSpaces(end);
        if (position == source.lineEnd(position)) {
            source.mark(end, NeedsBreak);
            statement = {};
            return true;
        }
        source.mark(position, position == end ? Tied : NeedsBlank);
        copyRestOfLine();
        // SQL*Plus wants no comment after a terminator, and may take the line for part of a statement, which an empty
        // line then ends: such a line is kept as well.
        if (source.isOracleFamily())
            statement.hasStarted = true;
        else
            statement = {};
        return true;
    }

    /// Whether only white space or a comment follows on the line. A vertical tab or a form feed among the white space
    /// is copied as it stands.
    bool isLastOnLine(size_t end) const {
        size_t next = end;
        while (Ascii::isSpace(source.at(next)) && !Ascii::isLineEnd(source.at(next))) ++next;
        return next == source.end() || Ascii::isLineEnd(source.at(next)) || isComment(source.kind(next));
    }

    /// Keeps what merely looks like a separator from ending up alone on a line.
    void keepInCompany(size_t end, bool opensLine) { source.mark(opensLine ? end : position, StaysUnbroken); }

    /// "/" alone on its line runs the statement or block, and "." alone on its line ends it without running it.
    bool takeSlash(bool opensLine) {
        if (opensLine && line.first == position && isLastOnLine(position + 1)) return takeSeparatorLine(position + 1);
        // It neither starts nor ends a line, since the layout may join a line that it starts to the one before.
        source.mark(position, StaysUnbroken);
        source.mark(position + 1, StaysUnbroken);
        return false;
    }

    bool takeGo(bool opensLine) {
        const bool continuesName = position > 0 && (source.isNameByte(position - 1) || source.at(position - 1) == '.');
        if (!is(wholeWord(), "GO") || (continuesName && !opensLine)) return false;
        const size_t end = source.wordEnd(position);
        const char next = source.at(source.skipSpaces(end));
        if (opensLine && (isLastOnLine(end) || Ascii::isDigit(next) || isAmong(next, ";$")))
            return takeSeparatorLine(end);
        // Where the client takes the word for no separator, no other line may make it one.
        keepInCompany(end, opensLine);
        if (line.first != position) source.mark(position, StaysUnbroken);
        return false;
    }

    /// sqlcmd reads its commands as the first thing on a line. Elsewhere a line break before one would make it a
    /// command.
    bool takeSqlcmdCommand(bool opensLine) {
        if (opensLine && line.first == position) return takeCommandLine();
        source.mark(position, StaysUnbroken);
        return false;
    }

    bool takeSqlPlusCommand() {
        // "$" runs a host command on Windows, as "!" does elsewhere.
        if (isAmong(source.at(position), "@!$`")) return takeCommandLine();
        const std::string_view word = wordAt(position);
        // Where no blank parts the name from what follows, the line may as well be SQL, which keeps its empty lines.
        const char after = source.at(position + word.size());
        if (!isSqlPlusCommand(word)) return false;
        if (after != '\0' && after != ';' && !Ascii::isSpace(after)) {
            // A blank would make it the command.
            source.mark(position + word.size(), Tied);
            return false;
        }
        const std::string_view next = wordAt(source.skipSpaces(position + word.size()));
        if ((is(word, "SET") || is(word, "START")) && isOneOf(next, sqlStatementObjects)) return false;
        if ((is(word, "EXECUTE") && is(next, "IMMEDIATE")) || (is(word, "EXIT") && is(next, "WHEN"))) return false;

        startCommandLine();
        size_t end = source.lineEnd(position);
        // A hyphen at the end of the line continues the command; one that blanks follow does not.
        while (end < source.end() && source.at(end - 1) == '-' && !is(word.substr(0, 3), "REM")) {
            const size_t next = end + (source.matches(end, "\r\n") ? 2 : 1);
            if (source.skipSpaces(next) == source.lineEnd(next)) {
                // An empty line ends the command, and must stay, or the command would take in the line after it. In a
                // string, which is copied as it stands, it stays in any case.
                if (!isCopiedExactly(source.kind(end)))
                    markAfterEmptyLine(next);
                else
                    end = source.lineEnd(next);
                break;
            }
            end = source.lineEnd(next);
        }
        copyUpTo(end);
        return true;
    }

    /// Whether the line end at the position closes a line of nothing but blanks, outside every comment and string. A
    /// vertical tab or a form feed makes a line that is not taken for empty.
    bool endsEmptyLine() const {
        if (!source.isCode(position) || (source.at(position) == '\n' && source.at(position - 1) == '\r')) return false;
        size_t start = position;
        while (start > 0 && isAmong(source.at(start - 1), " \t")) --start;
        if (start == 0 || !Ascii::isLineEnd(source.at(start - 1))) return false;
        // The line end of a line comment is outside it; one inside a block comment is not.
        return source.isCode(start - 1) || withoutExecutableFlag(source.kind(start - 1)) == QVLexType::LineComment;
    }

    /// SQL*Plus ends a SQL statement, though not a block, at an empty line: it keeps what came so far without running
    /// it, and reads what follows as a new statement.
    void takeEmptyLine() {
        if (!statement.hasStarted || statement.isBlock) return;
        markAfterEmptyLine(position);
        statement = {};
    }

    void markAfterEmptyLine(size_t from) {
        while (from < source.end() && isBlank(source.at(from))) ++from;
        source.mark(from, AfterEmptyLine);
    }

    /// sqlite3 takes every line that starts with a dot in the first column for its command, and no other. Anywhere else
    /// the dot is SQL and must not come to stand there: the line's white space stays as it is, and what precedes it on
    /// its line stays there.
    bool takeDotLine() {
        size_t lineStart = position;
        while (lineStart > 0 && !Ascii::isLineEnd(source.at(lineStart - 1))) --lineStart;
        const bool afterByteOrderMark =
            lineStart == 0 && position == byteOrderMark.size() && source.matches(0, byteOrderMark);
        if (lineStart == position || afterByteOrderMark) return takeCommandLine();
        statement.hasStarted = true;
        if (line.first != position) {
            source.mark(position, StaysUnbroken);
            return false;
        }
        // The line stays on its own and as it stands, or its blanks would grow, or it would join the line before, each
        // time that the text is formatted.
        source.mark(lineStart, NeedsBreak);
        source.mark(lineStart, Unindented);
        // Copied, its semicolon is seen no more, and still ends the statement.
        const bool endsStatement = endsInSemicolon(position);
        position = lineStart;
        copyRestOfLine();
        if (endsStatement) statement = {};
        return true;
    }

    /// Java, JavaScript or wrapped source, up to the line with the slash.
    void copyForeignSource() {
        size_t end = source.lineEnd(position);
        while (end < source.end()) {
            const size_t first = source.skipSpaces(end + 1);
            const size_t nextEnd = source.lineEnd(first);
            if (source.at(first) == '/' && source.skipSpaces(first + 1) == nextEnd) break;
            end = nextEnd;
        }
        source.mark(position, Tied);
        copyUpTo(end);
    }

    /// A virtual table's module parses its arguments itself, and some refuse "content = t" for "content=t".
    bool takeModuleArguments() {
        statement.isVirtualTable = false;
        ++position;
        do copyModuleArgument();
        while (position < source.end() && source.at(position++) == ',');
        return true;
    }

    /// Stops at the comma or the parenthesis that ends the argument.
    void copyModuleArgument() {
        size_t first = none;
        size_t end = none;
        for (size_t depth = 0; position < source.end(); ++position) {
            const char c = source.at(position);
            if (source.isCode(position)) {
                if (depth == 0 && isAmong(c, ",)")) break;
                if (isAmong(c, "()")) c == '(' ? ++depth : --depth;
            }
            if (isComment(source.kind(position)) || (source.isCode(position) && Ascii::isSpace(c))) continue;
            first = std::min(first, position);
            end = position + 1;
        }
        if (first != none) position = std::max(position, source.reclassify(first, end, verbatim));
    }

    bool takeStatementEnd() {
        if (source.at(position) == delimiter.front() && delimiter != ";" && source.matches(position, delimiter)) {
            source.mark(position, Separable);
            for (size_t i = 1; i < delimiter.size(); ++i) source.mark(position + i, Tied);
            source.addDelimiterAt(position, position + delimiter.size());
            position += delimiter.size();
            source.mark(position, Separable);
            statement = {};
            return true;
        }
        // While the mysql client has a delimiter of its own, a semicolon ends nothing for it.
        if (source.at(position) != ';' || (source.isMySqlFamily() && delimiter != ";")) return false;
        ++position;
        if (source.isOracleFamily() && !statement.isBlock) {
            // SQL*Plus takes a semicolon for the end of a statement only at the end of a line. Elsewhere, even before a
            // comment, it is part of the statement, which must not end there.
            const size_t next = source.skipSpaces(position);
            const bool endsLine = next == source.end() || Ascii::isLineEnd(source.at(next));
            source.mark(position, endsLine ? NeedsBreak : StaysUnbroken);
            if (!endsLine) {
                // Also where nothing came before it: the statement starts with the semicolon.
                statement.hasStarted = true;
                return true;
            }
        }
        if (statement.hasInlineData || statement.inlineDataSets > 0)
            copyInlineData();
        else
            statement = statement.isBlock ? Statement{.hasStarted = true, .isBlock = true} : Statement{};
        return true;
    }

    bool takeWord() {
        const std::string_view word = wordAt(position);
        if (word.empty()) return false;
        position += word.size();
        if (!std::exchange(statement.hasStarted, true)) statement.verb = word;

        if (source.is(QVLanguage::PostgreSQL)) {
            noteCopyWord(word);
            if (is(statement.verb, "SET") && is(word, "standard_conforming_strings")) noteStringSyntax();
        } else if (source.isOracleFamily())
            noteOracleWord(word);
        else if (source.is(QVLanguage::SQLite) && is(word, "VIRTUAL") && is(statement.previousWord, "CREATE"))
            statement.isVirtualTable = true;
        statement.previousWord = word;
        return true;
    }

    /// Once a backslash escapes a quote in every string, strings can no longer be told from code.
    void noteStringSyntax() {
        size_t value = source.skipSpaces(position);
        if (source.at(value) == '=')
            value = source.skipSpaces(value + 1);
        else if (is(wordAt(value), "TO"))
            value = source.skipSpaces(value + 2);
        if (source.at(value) == '\'') ++value;
        const std::string_view setting = wordAt(value);
        if (is(setting, "OFF") || is(setting, "FALSE") || is(setting, "NO") || is(setting, "0") || is(setting, "OF"))
            position = source.reclassify(position, source.end(), verbatim);
    }

    void noteCopyWord(std::string_view word) {
        if (!is(statement.verb, "COPY")) return;
        if (is(statement.previousWord, "FROM") && (is(word, "STDIN") || is(word, "STDOUT")))
            statement.hasInlineData = true;
        statement.previousWord = word;
    }

    void noteOracleWord(std::string_view word) {
        if (is(statement.verb, "BEGIN") || is(statement.verb, "DECLARE")) statement.isBlock = true;
        if (!is(statement.verb, "CREATE")) return;
        const std::string_view previous = statement.previousWord;
        if (statement.mayNameUnit && isOneOf(word, storedUnits)) statement.isBlock = true;
        // CREATE itself only as the verb: a second one names no unit.
        const bool isModifier = is(word, "CREATE") ? previous.empty() : isOneOf(word, createModifiers);
        statement.mayNameUnit = statement.mayNameUnit && (isModifier || is(word, "OR"));
        if ((is(previous, "JAVA") && is(word, "SOURCE")) || (is(previous, "LANGUAGE") && is(word, "JAVASCRIPT")) ||
            (is(word, "WRAPPED") && statement.isBlock && isLastOnLine(position)))
            copyForeignSource();
    }

    Source& source;
    size_t position = 0;
    Line line;
    Statement statement;
    std::string_view delimiter = ";";
};

} // namespace

void markClientSyntax(Source& source) {
    ScriptReader(source).run();
}

} // namespace QV::Service::Format::Sql
