#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <deque>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Plays a host that draws the list, once without a task poster and once with.
class AutoComplete : public testing::TestWithParam<HostProcess::Poster> {
protected:
    AutoComplete() {
        MoveWindow(editor.window.handle(), 0, 0, 240, 60, FALSE); // Every key is followed by a repaint.
        editor.window.show();
        qv_autoCompleteSetEnabled(editor, true);
        editor.onEvent = [this](int code, void* record) { receive(code, record); };
    }

    void TearDown() override {
        EXPECT_THAT(process.reports, IsEmpty());
        editor.onEvent = nullptr;
    }

    void settle() {
        ControlWindow::pumpMessages();
        process.runTasks();
    }

    /// Begins anew with the caret at the "|", or at the end.
    void start(std::string text = {}) {
        if (list) press(VK_ESCAPE);
        const size_t caret = std::min(text.find('|'), text.size());
        editor.setText(text.erase(caret, 1));
        settle();
        qv_controllerGotoPos(editor, static_cast<int64_t>(caret));
        settle();
        codes.clear();
    }

    /// These two return the codes of the completion events that they caused.
    std::string type(std::string_view text) {
        codes.clear();
        for (const char c : text) {
            editor.window.type({&c, 1});
            settle();
        }
        return codes;
    }

    /// A key that the library leaves to the control adds a "+".
    std::string press(uint32_t key, uint32_t modifiers = 0) {
        codes.clear();
        if (!qv_moduleKeyDown(editor.module, key, modifiers)) {
            process.runTasks();
            codes += '+';
            if (modifiers == 0) editor.window.send(WM_KEYDOWN, key);
        }
        settle();
        return codes;
    }

    void registerWords(int32_t listId, const std::vector<QVWordRecord>& records) {
        IQVKeywordPreparator* preparator = qv_keywordPreparatorCreate();
        for (const QVWordRecord& record : records) qv_keywordPreparatorAddWordRecord(&record, preparator);
        qv_controllerRegisterWordList(editor, preparator, listId);
    }

    /// Offers nothing but these.
    void useWords(const std::vector<QVWordRecord>& records) {
        qv_autoCompleteSetBuiltinListEnabled(editor, QV_CATEGORY_KEYWORDS, false);
        qv_autoCompleteSetBuiltinListEnabled(editor, QV_CATEGORY_FUNCTIONS, false);
        registerWords(1, records);
    }

    QVCandidateRecord row(size_t index) const {
        QVCandidateRecord record{};
        qv_candidateListGet(list.value().candidates, list->entries, index, &record);
        return record;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (size_t i = 0; list && i < list->entryCount; ++i) result.emplace_back(row(i).name);
        return result;
    }

    std::string selectedText() const {
        const int64_t from = qv_controllerGetSelectionNStart(editor, 0);
        return editor.text().substr(from, qv_controllerGetSelectionNEnd(editor, 0) - from);
    }

    static constexpr int32_t table = 14;

    HostProcess process{GetParam()};
    HostedEditor editor{QV_LANGUAGE_MYSQL};
    std::string codes;
    std::vector<std::string> askedAbout; ///< With a "!" when forced.
    std::optional<QVShowListArgs> list;
    int32_t selectedIndex = -1;
    std::function<void(int code, void* record)> react;

private:
    void receive(int code, void* record) {
        if (code <= QV_EVENT_SELECTED_INDEX) codes += std::to_string(code);
        if (code == QV_EVENT_FILTER_WORD) {
            const auto& args = *static_cast<QVFilterWordArgs*>(record);
            askedAbout.push_back(std::string(args.flag ? "!" : "") + args.word);
        }
        if (code == QV_EVENT_SHOW_LIST) list = *static_cast<QVShowListArgs*>(record);
        if (code == QV_EVENT_HIDE_LIST) list.reset();
        if (code == QV_EVENT_SELECTED_INDEX) static_cast<QVSelectedIndexArgs*>(record)->index = selectedIndex;
        if (react) react(code, record);
    }
};

INSTANTIATE_TEST_SUITE_P(, AutoComplete, testing::Values(HostProcess::Poster::none, HostProcess::Poster::queued),
                         [](const auto& info) { return info.index == 0 ? "AtOnce" : "Posted"; });

