#pragma once

#include <cstdint>

namespace QV {

/// A colour by its channels, each 0 to 255. The control takes and gives colours as 0xBBGGRR.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    static constexpr Color fromBgr(intptr_t bgr) {
        return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF)};
    }

    /// Ignores the alpha byte.
    static constexpr Color fromArgb(uint32_t argb) {
        const Color swapped = fromBgr(argb);
        return {swapped.blue, swapped.green, swapped.red};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;

    constexpr int bgr() const { return (blue << 16) | (green << 8) | red; }

    // A colour may be neither.
    constexpr bool isDark() const { return red < midpoint && green < midpoint && blue < midpoint; }
    constexpr bool isLight() const { return red > midpoint && green > midpoint && blue > midpoint; }

    static constexpr int midpoint = 127;
};

} // namespace QV
