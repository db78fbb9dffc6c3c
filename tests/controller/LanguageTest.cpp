#include "ControlledEditor.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using enum QVLanguage;
using Color = QVSyntaxColorTable::Index;

namespace {

/// As the control paints it: 0xBBGGRR. The control styles the text as it paints it.
int foregroundAt(ControlledEditor& editor, int64_t position) {
    editor.window.repaint();
    return editor.window.send(SCI_STYLEGETFORE, editor.window.send(SCI_GETSTYLEINDEXAT, position));
}

int defaultColor(Color index) {
    return QVSyntaxColorTable().colors[index].bgr();
}

} // namespace

TEST(ControllerLanguage, ColoursEachLanguagesTokens) {
    const struct {
        QVLanguage language;
        const char* text; ///< The caret stands before the token in question.
        Color color;
    } cases[] = {
        {MySQL, "‹›select 1", Color::Keyword},
        {PostgreSQL, "SELECT ‹›ABS(1)", Color::Function},
        {Oracle, "SELECT ‹›Count(1)", Color::Function},
        {SQLServer, "SELECT ‹›[a b]", Color::Identifier},
        {Dameng, "SELECT ‹›'a'", Color::String},
        {MongoDB, "db.users.‹›findOne()", Color::Keyword},
        {MongoDB, "db.users.‹›findone()", Color::Identifier},
        {MongoDB, "‹›Math.PI", Color::Keyword},
        {Redis, "‹›GET key", Color::Function},
        {Css, "p { width: ‹›1px }", Color::Number},
        {Hypertext, "<a ‹›href='x'>", Color::Function},
        {Xml, "‹›<?xml version='1.0'?>", Color::Keyword},
        {Json, "[‹›true]", Color::Keyword},
        {Java, "‹›/** x */", Color::Comment},
        {Concat, "a ‹›[field]", Color::String},
        {None, "‹›SELECT 1", Color::Text},
        {QVLanguage{99}, "‹›SELECT 1", Color::Text},
    };
    ControlledEditor editor;
    for (const auto& [language, text, color] : cases) {
        SCOPED_TRACE(text);
        editor.setMarked(text);
        editor.controller->setLanguage(language);
        const int64_t position = editor.module->getCurrentPos();
        EXPECT_EQ(foregroundAt(editor, position), defaultColor(color));
        EXPECT_EQ(editor.controller->textDecoration().styleAt(position), color);
    }
}

TEST(ControllerLanguage, ItalicAndErrorBackgroundGoWithTheirLanguage) {
    constexpr int innerComment = 65;
    constexpr int jsonError = 13;
    ControlledEditor editor("", MySQL);
    EXPECT_TRUE(editor.window.send(SCI_STYLEGETITALIC, innerComment));
    editor.controller->setLanguage(Json);
    EXPECT_EQ(editor.window.send(SCI_STYLEGETBACK, jsonError), 0x808AFF);
    editor.controller->setLanguage(MariaDB);
    EXPECT_FALSE(editor.window.send(SCI_STYLEGETITALIC, innerComment));
    EXPECT_EQ(editor.window.send(SCI_STYLEGETBACK, jsonError), 0xFFFFFF);
}

TEST(ControllerLanguage, OnlyATextAboveTheLimitLosesItsLexer) {
    ControlledEditor editor(std::string(1 << 20, '\n'));
    const auto lexerWithLimit = [&](uint32_t megabytes) {
        editor.controller->setLargeFileLimit(megabytes);
        editor.controller->setLanguage(MySQL);
        EXPECT_EQ(editor.module->getLanguage(), MySQL);
        return editor.module->getLexerLanguage();
    };
    EXPECT_EQ(lexerWithLimit(1), MySQL);
    editor.controller->insertText(0, " ");
    EXPECT_EQ(lexerWithLimit(1), None);
    EXPECT_EQ(lexerWithLimit(4096), MySQL);
}

TEST(ControllerLanguage, ALoadedFileKeepsTheEditorsLanguageAndTabs) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "controller-load.sql";
    std::ofstream(path) << "SELECT 1";
    ControlledEditor editor("", SQLite);
    editor.module->setUseTabs(false);
    editor.module->setTabWidth(7);

    QVFile* loader = nullptr;
    editor.module->createFileLoader(&loader, path.wstring(), 0xFFFFFFFF);
    ASSERT_TRUE(editor.module->loadFile(loader, nullptr));
    editor.controller->finishLoad(loader);
    std::filesystem::remove(path);

    EXPECT_EQ(editor.window.text(), "SELECT 1");
    EXPECT_EQ(foregroundAt(editor, 0), defaultColor(Color::Keyword));
    EXPECT_FALSE(editor.module->getUseTabs());
    EXPECT_EQ(editor.module->getTabWidth(), 7);
}

