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

/// A backward press finds the last of the matches that a walk from the line start meets before the caret. The first
/// press in a line walks it; the walk leaves steps from which the later presses go on.
void measureBackwardRegexFind() {
    ModuleWindow editor;
    const std::string line = Bench::repeated("select a, b from t where c = 1 and ", textSize);
    editor.module.textControl()->setText(line);
    const auto length = static_cast<int64_t>(line.size());
    constexpr std::string_view pattern = "\\bfrom\\b";
    constexpr int presses = 100;
    const auto press = [&](int64_t from, int64_t to) {
        Bench::require(editor.module.findNext(pattern, from, to, true, false, true, false), "a match");
    };

    const double walk = Bench::seconds([&] { press(length, 0); });
    const double whole = Bench::seconds([&] { editor.module.findAll(pattern, 0, length, true, false, true); });
    int64_t backwardStart = 0;
    const double backward = Bench::bestSeconds([&] {
        for (int64_t caret = length, i = 0; i < presses; ++i, caret = editor.module.getTargetStart()) press(caret, 0);
        backwardStart = editor.module.getTargetStart();
    });
    int64_t forwardEnd = 0;
    const double forward = Bench::bestSeconds([&] {
        for (int64_t caret = backwardStart, i = 0; i < presses; ++i, caret = editor.module.getTargetEnd())
            press(caret, length);
        forwardEnd = editor.module.getTargetEnd();
    });
    Bench::require(forwardEnd > backwardStart && forwardEnd < length, "the matches at the end of the line");
    Bench::atMost("a backward regex find in a 10 MB line against a forward one", backward / forward, 3, "x");
    Bench::atMost("the first backward regex find in a 10 MB line against finding all its matches", walk / whole, 1.5,
                  "x");
}

const Bench::Topic topic{"module", [] {
                             ModuleWindow editor;
                             editor.module.textControl()->setText(Bench::sampleSql(textSize));
                             measureSnippetFields(editor.module);
                             measureTokenKinds(editor.module, editor.window);
                             measureUnstyledTokenKinds(editor.module, editor.window);
                             measureBackwardRegexFind();
                         }};

} // namespace
