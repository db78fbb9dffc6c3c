#include "module/TextFile.h"

#include "core/Utf8.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace QV {
namespace {

constexpr size_t chunkSize = size_t{64} * 1024;

constexpr std::string_view utf8Mark{"\xEF\xBB\xBF"};
constexpr std::string_view utf16LittleEndianMark{"\xFF\xFE"};
constexpr std::string_view utf16BigEndianMark{"\xFE\xFF"};

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t pastLowSurrogates = 0xE000;
constexpr char32_t firstSupplementary = 0x10000;

std::string_view markOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::utf8WithMark: return utf8Mark;
    case TextEncoding::utf16LittleEndian: return utf16LittleEndianMark;
    case TextEncoding::utf16BigEndian: return utf16BigEndianMark;
    case TextEncoding::plain: break;
    }
    return {};
}

std::string_view nameOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::utf16LittleEndian: return "UTF-16 LE";
    case TextEncoding::utf16BigEndian: return "UTF-16 BE";
    default: return "UTF-8";
    }
}

TextEncoding encodingOf(std::string_view start) {
    for (const TextEncoding encoding :
         {TextEncoding::utf8WithMark, TextEncoding::utf16LittleEndian, TextEncoding::utf16BigEndian}) {
        if (start.starts_with(markOf(encoding))) return encoding;
    }
    return TextEncoding::plain;
}

bool isInvalid(Utf8::Character character) {
    return character.codePoint == Utf8::replacementCharacter && character.width == 1;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    const auto put = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | codePoint >> 6);
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < firstSupplementary) {
        put(0xE0 | codePoint >> 12);
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | codePoint >> 18);
        put(0x80 | (codePoint >> 12 & 0x3F));
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

/// Turns the bytes after a mark into UTF-8, chunk by chunk: a character may be split between two chunks.
class Decoder {
public:
    explicit Decoder(TextEncoding encoding) : encoding(encoding) {}

    /// Appends the characters that the bytes complete.
    void decode(std::string_view chunk, std::string& utf8) {
        pending.append(chunk);
        const size_t used = encoding == TextEncoding::utf8WithMark ? checkUtf8(utf8) : decodeUtf16(utf8);
        pending.erase(0, used);
        offset += used;
    }

    /// At the end of the file, where no character may be left unfinished.
    void finish() const {
        if (!pending.empty()) fail();
    }

private:
    size_t checkUtf8(std::string& utf8) const {
        size_t used = 0;
        while (used < pending.size()) {
            const Utf8::Character character = Utf8::characterAt(pending, used);
            if (isInvalid(character)) {
                if (!mayBeUnfinished(std::string_view(pending).substr(used))) fail(used);
                break;
            }
            used += character.width;
        }
        utf8.append(pending, 0, used);
        return used;
    }

    /// Whether the bytes are the start of a sequence that the next chunk may finish.
    static bool mayBeUnfinished(std::string_view rest) {
        return rest.size() < Utf8::announcedWidth(rest.front()) &&
               std::ranges::all_of(rest.substr(1), Utf8::isContinuation);
    }

    size_t decodeUtf16(std::string& utf8) const {
        size_t used = 0;
        while (pending.size() - used >= 2) {
            const char32_t unit = unitAt(used);
            if (unit >= firstLowSurrogate && unit < pastLowSurrogates) fail(used);
            if (unit < firstHighSurrogate || unit >= firstLowSurrogate) {
                appendUtf8(utf8, unit);
                used += 2;
                continue;
            }
            if (pending.size() - used < 4) break;
            const char32_t low = unitAt(used + 2);
            if (low < firstLowSurrogate || low >= pastLowSurrogates) fail(used);
            appendUtf8(utf8, firstSupplementary + ((unit - firstHighSurrogate) << 10 | (low - firstLowSurrogate)));
            used += 4;
        }
        return used;
    }

    char32_t unitAt(size_t at) const {
        const auto byte = [&](size_t index) {
            return static_cast<char32_t>(static_cast<unsigned char>(pending[index]));
        };
        return encoding == TextEncoding::utf16LittleEndian ? byte(at) | byte(at + 1) << 8
                                                           : byte(at) << 8 | byte(at + 1);
    }

    [[noreturn]] void fail(size_t at = 0) const {
        const std::string name(nameOf(encoding));
        throw EncodingError("The file begins with the byte-order mark of " + name + " but is not valid " + name +
                            " from byte " + std::to_string(markOf(encoding).size() + offset + at) + " on.");
    }

    TextEncoding encoding;
    std::string pending;
    size_t offset = 0; ///< Of `pending` after the mark.
};

