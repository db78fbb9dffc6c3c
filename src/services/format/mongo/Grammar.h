#pragma once

#include "services/format/mongo/Lexeme.h"

#include <vector>

namespace QV::Service::Format::Mongo {

/// Follows as much of JavaScript's grammar as two questions need: does a slash open a regular expression, and does a
/// line break end a statement? It is fed the code lexemes in order, rejects nothing and does not recurse. In doubt it
/// says that a line break matters, since keeping one is always safe.
class Grammar {
public:
    /// In JSON every value at the top level is a document of its own.
    explicit Grammar(bool isJson) : isJson(isJson) {}

    bool allowsRegex(bool afterLineBreak) const;
    bool expectsOperand() const;

    /// `await`, `yield` and `let` are also plain names. Whether it is therefore unknown what a slash would mean here.
    bool isSlashInDoubt() const;

    bool atStatementStart() const { return position == Position::Statement || position == Position::AfterDoLoop; }

    bool inTemplate() const { return openTemplates > 0; }

    /// Whether a colon here would end the middle of a conditional `a ? b : c`, and not follow a key or a label.
    bool inConditional() const { return scopes.back().openConditionals > 0; }

    /// Whether a closing brace would lead back into the text of a template.
    bool inSubstitution() const { return scopes.back().kind == ScopeKind::Substitution; }

    /// To be called before `accept` when a line ends before `next`. Returns whether that line break matters.
    bool crossLineBreak(const Lexeme& next);

    void accept(const Lexeme& lexeme);

private:
    /// What may come next.
    enum class Position : uint8_t {
        Statement,
        AfterDoLoop, ///< The next statement may follow even without a semicolon.
        Operand,
        Operator,
        Complete,     ///< No operator can follow: after the name in `var a`, `break a` or the body of `() => {}`.
        Name,         ///< The name in such a place.
        Property,     ///< After a dot, where reserved words are plain names.
        Member,       ///< The name and the modifiers of a member of an object or a class.
        Condition,    ///< The parenthesis after `if`, `for` and the like.
        FunctionName, ///< Between `function` and the parameters.
        FunctionBody,
        ArrowBody,
        ClassName,
    };

    enum class ScopeKind : uint8_t { Statements, Object, ClassHead, ClassBody, Brackets, Condition, Substitution };

    struct Scope {
        ScopeKind kind = ScopeKind::Statements;
        /// The position once the scope has closed.
        Position after = Position::Statement;
        /// The position after the function or the condition whose head is being read in this scope.
        Position afterPending = Position::Statement;
        /// Inside `var`, `let` or `const`, where a name follows each comma.
        bool declaring = false;
        /// Elsewhere `yield` is a plain name.
        bool inGenerator = false;
        bool generatorPending = false;
        uint32_t openConditionals = 0;
        uint32_t openDoLoops = 0;
    };

    bool mayFollowOperand() const;
    bool followsKeywordOrName() const;
    void noteDoubt();
    bool endsStatementBefore(const Lexeme& next) const;
    bool endsOperandBefore(const Lexeme& next) const;
    void endStatement();

    Position afterWord(std::string_view word);
    Position afterKeyword(std::string_view word);
    Position afterDefinition() const;
    Position afterLiteral(const Lexeme& literal) const;
    Position afterPunctuator(std::string_view punctuator);
    Position afterColon();
    Position afterComma() const;
    Position afterTemplateText(const Lexeme& text);

    Position openParenthesis();
    Position openBrace();
    Position openFunctionBody();
    Position open(ScopeKind kind, Position after);
    Position closeBrackets();
    Position closeBrace();
    Position close();

    bool isJson;
    /// Never empty: the first is the script itself.
    std::vector<Scope> scopes{1};
    size_t openTemplates = 0;
    Position position = Position::Statement;
    Lexeme previous;
    /// The previous lexeme if it was a word in a place where it could be a keyword, else empty.
    std::string_view previousKeyword;
    bool previousOpenedBlock = false;
    /// The previous lexeme was a string that came first in a block.
    bool mayBeDocumentKey = false;
    /// The previous lexeme was an `async` at the start of a declaration.
    bool inAsyncDeclaration = false;
    /// The number of scopes around a statement that has two readings, until its semicolon; otherwise 0.
    size_t doubtDepth = 0;
};

} // namespace QV::Service::Format::Mongo
