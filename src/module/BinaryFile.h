#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace QV {

/// An open file. Every failure is a `std::system_error` with the C runtime's error number.
class IBinaryFile {
public:
    virtual ~IBinaryFile() = default;

    virtual int64_t size() = 0;
    /// Reads on from where the last read ended; 0 at the end of the file.
    virtual size_t read(std::span<char> buffer) = 0;
    virtual void write(int64_t offset, std::string_view bytes) = 0;
    virtual void truncate(int64_t size) = 0;
    /// Returns when what was written is on the disk.
    virtual void flush() = 0;
    /// Unlike the destructor, reports a failure.
    virtual void close() = 0;
};

std::unique_ptr<IBinaryFile> openForReading(const std::wstring& path);
/// For reading and writing. A missing file is created, and `created` says so; an existing one keeps its content.
std::unique_ptr<IBinaryFile> openForUpdate(const std::wstring& path, bool& created);
void removeFile(const std::wstring& path);

} // namespace QV
