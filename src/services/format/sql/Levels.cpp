#include "services/format/sql/Levels.h"

#include <numeric>

namespace QV::Service::Format::Sql {

namespace {

constexpr WordSet clauseWords{"SELECT", "FROM", "WHERE", "HAVING", "MINUS", "VALUE"};
constexpr WordPair clauseWordPairs[] = {{"GROUP", "BY"}, {"ORDER", "BY"}};
constexpr WordSet openingBrackets{"(", "[", "{"};
constexpr WordSet closers{")", "]", "}", "END"};
constexpr WordSet blockOpeners{"BEGIN", "CASE", "IF", "WHILE", "REPEAT", "FOR", "LOOP", "DO"};
constexpr WordSet blocksNamedAfterEnd{"CASE", "IF", "LOOP", "REPEAT", "WHILE"};
constexpr WordSet blockMiddleWords{"WHEN", "ELSEIF", "ELSE", "UNTIL", "EXCEPTION"};
/// What may follow a BEGIN that starts a transaction: BEGIN WORK, SQLite's BEGIN IMMEDIATE, PostgreSQL's BEGIN
/// ISOLATION LEVEL ..., SQL Server's BEGIN DISTRIBUTED TRANSACTION.
constexpr WordSet transactionModes{";",         "TRANSACTION", "TRAN", "WORK",       "DEFERRED",   "IMMEDIATE",
                                   "EXCLUSIVE", "ISOLATION",   "READ", "DEFERRABLE", "DISTRIBUTED"};
/// What may follow an END that commits a transaction, as PostgreSQL and SQLite read it.
constexpr WordSet transactionEnds{";", "TRANSACTION", "WORK"};
/// In SQL Server these govern one statement, which a BEGIN right after them is.
constexpr WordSet singleStatementBlocks{"WHILE", "IF", "ELSE"};
/// The words that begin a statement of SQL Server, so that one after a statement ends it.
constexpr WordSet sqlServerStatements{
    "ALTER",  "BEGIN", "BREAK", "CLOSE",    "COMMIT",    "CONTINUE", "CREATE",  "DEALLOCATE", "DECLARE",
    "DELETE", "DENY",  "DROP",  "EXEC",     "EXECUTE",   "FETCH",    "GOTO",    "GRANT",      "IF",
    "INSERT", "MERGE", "OPEN",  "PRINT",    "RAISERROR", "RETURN",   "REVOKE",  "ROLLBACK",   "SAVEPOINT",
    "SELECT", "SET",   "THROW", "TRUNCATE", "UPDATE",    "USE",      "WAITFOR", "WHILE",      "WITH"};

Word wordAt(const Tokens& tokens, size_t i) {
    return i < tokens.size() ? tokens[i].word : Word();
}

/// Keeps the sum of its frames, so that the level costs nothing at any depth. Without a frame, changes do nothing.
class LevelStack {
public:
    explicit LevelStack(std::vector<int> initial)
        : frames(std::move(initial)), sum(std::accumulate(frames.begin(), frames.end(), int64_t{0})) {}

    int32_t level() const {
        const int64_t level = frames.empty() ? 0 : std::ssize(frames) - 1 + sum;
        return static_cast<int32_t>(std::clamp<int64_t>(level, 0, INT32_MAX));
    }

    bool empty() const { return frames.empty(); }
    size_t depth() const { return frames.size(); }

    void push(int frame = 0) {
        frames.push_back(frame);
        sum += frame;
    }

    int pop() {
        if (frames.empty()) return 0;
        const int frame = frames.back();
        frames.pop_back();
        sum -= frame;
        return frame;
    }

    void setClauseOpen(bool isOpen) {
        if (frames.empty()) return;
        pop();
        push(isOpen ? 1 : 0);
    }

    std::vector<int> release() && { return std::move(frames); }

private:
    std::vector<int> frames;
    int64_t sum;
};

/// Each step changes the stacks for one token and returns that token's level.
class LevelPass {
public:
    LevelPass(QVLanguage language, std::vector<int> levels) : language(language), stack(std::move(levels)) {}