TEST_P(AutoComplete, OpensNarrowsWidensAndCloses) {
    start("\nx ");
    editor.window.type("s");
    EXPECT_EQ(codes, GetParam() == HostProcess::Poster::none ? "02" : "");
    settle();
    EXPECT_EQ(codes, "02");
    const size_t rowsForOneLetter = names().size();

    EXPECT_EQ(type("el"), "22");
    EXPECT_EQ(names().at(0), "SELECT");
    EXPECT_EQ(list->x, editor.window.send(SCI_POINTXFROMPOSITION, 0, 3));
    EXPECT_EQ(list->lineHeight, editor.window.send(SCI_TEXTHEIGHT));
    EXPECT_EQ(list->y, 2 * list->lineHeight);

    EXPECT_EQ(press(VK_BACK), "+2");
    EXPECT_EQ(press(VK_BACK), "+2");
    EXPECT_EQ(names().size(), rowsForOneLetter);
    EXPECT_EQ(type(" "), "31");
    EXPECT_EQ(press(VK_BACK), "+");
    EXPECT_THAT(askedAbout, ElementsAre("s"));
}

TEST_P(AutoComplete, TakesItsKeysOnlyWhileAListIsShown) {
    type("sel");
    EXPECT_EQ(press(VK_DOWN), "5");
    EXPECT_EQ(press(VK_UP), "4");
    EXPECT_EQ(press(VK_TAB, QV_MODIFIER_SHIFT), "+");
    EXPECT_EQ(press(VK_SPACE, QV_MODIFIER_CTRL), "+");
    EXPECT_EQ(press(VK_ESCAPE), "31");
    EXPECT_EQ(press(VK_ESCAPE), "02+");
    EXPECT_EQ(press(VK_TAB), "631");
    EXPECT_EQ(editor.text(), "SELECT");

    start();
    type("sel");
    EXPECT_EQ(press(VK_RETURN), "6+31");
    EXPECT_EQ(editor.text(), "sel\r\n");

    start();
    type("s");
    const std::string third = names().at(2);
    selectedIndex = static_cast<int32_t>(qv_candidateListGroupStart(list->entries, 2));
    EXPECT_EQ(press(VK_RETURN), "631");
    EXPECT_EQ(editor.text(), third);
}

TEST_P(AutoComplete, KeepsASingleLineEditorOnOneLineWithTheFieldsOnTheirWords) {
    qv_autoCompleteSetBuiltinListEnabled(editor, QV_CATEGORY_KEYWORDS, false);
    qv_autoCompleteSetBuiltinListEnabled(editor, QV_CATEGORY_FUNCTIONS, false);
    IQVKeywordPreparator* words = qv_keywordPreparatorCreate();
    QVRangeList* fields = qv_rangeListCreate();
    qv_rangeListAppend(fields, 5, 1);
    qv_rangeListAppend(fields, 10, 1);
    qv_keywordPreparatorAddWord(words, table, "func", "f(\r\n a,\r\n b)", "", "", "", nullptr, fields);
    qv_rangeListDestroy(fields);
    qv_controllerRegisterWordList(editor, words, 1);
    qv_controllerSetSingleLine(editor, true);

    start();
    type("fu");
    EXPECT_EQ(press(VK_TAB), "631");
    EXPECT_EQ(editor.text(), "f(  a,  b)");
    EXPECT_EQ(selectedText(), "a");
    press(VK_TAB);
    EXPECT_EQ(selectedText(), "b");
}

TEST_P(AutoComplete, ReplacesTheWholeWordInOneStepAndMarksItsFields) {
    useWords({{.name = "price_of", .arguments = "item, day", .kind = QV_WORD_ROUTINE}});
    start("x pr|ce y");
    type("i");
    EXPECT_EQ(press(VK_TAB), "631");
    EXPECT_EQ(editor.text(), "x price_of(item, day) y");
    EXPECT_EQ(selectedText(), "item");
    press(VK_TAB);
    EXPECT_EQ(selectedText(), "day");
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "x price y");
}

TEST_P(AutoComplete, OffersTheKeywordsOfMySqlOneAtATime) {
    for (const QVLanguageId language : {QV_LANGUAGE_MYSQL, QV_LANGUAGE_MARIADB}) {
        qv_controllerSetLanguage(editor, language);
        for (const auto& [typed, keyword] :
             {std::pair{"unique", "UNIQUE"}, {"first", "FIRST"}, {"index", "INDEX"}, {"fullt", "FULLTEXT"}}) {
            SCOPED_TRACE(typed);
            start();
            type(typed);
            EXPECT_THAT(names(), Contains(keyword));
            EXPECT_THAT(names(), Not(Contains(testing::AnyOf("UNIQUEFULLTEXTSPATIAL", "FIRSTAFTER", "INDEXKEY"))));
        }
        start();
        type("uniquef");
        press(VK_TAB);
        EXPECT_EQ(editor.text().find("UNIQUEFULLTEXTSPATIAL"), std::string::npos);
    }
}

