#pragma once

#include "services/format/sql/Tokens.h"

namespace QV::Service::Format::Sql {

/// The white space that is written between two tokens.
enum class Gap : uint8_t {
    None,
    Blank,
    Break,
    BlankAndBreak, ///< Only in minified text.
    EmptyLine,
};

constexpr bool isBreak(Gap gap) {
    return gap >= Gap::Break;
}

/// Whether the text must start, or end, with a line end of its own: where it is a selection that begins or ends on an
/// empty line that the client reads, only that line end keeps the line empty.
bool startsWithEmptyLine(const Source& source, const Tokens& tokens);
bool endsWithEmptyLine(const Source& source, const Tokens& tokens);

/// The gap nearest to the one that the layout asks for with which the text means what it meant.
///
/// Tokens that touched are parted, and tokens that stood apart are joined, only where that is known to be harmless.
Gap safeGap(const Source& source, const Token& previous, const Token& current, Gap wanted);

} // namespace QV::Service::Format::Sql