    std::vector<int> run(Tokens& tokens) && {
        for (size_t i = 0; i < tokens.size(); ++i) {
            Token& token = tokens[i];
            const Word previousWord = i > 0 ? tokens[i - 1].word : Word();
            if (i > 0 && isStructural(token) && hasPair(clauseWordPairs, previousWord, token.word))
                tokens[i - 1].level = token.level = startClause();
            else
                token.level = step(tokens, i);
        }
        return std::move(stack).release();
    }

private:
    static bool isStructural(const Token& token) {
        using enum QVLexType;
        return token.kind == Keyword || token.kind == Parenthesis || token.kind == Function || token.kind == Aggregate;
    }

    bool opensBlock(const Tokens& tokens, size_t i) const {
        const Token& token = tokens[i];
        if (i > 0 && tokens[i - 1].word == "END" && blocksNamedAfterEnd.has(token.word)) return false;
        if (openingBrackets.has(token.word)) return true;
        return blockOpeners.has(token.word) && token.kind != QVLexType::Function && !opensNoBlock(tokens, i, language);
    }

    static bool closesBlock(const Token& token) { return closers.has(token.word); }

    /// PostgreSQL's and SQLite's END of a transaction, where no block is open that it could close.
    bool endsTransaction(const Tokens& tokens, size_t i) const {
        return tokens[i].word == "END" && blocks.empty() && stack.depth() <= 1 &&
               (i + 1 == tokens.size() || transactionEnds.has(tokens[i + 1].word));
    }
    static bool continuesBlock(const Token& token) { return blockMiddleWords.has(token.word); }

    Word innermostBlock() const { return blocks.empty() ? Word() : blocks.back(); }

    int32_t step(const Tokens& tokens, size_t i) {
        const Token& token = tokens[i];
        if (!bodies.empty()) followBody(tokens, i);
        // Without semicolons, the statement before ends where the next one begins.
        if (language == QVLanguage::SQLServer && startsSqlServerStatement(token) && token.word != "WITH")
            stack.setClauseOpen(false);
        const int32_t level = stack.level();
        const bool endsBatch = language == QVLanguage::SQLServer && token.word == "GO";
        if (!isStructural(token) || endsBatch) {
            if (token.word == ";" || endsBatch) stack.setClauseOpen(false);
            if (token.word == ";" && wordAt(tokens, i + 1) != "ELSE") closeEndedBodies();
            return level;
        }
        if (clauseWords.has(token.word)) return startClause();
        if (opensBlock(tokens, i)) return open(token.word);
        if (endsTransaction(tokens, i)) return level;
        if (closesBlock(token)) return close(token.word);
        if (continuesBlock(token)) return continueBlock(token.word);
        return level;
    }

    int32_t startClause() {
        stack.setClauseOpen(false);
        const int32_t level = stack.level();
        stack.setClauseOpen(true);
        return level;
    }

    int32_t open(Word word) {
        const int32_t level = stack.level();
        const Word block = innermostBlock();
        if (word == "LOOP" && (block == "WHILE" || block == "FOR")) return level;
        if (language == QVLanguage::SQLServer && word == "BEGIN" && singleStatementBlocks.has(block)) {
            const int frame = stack.pop();
            const int32_t outerLevel = stack.level();
            stack.push(frame);
            blocks.back() = word;
            if (isInBody()) bodies.pop_back();
            return outerLevel;
        }
        stack.push();
        if (blockOpeners.has(word)) blocks.push_back(word);
        if (language == QVLanguage::SQLServer && singleStatementBlocks.has(word)) openBody();
        return level;
    }

    /// SQL Server's IF, WHILE or ELSE without BEGIN governs one statement, which ends at a semicolon, at the start
    /// of the next statement, or at the END or GO around it.
    struct Body {
        size_t blocks;
        size_t depth;
        bool hasStatement;
    };

    void openBody() { bodies.push_back({blocks.size(), stack.depth(), false}); }

    /// Whether the innermost block is a body and nothing inside it is open.
    bool isInBody() const {
        return !bodies.empty() && bodies.back().blocks == blocks.size() && bodies.back().depth == stack.depth();
    }

    void closeEndedBodies() {
        while (isInBody() && bodies.back().hasStatement) {
            bodies.pop_back();
            blocks.pop_back();
            stack.pop();
        }
    }

