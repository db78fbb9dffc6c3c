#include "services/format/mongo/Beautify.h"

#include "core/TextLimit.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace QV::Service::Format::Mongo {

namespace {

using enum Kind;

constexpr size_t indentWidth = 4;

bool isAmong(Kind kind, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool isCloser(Kind kind) {
    return isAmong(kind, {CloseParen, CloseBrace, CloseBracket});
}

/// Whether a token of this kind takes no line break before it.
bool takesNoBreakBefore(Kind kind) {
    return kind == Dot || isCloser(kind);
}

/// Takes tokens and the white space that the layout wants between them, and adds what their meaning needs besides.
class Writer {
public:
    /// Without a target it only measures.
    explicit Writer(std::string* target) : target(target) {}

    uint64_t size() const { return written; }

    /// Also at the start of the text.
    bool followsWhiteSpace() const { return gap != Gap::None; }

    void token(std::string_view text, Gap needed, size_t indent) {
        if (gap < needed && needed == Gap::LineBreak) newLine(indent);
        if (gap < needed) spaces(1);
        append(text);
        gap = Gap::None;
    }

    void spaces(size_t count) {
        if (count == 0) return;
        if (target) target->append(count, ' ');
        written += count;
        gap = std::max(gap, Gap::Blank);
    }

    /// Copies a run of CR and LF bytes, indenting after every LF.
    void lineBreak(std::string_view text, size_t indent) {
        for (const char& c : text) {
            append({&c, 1});
            if (c == '\n') spaces(indent * indentWidth);
        }
        gap = Gap::LineBreak;
    }

    void newLine(size_t indent) { lineBreak("\n", indent); }

private:
    void append(std::string_view text) {
        if (target) target->append(text);
        written += text.size();
    }

    std::string* target;
    uint64_t written = 0;
    /// The white space since the last token. The text begins at the start of a line.
    Gap gap = Gap::LineBreak;
};

class Layout {
public:
    Layout(const Tokens& tokens, Writer& out) : tokens(tokens), out(out) {}

    void format() {
        for (index = 0; index < tokens.count(); ++index) {
            // Carried along: a search from each of many blank lines would take quadratic time.
            nextSolidIndex = std::max(nextSolidIndex, index + 1);
            while (isWhiteSpace(tokens.kind(nextSolidIndex))) ++nextSolidIndex;

            const Kind kind = tokens.kind(index);
            // A body on the line of its `if (...)` or `else` needs no indentation of its own on the next line.
            if (ifElsePending && awaitsBody && !isAmong(kind, {Blank, LineBreak, LineComment, BlockComment}))
                ifElsePending = false;
            formatToken(kind);
            previous = kind;
            if (!isWhiteSpace(kind)) lastSignificant = kind;
            // A line break that goes is not there the next time either.
            if (kind != Blank && kind != LineComment && (kind != LineBreak || !breakWent)) lastBeforeBreak = kind;
        }
    }

private:
    struct Bracket {
        Kind closer;
        bool overLines;
    };

    Kind next() const { return tokens.kind(index + 1); }
    Kind nextNonBlank() const { return next() == Blank ? tokens.kind(index + 2) : next(); }
    /// What the output shows after this token: a line break before a dot or a closer goes.
    Kind nextShown() const {
        return nextNonBlank() == LineBreak && takesNoBreakBefore(nextSolid()) ? nextSolid() : nextNonBlank();
    }
    Kind nextSolid() const { return tokens.kind(nextSolidIndex); }

    bool inBlockOverLines() const { return !brackets.empty() && brackets.back().overLines; }
    bool startsOwnLine(Kind closer) const { return inBlockOverLines() && brackets.back().closer == closer; }

    void write() { out.token(tokens.text(index), tokens.gapBefore(index), indent); }
    void space() { out.spaces(1); }

    void formatToken(Kind kind) {
        switch (kind) {
        case OpenParen: return open(CloseParen);
        case OpenBracket: return open(CloseBracket);
        case OpenBrace: return openBrace();
        case CloseParen:
        case CloseBrace:
        case CloseBracket: return close(kind);
        case Colon: return colon();
        case Semicolon: return semicolon();
        case Comma: return comma();
        case Operator: return binaryOperator();
        case Blank: return blank();
        case LineBreak: return lineBreak();
        case LineComment: return lineComment();
        case Keyword: return keyword();
        default: return write();
        }
    }

    void open(Kind closer) {
        write();
        const bool brokenAlready = nextNonBlank() == LineBreak;
        // A line break before a dot or before any closer goes, so a bracket that one follows stays on its line.
        const bool overLines = !takesNoBreakBefore(nextSolid()) && (brokenAlready || closer == CloseBrace);
        brackets.push_back({closer, overLines});
        if (overLines) ++indent;
        if (overLines && !brokenAlready) out.newLine(indent);
    }

    void openBrace() {
        ifElsePending = false;
        if (lastSignificant == CloseParen) space();
        open(CloseBrace);
    }

    void close(Kind closer) {
        if (startsOwnLine(closer)) out.newLine(--indent);
        write();
        if (!brackets.empty()) brackets.pop_back();
        if (closer == CloseParen && brackets.size() == conditionDepth) awaitsBody = true;
    }

    void colon() {
        write();
        space();
    }

    void semicolon() {
        write();
        if (!isCloser(nextShown()) && !isAmong(nextShown(), {End, LineBreak})) space();
    }

    void comma() {
        write();
        commaBeforeComment = inBlockOverLines() && nextNonBlank() == LineComment;
        if (inBlockOverLines() && !commaBeforeComment)
            out.newLine(indent);
        else
            space();
    }

    void binaryOperator() {
        if (!out.followsWhiteSpace()) space();
        write();
        if (!endsLine()) space();
    }

    /// Whether nothing follows on the line, so that a blank would only end it.
    bool endsLine() const {
        const Kind kind = nextShown();
        return isAmong(kind, {LineBreak, End}) || (isCloser(kind) && startsOwnLine(kind));
    }

    /// Unary and update operators stay next to their operand, so a blank after a prefix or before a postfix goes.
    void blank() {
        if (previous == LineBreak || isCloser(next())) return;
        if (isAmong(lastSignificant,
                    {Dot, OpenParen, OpenBrace, OpenBracket, Colon, Semicolon, Comma, Operator, Keyword, Prefix}))
            return;
        if (!isAmong(next(), {Dot, OpenParen, OpenBrace, OpenBracket, Colon, Semicolon, Comma, LineBreak, Postfix}))
            space();
    }

    void lineBreak() {
        const bool joinsLines = isAmong(lastSignificant, {Dot, Comma}) || isAmong(lastBeforeBreak, {Dot, Comma}) ||
                                takesNoBreakBefore(nextSolid());
        const bool endsComment =
            std::exchange(commentIsOpen, false) && nextSolid() != End && !startsOwnLine(nextSolid());
        breakWent = joinsLines;
        if (joinsLines && !endsComment) return;
        // Where only the comment needs it, one line end does: an empty line after it would go the next time.
        const std::string_view text = tokens.text(index);
        out.lineBreak(joinsLines ? text.substr(0, text.starts_with("\r\n") ? 2 : 1) : text, indent);
        // On the line of the body, after the empty lines before it, however the line ends of those come in runs.
        if (awaitsBody && nextNonBlank() != LineBreak && std::exchange(ifElsePending, false)) out.spaces(indentWidth);
    }

    void lineComment() {
        write();
        commentIsOpen = !commaBeforeComment && next() == LineBreak;
        if (std::exchange(commaBeforeComment, false)) out.newLine(indent);
    }

    void keyword() {
        if (previous == CloseBrace) space();
        write();
        if (nextNonBlank() != Semicolon && !endsLine()) space();
        const bool isIf = tokens.text(index) == "if";
        if (!isIf && tokens.text(index) != "else") return;
        ifElsePending = true;
        awaitsBody = !isIf;
        conditionDepth = isIf ? brackets.size() : SIZE_MAX;
    }

    const Tokens& tokens;
    Writer& out;
    size_t index = 0;
    size_t nextSolidIndex = 0;
    size_t indent = 0;
    std::vector<Bracket> brackets;

    // These three are End while there is no such token.
    Kind previous = End;
    /// The last token that is not white space.
    Kind lastSignificant = End;
    /// The last token that is neither a blank nor a line comment.
    Kind lastBeforeBreak = End;
    /// The last line break was left out, or was written only to end a line comment.
    bool breakWent = false;

    bool commaBeforeComment = false;
    /// A body without braces on the next line is indented one more level.
    bool ifElsePending = false;
    /// The condition of that `if` has closed, or there is none, so what follows is the body.
    bool awaitsBody = false;
    /// The depth of the brackets at that `if`.
    size_t conditionDepth = SIZE_MAX;
    /// The output ends with a line comment, which would swallow what came next.
    bool commentIsOpen = false;
};

} // namespace

std::string beautified(const Tokens& tokens) {
    // Indentation grows with the square of the nesting: find out that a result is too long before holding any of it.
    Writer measure(nullptr);
    Layout(tokens, measure).format();
    requireDocumentFits(measure.size());

    std::string result;
    result.reserve(measure.size());
    Writer writer(&result);
    Layout(tokens, writer).format();
    return result;
}

} // namespace QV::Service::Format::Mongo