TEST_P(AutoComplete, FollowsEachLanguagesRuleForWhatIsReplaced) {
    registerWords(1, {{.name = "my table", .label = "«my table»", .kind = table}});
    const struct {
        QVLanguageId language;
        const char *typed, *expected;
    } cases[] = {
        {QV_LANGUAGE_MYSQL, "x `my ta", "x «my table»"},
        {QV_LANGUAGE_SQL_SERVER, "x [my ta", "x «my table»"},
        {QV_LANGUAGE_POSTGRESQL, "x s.mytab", "x s.«my table»"},
        {QV_LANGUAGE_REDIS, "client unpau", "CLIENT UNPAUSE"},
        {QV_LANGUAGE_REDIS, "ft._l", "FT._LIST"},
        {QV_LANGUAGE_XML, "<mytab", "<«my table»"},
        // A "\b" is a Backspace while the list shows: what is left is completed by the same rule.
        {QV_LANGUAGE_REDIS, "client lis\b", "CLIENT LIST"},
        {QV_LANGUAGE_MYSQL, "x `my tab\b", "x «my table»"},
        {QV_LANGUAGE_SQL_SERVER, "x [my tabl\b", "x «my table»"},
        {QV_LANGUAGE_MYSQL, "select `orde\b", "select ORD(str)"},
    };
    for (const auto& [language, typed, expected] : cases) {
        SCOPED_TRACE(typed);
        qv_controllerSetLanguage(editor, language);
        start();
        for (const char c : std::string_view(typed)) c == '\b' ? press(VK_BACK) : type({&c, 1});
        press(VK_TAB);
        EXPECT_EQ(editor.text(), expected);
    }
}

TEST_P(AutoComplete, TakesNoNameFromAnEarlierLine) {
    start("select `x\nfrom ");
    type("ab");
    EXPECT_THAT(askedAbout, ElementsAre("from a", "from ab"));
}

TEST_P(AutoComplete, OffersEveryWordAfterAMemberAccess) {
    useWords({{.name = "tab", .kind = table}, {.name = "other", .kind = table}});
    type("t.");
    EXPECT_THAT(askedAbout, ElementsAre("t", "!."));
    EXPECT_THAT(names(), ElementsAre("other", "tab"));
    EXPECT_EQ(press(VK_BACK), "+31");

    qv_controllerSetLanguage(editor, QV_LANGUAGE_MONGODB);
    react = [&](int code, void* record) {
        if (code != QV_EVENT_FILTER_WORD) return;
        const bool wantsOperators = *static_cast<QVFilterWordArgs*>(record)->word == '$';
        qv_autoCompleteSetBuiltinListEnabled(editor, QV_CATEGORY_MONGODB_OPERATORS, wantsOperators);
    };
    for (const auto& [before, expected] : {std::pair{"db", "02"}, {"12", ""}, {"// db", "1"}, {"db // c\n", "02"}}) {
        start(before);
        EXPECT_EQ(type("."), expected) << before;
    }
    start("{");
    type("$");
    EXPECT_THAT(names(), Contains("tab"));
    type("matc");
    press(VK_TAB);
    EXPECT_EQ(editor.text(), "{$match");
}

TEST_P(AutoComplete, StaysAwayWhereItIsNotWanted) {
    for (const char* before : {"-- ", "/* ", "' "}) {
        start(before);
        EXPECT_EQ(type("s"), "") << before;
        EXPECT_EQ(press(VK_SPACE, QV_MODIFIER_CTRL), "02+") << before;
    }
    start();
    EXPECT_EQ(type("12"), "");
    EXPECT_EQ(press(VK_SPACE, QV_MODIFIER_CTRL), "+");

    start("a\nb");
    qv_controllerSetMultipleSelection(editor, true);
    editor.window.send(SCI_ADDSELECTION, 1, 1);
    settle();
    EXPECT_EQ(type("s"), "");

    start();
    qv_controllerSetEditable(editor, false);
    EXPECT_EQ(press(VK_SPACE, QV_MODIFIER_CTRL), "+");
    qv_controllerSetEditable(editor, true);
    qv_autoCompleteSetEnabled(editor, false);
    EXPECT_EQ(type("s"), "");
    EXPECT_EQ(press(VK_SPACE, QV_MODIFIER_CTRL), "+");
}

