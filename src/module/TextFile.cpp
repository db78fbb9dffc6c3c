#include "module/TextFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace QV {
namespace {

constexpr size_t chunkSize = size_t{64} * 1024;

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

std::string readText(IBinaryFile& file, size_t maxBytes) {
    std::string text;
    text.reserve(std::min(static_cast<size_t>(file.size()), maxBytes + chunkSize));
    std::vector<char> chunk(chunkSize);
    // Past the limit, since a CR in the last place may yet turn out to begin a CR LF.
    while (text.size() <= maxBytes) {
        const size_t count = file.read(chunk);
        if (count == 0) return text;
        appendWithLineFeeds(text, {chunk.data(), count});
    }
    text.resize(maxBytes);
    return text;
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
