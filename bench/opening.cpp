#include "Bench.h"
#include "SampleSql.h"
#include "support/HostedEditor.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr size_t megabyte = 1'000'000;
constexpr uint32_t noLimit = 0xFFFFFFFF;

/// As a host opens a file: a new editor in the file's language, the load in three steps, and the first page drawn.
double openingSeconds(QVLanguageId language, const std::filesystem::path& path) {
    std::optional<HostedEditor> editor;
    const auto open = [&] {
        QVFile* loader = qv_fileLoaderCreate(*editor, path.wstring().c_str(), noLimit);
        char error[256] = "";
        Bench::require(qv_fileLoaderLoad(*editor, loader, error, sizeof error), "the file loads");
        qv_fileLoaderFinish(*editor, loader);
        editor->window.repaint();
    };
    const double seconds = Bench::bestSeconds(open, [&] {
        editor.reset();
        editor.emplace(language);
        editor->window.show();
    });
    Bench::require(editor->window.send(SCI_GETLENGTH) > 0, "the editor holds the file");
    return seconds;
}

void measure(size_t megabytes) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qv-bench-open.sql";
    std::ofstream(path, std::ios::binary) << Bench::sampleSql(megabytes * megabyte);
    const double coloured = openingSeconds(QV_LANGUAGE_MYSQL, path);
    const double plain = openingSeconds(QV_LANGUAGE_NONE, path);
    std::filesystem::remove(path);
    Bench::atMost("opening " + std::to_string(megabytes) + " MB of MySQL and drawing it, against without a language",
                  coloured / plain, 1.5, "x");
}

const Bench::Topic topic{"opening", [] {
                             measure(36);
                             measure(100);
                         }};

} // namespace