TEST_P(AutoComplete, EndsWithACaretMoveAPasteOrTheFocus) {
    const std::function<void()> endings[] = {
        [&] { editor.window.send(SCI_CHARLEFT); },
        [&] { editor.window.send(WM_KILLFOCUS); },
        [&] { editor.window.send(SCI_COPYTEXT, 1, "e"), editor.window.send(SCI_PASTE); },
        [&] { qv_controllerSetModule(editor, editor.module); },
    };
    for (const auto& end : endings) {
        start();
        editor.window.send(WM_SETFOCUS);
        type("s");
        end();
        settle();
        EXPECT_EQ(codes, "0231") << &end - endings;
    }
    // The end is reported even when nothing was shown.
    start("ab");
    editor.window.send(SCI_CHARLEFT);
    settle();
    EXPECT_EQ(codes, "1");
}

TEST_P(AutoComplete, LetsTheHostVetoEachPart) {
    qv_controllerSetLanguage(editor, QV_LANGUAGE_REDIS);
    std::string vetoed = "c";
    react = [&](int code, void* record) {
        auto* args = static_cast<QVFilterWordArgs*>(record);
        if (code == QV_EVENT_FILTER_WORD) args->reject = args->word == vetoed;
    };
    EXPECT_EQ(type("c"), "01");

    start("client ");
    vetoed = "l";
    EXPECT_EQ(type("l"), "002");
    EXPECT_THAT(askedAbout, ElementsAre("c", "client l", "l"));
    EXPECT_THAT(names(), Contains("CLIENT LIST"));
    EXPECT_THAT(names(), Not(Contains("LPOP")));
}

TEST_P(AutoComplete, RanksAsTheHostAsks) {
    useWords(
        {{.name = "a", .schema = "s1", .kind = table}, {.name = "b", .catalog = "c", .schema = "s2", .kind = table}});
    registerWords(2, {{.name = "c", .kind = QV_WORD_SCHEMA}});
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { qv_autoCompleteSetKindLimit(editor, table, 1); }, "abc"},
        {[&] { qv_autoCompleteSetWordPriority(editor, "s2", 1); }, "bac"},
        {[&] { qv_autoCompleteClearWordPriorities(editor); }, "abc"},
        {[&] { qv_autoCompleteSetScopeTagPriority(editor, "c", "s2", 1); }, "bac"},
        {[&] { qv_autoCompleteSetTagPriority(editor, 1, 20000); }, "cba"},
        {[&] { qv_autoCompleteClearTagPriorities(editor); }, "abc"},
        {[&] { qv_autoCompleteSetKindScore(editor, table, 0); }, "c"},
        {[&] { qv_autoCompleteClearKindScores(editor); }, "abc"},
        {[&] { qv_autoCompleteSetRegisteredListEnabled(editor, 1, false); }, "c"},
        {[&] { registerWords(2, {{.name = "d", .kind = table}}); }, "d"},
        {[&] { qv_controllerRemoveWordList(editor, 2); }, ""},
    };
    for (const auto& step : steps) {
        start();
        step.first();
        press(VK_SPACE, QV_MODIFIER_CTRL);
        std::string order;
        for (const std::string& name : names()) order += name;
        EXPECT_EQ(order, step.second) << &step - steps;
    }
    qv_autoCompleteResetListEnabled(editor);
    press(VK_SPACE, QV_MODIFIER_CTRL);
    EXPECT_THAT(names(), testing::IsSupersetOf({"SELECT", "ABS", "a"}));
}

