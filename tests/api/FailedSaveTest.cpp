#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class FailedSave : public testing::Test {
protected:
    /// The error text, empty after a save that succeeded.
    std::string save(const std::string& text, const fs::path& to) {
        editor.setText(text);
        std::array<char, 256> error{};
        QVFile* saver = qv_fileSaverCreate(editor, to.wstring().c_str());
        const bool saved = qv_fileSaverSave(editor, saver, error.data(), error.size());
        qv_fileSaverFinish(editor, saver);
        EXPECT_EQ(saved, error.front() == '\0');
        return saved ? "" : error.data();
    }

    HostedEditor editor;
};

/// Another program that maps a file, as a viewer or an indexer does, keeps it from getting shorter.
TEST_F(FailedSave, ThatCannotShortenAFileLeavesItAsItWas) {
    const fs::path path = fs::temp_directory_path() / ("qv-mapped-" + std::to_string(GetCurrentProcessId()) + ".sql");
    const std::string old = "SELECT 1 FROM a_table_with_a_long_name;";
    writeFile(path, old);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    ASSERT_NE(view, nullptr);

    EXPECT_THAT(save("SELECT 2;", path), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(save(old + " -- longer", path), "");
    EXPECT_EQ(contentOf(path), old + " -- longer");

    UnmapViewOfFile(view);
    CloseHandle(mapping);
    CloseHandle(file);
    EXPECT_EQ(save("SELECT 2;", path), "");
    EXPECT_EQ(contentOf(path), "SELECT 2;");
    fs::remove(path);
}

/// On a disk of its own that `scripts/with-small-disk.sh` makes, and that is filled here.
class FullDisk : public FailedSave {
protected:
    void SetUp() override {
        const char* disk = std::getenv("QV_SMALL_DISK");
        if (!disk) GTEST_SKIP() << "runs under scripts/with-small-disk.sh only";
        // Wine shows the machine's own file system as drive Z.
        folder = fs::path("Z:" + std::string(disk)).make_preferred();
        writeFile(folder / "existing.sql", "old content");
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), std::ssize(block))) {
            filler.flush();
        }
    }

    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder / "filler");
        if (!folder.empty()) fs::remove_all(folder / "existing.sql");
    }

    fs::path folder;
};

TEST_F(FullDisk, AFailedSaveLeavesTheFileAsItWasOrAbsent) {
    const std::string longer(64 * 1024, 'n');
    EXPECT_EQ(save(longer, folder / "new.sql"), std::strerror(ENOSPC));
    EXPECT_FALSE(fs::exists(folder / "new.sql"));
    EXPECT_EQ(save(longer, folder / "existing.sql"), std::strerror(ENOSPC));
    EXPECT_EQ(contentOf(folder / "existing.sql"), "old content");

    // Room that was there before is there again.
    EXPECT_EQ(save("new", folder / "existing.sql"), "");
    EXPECT_EQ(contentOf(folder / "existing.sql"), "new");
}

} // namespace
