#pragma once

#include "services/format/sql/Tokens.h"

#include <vector>

namespace QV::Service::Format::Sql {

/// Whether the token at `i`, a word that opens a block where it begins one, here begins a statement or a clause
/// instead: BEGIN of a transaction, IF of IF [NOT] EXISTS, FOR of FOR UPDATE or FOR VALUES, DO of ON CONFLICT DO.
bool opensNoBlock(const Tokens& tokens, size_t i, QVLanguage language);

/// Whether the token at `i` is the DO of an upsert's ON CONFLICT DO NOTHING or DO UPDATE SET, which belongs to the line
/// of its statement as its action, where another DO starts a statement or a loop's body.
bool isConflictAction(const Tokens& tokens, size_t i);

/// Whether the token at `i` is the DO of a statement that runs the code in the string after it, DO [LANGUAGE name]
/// 'code', where another DO begins a loop's body.
bool runsCode(const Tokens& tokens, size_t i);

/// Whether the token begins a statement of SQL Server, which needs no semicolon before it.
bool startsSqlServerStatement(const Token& token);

/// Sets each token's `level`, the depth by which a line that starts with it is indented, and returns the level stack
/// after the last token.
///
/// The stack has a frame for each open bracket or block, innermost last. A frame is 1 while a clause (SELECT, FROM...)
/// is open in it and 0 otherwise. Every frame but the first, and every open clause, adds one level.
std::vector<int> assignLogicalLevelToEachToken(Tokens& tokens, QVLanguage language, std::vector<int> levels);

} // namespace QV::Service::Format::Sql