// The lists of a varied set of words, as the library gave them before it was made faster: the count of rows and a
// digest of every row's name, kind, grouping and matched ranges, in order.
TEST_P(AutoComplete, KeepsTheListsAndTheirOrderOfManyWords) {
    constexpr const char* parts[] = {"Order", "id", "_x", "line", "é", "amount", "cust", "ID", "t", "date"};
    std::mt19937 random(7);
    std::vector<std::string> texts;
    std::vector<QVWordRecord> records;
    texts.reserve(6000);
    for (int i = 0; i < 3000; ++i) {
        std::string& name = texts.emplace_back(parts[random() % 10]);
        for (uint32_t more = random() % 3; more > 0; --more) name += std::string("_") + parts[random() % 10];
        const std::string& schema = texts.emplace_back(parts[random() % 4]);
        records.push_back(
            {.name = name.c_str(), .schema = schema.c_str(), .kind = 10 + static_cast<int32_t>(random() % 14)});
    }
    useWords(records);
    // A second list with some of the same schema objects, whose rows fold together with those of the first.
    std::vector<QVWordRecord> others(records.begin(), records.begin() + 500);
    for (QVWordRecord& record : others) record.kind = 13 + (record.kind % 3);
    registerWords(2, others);
    qv_autoCompleteSetWordPriority(editor, "Order", 70000);
    qv_autoCompleteSetScopeTagPriority(editor, "", "id", 30000);
    qv_autoCompleteSetKindScore(editor, 16, 0);

    const struct {
        const char* typed;
        size_t rows;
        uint64_t digest;
    } cases[] = {
        {"t.", 2880, 0x3317814fb9dd9603},  {"o", 1040, 0x8f50a4624c21d993},  {"or", 568, 0xe9f18c7c06f5c265},
        {"cu_id", 75, 0xcabbc26163fe14bd}, {"d_t", 556, 0x1fc00c9fdeef4be8}, {"_x", 553, 0x4e278d3bfd647e94},
    };
    for (const auto& [typed, rows, digest] : cases) {
        start();
        type(typed);
        uint64_t hash = 0xcbf29ce484222325;
        const auto add = [&](std::string_view bytes) {
            for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        };
        for (size_t i = 0; list && i < list->entryCount; ++i) {
            const QVCandidateRecord record = row(i);
            add(record.name);
            add(std::to_string(record.kind) + (record.grouped ? "+" : "-"));
            for (int64_t range = 0; range < record.rangeCount; ++range) {
                int64_t from = 0;
                int64_t length = 0;
                qv_candidateListMatchRange(record.ranges, range, &from, &length);
                add(std::to_string(from) + "," + std::to_string(length) + ";");
            }
        }
        EXPECT_EQ(list ? list->entryCount : 0, rows) << typed;
        EXPECT_EQ(hash, digest) << typed;
    }
}

// Of one list of schema objects beside the built-in lists, as the library gave them before it put in order only the
// rows that the host reads: the count of rows and a digest of every row's name, kind, grouping, first candidate and
// matched ranges. The rows are read in no order, and the last row's word is accepted.
TEST_P(AutoComplete, KeepsTheRowsOfOneListOfManyWordsReadInAnyOrder) {
    constexpr const char* parts[] = {"Order", "id", "_x", "line", "t", "date"};
    std::mt19937 random(11);
    const auto part = [&] { return std::string(parts[random() % std::size(parts)]); };
    std::deque<std::pair<std::string, std::string>> namesAndSchemas;
    std::vector<QVWordRecord> records;
    for (int i = 0; i < 2000; ++i) {
        std::string name = part();
        if (random() % 2 != 0) name += "_" + part();
        const auto& [storedName, schema] = namesAndSchemas.emplace_back(std::move(name), part());
        // Mostly kinds that share rows, whose scores differ by the schema, so that rows fold across scores.
        const int32_t kind = random() % 8 == 0 ? 10 + static_cast<int32_t>(random() % 14) : 13 + (i % 3);
        records.push_back({.name = storedName.c_str(), .schema = schema.c_str(), .kind = kind});
    }
    registerWords(1, records);
    qv_autoCompleteSetWordPriority(editor, "line", 7000);
    qv_autoCompleteSetScopeTagPriority(editor, "", "t", 3000);
    qv_autoCompleteSetScopeTagPriority(editor, "", "date", 1);
    qv_autoCompleteSetKindScore(editor, 16, 0);

    // What the rows show of themselves, read in a shuffled order and put together in the list's.
    const auto described = [&] {
        std::vector<std::string> texts(list ? list->entryCount : 0);
        std::vector<size_t> order(texts.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::shuffle(order, random);
        for (const size_t i : order) {
            const QVCandidateRecord record = row(i);
            texts[i] = std::string(record.name) + std::to_string(record.kind) + (record.grouped ? "+" : "-") +
                       std::to_string(qv_candidateListGroupStart(list->entries, static_cast<int64_t>(i))) + ":";
            for (int64_t range = 0; range < record.rangeCount; ++range) {
                std::pair<int64_t, int64_t> run;
                qv_candidateListMatchRange(record.ranges, range, &run.first, &run.second);
                texts[i] += std::to_string(run.first) + "," + std::to_string(run.second) + ";";
            }
        }
        return texts;
    };
    using Case = std::tuple<const char*, size_t, uint64_t>;
    for (const auto& [typed, rows, digest] : {Case{"t.", 1203, 0x9f7f52dbb04c6b58}, Case{"o", 424, 0xb96a3908f85a279c},
                                              Case{"or", 229, 0xff8bfb9b4dbe081a}, Case{"id_t", 23, 0xbcd46b9a6f90b8e4},
                                              Case{"_", 521, 0x23045541b1e81969}, Case{"zzz", 0, 0xcbf29ce484222325}}) {
        start();
        type(typed);
        const std::vector<std::string> texts = described();
        uint64_t hash = 0xcbf29ce484222325;
        for (const char c : std::accumulate(texts.begin(), texts.end(), std::string())) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        }
        EXPECT_EQ(texts.size(), rows) << typed;
        EXPECT_EQ(hash, digest) << typed;
        if (texts.empty()) continue;

        const std::string last = row(texts.size() - 1).name;
        selectedIndex = static_cast<int32_t>(qv_candidateListGroupStart(list->entries, std::ssize(texts) - 1));
        EXPECT_EQ(press(VK_TAB), "631") << typed;
        EXPECT_THAT(editor.text(), HasSubstr(last)) << typed;
        selectedIndex = -1;
    }
}