    void followBody(const Tokens& tokens, size_t i) {
        const Word word = tokens[i].word;
        const bool startsStatement =
            startsSqlServerStatement(tokens[i]) && !(word == "BEGIN" && singleStatementBlocks.has(innermostBlock()));
        if (startsStatement || word == "END" || word == "GO") closeEndedBodies();
        if (startsStatement && isInBody()) bodies.back().hasStatement = true;
        if (word == "GO") bodies.clear();
    }

    int32_t close(Word word) {
        stack.pop();
        if (word == "END" && !blocks.empty()) {
            const Word closed = blocks.back();
            blocks.pop_back();
            // The END of a CASE, or of a block with exception handlers, also closes the last WHEN.
            if (closed == "WHEN" && !blocks.empty()) {
                blocks.pop_back();
                stack.pop();
            }
        }
        return stack.level();
    }

    int32_t continueBlock(Word word) {
        // Outside a block, WHEN is a clause: of a trigger, or of MERGE.
        if (word == "WHEN" && blocks.empty()) return stack.level();
        if (blocks.empty() || (word == "WHEN" && innermostBlock() != "WHEN")) {
            const int32_t level = stack.level();
            stack.push();
            blocks.push_back(word);
            if (language == QVLanguage::SQLServer && word == "ELSE") openBody();
            return level;
        }
        if (stack.empty()) return 0;
        // ELSE begins the one statement that it governs.
        if (word == "ELSE" && isInBody()) bodies.back().hasStatement = false;
        stack.pop();
        const int32_t level = stack.level();
        stack.push();
        return level;
    }

    QVLanguage language;
    LevelStack stack;
    std::vector<Word> blocks;
    std::vector<Body> bodies;
};

} // namespace

bool startsSqlServerStatement(const Token& token) {
    return sqlServerStatements.has(token.word) && token.kind == QVLexType::Keyword;
}

bool opensNoBlock(const Tokens& tokens, size_t i, QVLanguage language) {
    const Word word = tokens[i].word;
    const Word next = wordAt(tokens, i + 1);
    if (word == "BEGIN") return transactionModes.has(next) || (next == "NOT" && wordAt(tokens, i + 2) != "ATOMIC");
    if (word == "IF") {
        // IF EXISTS (SELECT ...) is a condition, IF EXISTS name a clause of the statement, as is PostgreSQL's
        // DROP CAST IF EXISTS (a AS b).
        const size_t exists = next == "NOT" ? i + 2 : i + 1;
        return wordAt(tokens, exists) == "EXISTS" &&
               (wordAt(tokens, exists + 1) != "(" || (i > 0 && tokens[i - 1].word == "CAST"));
    }
    // Only a loop names its variable: FOR i IN ..., but FOR UPDATE, FOR EACH ROW, FOR VALUES IN (...), FOR TABLES IN
    // SCHEMA.
    if (word == "FOR") {
        using enum QVLanguage;
        if (language == MySQL || language == SQLite || language == SQLServer) return true;
        const bool namesVariable = i + 1 < tokens.size() && (tokens[i + 1].kind == QVLexType::Identifier ||
                                                             tokens[i + 1].kind == QVLexType::QuotedIdentifier);
        return !namesVariable || wordAt(tokens, i + 2) != "IN";
    }
    // DO begins a block only as the body of a loop, where that loop has opened it already.
    return word == "DO";
}

bool isConflictAction(const Tokens& tokens, size_t i) {
    if (tokens[i].word != "DO") return false;
    const Word next = wordAt(tokens, i + 1);
    // An UPDATE statement names its table before SET, so that only the action reads DO UPDATE SET.
    return next == "NOTHING" || (next == "UPDATE" && wordAt(tokens, i + 2) == "SET");
}

bool runsCode(const Tokens& tokens, size_t i) {
    return tokens[i].word == "DO" && i + 1 < tokens.size() &&
           (isQuoted(tokens[i + 1].kind) || tokens[i + 1].word == "LANGUAGE");
}

std::vector<int> assignLogicalLevelToEachToken(Tokens& tokens, QVLanguage language, std::vector<int> levels) {
    return LevelPass(language, std::move(levels)).run(tokens);
}

} // namespace QV::Service::Format::Sql
