#pragma once

#include "module/BinaryFile.h"

#include <string>
#include <string_view>

namespace QV {

/// The file's content with each CR LF turned into LF, cut to `maxBytes` after that. All other bytes stay as they are.
std::string readText(IBinaryFile& file, size_t maxBytes);

/// Makes the text the content of a newly opened file, and closes it.
///
/// The file is written in place, because a renamed copy would lose its links and its rights. When writing or
/// shortening it fails, the old content is put back before the error travels on.
void writeText(IBinaryFile& file, std::string_view text);

} // namespace QV
