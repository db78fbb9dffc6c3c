#include "ModuleTest.h"
#include "module/TextFile.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr uint32_t noLimit = 0xFFFFFFFF;

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string contentOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Files : public ModuleTest {
protected:
    Files() { fs::create_directories(folder); }
    ~Files() override { fs::remove_all(folder); }

    bool load(const fs::path& from, uint32_t limit = noLimit) {
        QVFile* loader = nullptr;
        module.createFileLoader(&loader, from.wstring(), limit);
        const bool loaded = module.loadFile(loader, &error);
        module.finishLoad(loader);
        return loaded;
    }

    QVFile* createSaver(const fs::path& to) {
        QVFile* saver = nullptr;
        module.createFileSaver(&saver, to.wstring());
        return saver;
    }

    bool save(const fs::path& to) {
        QVFile* saver = createSaver(to);
        const bool saved = module.saveFile(saver, &error);
        module.finishSave(saver);
        return saved;
    }

    const fs::path folder = fs::temp_directory_path() / ("qv-files-" + std::to_string(GetCurrentProcessId()));
    const fs::path path = folder / L"query-ü东.sql";
    std::string error;
};

TEST_F(Files, LoadTurnsCrLfIntoLfAndStopsAtTheLimit) {
    const struct {
        std::string content;
        uint32_t limit;
        std::string expected;
    } cases[] = {
        {"a\r\nb\rc\r\r\n\r", noLimit, "a\nb\rc\r\n\r"},
        {"a\x1A-\0b"s, noLimit, "a\x1A-\0b"s},
        {"", noLimit, ""},
        {"abc", 0, ""},
        {"a\r\nb\r\nc", 4, "a\nb\n"},
        {std::string(200'000, 'x'), 150'000, std::string(150'000, 'x')},
        // A CR LF across the boundaries of 1 KiB and 64 KiB blocks.
        {std::string(1023, 'x') + "\r\n" + std::string(64'510, 'y') + "\r\n\x1A", noLimit,
         std::string(1023, 'x') + "\n" + std::string(64'510, 'y') + "\n\x1A"},
    };
    for (const auto& [content, limit, expected] : cases) {
        module.setText("old");
        writeFile(path, content);
        EXPECT_TRUE(load(path, limit));
        EXPECT_EQ(window.text(), expected);
    }

    EXPECT_FALSE(module.canUndo());
    EXPECT_FALSE(window.send(SCI_GETMODIFY));
    module.addText("y", 1);
    EXPECT_TRUE(module.canUndo());
}

TEST_F(Files, WithoutASuccessfulLoadTheOldDocumentStaysInView) {
    module.setText("one\ntwo\nthree");
    EXPECT_FALSE(load(path));
    EXPECT_EQ(error, std::strerror(ENOENT));

    writeFile(path, "never loaded");
    QVFile* loader = nullptr;
    module.createFileLoader(&loader, path.wstring(), noLimit);
    module.finishLoad(loader);

    EXPECT_EQ(window.text(), "one\ntwo\nthree");
    EXPECT_EQ(window.send(SCI_VISIBLEFROMDOCLINE, 2), 2);
}

TEST_F(Files, TheLineNumbersMakeRoomForALoadedText) {
    const sptr_t fourDigits = window.send(SCI_GETMARGINWIDTHN, 0);
    writeFile(path, std::string(100'000, '\n'));
    load(path);
    EXPECT_GT(window.send(SCI_GETMARGINWIDTHN, 0), fourDigits);
}

TEST_F(Files, ADocumentIsNotReplacedWhileItReportsAChange) {
    const std::unique_ptr<QVModuleState> state(module.saveState());
    writeFile(path, "loaded");
    load(path);
    whileTyping("x", [&] {
        EXPECT_THROW(load(path), std::logic_error);
        EXPECT_THROW(module.restoreState(state.get()), std::logic_error);
    });
    EXPECT_EQ(marked(), "x|loaded");
}

TEST_F(Files, SaveWritesTheTextAsItWasWhenTheSaverWasMade) {
    const std::string text = "a\r\nb\n\0\x1A"s;
    module.replaceText(0, 0, text);
    QVFile* saver = createSaver(path);
    window.type("refused");
    EXPECT_EQ(window.text(), text);
    module.setText(std::string(100'000, 'f').c_str());

    EXPECT_TRUE(module.saveFile(saver, nullptr));
    module.finishSave(saver);
    EXPECT_EQ(contentOf(path), text);
}

TEST_F(Files, SaveReplacesTheContentOfTheSameFile) {
    writeFile(path, "old content");
    const fs::path link = folder / "link.sql";
    fs::create_hard_link(path, link);
    for (const char* text : {"longer than the old content", "short", ""}) {
        module.setText(text);
        EXPECT_TRUE(save(path));
        EXPECT_EQ(contentOf(link), text);
    }
}

TEST_F(Files, FinishingASaveGivesTheEditabilityBack) {
    for (const bool editable : {false, true}) {
        module.setEditable(editable);
        EXPECT_FALSE(save(folder / "missing" / "query.sql"));
        EXPECT_EQ(error, std::strerror(ENOENT));
        EXPECT_EQ(module.isEditable(), editable);
    }

    QVFile* first = createSaver(path);
    QVFile* overlapping = createSaver(path);
    module.finishSave(first);
    module.finishSave(overlapping);
    EXPECT_TRUE(module.isEditable());
}

TEST_F(Files, FinishingASaveUnlocksTheSavedDocumentAndNoOther) {
    const std::unique_ptr<QVModuleState> saved(module.saveState());
    QVFile* saver = createSaver(path);
    window.send(SCI_SETDOCPOINTER, 0, nullptr);
    module.setEditable(false);
    module.finishSave(saver);
    EXPECT_FALSE(module.isEditable());

    module.restoreState(saved.get());
    EXPECT_TRUE(module.isEditable());
}

/// A file in memory, on a disk with the faults that a real one does not show on demand.
struct FaultyFile final : QV::IBinaryFile {
    explicit FaultyFile(std::string content) : content(std::move(content)) {}

    int64_t size() override { return std::ssize(content); }

    /// One byte at a time, which puts a chunk boundary everywhere.
    size_t read(std::span<char> buffer) override {
        if (position == unreadableByte) fail(EIO);
        if (position == content.size()) return 0;
        buffer.front() = content[position++];
        return 1;
    }

    void write(int64_t offset, std::string_view bytes) override {
        const std::string_view written = bytes.substr(0, bytesUntilFull);
        content.replace(offset, written.size(), written);
        bytesUntilFull -= written.size();
        if (written.size() < bytes.size()) {
            bytesUntilFull = SIZE_MAX; // What has been written once can be written again.
            fail(ENOSPC);
        }
    }

    void truncate(int64_t size) override { content.resize(size); }

    void flush() override {
        if (flushFails) fail(ENOSPC);
    }

    void close() override {
        if (closeFails) fail(EIO);
    }

    [[noreturn]] static void fail(int number) { throw std::system_error(number, std::generic_category()); }

    std::string content;
    size_t position = 0;
    size_t unreadableByte = SIZE_MAX;
    size_t bytesUntilFull = SIZE_MAX;
    bool flushFails = false;
    bool closeFails = false;
};

TEST(TextFile, JoinsCrLfAcrossChunksAlsoAtTheLimit) {
    for (const auto& [limit, expected] : {std::pair<size_t, std::string>{100, "a\n\r\nb"}, {2, "a\n"}}) {
        FaultyFile file("a\r\n\r\r\nb");
        EXPECT_EQ(QV::readText(file, limit).text, expected);
    }
}

TEST(TextFile, DecodesAfterAByteOrderMarkAndCutsBetweenCharacters) {
    using enum QV::TextEncoding;
    const struct {
        std::string content;
        size_t limit;
        std::string text;
        QV::TextEncoding encoding;
    } cases[] = {
        {"\xEF\xBB\xBF\xC3\xA9\r\n", 100, "\xC3\xA9\n", utf8WithMark},
        {"\xEF\xBB\xBF", 100, "", utf8WithMark},
        {"\xEF\xBB\xBF\xC3\xA9\xC3\xA9", 3, "\xC3\xA9", utf8WithMark},
        // 'a', CR LF, U+00E9, U+4E1C, U+1F600 as a surrogate pair.
        {"\xFF\xFE"
         "a\0\r\0\n\0\xE9\0\x1C\x4E\x3D\xD8\x00\xDE"s,
         100, "a\n\xC3\xA9\xE4\xB8\x9C\xF0\x9F\x98\x80", utf16LittleEndian},
        {"\xFE\xFF"
         "\0a\0\r\0\n\0\xE9\x4E\x1C\xD8\x3D\xDE\x00"s,
         100, "a\n\xC3\xA9\xE4\xB8\x9C\xF0\x9F\x98\x80", utf16BigEndian},
        {"\xFF\xFE"
         "\0\0"s,
         100, "\0"s, utf16LittleEndian},
        {"\xFF\xFE"
         "\x3D\xD8\x00\xDE"s,
         3, "", utf16LittleEndian},
        // Marks that are not whole stay in the text.
        {"\xEF\xBB", 100, "\xEF\xBB", plain},
        {"\xFF", 100, "\xFF", plain},
        {"a\xEF\xBB\xBF", 100, "a\xEF\xBB\xBF", plain},
    };
    for (const auto& [content, limit, text, encoding] : cases) {
        FaultyFile file(content);
        const QV::FileText read = QV::readText(file, limit);
        EXPECT_EQ(read.text, text) << testing::PrintToString(content);
        EXPECT_EQ(read.encoding, encoding) << testing::PrintToString(content);
    }
}

TEST(TextFile, AMarkedFileThatDoesNotDecodeIsAnError) {
    const struct {
        std::string content;
        std::string_view message;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "ab\xC3",
         "mark of UTF-8 but is not valid UTF-8 from byte 5 on."},
        {"\xEF\xBB\xBF"
         "ab\xFF"
         "cd",
         "from byte 5 on."},
        {"\xEF\xBB\xBF"
         "\xED\xA0\x80",
         "from byte 3 on."}, // An encoded surrogate.
        {"\xFF\xFE"
         "a\0b"s,
         "mark of UTF-16 LE but is not valid UTF-16 LE from byte 4 on."},
        {"\xFF\xFE"
         "a\0\x3D\xD8"s,
         "from byte 4 on."},
        {"\xFF\xFE"
         "a\0\x3D\xD8"
         "b\0"s,
         "from byte 4 on."},
        {"\xFE\xFF"
         "\xDE\x00"s,
         "mark of UTF-16 BE but is not valid UTF-16 BE from byte 2 on."},
    };
    for (const auto& [content, message] : cases) {
        FaultyFile file(content);
        try {
            QV::readText(file, 100);
            ADD_FAILURE() << "no error for " << testing::PrintToString(content);
        } catch (const QV::EncodingError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

TEST(TextFile, EncodesWithTheMarkAndRefusesWhatTheEncodingCannotHold) {
    using enum QV::TextEncoding;
    const std::string text = "a\n\xC3\xA9\xF0\x9F\x98\x80";
    EXPECT_EQ(QV::encodeText(text, plain), text);
    EXPECT_EQ(QV::encodeText(text, utf8WithMark), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(QV::encodeText(text, utf16LittleEndian), "\xFF\xFE"
                                                       "a\0\n\0\xE9\0\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(QV::encodeText(text, utf16BigEndian), "\xFE\xFF"
                                                    "\0a\0\n\0\xE9\xD8\x3D\xDE\x00"s);
    EXPECT_EQ(QV::encodeText("\xFF", plain), "\xFF");
    for (const QV::TextEncoding encoding : {utf8WithMark, utf16LittleEndian, utf16BigEndian}) {
        EXPECT_THROW(QV::encodeText("ab\xC3", encoding), QV::EncodingError);
    }
}

TEST(TextFile, AReadErrorIsNotTheEndOfTheFile) {
    FaultyFile file("abc");
    file.unreadableByte = 2;
    EXPECT_THROW(QV::readText(file, 100), std::system_error);
}

TEST(TextFile, AFailedWriteLeavesTheOldContent) {
    for (const std::string text : {"new", "new and much longer"}) {
        for (size_t room = 0; room <= text.size(); ++room) {
            FaultyFile file("old content");
            // With room for every byte, the failure comes late, as from a network drive.
            file.flushFails = room == text.size();
            if (!file.flushFails) file.bytesUntilFull = room;
            EXPECT_THROW(QV::writeText(file, text), std::system_error);
            EXPECT_EQ(file.content, "old content");
        }
    }
}

TEST(TextFile, AFailedCloseIsAFailedWrite) {
    FaultyFile file("old");
    file.closeFails = true;
    EXPECT_THROW(QV::writeText(file, "new"), std::system_error);
}

} // namespace
