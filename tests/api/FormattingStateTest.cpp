// What a formatting command leaves behind besides its text: the editor looks, colours and behaves as if the host had
// set the new text and then applied the language with the settings it gave.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::IsEmpty;

/// Every style, element and indicator colour the host can read, the lexer, and the style and fold level of every
/// byte and line, each under a name.
using Look = std::map<std::string, std::string>;

Look lookOf(const HostedEditor& editor) {
    const ControlWindow& window = editor.window;
    Look look;
    const std::pair<const char*, UINT> styleReads[] = {{"fore", SCI_STYLEGETFORE},
                                                       {"back", SCI_STYLEGETBACK},
                                                       {"bold", SCI_STYLEGETBOLD},
                                                       {"weight", SCI_STYLEGETWEIGHT},
                                                       {"italic", SCI_STYLEGETITALIC},
                                                       {"size", SCI_STYLEGETSIZEFRACTIONAL},
                                                       {"eol filled", SCI_STYLEGETEOLFILLED},
                                                       {"underline", SCI_STYLEGETUNDERLINE},
                                                       {"case", SCI_STYLEGETCASE},
                                                       {"visible", SCI_STYLEGETVISIBLE},
                                                       {"hotspot", SCI_STYLEGETHOTSPOT},
                                                       {"character set", SCI_STYLEGETCHARACTERSET}};
    for (int style = 0; style <= STYLE_MAX; ++style) {
        const std::string prefix = "style " + std::to_string(style) + " ";
        for (const auto& [name, message] : styleReads)
            look[prefix + name] = std::to_string(window.send(message, style));
        char font[256] = {};
        window.send(SCI_STYLEGETFONT, style, font);
        look[prefix + "font"] = font;
    }
    for (const int element : {SC_ELEMENT_SELECTION_BACK, SC_ELEMENT_SELECTION_INACTIVE_BACK, SC_ELEMENT_CARET,
                              SC_ELEMENT_CARET_LINE_BACK, SC_ELEMENT_FOLD_LINE}) {
        look["element " + std::to_string(element)] = std::to_string(window.send(SCI_GETELEMENTCOLOUR, element));
    }
    for (int indicator = 0; indicator <= INDICATOR_MAX; ++indicator) {
        const std::string prefix = "indicator " + std::to_string(indicator) + " ";
        look[prefix + "fore"] = std::to_string(window.send(SCI_INDICGETFORE, indicator));
        look[prefix + "style"] = std::to_string(window.send(SCI_INDICGETSTYLE, indicator));
        look[prefix + "alpha"] = std::to_string(window.send(SCI_INDICGETALPHA, indicator));
    }
    char lexer[64] = {};
    window.send(SCI_GETLEXERLANGUAGE, 0, lexer);
    look["lexer"] = lexer;
    look["styled to"] = std::to_string(window.send(SCI_GETENDSTYLED));
    for (sptr_t position = 0; position < window.send(SCI_GETLENGTH); ++position)
        look["styles"] += std::to_string(window.send(SCI_GETSTYLEAT, position)) + " ";
    for (sptr_t line = 0; line < window.send(SCI_GETLINECOUNT); ++line)
        look["fold levels"] += std::to_string(window.send(SCI_GETFOLDLEVEL, line)) + " ";
    return look;
}

/// The names whose values differ, with both values.
std::vector<std::string> differences(const Look& seen, const Look& expected) {
    std::vector<std::string> found;
    for (const auto& [name, value] : expected) {
        const auto other = seen.find(name);
        const std::string was = other == seen.end() ? "nothing" : other->second;
        if (was != value) found.push_back(name + ": " + was + " in place of " + value);
    }
    return found;
}

/// Settings for the first or the second command in an editor.
using Settings = std::function<void(const HostedEditor&, int round)>;

struct Case {
    const char* name;
    QVLanguageId language;
    /// What the host does before each command.
    Settings before;
    /// What the host would have done to a new editor to see it as the command leaves it.
    Settings expected;
};

/// Another for each round.
void theme(const HostedEditor& editor, int round) {
    qv_controllerSetSyntaxColor(editor, QV_COLOR_KEYWORD, 250, 120, 20 + round);
    qv_controllerSetSyntaxColor(editor, QV_COLOR_TEXT, 220, 220, 220);
    qv_controllerSetBackgroundColor(editor, 30, 30, 40);
}

void mysql(const HostedEditor& editor, int /*round*/ = 0) {
    qv_controllerSetLanguage(editor, QV_LANGUAGE_MYSQL);
}

void nothing(const HostedEditor& /*editor*/, int /*round*/) {}

