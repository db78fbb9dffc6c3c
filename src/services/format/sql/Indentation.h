#pragma once

#include "services/format/sql/Tokens.h"

namespace QV::Service::Format::Sql {

/// The white space that starts a line.
class Indentation {
public:
    explicit Indentation(const IQVFormat::Args_format& args)
        : character(args.useTabs ? '\t' : ' '), width(args.useTabs ? 1 : std::max(args.indentWidth, 0)),
          tabWidth(std::max(args.indentWidth, 1)) {}

    /// In bytes.
    uint64_t length(int32_t level) const { return static_cast<uint64_t>(level) * static_cast<uint64_t>(width); }
    void append(std::string& text, int32_t level) const { text.append(length(level), character); }

    /// The column at which a line that starts with these blanks goes on, with the editor's tab stops.
    uint64_t columns(std::string_view blanks) const;
    /// Blanks up to the column, in the characters that this indentation uses.
    void appendColumns(std::string& text, uint64_t columns) const;

private:
    char character;
    int width;
    int tabWidth;
};

/// The lines of a block comment after the one on which it opens, moved by as much as that line moved, so that they
/// keep their layout: boxes, tables and examples in comments stay as they were drawn. Only the blanks that start all
/// of them change, so that each line keeps its own bytes after those: a move to the left stops where the shared blanks
/// run out, and lines indented by tabs and by spaces alike stay as they are to one another whatever the tab width.
class CommentMove {
public:
    /// `lines` are those of the comment after its first; `before` and `after` the blanks that start its first line.
    CommentMove(const Indentation& indentation, std::string_view before, std::string_view after,
                std::string_view lines);

    /// One of those lines, given without its line end and without the blanks that end it.
    void appendLine(std::string& text, std::string_view line) const;

private:
    /// The leading blanks that every line of the comment with more than blanks on it starts with.
    std::string_view shared;
    std::string replacement;
};

/// The whole comment, its lines after the first moved with the line on which it opens, which now starts with
/// `lineIndentation`. Where it begins before the text, it keeps all its lines.
std::string movedComment(const Source& source, const Token& comment, std::string_view lineIndentation,
                         const Indentation& indentation);

/// Whether the line that starts here lies inside a block comment.
bool continuesBlockComment(const Source& source, size_t lineStart);

/// The level of a line that starts with this token: 0 where indentation would change the meaning.
int32_t lineLevel(const Source& source, const Token& first);

/// The text with every line trimmed, indented by the level of its first token and ended by LF alone. The lines of
/// a block comment after its first move with it instead.
std::string reindent(const Source& source, const Tokens& tokens, const Indentation& indentation);

} // namespace QV::Service::Format::Sql
