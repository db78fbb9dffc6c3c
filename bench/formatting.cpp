#include "Bench.h"
#include "FormattingCommands.h"
#include "SampleSql.h"
#include "services/ServiceFactories.h"
#include "support/HostedEditor.h"
#include "support/StyledText.h"

#include <algorithm>
#include <vector>

namespace {

using Bench::repeated;

constexpr size_t megabyte = 1 << 20;
constexpr QVLanguage language = QVLanguage::MySQL;

struct Command {
    std::string name;
    std::function<void(IQVFormat&, std::string&, const IQVFormat::Args_format&)> run;
};

double formatterSeconds(const Command& command, const std::string& original) {
    const QV::Test::StyledText styled(language, original);
    const auto formatter = QV::formatServiceFactory->create(language);
    std::string text;
    const double seconds = Bench::bestSeconds([&] { command.run(*formatter, text, {.lexTypeAt = styled.lexTypeAt()}); },
                                              [&] { text = original; });
    Bench::require(text != original, command.name + " changes the text");
    return seconds;
}

void measureGrowth() {
    // Every bracket group stays on its line: otherwise deep nesting makes the result itself quadratic.
    const Command commands[] = {
        {"beautify", [](auto& formatter, auto& text, auto& args) { formatter.beautify(text, -1, true, args); }},
        {"minify", [](auto& formatter, auto& text, auto& args) { formatter.minify(text, true, args); }},
        {"auto-indent", [](auto& formatter, auto& text, auto& args) { formatter.autoIndent(text, args); }}};
    const std::pair<std::string, std::function<std::string(size_t)>> shapes[] = {
        {"varied SQL", Bench::sampleSql},
        {"one line", [](size_t bytes) { return repeated(" select a , 'b' from t where c = 1;", bytes); }},
        {"a run of keywords", [](size_t bytes) { return repeated(" not  null", bytes); }},
        {"nested brackets", [](size_t bytes) { return repeated(" (", bytes / 2) + repeated(" )", bytes / 2); }}};

    for (const auto& [shape, make] : shapes) {
        const std::string small = make(megabyte);
        const std::string large = make(10 * megabyte);
        for (const Command& command : commands) {
            Bench::atMost("SQL " + command.name + ", 10 MB against 1 MB, " + shape,
                          formatterSeconds(command, large) / formatterSeconds(command, small), 12, "x");
        }
    }
}

/// A host that formats statement by statement waits for each command as a whole, so the row is one command's time
/// through the export, the median of many.
void measureStatement() {
    constexpr std::string_view statement =
        "select a.id, b.name, count(*)\n    from accounts a join orders b on a.id = b.account_id\ngroup by a.id";
    static_assert(statement.size() == 100);
    constexpr int runs = 301;
    const std::pair<std::string, std::function<void(QVController*)>> commands[] = {
        {"beautify", [](QVController* editor) { qv_controllerBeautify(editor, 10, true); }},
        {"minify", [](QVController* editor) { qv_controllerMinify(editor, true); }},
        {"auto-indent", [](QVController* editor) { qv_controllerAutoIndent(editor); }}};

    const HostedEditor editor(QV_LANGUAGE_MYSQL, statement);
    for (const auto& [name, command] : commands) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            editor.setText(statement);
            times.push_back(Bench::seconds([&, &command = command] { command(editor); }));
        }
        Bench::require(editor.text() != statement, name + " changes the statement");
        std::ranges::nth_element(times, times.begin() + runs / 2);
        Bench::atMost("SQL " + name + " of a statement of 100 bytes in an editor, median", times[runs / 2] * 1e6, 100,
                      "us");
    }
}

const Bench::Topic topic{"formatting", [] {
                             measureGrowth();
                             measureStatement();
                             Bench::measureFormattingCommands("SQL", language, Bench::sampleSql(10 * megabyte));
                         }};

} // namespace
