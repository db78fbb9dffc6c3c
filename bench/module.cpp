#include "Bench.h"
#include "SampleSql.h"

#include "support/ModuleWindow.h"

namespace {

constexpr int64_t textSize = 10'000'000;
constexpr double microseconds = 1e6;

void measureSnippetFields(IQVModule& module) {
    constexpr QV::Range field{textSize / 2, 5};
    module.markSnippetField(field);
    const double seconds = Bench::bestSeconds([&] {
        Bench::require(module.nextSnippetField(0) == field, "the next snippet field");
        Bench::require(module.previousSnippetField(textSize) == field, "the previous snippet field");
    });
    // Byte by byte, the two searches would take more than 100,000.
    Bench::atMost("finding a snippet field 5 MB away, from both sides", seconds * microseconds, 100, "us");
}

void measureTokenKinds(IQVModule& module, const ControlWindow& window) {
    module.setLexerLanguage(QVLanguage::MySQL);
    module.colorize(0, -1);
    const auto direct = reinterpret_cast<SciFnDirect>(window.send(SCI_GETDIRECTFUNCTION));
    const sptr_t control = window.send(SCI_GETDIRECTPOINTER);

    int64_t directSum = 0;
    int64_t moduleSum = 0;
    const double floor = Bench::bestSeconds([&] {
        for (int64_t position = 0; position < textSize; ++position)
            directSum += direct(control, SCI_GETSTYLEAT, position, 0);
    });
    const double ours = Bench::bestSeconds([&] {
        for (int64_t position = 0; position < textSize; ++position)
            moduleSum += static_cast<int>(module.getLexTypeAt(position));
    });
    Bench::require(moduleSum == directSum && moduleSum > 0, "the token kinds");
    Bench::atMost("token kinds of 10 MB against the bare control", ours / floor, 1.5, "x");
}

/// Text that was never shown has no styles yet: the first question styles as far as it needs.
void measureUnstyledTokenKinds(IQVModule& module, const ControlWindow& window) {
    module.setLexerLanguage(QVLanguage::MySQL);
    const auto unstyle = [&] {
        window.send(SCI_STARTSTYLING, 0);
        window.send(SCI_SETSTYLING, textSize, 0);
        window.send(SCI_STARTSTYLING, 0);
    };
    const double whole = Bench::bestSeconds([&] { module.colorize(0, -1); }, unstyle);
    int64_t sum = 0;
    const double asked = Bench::bestSeconds(
        [&] {
            for (int64_t position = 0; position < textSize; ++position) {
                sum += static_cast<int>(module.getLexTypeAt(position));
            }
        },
        unstyle);
    Bench::require(sum > 0, "the token kinds");
    Bench::atMost("token kinds of 10 MB not yet styled against styling it whole", asked / whole, 3, "x");
}

const Bench::Topic topic{"module", [] {
                             ModuleWindow editor;
                             editor.module.textControl()->setText(Bench::sampleSql(textSize));
                             measureSnippetFields(editor.module);
                             measureTokenKinds(editor.module, editor.window);
                             measureUnstyledTokenKinds(editor.module, editor.window);
                         }};

} // namespace
