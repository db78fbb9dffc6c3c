#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One piece of a comparison of two texts: part of a line, or any number of lines.
struct QVLineDiffEntry {
    /// The host reads these numbers.
    enum Kind : uint32_t { OnlyInOther = 0, OnlyInSource = 1, Common = 2 };

    std::string text;
    Kind kind = Common;

    bool operator==(const QVLineDiffEntry&) const = default;
};

/// The common entries and those of one side, put together in order, are that side's text.
/// A type of its own, not an alias, so that the C header can name it as a handle.
struct QVLineDiff : std::vector<QVLineDiffEntry> {
    using vector::vector;
};

namespace QV {

/// Compares two texts line by line, and lines that replace each other word by word. Lines end at line feeds.
///
/// No entry is empty or splits a UTF-8 character. Between two common entries stands at most one entry of each side,
/// the source's first. Time and memory grow linearly with the texts, so where they differ in thousands of places the
/// result is correct but may not be the shortest.
QVLineDiff diffLines(std::string_view source, std::string_view other);

} // namespace QV
