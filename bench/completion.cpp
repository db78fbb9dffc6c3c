#include "Bench.h"
#include "SampleSql.h"

#include "support/HostedEditor.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double milliseconds = 1e3;

// clang-format off
constexpr const char* nameParts[] = {
    "account", "address", "amount", "balance", "created", "customer", "date", "delivery", "event", "history", "id",
    "invoice", "item", "key", "line", "name", "order", "payment", "price", "product", "region", "status", "total", "user"};
// clang-format on

/// Types each text at the top of the editor and takes it back. Gives the 95th percentile of the time from a character
/// to its list, the control's own work up to then included.
double typingMilliseconds(HostedEditor& editor, const std::vector<std::string>& texts) {
    Clock::time_point typedAt;
    std::vector<double> times;
    editor.onEvent = [&](int code, void*) {
        if (code == QV_EVENT_SHOW_LIST) times.push_back(std::chrono::duration<double>(Clock::now() - typedAt).count());
    };
    editor.window.show();
    qv_autoCompleteSetEnabled(editor, true);
    qv_controllerGotoPos(editor, 0);

    constexpr size_t rounds = 7;
    size_t typed = 0;
    for (size_t round = 0; round < rounds; ++round) {
        for (const std::string& text : texts) {
            for (const char c : text) {
                typedAt = Clock::now();
                editor.window.type({&c, 1});
                Bench::require(times.size() == ++typed, "one list for each character of " + text);
            }
            qv_moduleKeyDown(editor.module, VK_ESCAPE, 0);
            qv_controllerReplaceRange(editor, 0, std::ssize(text), "");
            ControlWindow::pumpMessages();
        }
    }
    editor.onEvent = nullptr;

    std::ranges::sort(times);
    return times[times.size() * 95 / 100] * milliseconds;
}

const std::vector<std::string> sqlWords{"select",   "where", "array_agg", "to_char",
                                        "coalesce", "t.",    "insert",    "dateadd"};

void measureBuiltinLists() {
    HostedEditor editor{QV_LANGUAGE_SNOWFLAKE};
    Bench::atMost("keystroke to list, Snowflake's words (95th percentile)", typingMilliseconds(editor, sqlWords), 1,
                  "ms");
}

/// Registers `count` words, in place of the list that the editor had.
void registerWords(HostedEditor& editor, int count) {
    std::mt19937 random(1);
    const auto part = [&] { return std::string(nameParts[random() % std::size(nameParts)]); };
    IQVKeywordPreparator* preparator = qv_keywordPreparatorCreate();
    for (int i = 0; i < count; ++i) {
        const std::string name = part() + "_" + part() + "_" + part();
        const std::string schema = part();
        const QVWordRecord record{.name = name.c_str(), .schema = schema.c_str(), .kind = QV_WORD_FIELD + i % 3};
        qv_keywordPreparatorAddWordRecord(&record, preparator);
    }
    qv_controllerRegisterWordList(editor, preparator, 1);
}

/// How long registering `count` words takes, from the first record to the list in use. The list before is let go of
/// first, so that its end is not counted.
double registrationSeconds(HostedEditor& editor, int count) {
    qv_controllerRemoveWordList(editor, 1);
    return Bench::seconds([&] { registerWords(editor, count); });
}

/// How long a host that kept the same words itself, as a sorted list of their names, takes to make that list.
double sortedListSeconds(int count) {
    std::mt19937 random(1);
    const auto part = [&] { return std::string(nameParts[random() % std::size(nameParts)]); };
    std::vector<std::string> names;
    return Bench::seconds([&] {
        for (int i = 0; i < count; ++i) {
            names.push_back(part() + "_" + part() + "_" + part());
            part(); // The schema, made as for a record, which the list does not keep.
        }
        std::ranges::sort(names);
    });
}

/// Ten times the words take a little more than ten times as long to register: reads beyond the cache, fresh pages from
/// the system and a sort grow faster than the list. How much faster depends on the machine and on what the process did
/// before; a host's own sorted list of the names meets all of it, so the growth is measured against that list's.
void measureRegistration() {
    HostedEditor editor{QV_LANGUAGE_SNOWFLAKE};
    // In turns, so that a busy spell of the machine falls on both sizes and both lists alike.
    double few = std::numeric_limits<double>::infinity();
    double many = few;
    double sortedFew = few;
    double sortedMany = few;
    for (int run = 0; run < 5; ++run) {
        few = std::min(few, registrationSeconds(editor, 100'000));
        sortedFew = std::min(sortedFew, sortedListSeconds(100'000));
        many = std::min(many, registrationSeconds(editor, 1'000'000));
        sortedMany = std::min(sortedMany, sortedListSeconds(1'000'000));
    }
    Bench::atMost("registering 1,000,000 words against 100,000, against a sorted list",
                  (many / few) / (sortedMany / sortedFew), 1, "x");
}

void measureRegisteredWords(int count, double target) {
    HostedEditor editor{QV_LANGUAGE_SNOWFLAKE};
    registerWords(editor, count);
    qv_autoCompleteSetWordPriority(editor, "order", 170000);
    qv_autoCompleteSetScopeTagPriority(editor, "", "user", 50000);

    // The dot lists every word. The texts are more than the filter keeps answers for, so each begins with a full
    // search.
    const std::vector<std::string> texts{"customer_id", "t.", "event_date", "order_line", "amount", "status"};
    Bench::atMost("keystroke to list, " + std::to_string(count) + " words (95th percentile)",
                  typingMilliseconds(editor, texts), target, "ms");
}

void measureLargeScript() {
    HostedEditor editor{QV_LANGUAGE_SNOWFLAKE, "\n" + Bench::sampleSql(10'000'000)};
    Bench::atMost("keystroke to list, top of 10 MB (95th percentile)", typingMilliseconds(editor, sqlWords), 5, "ms");
}

const Bench::Topic topic{"completion", [] {
                             measureBuiltinLists();
                             measureRegisteredWords(100'000, 16);
                             measureRegisteredWords(1'000'000, 16);
                             measureRegistration();
                             measureLargeScript();
                         }};

} // namespace