const Case cases[] = {
    {"the language set", QV_LANGUAGE_MYSQL, nothing, mysql},
    {"after a language change", QV_LANGUAGE_POSTGRESQL, mysql, mysql},
    // Applying the language copies the old default style into every style before it gives the default its new colour,
    // so only a second time takes the new colour into the styles that no token kind names.
    {"a theme set after the language", QV_LANGUAGE_MYSQL, theme,
     [](const HostedEditor& editor, int round) {
         theme(editor, round);
         mysql(editor);
         mysql(editor);
     }},
    {"the font set after the language", QV_LANGUAGE_MYSQL,
     [](const HostedEditor& editor, int round) {
         qv_controllerSetFont(editor, "Liberation Mono");
         qv_controllerSetFontSize(editor, 15 + round);
     },
     [](const HostedEditor& editor, int round) {
         qv_controllerSetFont(editor, "Liberation Mono");
         qv_controllerSetFontSize(editor, 15 + round);
         mysql(editor);
     }},
    // The lexer's keyword sets are the language's again afterwards.
    {"keywords from a word list", QV_LANGUAGE_MYSQL,
     [](const HostedEditor& editor, int /*round*/) {
         IQVKeywordPreparator* words = qv_keywordPreparatorCreate();
         const QVRangeList* none = qv_rangeListCreate();
         qv_keywordPreparatorAddWord(words, 0, "accounts", "accounts", "", "", "", nullptr, none);
         qv_rangeListDestroy(const_cast<QVRangeList*>(none));
         qv_controllerRegisterWordList(editor, words, 7);
         qv_controllerSetKeywordsFromList(editor, 7, 0);
     },
     mysql},
    {"range-based styles that were cleared", QV_LANGUAGE_MYSQL,
     [](const HostedEditor& editor, int /*round*/) {
         QVRangeStyleList* styles = qv_rangeStyleListCreate();
         qv_rangeStyleListAppend(styles, 1, 0xFF0000, 0x00FF00, true);
         qv_rangeBasedStyleSetStyles(editor, styles);
         qv_rangeStyleListDestroy(styles);
         qv_rangeBasedStyleApplyStyle(editor, 0, 6, 1);
         qv_rangeBasedStyleClearStyles(editor);
     },
     mysql},
    // The styles are those of the lexer language, which is none.
    {"colouring switched off", QV_LANGUAGE_MYSQL,
     [](const HostedEditor& editor, int /*round*/) {
         qv_controllerSetSyntaxColorEnabled(editor, false);
         mysql(editor);
     },
     [](const HostedEditor& editor, int /*round*/) {
         qv_controllerSetSyntaxColorEnabled(editor, false);
         qv_controllerSetLanguage(editor, QV_LANGUAGE_NONE);
     }},
    {"a large-file limit", QV_LANGUAGE_MYSQL,
     [](const HostedEditor& editor, int /*round*/) {
         qv_controllerSetLargeFileLimit(editor, 0);
         mysql(editor);
     },
     [](const HostedEditor& editor, int /*round*/) {
         qv_controllerSetLargeFileLimit(editor, 0);
         mysql(editor);
     }},
};

struct Command {
    const char* name;
    void (*run)(QVController*);
    const char* result;
};

constexpr const char* statement = "select a.id, count(*)\nfrom accounts a /* all */\ngroup by 1";

const Command commands[] = {{"beautify", [](QVController* editor) { qv_controllerBeautify(editor, 10, true); },
                             "SELECT\n\ta.id,\n\tcount(*)\nFROM\n\taccounts a /* all */\nGROUP BY\n\t1"},
                            {"minify", [](QVController* editor) { qv_controllerMinify(editor, true); },
                             "SELECT a.id,count(*) FROM accounts a/* all */\nGROUP BY 1"},
                            {"auto-indent", qv_controllerAutoIndent, statement}};

TEST(FormattingState, TextUndoStepAndLookAreThoseOfTheNewTextWithTheLanguageApplied) {
    const HostProcess host;
    for (const Case& situation : cases) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(situation.name) + ", " + command.name);
            const HostedEditor editor(situation.language, statement);
            // Twice: a host formats statement after statement, and may change its settings in between.
            for (int round = 0; round < 2; ++round) {
                editor.setText(statement);
                qv_controllerEmptyUndoBuffer(editor);
                situation.before(editor, round);
                qv_controllerGotoPos(editor, 12);
                command.run(editor);
                EXPECT_EQ(editor.text(), command.result);
                EXPECT_EQ(qv_controllerGetSelectionNStart(editor, 0), qv_controllerGetSelectionNEnd(editor, 0));

                const HostedEditor twin;
                twin.setText(editor.text());
                situation.expected(twin, round);
                EXPECT_THAT(differences(lookOf(editor), lookOf(twin)), IsEmpty());

                qv_controllerUndo(editor);
                EXPECT_EQ(editor.text(), statement);
                EXPECT_FALSE(qv_controllerCanUndo(editor)) << "one undo step";
            }
        }
    }
    EXPECT_THAT(host.reports, IsEmpty());
}

TEST(FormattingState, AnEditSinceTheTextWasColouredCountsForTheTokenKinds) {
    struct Edit {
        const char* text;
        sptr_t position;
        sptr_t length;
        const char* replacement;
    };
    // Each edit changes the kinds of what follows it.
    const Edit edits[] = {{"select a , b , c", 9, 0, "'"},
                          {"select a , b /* c */ , d", 0, 0, "/* "},
                          {"DELIMITER ;;\nselect a ; select b ;;\nselect c ;", 10, 2, "//"}};
    for (const Edit& edit : edits) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(edit.text) + ", " + command.name);
            const HostedEditor editor(QV_LANGUAGE_MYSQL, edit.text);
            editor.window.send(SCI_SETTARGETRANGE, edit.position, edit.position + edit.length);
            editor.window.send(SCI_REPLACETARGET, -1, edit.replacement);
            const HostedEditor fresh(QV_LANGUAGE_MYSQL, editor.text());
            command.run(editor);
            command.run(fresh);
            EXPECT_EQ(editor.text(), fresh.text());
            EXPECT_THAT(differences(lookOf(editor), lookOf(fresh)), IsEmpty());
        }
    }
}

} // namespace