/// The control colours what it shows of an opened file. Whatever else is asked of the far end must come out as in a
/// text that was coloured whole: each question is the first after an opening.
TEST(ControllerLanguage, AnOpenedFileAnswersAsIfItWereColouredWhole) {
    std::string text = "SELECT (1,\n";
    for (int block = 0; block < 400; ++block) {
        text += "/* ( a comment\n   over lines */ 2,\n";
        text += "BEGIN\n  IF a THEN SET b = '(';\n  END IF;\nEND;\n";
    }
    const int64_t closing = std::ssize(text);
    text += ")\n/* ( the end\n-- ( ) */ SELECT 3;\n";
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "controller-far-end.sql";
    std::ofstream(path, std::ios::binary) << text;
    const auto opened = [&] {
        auto editor = std::make_unique<ControlledEditor>("", MySQL);
        QVFile* loader = nullptr;
        editor->module->createFileLoader(&loader, path.wstring(), 0xFFFFFFFF);
        EXPECT_TRUE(editor->module->loadFile(loader, nullptr));
        editor->controller->finishLoad(loader);
        return editor;
    };
    ControlledEditor whole(text, MySQL);
    whole.module->colorize(0, -1);

    const int64_t lastLine = whole.module->getLineCount() - 1;
    const std::pair<std::string, std::function<std::vector<int64_t>(ControlledEditor&)>> questions[] = {
        {"token kinds of the last lines",
         [&](ControlledEditor& editor) {
             std::vector<int64_t> kinds;
             for (int64_t position = closing - 200; position < std::ssize(text); ++position)
                 kinds.push_back(static_cast<int64_t>(editor.module->getLexTypeAt(position)));
             return kinds;
         }},
        {"fold levels of the last lines",
         [&](ControlledEditor& editor) {
             std::vector<int64_t> levels;
             for (int64_t line = lastLine; line > lastLine - 12; --line)
                 levels.push_back(editor.module->getFoldLevel(line));
             return levels;
         }},
        {"the folds that the last lines head and end",
         [&](ControlledEditor& editor) {
             std::vector<int64_t> ends;
             for (int64_t line = lastLine; line > lastLine - 12; --line) {
                 ends.push_back(editor.module->isOwnFoldParent(line));
                 ends.push_back(editor.module->isLastLineOfFold(line));
             }
             return ends;
         }},
        {"the brace that closes the first one",
         [&](ControlledEditor& editor) { return std::vector{editor.module->braceMatch(7)}; }},
        {"folding a block far down",
         [&](ControlledEditor& editor) {
             const int64_t header = lastLine - 6;
             editor.module->foldWithText(header, "...");
             std::vector<int64_t> visible;
             for (int64_t line = header; line <= lastLine; ++line)
                 visible.push_back(editor.window.send(SCI_GETLINEVISIBLE, line));
             return visible;
         }},
        {"the styles drawn at the end",
         [&](ControlledEditor& editor) {
             editor.module->gotoLine(lastLine);
             editor.window.repaint();
             std::vector<int64_t> styles;
             for (int64_t position = closing - 200; position < std::ssize(text); ++position)
                 styles.push_back(editor.window.send(SCI_GETSTYLEAT, position));
             return styles;
         }},
    };
    EXPECT_EQ(whole.module->braceMatch(7), closing) << "braces inside comments and strings do not count";
    for (const auto& [question, ask] : questions) EXPECT_EQ(ask(*opened()), ask(whole)) << question;
    std::filesystem::remove(path);
}

TEST(ControllerColors, AStoredColourShowsAtTheNextLanguageChange) {
    ControlledEditor editor("1", MySQL);
    editor.controller->setSyntaxColor(Color::Number, {1, 2, 3});
    EXPECT_EQ(foregroundAt(editor, 0), defaultColor(Color::Number));
    editor.controller->setLanguage(MySQL);
    EXPECT_EQ(foregroundAt(editor, 0), 0x030201);

    editor.controller->resetToDefaults();
    EXPECT_EQ(editor.controller->textDecoration().syntaxColor(Color::Number), 0xFF00C853);
    EXPECT_EQ(foregroundAt(editor, 0), 0x030201);
}

TEST(ControllerColors, TheBuilderRestylesAtOnceAndIgnoresWhatNamesNoColour) {
    ControlledEditor editor("1", MySQL);
    auto& decoration = editor.controller->textDecoration();
    decoration.setupSyntaxColor([](auto* colors) {
        colors->setColor(Color::Number, 0x112233);
        colors->setBackground(0, 0x1E1F20);
        colors->setBackground(1, 0x777777);
        for (const int index : {-1, 7, INT32_MAX}) colors->setColor(index, 0x777777);
    });
    EXPECT_EQ(foregroundAt(editor, 0), 0x332211);
    EXPECT_TRUE(editor.module->isDarkBackground());
    EXPECT_EQ(decoration.syntaxColor(Color::Number), 0xFF112233);
    EXPECT_EQ(decoration.backgroundColor(), 0xFF1E1F20);
    EXPECT_EQ(decoration.syntaxColor(7), 0u);
}

