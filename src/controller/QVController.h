#pragma once

#include "controller/ControllerKeyMapping.h"
#include "controller/ControllerTextDecoration.h"
#include "controller/QVSyntaxColorTable.h"
#include "controller/StringLiteral.h"
#include "controller/contextual/ContextualInfo.h"
#include "controller/words/QVKeywordManager.h"
#include "core/HostCallbacks.h"
#include "core/QVLanguage.h"
#include "core/Range.h"
#include "module/IQVModule.h"
#include "services/IQVFormat.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class IQVDebuggingHandler;
class IQVKeywordPreparator;
class IQVKR5UIListener;
class IQVTextChangeListener;

/// The controller of one editor: it listens to the module, keeps the language state, carries out the editing commands
/// and reports to the host. It owns neither the module nor the host's listeners.
///
/// Everything runs on the thread that owns the control's window. Each group of operations below has a source file of
/// its own, such as QVControllerSearch.cpp.
class QVController : private IQVModuleKeyDownCallback,
                     private IQVModuleTextCallback,
                     private IQVModuleDebuggingCallback {
public:
    class AutoComplete;

    // Life cycle

    /// Initialises the module, which must not be null, and becomes its listener.
    explicit QVController(IQVModule* module);
    QVController(const QVController&) = delete;
    QVController& operator=(const QVController&) = delete;
    /// A module that lives on calls nobody afterwards.
    virtual ~QVController();

    /// Throws std::runtime_error once the host has destroyed the module.
    IQVModule& module() const;
    bool hasModule() const { return !moduleLifetime.expired(); }
    /// Leaves the present module and takes over another, as the constructor does. No language is applied to it.
    void setModule(IQVModule* newModule);
    /// Restores the snapshot, which stays the caller's, and applies its document language.
    void restoreState(QVModuleState* state);
    /// Restores the default colours, kind scores, kind limits and list switches. The editor is not restyled.
    virtual void resetToDefaults();

    /// Defers work through `QVCallback`. It is dropped if the controller or its module has gone by then.
    void post(QVTask task);

    QVKeywordManager& keywordManager() { return keywords; }
    AutoComplete& autoComplete() { return *completion; }
    QVControllerSection::TextDecoration& textDecoration() { return decorationSection; }
    QVControllerSection::KeyMapping& keyMapping() { return keyMappingSection; }
    QVControllerSection::ContextualInfo& contextualInfo() { return contextualSection; }

    // The host's listeners; null switches their reports off.

    void setTextChangeListener(IQVTextChangeListener* listener) { textChangeListener = listener; }
    void setDebuggingHandler(IQVDebuggingHandler* handler) { debuggingHandler = handler; }
    void setKR5UIListener(IQVKR5UIListener* listener) { kr5UiListener = listener; }
    IQVKR5UIListener* getKR5UIListener() const { return kr5UiListener; }

    // Language and colours

    static constexpr uint32_t noLargeFileLimit = 0xFFFFFFFF;

    /// Sets the document language and brings word lists, lexer, keywords, styles and formatter into line with it.
    void setLanguage(QVLanguage language);
    /// Installs the language's lexer with its keywords and styles and colours the whole text, whatever its size.
    void applyLexerLanguage(QVLanguage language);
    void applyKeywords(QVLanguage language);
    void applyStyles(QVLanguage language);
    /// Installs the loaded document, which gets the editor's language and tab settings, and deletes the handle.
    void finishLoad(QVFile* loader);

    // These three only store; what they store shows when a language is applied next.
    /// An index that names no colour is ignored.
    void setSyntaxColor(int index, QV::Color color);
    void setBackgroundColor(QV::Color color) { syntaxColors.background = color; }
    /// `setLanguage` gives a longer text no lexer.
    void setLargeFileLimit(uint32_t megabytes) { largeFileLimitMb = megabytes; }

    const QVSyntaxColorTable& getSyntaxColors() const { return syntaxColors; }

    // Completion: its word lists, and the tables of `QV::AutoComplete::Ranking`

    /// Offers the preparator's words in place of any list of that id.
    void registerWordList(std::unique_ptr<IQVKeywordPreparator> preparator, int32_t listId);
    void removeWordList(int32_t listId);
    /// Gives the lexer the list's display texts. Throws std::runtime_error for an id that is not registered.
    void setKeywordsFromList(int32_t listId, int keywordSet);

    void setBuiltinListEnabled(QVWordCategory category, bool on);
    void setRegisteredListEnabled(int32_t listId, bool on);
    /// Switches off every list that completion holds now, built-in or registered, but this one.
    void disableListsExcept(int32_t listId);
    void resetListEnabled();

    void setKindScore(QVWordKind kind, uint32_t score);
    void clearKindScores();
    void setKindLimit(QVWordKind kind, uint32_t limit);
    void resetKindLimits();
    /// For every word of the scope.
    void setWordPriority(std::string_view scope, uint32_t priority);
    void clearWordPriorities();
    void setTagPriority(uint64_t tag, uint32_t priority);
    void clearTagPriorities();

    // Language detection

    /// The two sets of candidates that the host can ask for.
    static std::set<QVLanguage> detectableLanguages();
    static std::set<QVLanguage> webLanguages();

    /// Sets the candidate that scores best, or no language when none is convincing. False when none scores at all.
    bool detectLanguage(const std::set<QVLanguage>& candidates);
    /// Leaves the language's lexer installed and the text half coloured: a `setLanguage` must follow.
    float languageScore(QVLanguage language);
    /// The share of the score that needs no lexer.
    static float contentScore(std::string_view text, QVLanguage language);

    // Formatting: the selected lines, or the whole text. Without a formatter for the language nothing happens.

    QV::Range selectedLinesRange();
    void beautify(int maxInlineBracketTokens, bool upperCaseKeywords);
    void minify(bool upperCaseKeywords);
    void autoIndent();

    // Text

    /// The caret goes behind the new text, or the first placeholder is selected.
    static constexpr int insertionCaretMode =
        QVControllerSection::CaretMode::afterText | QVControllerSection::CaretMode::selectFirstPlaceholder;

    /// Replaces a range, unless the editor is read-only. The placeholders count from the start of `text` and become
    /// snippet fields; those that do not lie within it are dropped.
    void insertWithPlaceholders(int64_t position, int64_t length, std::string_view text,
                                const std::vector<QV::Range>& placeholders, int caretMode);
    void insertText(int64_t position, std::string_view text);
    void replaceRange(int64_t position, int64_t length, std::string_view text, int caretMode = insertionCaretMode);
    /// Replaces the whole text in one undo step, also in a read-only editor. Throws for a negative length.
    void setText(const char* text, int64_t length);
    /// Writes the whole text and a NUL.
    void getText(char* buffer);

    bool isAtLineStart(int64_t position, bool ignoreBlanks);
    /// Only the SQL dialects and Redis have token kinds that tell.
    bool isInCommentOrString(int64_t position);
    /// The n-th name to the left of the last dot before the caret: of "db.schema.tbl", 1 is "schema" and 2 is "db".
    /// Empty when there is none. Throws for 0.
    std::string qualifierPart(int n);
    /// The main selection as source code, without the line breaks at its ends. The clipboard is not touched.
    std::string copyAsStringLiteral(QV::LiteralMode mode);

    // Comments: line by line over the main selection, in the syntax of the lexer language

    struct CommentDelimiters {
        std::string opener;
        std::string closer;
    };

    /// Unless `tight`, with a blank towards the text. Both are empty for a language without comments.
    static CommentDelimiters commentDelimiters(QVLanguage language, bool tight);
    /// A blank line counts as commented when the next text that follows it begins a line comment.
    bool isLineCommented(int64_t line);
    void comment();
    void uncomment();
    void toggleComment();

    // Marks: snippet fields, highlights and breakpoints

    /// Every snippet field, in text order.
    std::vector<QV::Range> placeholderRanges();
    /// Selects the next snippet field.
    bool jumpToSnippetField();
    void highlightRanges(const std::vector<QV::Range>& ranges, int highlightClass);
    /// These two first take every mark of the class away.
    void replaceHighlight(const std::vector<QV::Range>& ranges, int highlightClass);
    void replaceLineHighlight(int64_t fromLine, int64_t toLine, int highlightClass);
    /// Tells the debugging handler when the line's kind has changed.
    void setBreakpoint(int64_t line, int kind);
    /// Tells nobody.
    void clearAllBreakpoints();

    // Clipboard. What is cut or copied also goes into the `QVClipboardHistory`.

    void cut();
    void copy();
    void cutLine(int64_t position);
    void copyLine(int64_t position);
    /// Pastes the history's next offer and selects it, so that the next call replaces it with the one after.
    void pasteFromHistory();

    // Search

    struct SearchOptions {
        bool matchCase = false;
        bool wholeWord = false;
        bool regex = false;
        bool highlightAll = false; ///< For `find` only.
        bool backwards = false;    ///< For `find` only.
        bool inScope = false;      ///< Within the search scope instead of the whole text.
        bool wrapAround = false;
    };

    /// Where the last find or replace left the caret at an empty match, which the next search steps past: one that
    /// a find selected, which a replace still replaces, or the end of the last replacement, which it does not.
    struct EmptyMatchStop {
        const IQVModule* editor = nullptr;
        int64_t position = 0;
        bool found = false;
        int64_t textLength = 0; ///< For a host that does not pass on the control's reports of changes.
    };

    /// Makes the main selection the search scope. Its positions do not follow later edits.
    void setSearchScope();
    /// Selects the next match from the caret on.
    bool find(std::string_view text, const SearchOptions& options);
    std::vector<QV::Range> findAll(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                                   bool regex);
    /// Replaces the selection if it is a match, and selects the next match. Returns 1 when it has replaced, else 0.
    int32_t replace(const std::string& text, const std::string& replacement, const SearchOptions& options);
    /// Replaces every match in one undo step and returns their number.
    int32_t replaceAll(const std::string& text, const std::string& replacement, const SearchOptions& options);

private:
    // What the module reports
    bool onKeyDown(IQVModule* sender, uint32_t key, uint32_t modifiers) override;
    bool onModifiersChanged(IQVModule* sender, uint32_t modifiers) override;
    bool onMouseMove(IQVModule* sender, int64_t position, uint32_t modifiers) override;
    bool onMouseClick(IQVModule* sender, int64_t position, uint32_t modifiers) override;
    void onSelectionChanged(IQVModule* sender, int64_t start, int64_t length, bool contentChanged) override;
    void onTextModified(IQVModule* sender, int modificationType, int64_t position, int64_t length, const char* text,
                        int64_t line, int64_t linesAdded, int insertionSource) override;
    void onFocusIn(IQVModule* sender) override;
    void onFocusOut(IQVModule* sender) override;
    void onMarginClick(IQVModule* sender, int64_t line, int breakpointKind) override;
    void onMarginRightClick(IQVModule* sender, int64_t line, int breakpointKind) override;

    void attachTo(IQVModule& newModule, IQVModule* previous);
    void detach();
    /// Connects the sections of the controller and of its present module with each other.
    void initSections();

    /// None for a text above the large-file limit.
    QVLanguage lexerLanguageFor(QVLanguage documentLanguage) const;
    /// Leaves the editor as `applyLexerLanguage` would, and does only what that would change: with the lexer in place
    /// the styles that are there stay valid.
    void reapplyLexerLanguage(QVLanguage language);
    /// Whether the language's styles were applied last with the present colours, and nothing has changed the look
    /// since.
    bool stylesApplied(QVLanguage language);
    /// Whether applying the language's styles again would change nothing.
    bool stylesSettled(QVLanguage language);

    bool onEditingKey(uint32_t key, uint32_t modifiers);
    void endHistoryPasteIfSelectionMoved();

    enum class AfterFormatting : bool { leaveSelection, restoreSelection };
    using FormatterCall = std::function<void(IQVFormat&, std::string& text, const IQVFormat::Args_format&)>;
    /// Replaces the selected lines, in one undo step, by what `call` makes of them.
    void reformat(AfterFormatting afterwards, const FormatterCall& call);

    QV::Range searchLimits(const SearchOptions& options) const;
    /// The empty match stop when the selection is there, else null.
    const EmptyMatchStop* emptyMatchStopAt(QV::Range selection) const;
    /// So that the next search steps past an empty match.
    void rememberMatch(QV::Range match);

    IQVModule* currentModule = nullptr; ///< Dangles once `moduleLifetime` has expired: use `module()`.
    std::weak_ptr<void> moduleLifetime;
    std::shared_ptr<void> lifetime = std::make_shared<char>(); ///< Watched by posted tasks.

    IQVTextChangeListener* textChangeListener = nullptr;
    IQVKR5UIListener* kr5UiListener = nullptr;
    IQVDebuggingHandler* debuggingHandler = nullptr;

    QVKeywordManager keywords;
    std::unique_ptr<AutoComplete> completion; ///< Refers to `keywords`.
    QVSyntaxColorTable syntaxColors;
    /// What `applyStyles` applied last, and the module's count of look changes after it.
    struct AppliedStyles {
        QVLanguage language;
        QVSyntaxColorTable colors;
        uint64_t lookChanges;
        /// Applying resets every style to the default style before it colours the default, so the styles that no
        /// token kind names take a new default colour only from the next application with the same colours.
        bool settled;
    };
    std::optional<AppliedStyles> appliedStyles; ///< Of the present module.
    /// The lexer's three keyword sets of the language last applied: the catalogs never change.
    struct LexerWords {
        QVLanguage language;
        std::array<std::string, 3> sets;
    };
    std::optional<LexerWords> lexerWords;
    uint32_t largeFileLimitMb = noLargeFileLimit;
    std::unique_ptr<IQVFormat> formatService; ///< Of the document language; null when it has none.

    QV::ControllerTextDecoration decorationSection{*this};
    QV::ControllerKeyMapping keyMappingSection{*this};
    QV::ContextualInfo contextualSection{*this};

    bool historyPasteRestart = false; ///< The next paste from the history begins a new cycle.
    bool historyPasteActive = false;  ///< One is under way, so the selection moves by our own hand.
    int64_t historyPasteStart = -1;   ///< Of the text pasted last from the history.
    int64_t historyPasteEnd = -1;

    int64_t searchScopeStart = 0;
    int64_t searchScopeEnd = 0;
    std::optional<EmptyMatchStop> emptyMatchStop;
};
