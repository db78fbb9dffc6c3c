// Files that begin with a byte-order mark: read as their text, written back as they were read.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;
namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string contentOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class FileEncoding : public testing::Test {
protected:
    FileEncoding() { fs::create_directories(folder); }
    ~FileEncoding() override { fs::remove_all(folder); }
    void TearDown() override { EXPECT_THAT(host.reports, IsEmpty()); }

    /// The error text, empty after a load that succeeded.
    std::string load(const fs::path& from) {
        std::string error(200, '#');
        QVFile* loader = qv_fileLoaderCreate(editor, from.c_str(), QV_NO_LIMIT);
        const bool loaded = qv_fileLoaderLoad(editor, loader, error.data(), error.size());
        qv_fileLoaderFinish(editor, loader);
        error.resize(error.find('\0'));
        EXPECT_EQ(loaded, error.empty());
        return error;
    }

    std::string save(const fs::path& to) {
        std::string error(200, '#');
        QVFile* saver = qv_fileSaverCreate(editor, to.c_str());
        const bool saved = qv_fileSaverSave(editor, saver, error.data(), error.size());
        qv_fileSaverFinish(editor, saver);
        error.resize(error.find('\0'));
        EXPECT_EQ(saved, error.empty());
        return error;
    }

    HostProcess host;
    HostedEditor editor{QV_LANGUAGE_POSTGRESQL};
    const fs::path folder = fs::temp_directory_path() / ("qv-encoding-" + std::to_string(GetCurrentProcessId()));
    const fs::path path = folder / L"query-\u00fc.sql";
};

TEST_F(FileEncoding, AMarkedFileIsEditedAsTextAndSavedInItsEncodingWithItsMark) {
    // select 'é😀'; CR LF -- 东 — and after the edit "x" in front.
    const struct {
        const char* name;
        std::string file;
        std::string saved;
    } cases[] = {
        {"UTF-16 LE",
         "\xFF\xFE"
         "s\0e\0l\0e\0c\0t\0 \0'\0\xE9\0\x3D\xD8\x00\xDE'\0;\0\r\0\n\0-\0-\0 \0\x1C\x4E"s,
         "\xFF\xFE"
         "x\0s\0e\0l\0e\0c\0t\0 \0'\0\xE9\0\x3D\xD8\x00\xDE'\0;\0\n\0-\0-\0 \0\x1C\x4E"s},
        {"UTF-16 BE",
         "\xFE\xFF"
         "\0s\0e\0l\0e\0c\0t\0 \0'\0\xE9\xD8\x3D\xDE\x00\0'\0;\0\r\0\n\0-\0-\0 \x4E\x1C"s,
         "\xFE\xFF"
         "\0x\0s\0e\0l\0e\0c\0t\0 \0'\0\xE9\xD8\x3D\xDE\x00\0'\0;\0\n\0-\0-\0 \x4E\x1C"s},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "select '\xC3\xA9\xF0\x9F\x98\x80';\r\n-- \xE4\xB8\x9C",
         "\xEF\xBB\xBF"
         "xselect '\xC3\xA9\xF0\x9F\x98\x80';\n-- \xE4\xB8\x9C"},
    };
    const std::string text = "select '\xC3\xA9\xF0\x9F\x98\x80';\n-- \xE4\xB8\x9C";
    for (const auto& [name, file, saved] : cases) {
        SCOPED_TRACE(name);
        writeFile(path, file);
        EXPECT_EQ(load(path), "");
        EXPECT_EQ(editor.text(), text);

        qv_controllerInsertText(editor, 0, "x");
        EXPECT_EQ(save(path), "");
        EXPECT_EQ(contentOf(path), saved);

        editor.setText("other");
        EXPECT_EQ(load(path), "");
        EXPECT_EQ(editor.text(), "x" + text);
        EXPECT_EQ(save(path), "");
        EXPECT_EQ(contentOf(path), saved);
    }

    // A file without a mark is read and written byte for byte, whatever was loaded before.
    writeFile(folder / L"unmarked.sql", "a\xFF\r\n");
    EXPECT_EQ(load(folder / L"unmarked.sql"), "");
    EXPECT_EQ(save(path), "");
    EXPECT_EQ(contentOf(path), "a\xFF\n");
}

TEST_F(FileEncoding, AFileThatItsMarkDoesNotDescribeLeavesTheEditorAsItWas) {
    writeFile(path, "\xFF\xFE"
                    "a\0b\0"s);
    EXPECT_EQ(load(path), "");
    editor.setText("unsaved");
    qv_controllerSetSelectionNStart(editor, 0, 2);
    qv_controllerSetSelectionNEnd(editor, 0, 4);

    const fs::path broken = folder / L"broken.sql";
    for (const std::string& content : {"\xFF\xFE"
                                       "a\0\x3D\xD8"s,
                                       "\xFE\xFF"
                                       "\0a\0"s,
                                       "\xEF\xBB\xBF"
                                       "a\xC3("s}) {
        writeFile(broken, content);
        EXPECT_THAT(load(broken), HasSubstr("but is not valid UTF-"));
        EXPECT_EQ(editor.text(), "unsaved");
        EXPECT_EQ(qv_controllerGetSelectionNStart(editor, 0), 2);
        EXPECT_EQ(qv_controllerGetSelectionNEnd(editor, 0), 4);
    }
    // Still the encoding of the file that did load.
    EXPECT_EQ(save(path), "");
    EXPECT_EQ(contentOf(path), "\xFF\xFE"
                               "u\0n\0s\0a\0v\0e\0d\0"s);
}

TEST_F(FileEncoding, ATextThatTheEncodingCannotHoldIsNotSaved) {
    writeFile(path, "\xFF\xFE"
                    "a\0"s);
    EXPECT_EQ(load(path), "");
    editor.setText("a\xC3(");

    EXPECT_EQ(save(path), "The text is not valid UTF-8 at byte 1, so it cannot be written as UTF-16 LE.");
    EXPECT_EQ(contentOf(path), "\xFF\xFE"
                               "a\0"s);
    EXPECT_TRUE(qv_controllerIsEditable(editor));
}

} // namespace