TEST(LanguageDetection, ContentScores) {
    const struct {
        const char* text;
        QVLanguage language;
        float score;
    } cases[] = {
        {"", Hypertext, -60},
        {"<html><head></head><body></body></html>", Hypertext, 100},
        {"<html><body>", Hypertext, 10},
        {"\n<?xml version='1.0'?><html></html>", Xml, 40},
        {"\xEF\xBB\xBF<?xml version='1.0'?><a/>", Xml, 100},
        {"<a/><?xml version='1.0'?>", Xml, 0},
        {"// The settings.\n{\"a\": 1}", Json, 100},
        {" \r\n{\"a\": 1}", Json, 100},
        {"{a: \"b\"}", Json, 0},
        {"{\"a:b\": 1}", Json, 0},
        {"[{\"a\": 1}]", Json, 0},
        {"\t{a: 1}", MongoDB, 99},
        {"{} a: 1}", MongoDB, 0},
        {"{a: 1", MongoDB, 0},
        {"public class A { private int a; }", Java, 90},
        {"p { color: red }", Css, 0},
    };
    for (const auto& [text, language, score] : cases)
        EXPECT_EQ(QVController::contentScore(text, language), score) << text;
}

TEST(LanguageDetection, WeighsEveryByteOfTheFirstThousand) {
    ControlledEditor editor("SELECT a");
    EXPECT_EQ(editor.controller->languageScore(MySQL), 6 * 15);
    EXPECT_EQ(editor.controller->languageScore(PostgreSQL), 0);
    editor.setMarked(std::string(989, 'x') + " SELECT    SELECT");
    EXPECT_EQ(editor.controller->languageScore(MySQL), 6 * 15);
    // The thousand begin after the blank lines and comments that open the text.
    editor.setMarked("-- " + std::string(2000, 'x') + "\n\n/* " + std::string(2000, 'y') + " */ SELECT    SELECT");
    EXPECT_EQ(editor.controller->languageScore(MySQL), 12 * 15);
    editor.setMarked("/*!40101 SET NAMES utf8 */;" + std::string(990, 'x') + " SELECT");
    EXPECT_EQ(editor.controller->languageScore(MySQL), 0) << "an executable comment is no comment";

    editor.setMarked("public class A {} SELECT");
    editor.controller->setLargeFileLimit(0);
    EXPECT_EQ(editor.controller->languageScore(MySQL), 0) << "without a lexer only the content counts";
    EXPECT_EQ(editor.controller->languageScore(Java), 80);
}

TEST(LanguageDetection, SetsTheBestConvincingCandidate) {
    const std::set<QVLanguage> all = QVController::detectableLanguages();
    const std::set<QVLanguage> web = QVController::webLanguages();
    const struct {
        const char* text;
        std::set<QVLanguage> candidates;
        QVLanguage detected;
        bool scored;
    } cases[] = {
        {"public class A { private int a; }", all, Java, true},
        {"{\"name\": 1}", all, Json, true},
        {"SELECT 1", all, MySQL, true},
        {"SELECT 1", {MySQL, Java}, MySQL, true},
        {"<html><body></body></html>", web, Hypertext, true},
        {"<abc></abc>", {Hypertext, Xml}, Xml, true},
        {".order-title {}", web, Css, true},
        {".a {}", web, None, true},
        {"", all, None, false},
        {"SELECT 1", {}, None, false},
    };
    for (const auto& [text, candidates, detected, scored] : cases) {
        SCOPED_TRACE(text);
        ControlledEditor editor(text, Redis);
        EXPECT_EQ(editor.controller->detectLanguage(candidates), scored);
        EXPECT_EQ(editor.module->getLanguage(), detected);
        EXPECT_EQ(editor.module->getLexerLanguage(), detected);
    }
}

TEST(LanguageDetection, LeavesNoStyleOfTheLanguagesThatItTried) {
    std::string text = "{\"a\": [";
    while (text.size() < 3000) text += "1, /* x */ ";
    for (const QVLanguage candidate : {Json, Css}) {
        ControlledEditor detected(text, Java);
        detected.controller->detectLanguage({MySQL, candidate});
        ControlledEditor set(text, detected.module->getLanguage());
        for (int64_t position = 0; position < std::ssize(text); ++position) {
            ASSERT_EQ(detected.module->getLexTypeAt(position), set.module->getLexTypeAt(position)) << position;
        }
    }
}