void appendWithLineFeeds(std::string& text, std::string_view chunk) {
    if (chunk.starts_with('\n') && text.ends_with('\r')) text.pop_back();
    for (size_t lineEnd = chunk.find("\r\n"); lineEnd != std::string_view::npos; lineEnd = chunk.find("\r\n")) {
        text += chunk.substr(0, lineEnd);
        chunk.remove_prefix(lineEnd + 1);
    }
    text += chunk;
}

std::string readBytes(IBinaryFile& file, size_t count) {
    std::string bytes(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        const size_t got = file.read(std::span(bytes).subspan(filled));
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

/// Each step on its own, so that one that fails does not keep back the others. The first error is the one to report.
void putBack(IBinaryFile& file, int64_t oldSize, std::string_view overwritten) {
    const auto attempt = [](const auto& step) {
        try {
            step();
        } catch (const std::system_error&) {
            // Nothing more can be done for this step.
        }
    };
    // The old bytes first: a size that cannot change, as while another program maps the file, must not keep them out.
    attempt([&] { file.write(0, overwritten); });
    attempt([&] {
        if (file.size() != oldSize) file.truncate(oldSize);
    });
    attempt([&] { file.flush(); });
}

} // namespace

FileText readText(IBinaryFile& file, size_t maxBytes) {
    const std::string start = readBytes(file, utf8Mark.size());
    FileText result{.encoding = encodingOf(start)};
    std::string& text = result.text;
    text.reserve(std::min(static_cast<size_t>(file.size()), maxBytes + chunkSize));

    std::optional<Decoder> decoder;
    if (result.encoding != TextEncoding::plain) decoder.emplace(result.encoding);
    std::string decoded;
    const auto take = [&](std::string_view bytes) {
        if (!decoder) return appendWithLineFeeds(text, bytes);
        decoded.clear();
        decoder->decode(bytes, decoded);
        appendWithLineFeeds(text, decoded);
    };

    take(std::string_view(start).substr(markOf(result.encoding).size()));
    std::vector<char> chunk(chunkSize);
    // Past the limit, since a CR in the last place may yet turn out to begin a CR LF.
    while (text.size() <= maxBytes) {
        const size_t count = file.read(chunk);
        if (count == 0) {
            if (decoder) decoder->finish();
            return result;
        }
        take({chunk.data(), count});
    }
    text.resize(decoder ? Utf8::characterStart(text, maxBytes) : maxBytes);
    return result;
}

std::string encodeText(std::string_view text, TextEncoding encoding) {
    std::string bytes(markOf(encoding));
    if (encoding == TextEncoding::plain) return bytes.append(text);

    const bool utf16 = encoding != TextEncoding::utf8WithMark;
    bytes.reserve(bytes.size() + (utf16 ? 2 * text.size() : text.size()));
    const auto putUnit = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += encoding == TextEncoding::utf16LittleEndian ? low : high;
        bytes += encoding == TextEncoding::utf16LittleEndian ? high : low;
    };
    for (size_t offset = 0; offset < text.size();) {
        const Utf8::Character character = Utf8::characterAt(text, offset);
        if (isInvalid(character)) {
            throw EncodingError("The text is not valid UTF-8 at byte " + std::to_string(offset) +
                                ", so it cannot be written as " + std::string(nameOf(encoding)) + ".");
        }
        if (!utf16) {
            bytes.append(text.substr(offset, character.width));
        } else if (character.codePoint < firstSupplementary) {
            putUnit(character.codePoint);
        } else {
            const char32_t above = character.codePoint - firstSupplementary;
            putUnit(firstHighSurrogate + (above >> 10));
            putUnit(firstLowSurrogate + (above & 0x3FF));
        }
        offset += character.width;
    }
    return bytes;
}

void writeText(IBinaryFile& file, std::string_view text) {
    const int64_t oldSize = file.size();
    const std::string overwritten = readBytes(file, std::min(oldSize, std::ssize(text)));
    try {
        // What lies beyond the old end goes first, so that a lack of room shows before any old byte is touched.
        // On compressed and copy-on-write volumes overwriting needs room too; that is what the copy is kept for.
        if (text.size() > overwritten.size()) {
            file.write(std::ssize(overwritten), text.substr(overwritten.size()));
            file.flush();
        }
        file.write(0, text.substr(0, overwritten.size()));
        file.flush();
        // A file that is mapped by another program cannot be shortened, and the old tail would follow the new text.
        if (oldSize > std::ssize(text)) {
            file.truncate(std::ssize(text));
            file.flush();
        }
    } catch (const std::system_error&) {
        putBack(file, oldSize, overwritten);
        throw;
    }
    file.close();
}

} // namespace QV