// Rows of one schema object fold across scores where nothing stands between them in the list. Scores for "t.": 700800
// for kind 13 in schema "hi", 300800 for kind 13 elsewhere; kind 21 scores as 13, kind 12 500800 outside "hi".
TEST_P(AutoComplete, FoldsRowsAcrossScoresOnlyWhereTheyMeet) {
    qv_autoCompleteSetWordPriority(editor, "hi", 40000);
    qv_autoCompleteSetWordPriority(editor, "hi.", 40000); // The scope of a field.
    // Each word as name, schema and kind, in list 1 and in list 2.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"n hi 13  n lo 13", "", "n13+"},
        {"n hi 13  x lo 12  n lo 13", "", "n13-x12-n13-"},
        {"n hi 13  x lo 21  n lo 13", "", "n13+x21-"},
        {"n hi 13  x hi 21  n lo 13", "", "n13-x21-n13-"},
        {"m hi 13  n hi 13  n lo 13  o lo 13", "", "m13-n13+o13-"},
        {"n hi 13  o hi 13  m lo 13  n lo 13", "", "n13-o13-m13-n13-"},
        {"n hi 13  n hi 14  n lo 14  n lo 13", "", "n14-n13-n14-n13-"},
        // Rows of one object in two lists.
        {"n hi 13", "n lo 13", "n13+"},
        {"m hi 13  n lo 13  o lo 13", "n hi 13", "m13-n13+o13-"},
        {"n hi 13  o lo 13", "n lo 13", "n13+o13-"},
        {"n hi 13  o lo 13", "n hi 13  p lo 13", "n13+o13-p13-"},
        {"n hi 13  o lo 13", "x lo 12  n lo 13", "n13-x12-n13-o13-"},
    };
    const auto records = [](std::istringstream fields, std::deque<std::string>& texts) {
        std::vector<QVWordRecord> words;
        for (int32_t kind = 0; fields >> texts.emplace_back() >> texts.emplace_back() >> kind;) {
            words.push_back({.name = texts[texts.size() - 2].c_str(), .schema = texts.back().c_str(), .kind = kind});
        }
        return words;
    };
    for (const auto& [first, second, expected] : cases) {
        std::deque<std::string> texts;
        useWords(records(std::istringstream(first), texts));
        registerWords(2, records(std::istringstream(second), texts));
        start();
        type("t.");
        std::string rows;
        for (size_t i = 0; list && i < list->entryCount; ++i) {
            const QVCandidateRecord record = row(i);
            rows += std::string(record.name) + std::to_string(record.kind) + (record.grouped ? "+" : "-");
        }
        EXPECT_EQ(rows, expected) << first << " / " << second;
    }
}

