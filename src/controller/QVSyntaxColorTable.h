#pragma once

#include "module/Color.h"

#include <array>
#include <cstdint>

/// The colours from which every language's styles are made.
struct QVSyntaxColorTable {
    /// The indexes of `colors`, named after what they mostly colour.
    enum Index : uint8_t { Text, Comment, Number, String, Keyword, Function, Identifier, Count };

    static constexpr bool isIndex(int index) { return index >= 0 && index < Count; }

    std::array<QV::Color, Count> colors{
        {{66, 66, 66}, {146, 146, 146}, {0, 200, 83}, {255, 23, 68}, {9, 123, 247}, {25, 118, 210}, {84, 110, 122}}};
    QV::Color background{255, 255, 255};

    friend bool operator==(const QVSyntaxColorTable&, const QVSyntaxColorTable&) = default;
};
