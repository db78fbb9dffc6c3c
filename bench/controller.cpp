#include "Bench.h"
#include "SampleSql.h"

#include "controller/QVController.h"
#include "support/ModuleWindow.h"

namespace {

using Bench::repeated;

struct Editor : ModuleWindow {
    void load(const std::string& text) {
        controller.setText(text.data(), std::ssize(text));
        module.emptyUndoBuffer();
        module.colorize(0, -1);
    }

    QVController controller{&module};
};

struct Replacement {
    const char* name;
    const char* piece; ///< Holds one match.
    const char* text;
    const char* replacement;
    bool regex;
};

double replaceAllSeconds(const Replacement& job, int matches) {
    std::string document;
    for (int i = 0; i < matches; ++i) document += job.piece;
    Editor editor;
    editor.controller.setLanguage(QVLanguage::MySQL);
    return Bench::bestSeconds(
        [&] {
            const int32_t count = editor.controller.replaceAll(job.text, job.replacement, {.regex = job.regex});
            Bench::require(count == matches, "every match is replaced");
        },
        [&] { editor.load(document); });
}

void measureReplaceAll() {
    const Replacement jobs[] = {
        {"plain", "SELECT id FROM orders;\n", "orders", "shop.orders", false},
        {"regex", "SELECT id FROM orders;\n", R"(FROM (\w+))", "FROM shop.$1", true},
        {"regex on one line", "(1, 'a'), ", R"('(\w)')", "N'$1'", true},
    };
    for (const Replacement& job : jobs) {
        Bench::atMost(std::string("Replace-all, ") + job.name + ", 100,000 matches against 10,000",
                      replaceAllSeconds(job, 100'000) / replaceAllSeconds(job, 10'000), 12, "x");
    }
}

/// Against colouring the text in the language that detection chooses, which detection must do once itself. The
/// colouring finds its styles and folds already in place, which is the cheapest that one can be.
void measureDetection(const std::string& name, const std::string& text, QVLanguage expected) {
    Editor editor;
    editor.load(text);
    const double detection =
        Bench::bestSeconds([&] { editor.controller.detectLanguage(QVController::detectableLanguages()); });
    Bench::require(editor.module.getLexerLanguage() == expected, name + " is recognised");
    const double colouring = Bench::bestSeconds([&] { editor.module.colorize(0, -1); });
    Bench::atMost("Detecting the language of 10 MB of " + name + ", in colourings", detection / colouring, 2, "x");
}

void measureDetection() {
    constexpr size_t tenMegabytes = 10 << 20;
    measureDetection("MySQL", Bench::sampleSql(tenMegabytes), QVLanguage::MySQL);
    measureDetection("JSON", repeated("{\"id\": 17, \"name\": \"Ada\", \"tags\": [1, 2.5]}\n", tenMegabytes),
                     QVLanguage::Json);
    measureDetection("Java", repeated("public class Point {\n    private int x = 17;\n}\n", tenMegabytes),
                     QVLanguage::Java);
}

const Bench::Topic topic{"controller", [] {
                             measureReplaceAll();
                             measureDetection();
                         }};

} // namespace