// Beside the list above: names alike for longer than a sort of the words compares at once, and words alike in all
// that orders them, which keep the order in which they came.
TEST_P(AutoComplete, OrdersWordsOfLongNamesAlikeByTheWholeName) {
    const std::string alike = "customer_delivery_address_history"; // 33 bytes
    const std::string names[] = {alike + "_b", alike + "_a",        alike,       alike + "_ab", alike + "\xC3\xA9",
                                 alike + "_B", alike.substr(0, 32), "_" + alike, alike + "_a"};
    std::vector<QVWordRecord> records;
    for (const std::string& name : names) {
        // Two kinds with one score and one place among the kinds; the schema tells words of one name apart.
        for (const int32_t kind : {22, 21, 22}) {
            records.push_back({.name = name.c_str(), .schema = records.size() % 2 == 0 ? "s" : "r", .kind = kind});
        }
    }
    useWords(records);
    type("t.");
    std::string order;
    for (size_t i = 0; list && i < list->entryCount; ++i) {
        const QVCandidateRecord record = row(i);
        order += std::string(record.name).substr(alike.size() - 2) + " " + std::to_string(record.kind) + " " +
                 record.key + "\n";
    }
    // By the whole name, then as they came. Each row shows its name from the 32nd byte on.
    EXPECT_EQ(order, "r 22 s\n"
                     "r 21 r\n"
                     "r 22 s\n"
                     "ry 22 s\n"
                     "ry 21 r\n"
                     "ry 22 s\n"
                     "ry_B 22 r\n"
                     "ry_B 21 s\n"
                     "ry_B 22 r\n"
                     "ry_a 22 r\n"
                     "ry_a 21 s\n"
                     "ry_a 22 r\n"
                     "ry_a 22 s\n"
                     "ry_a 21 r\n"
                     "ry_a 22 s\n"
                     "ry_ab 22 r\n"
                     "ry_ab 21 s\n"
                     "ry_ab 22 r\n"
                     "ry_b 22 s\n"
                     "ry_b 21 r\n"
                     "ry_b 22 s\n"
                     "ry\xC3\xA9 22 s\n"
                     "ry\xC3\xA9 21 r\n"
                     "ry\xC3\xA9 22 s\n"
                     "ory 22 r\n"
                     "ory 21 s\n"
                     "ory 22 r\n");
}

TEST_P(AutoComplete, DescribesRowsAndRefusesThoseOutsideTheList) {
    useWords({{.name = "price", .schema = "s", .extra = "t", .kind = QV_WORD_FIELD},
              {.name = "price", .schema = "s", .extra = "t", .kind = QV_WORD_FIELD},
              {.name = "price_of", .arguments = "item", .kind = QV_WORD_ROUTINE}});
    type("pic");
    ASSERT_THAT(names(), ElementsAre("price", "price_of"));
    EXPECT_TRUE(row(0).grouped && !row(1).grouped);
    EXPECT_STREQ(row(0).key, "s.t");
    EXPECT_THAT(row(1).arguments, HasSubstr("item"));
    EXPECT_EQ(row(1).kind, QV_WORD_ROUTINE);
    EXPECT_EQ(row(1).rangeCount, 2);
    for (const auto& [index, first] : {std::pair{-1, -1}, {1, 2}, {2, -1}}) {
        EXPECT_EQ(qv_candidateListGroupStart(list->entries, index), first);
    }

    std::pair<int64_t, int64_t> range;
    for (const size_t index : {1, 2}) qv_candidateListMatchRange(row(1).ranges, index, &range.first, &range.second);
    EXPECT_THAT(range, testing::Pair(2, 2));
    EXPECT_EQ(row(2).name, nullptr);
    const auto outside = HasSubstr("invalid vector subscript");
    EXPECT_THAT(std::exchange(process.reports, {}), ElementsAre(outside, outside));
}

TEST_P(AutoComplete, InsertsNothingWithoutAValidChoice) {
    useWords({{.name = "only", .kind = table}});
    type("o");
    for (const int32_t index : {-1, -2, 1, INT32_MAX}) {
        selectedIndex = index;
        codes.clear();
        qv_autoCompleteAccept(editor);
        EXPECT_EQ(codes, "6");
    }
    selectedIndex = 0;
    qv_controllerSetAutoCompleteHandler(editor, nullptr);
    qv_autoCompleteAccept(editor);
    EXPECT_FALSE(qv_moduleKeyDown(editor.module, VK_DOWN, 0));
    EXPECT_TRUE(qv_moduleKeyDown(editor.module, VK_ESCAPE, 0));
    EXPECT_EQ(editor.text(), "o");
}

