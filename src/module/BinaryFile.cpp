#include "module/BinaryFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace QV {
namespace {

/// The C runtime counts the bytes of one transfer in an `int`.
constexpr size_t maxTransfer = size_t{1} << 24;

[[noreturn]] void fail(int errorNumber) {
    throw std::system_error(errorNumber, std::generic_category());
}

template <class Result>
Result checked(Result result) {
    if (result < 0) fail(errno);
    return result;
}

class RuntimeFile final : public IBinaryFile {
public:
    RuntimeFile(const std::wstring& path, int flags)
        : descriptor(checked(_wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE))) {}
    RuntimeFile(const RuntimeFile&) = delete;
    RuntimeFile& operator=(const RuntimeFile&) = delete;

    ~RuntimeFile() override {
        if (descriptor != closed) _close(descriptor);
    }

    int64_t size() override { return checked(_filelengthi64(descriptor)); }

    size_t read(std::span<char> buffer) override {
        return checked(_read(descriptor, buffer.data(), static_cast<unsigned>(std::min(buffer.size(), maxTransfer))));
    }

    void write(int64_t offset, std::string_view bytes) override {
        checked(_lseeki64(descriptor, offset, SEEK_SET));
        while (!bytes.empty()) {
            const auto count = static_cast<unsigned>(std::min(bytes.size(), maxTransfer));
            // Wine's runtime fails a short write with whatever error came last.
            SetLastError(ERROR_DISK_FULL);
            const int written = checked(_write(descriptor, bytes.data(), count));
            if (written == 0) fail(ENOSPC);
            bytes.remove_prefix(written);
        }
    }

    void truncate(int64_t size) override {
        if (_chsize_s(descriptor, size) != 0) fail(errno);
    }

    void flush() override { checked(_commit(descriptor)); }
    void close() override { checked(_close(std::exchange(descriptor, closed))); }

private:
    static constexpr int closed = -1;

    int descriptor;
};

} // namespace

std::unique_ptr<IBinaryFile> openForReading(const std::wstring& path) {
    return std::make_unique<RuntimeFile>(path, _O_RDONLY);
}

std::unique_ptr<IBinaryFile> openForUpdate(const std::wstring& path, bool& created) {
    try {
        created = true;
        return std::make_unique<RuntimeFile>(path, _O_RDWR | _O_CREAT | _O_EXCL);
    } catch (const std::system_error& error) {
        if (error.code().value() != EEXIST) throw;
    }
    created = false;
    return std::make_unique<RuntimeFile>(path, _O_RDWR);
}

void removeFile(const std::wstring& path) {
    checked(_wunlink(path.c_str()));
}

} // namespace QV
