#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace QV {

/// Stands in front of each text that the host owns, so that a free can tell such a text from any other pointer, and
/// from a text that was freed before.
constexpr uint64_t hostTextMark = 0x7478'6554'7473'6F48; // "HostText"

/// A NUL-terminated copy that the host owns until it calls `qv_memoryFree`.
inline char* newHostText(std::string_view text) {
    char* block = new char[sizeof hostTextMark + text.size() + 1];
    std::memcpy(block, &hostTextMark, sizeof hostTextMark);
    char* copy = block + sizeof hostTextMark;
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
}

inline void freeHostText(void* text) {
    char* block = static_cast<char*>(text) - sizeof hostTextMark;
    if (std::memcmp(block, &hostTextMark, sizeof hostTextMark) != 0) {
        throw std::invalid_argument("The block is not a text that the library handed out.");
    }
    // Through volatile, so that the compiler keeps a store that the free makes look dead.
    *reinterpret_cast<volatile uint64_t*>(block) = 0;
    delete[] block;
}

} // namespace QV