TEST_P(AutoComplete, SparesTheTextBetweenAnOldPositionAndTheCaret) {
    useWords({{.name = "orders", .kind = table}});
    start("t| precious work ");
    type(".");
    // An edit by the host that also moves the caret leaves the list open.
    qv_controllerInsertText(editor, std::ssize(editor.text()), "o");
    settle();
    EXPECT_EQ(press(VK_TAB), "631");
    EXPECT_EQ(editor.text(), "t. precious work orders");
}

TEST_P(AutoComplete, ShownWordsOutliveTheirList) {
    const std::string name(100, 'w');
    const std::string other(100, 'x');
    useWords({{.name = name.c_str(), .arguments = "a", .kind = QV_WORD_ROUTINE}});
    type("w");
    qv_controllerRemoveWordList(editor, 1);
    registerWords(1, {{.name = other.c_str(), .arguments = "b", .kind = QV_WORD_ROUTINE}});
    EXPECT_THAT(names(), ElementsAre(name));

    // Even when the completion ends in the middle of the insertion.
    react = [&](int code, void*) {
        if (code != QV_EVENT_TEXT_MODIFIED) return;
        qv_moduleKeyDown(editor.module, VK_ESCAPE, 0);
        registerWords(2, {{.name = other.c_str(), .arguments = "b", .kind = QV_WORD_ROUTINE}});
    };
    press(VK_TAB);
    EXPECT_EQ(editor.text(), name + "(a)");
}

TEST_P(AutoComplete, BearsCallsFromInsideEachEvent) {
    const std::function<void()> calls[] = {
        [&] { qv_autoCompleteAccept(editor); },
        [&] { qv_moduleKeyDown(editor.module, VK_ESCAPE, 0); },
        [&] { editor.window.type("e"); },
        [&] { editor.setText(""); },
        [&] { qv_controllerSetLanguage(editor, QV_LANGUAGE_ORACLE); },
        [&] { qv_controllerSetAutoCompleteHandler(editor, nullptr); },
    };
    selectedIndex = 0;
    for (int event = QV_EVENT_FILTER_WORD; event <= QV_EVENT_SELECTED_INDEX; ++event) {
        for (const auto& call : calls) {
            SCOPED_TRACE(testing::Message() << "event " << event << ", call " << &call - calls);
            bool called = false;
            react = [&](int code, void*) {
                if (code == event && !std::exchange(called, true)) call();
            };
            type("s");
            for (const uint32_t key : {VK_DOWN, VK_UP, VK_TAB}) press(key);
            react = nullptr;
            EXPECT_TRUE(called);

            qv_controllerSetAutoCompleteHandler(editor, editor.handler);
            start();
            type("sel");
            press(VK_TAB);
            EXPECT_EQ(editor.text(), "SELECT");
            start();
        }
    }
}

TEST_P(AutoComplete, DropsARunWhoseControllerHasGone) {
    editor.window.type("s");
    codes.clear();
    qv_controllerDestroy(std::exchange(editor.controller, nullptr));
    settle();
    EXPECT_EQ(codes, "");
}

TEST(WordLists, GiveTheLexerAKeywordSet) {
    HostProcess process;
    const HostedEditor editor{QV_LANGUAGE_MYSQL, "Orders xyz zzz"};
    IQVKeywordPreparator* preparator = qv_keywordPreparatorCreate();
    for (const QVWordRecord record :
         {QVWordRecord{.name = "Orders", .kind = 2}, {.name = "xyz", .label = "zzz", .kind = 2}}) {
        qv_keywordPreparatorAddWordRecord(&record, preparator);
    }
    qv_controllerRegisterWordList(editor, preparator, 7);
    qv_controllerSetKeywordsFromList(editor, 7, 0);
    qv_controllerRemoveWordList(editor, 7);
    qv_controllerSetKeywordsFromList(editor, 7, 0);

    // The lexer matches names, in any case; a label is only what the list shows.
    constexpr int keywordStyle = 4;
    editor.window.send(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(editor.window.send(SCI_GETSTYLEAT, 0), keywordStyle);
    EXPECT_EQ(editor.window.send(SCI_GETSTYLEAT, 7), keywordStyle);
    EXPECT_NE(editor.window.send(SCI_GETSTYLEAT, 11), keywordStyle);
    EXPECT_THAT(process.reports, ElementsAre(HasSubstr("list not found")));
}

} // namespace
