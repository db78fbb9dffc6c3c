#pragma once

#include "services/format/mongo/Grammar.h"
#include "services/format/mongo/Lexeme.h"

namespace QV::Service::Format::Mongo {

/// Cuts a shell script or a JSON text into lexemes, which together are the whole text.
class Scanner {
public:
    struct Step {
        Lexeme lexeme;
        /// The lexeme lies in a template that an earlier one opened.
        bool continuesTemplate = false;
        /// The lexeme begins an operand or a statement.
        bool startsOperand = false;
        /// White space parts it from the lexeme before, and some must stay.
        bool needsBlank = false;
        /// A line ends somewhere between it and the code before, and must go on doing so.
        bool needsLineBreak = false;
        /// The lexeme is the colon of a conditional, which is spaced as a binary operator.
        bool closesConditional = false;
    };

    Scanner(std::string_view text, bool isJson) : rest(text), grammar(isJson) {}

    /// Gives End lexemes once the text is used up.
    Step next();

private:
    Lexeme read();
    Lexeme readSlash(const Lexeme& division);
    bool needsBlankBefore(const Lexeme& lexeme) const;
    void followCode(Step& step);
    bool takesShellArguments(std::string_view word) const;
    bool isBareShellCommand(std::string_view word) const;

    std::string_view rest;
    Grammar grammar;
    /// The last two lexemes that were not white space.
    Lexeme previous;
    Lexeme beforePrevious;
    bool afterWhiteSpace = false;
    /// No code has been read since the last line end.
    bool atLineStart = true;
    bool inShellArguments = false;
    /// The last statement was a command such as `use db`, which the shell recognises only on a line of its own.
    bool afterShellCommand = false;
    /// A slash on this line would open a regular expression if the line went on to another slash, so its end stays.
    bool slashNeedsLineEnd = false;
    /// The last line end was such a one.
    bool lineEndStays = false;
    /// Inside the braces after a name's "\u" that do not make an escape.
    bool inBrokenEscape = false;
};

} // namespace QV::Service::Format::Mongo
