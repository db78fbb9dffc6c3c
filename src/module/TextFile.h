#pragma once

#include "module/BinaryFile.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QV {

/// How a file's text is written, as its byte-order mark tells. A file without a mark is taken byte for byte.
enum class TextEncoding : uint8_t { plain, utf8WithMark, utf16LittleEndian, utf16BigEndian };

/// A file whose bytes are not valid in the encoding that its mark names, or a text that cannot be written in it.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FileText {
    std::string text; ///< UTF-8 after a mark; the file's own bytes without one.
    TextEncoding encoding = TextEncoding::plain;
};

/// The file's text without its byte-order mark, with each CR LF turned into LF, cut to `maxBytes` after that. A
/// marked file is cut at the start of a character. Throws `EncodingError` when a marked file does not decode.
FileText readText(IBinaryFile& file, size_t maxBytes);

/// The bytes of a file that holds this UTF-8 text in this encoding, its mark first. Throws `EncodingError` when a text
/// for a marked encoding is not valid UTF-8.
std::string encodeText(std::string_view text, TextEncoding encoding);

/// Makes the bytes the content of a newly opened file, and closes it.
///
/// The file is written in place, because a renamed copy would lose its links and its rights. When writing or
/// shortening it fails, the old content is put back before the error travels on.
void writeText(IBinaryFile& file, std::string_view bytes);

} // namespace QV
