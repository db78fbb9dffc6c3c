#pragma once

#include "module/IQVModule.h"
#include "module/TextFile.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>

struct SCNotification;
namespace Scintilla {
class IDocumentEditable;
}

/// The editor module over Scintilla's messages. A platform's subclass supplies `sendMessage`.
/// The operations are defined by topic, in the files named QVScintillaModule<Topic>.cpp.
class QVScintillaModule : public IQVModule {
public:
    // The sections, each defined in <Name>Section.h and made from a `QVScintillaModule&`.
    class Selection;
    class Text;
    class RangeBasedStyle;
    class KeyMapping;
    class TextDecoration;
    class TextComparator;

    ~QVScintillaModule() override;

    // What the host forwards from the control's window.
    /// Must be called from inside the control's notification: only then can the module tell its own changes.
    void handleNotification(const SCNotification& notification);
    /// Offers the key to the key-down callback and then to the snippet fields. True when one of them consumed it.
    bool handleKeyDown(uint32_t key, uint32_t modifiers);
    /// The key-down callback's answer for the position under the point; false without a callback.
    bool handleMouseMove(int x, int y, uint32_t modifiers);
    bool handleMouseClick(int x, int y, uint32_t modifiers);

    /// Sends a message as the module's own. The arguments may be integers or pointers.
    template <class W = int, class L = int>
    intptr_t send(unsigned message, W wParam = {}, L lParam = {}) {
        return sendCounted(message, static_cast<uintptr_t>(toParameter(wParam)), toParameter(lParam));
    }

    Scintilla::IDocumentEditable& shownDocument();
    /// True inside the notifications of a change to the text, where the control accepts no other change.
    bool isTextChanging();
    /// Lifts read-only while the action runs, and puts it back however the action ends. While the text is changing,
    /// the action is not run.
    void runEditable(const std::function<void()>& action);
    /// The display rows that the line takes, at least 1. A line hidden in a fold is unfolded.
    int wrapCountOf(int64_t line);

    // Many of the control's messages trust their arguments, and the host's come unchecked.
    int64_t clampToText(int64_t position);
    /// The part of the range that lies within the text; its length is never negative.
    QV::Range clipToText(QV::Range range);
    bool hasLine(int64_t line);
    /// These two clip the range to the text.
    void fillIndicator(int indicator, QV::Range range);
    void clearIndicator(int indicator, QV::Range range = {0, INT64_MAX});

    // IQVModule
    QVControllerSection::Selection* selection() override;
    QVControllerSection::TextControl* textControl() override;
    QVControllerSection::TextDecoration* textDecoration() override;
    QVControllerSection::RangeBasedStyle* rangeBasedStyle() override;
    QVControllerSection::KeyMapping* keyMapping() override;
    QVControllerSection::TextComparator* textComparator() override;

    void init(IQVModule* previous) override;
    void setKeyDownCallback(IQVModuleKeyDownCallback* callback) override;
    void setTextCallback(IQVModuleTextCallback* callback) override;
    void setDebuggingCallback(IQVModuleDebuggingCallback* callback) override;
    QVModuleState* saveState() override;
    void restoreState(QVModuleState* state) override;
    void setFocus(bool focused) override;
    void setCodePage(int codePage) override;
    QVLanguage getLanguage() override;
    void setLanguage(QVLanguage language) override;

    QV::Point getPointBelowPosition(int64_t position) override;
    int64_t lineFromPosition(int64_t position) override;
    int64_t positionFromLine(int64_t line) override;
    int64_t getLineEndPosition(int64_t line) override;
    int64_t getLineCount() override;
    int getTextHeight(int64_t line) override;
    int64_t getLineLength(int64_t line) override;
    int64_t positionFromPoint(int x, int y, bool nearest, bool betweenCharacters) override;
    int64_t getColumn(int64_t position) override;
    bool isWordWrap() override;
    void setWordWrap(bool wrap) override;
    int getEOLMode() override;
    void setEOLMode(int mode) override;
    bool isSingleLine() override;
    void setSingleLine(bool singleLine) override;

    void setDebugMarginVisible(bool visible) override;
    bool isDebugMarginVisible() override;
    void setExecutionLine(int64_t line) override;
    void clearExecutionLine() override;
    int getBreakpointKind(int64_t line) override;
    void setBreakpoint(int64_t line, int kind) override;
    void clearBreakpoint(int64_t line) override;

    bool isEditable() override;
    void setEditable(bool editable) override;
    int64_t getTextLength() override;
    int64_t countCharacters(QV::Range range) override;
    int64_t positionFromCharacterIndex(int64_t index) override;
    int64_t characterIndexFromPosition(int64_t position) override;
    int getCharAt(int64_t position) override;
    void getText(char* buffer) override;
    const char* getCharacterPointer() override;
    void getTextRange(char* buffer, int64_t start, int64_t length) override;
    void setText(const char* text) override;
    void addText(const char* text, int64_t length) override;
    void replaceText(int64_t position, int64_t length, std::string_view text) override;
    void markSnippetField(QV::Range range) override;
    void unmarkSnippetField(QV::Range range) override;
    void clearText() override;
    void deleteTextInRange(int64_t position, int64_t length) override;
    std::string getWordBeforePosition(int64_t position) override;

    void setFont(const std::string& font) override;
    void setFontSize(int size) override;
    int getFontSize() override;
    void resetStyles() override;
    void setStyleFont(int styleId, const std::string& font) override;
    std::string getStyleFont(int styleId) override;
    void setStyleSize(int styleId, int size) override;
    int getStyleSize(int styleId) override;
    int getStyleSizeFractional(int styleId) override;
    void setStyleBold(int styleId, bool bold) override;
    void setStyleItalic(int styleId, bool italic) override;
    void setStyleForeground(int styleId, int red, int green, int blue) override;
    void setStyleBackground(int styleId, int red, int green, int blue) override;
    void setBackground(int red, int green, int blue) override;
    bool isDarkBackground() override;

    void setTargetStart(int64_t position) override;
    int64_t getTargetStart() override;
    void setTargetEnd(int64_t position) override;
    int64_t getTargetEnd() override;
    void clearFindHighlights() override;
    int highlightAll(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                     bool regex) override;
    bool findNext(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord, bool regex,
                  bool select) override;
    std::vector<QV::Range> findAll(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                                   bool regex) override;

    void cut() override;
    void copy() override;
    void copyText(std::string_view text) override;
    void paste() override;
    bool canPaste() override;
    void emptyUndoBuffer() override;
    bool canUndo() override;
    void undo() override;
    bool canRedo() override;
    void redo() override;
    void beginUndoAction() override;
    void endUndoAction() override;

    QV::Range nextSnippetField(int64_t position) override;
    QV::Range previousSnippetField(int64_t position) override;
    bool jumpToSnippetField(int64_t line, bool backward) override;

    void setMultipleSelection(bool enabled) override;
    void gotoPos(int64_t position) override;
    void gotoLine(int64_t line) override;
    void setCurrentPos(int64_t position) override;
    int64_t getCurrentPos() override;
    void documentEnd() override;
    void scrollCaret() override;
    int64_t getFirstVisibleLine() override;
    void setFirstVisibleLine(int64_t line) override;
    QV::Point getPointBelowWordAtCaret() override;
    int64_t wordStartPosition(int64_t position) override;
    int64_t getWordStartAtCaret() override;
    int64_t wordEndPosition(int64_t position) override;
    int64_t getWordEndAtCaret() override;

    void selectAll() override;
    void setEmptySelection() override;
    int64_t getSelectionStartLine() override;
    int64_t getSelectionEndLine() override;
    std::string getSelectedText() override;
    int getSelectionCount() override;
    int getMainSelection() override;
    void clearSelections() override;
    void setSelection(int64_t caret, int64_t anchor) override;
    void addSelection(int64_t caret, int64_t anchor) override;
    void setSelectionNCaret(int n, int64_t position) override;
    int64_t getSelectionNCaret(int n) override;
    void setSelectionNAnchor(int n, int64_t position) override;
    int64_t getSelectionNAnchor(int n) override;
    void setSelectionNStart(int n, int64_t position) override;
    int64_t getSelectionNStart(int n) override;
    void setSelectionNEnd(int n, int64_t position) override;
    int64_t getSelectionNEnd(int n) override;
    bool isRectangularSelection() override;
    void setRectangularSelectionCaret(int64_t position) override;
    int64_t getRectangularSelectionCaret() override;
    void setRectangularSelectionAnchor(int64_t position) override;
    int64_t getRectangularSelectionAnchor() override;

    bool isLineNumbersVisible() override;
    void setLineNumbersVisible(bool visible) override;
    void setBraceHighlight(bool enabled) override;
    bool isBraceHighlight() override;
    int64_t braceMatch(int64_t position) override;
    void defineLineHighlight(int red, int green, int blue, int highlightClass) override;
    void addLineHighlight(int64_t fromLine, int64_t toLine, int highlightClass) override;
    void highlightRange(QV::Range range, int highlightClass) override;
    void clearLineHighlight(int highlightClass) override;

    void setTabWidth(int width) override;
    int getTabWidth() override;
    void setUseTabs(bool useTabs) override;
    bool getUseTabs() override;
    void setLineIndentation(int64_t line, int indentation) override;
    int getLineIndentation(int64_t line) override;
    int64_t getLineIndentPosition(int64_t line) override;
    void lineDown() override;
    void lineUp() override;
    void charLeft() override;
    void charRight() override;
    void lowerCase() override;
    void upperCase() override;
    void indent() override;
    void dedent() override;

    bool isFoldMarginVisible() override;
    void setFoldMarginVisible(bool visible) override;
    int getFoldLevel(int64_t line) override;
    bool isLastLineOfFold(int64_t line) override;
    bool isOwnFoldParent(int64_t line) override;
    bool isFolded(int64_t line) override;
    void foldWithText(int64_t line, const std::string& text) override;
    void expandFold(int64_t line) override;
    void zoomIn() override;
    void zoomOut() override;
    void setZoom(int zoom) override;
    int getZoom() override;

    void createFileLoader(QVFile** loader, const std::wstring& path, uint32_t maxBytes) override;
    bool loadFile(QVFile* loader, std::string* errorText) override;
    void finishLoad(QVFile* loader) override;
    void createFileSaver(QVFile** saver, const std::wstring& path) override;
    bool saveFile(QVFile* saver, std::string* errorText) override;
    void finishSave(QVFile* saver) override;

    void setSyntaxColorEnabled(bool enabled) override;
    bool isSyntaxColorEnabled() override;
    void setKeywords(int set, const std::string& words) override;
    QVLanguage getLexerLanguage() override;
    void setLexerLanguage(QVLanguage language) override;
    QVLexType getLexTypeAt(int64_t position) override;
    void colorize(int64_t start, int64_t end) override;
    void restyleWhenNeeded() override;
    std::function<QVLexType(int64_t)> lexTypesOf(QV::Range range) override;
    uint64_t lookChanges() override { return lookChangeCount; }

    void setupDefaults() override;
    void setFoldProperties() override;
    void resetDocument() override;
    void applyMarginColors() override;
    void setMarginWidth(int margin, int width) override;

    std::weak_ptr<void> lifetime() override;
    void removeCallbacks(const IQVModuleKeyDownCallback* keyDown, const IQVModuleTextCallback* text,
                         const IQVModuleDebuggingCallback* debugging) override;
    void previewLexerLanguage(QVLanguage language) override;

protected:
    QVScintillaModule();

    /// Throws while the text is changing: the control would go on working in the document that it has let go.
    /// The text of `next` may be changing too, in another editor, and can then take no further view.
    void requireReplaceableDocument(const Scintilla::IDocumentEditable* next = nullptr);

    /// Takes effect the next time the debugger margin is shown.
    bool largeDebuggerImages = false;

private:
    template <class Value>
    static intptr_t toParameter(Value value) {
        if constexpr (std::is_pointer_v<Value> || std::is_null_pointer_v<Value>) {
            return reinterpret_cast<intptr_t>(value);
        } else {
            return static_cast<intptr_t>(value);
        }
    }

    intptr_t sendCounted(unsigned message, uintptr_t wParam, intptr_t lParam);

    /// The answer of a message that first tells the length of a text and then fills a buffer with it.
    std::string receiveText(unsigned message, int wParam);

    // Set-up
    void setupMargins();
    void setupIndicators();
    void defineDebugMarkers();
    void suitExecutionLineToBackground();

    // Lexer
    void switchLexerLanguage(QVLanguage language, bool preview);
    void selectLexer(QVLanguage language, bool restyle);
    /// Installs the lexer of the lexer language as it was, or would have been, without range-based styles.
    void restoreLexer();
    /// Has the lexer style the text as far as `position`, when it has not yet.
    void styleUpTo(int64_t position);
    /// Styles the line and the one after it, on which its fold level depends.
    void styleThroughLine(int64_t line);

    // Text, styles and selections
    QVLexType lexTypeOf(int style) const;
    bool isWithinText(QV::Range range);
    void deleteIfWithinText(QV::Range range);
    void insertBytes(int64_t position, std::string_view text);
    bool isViewOfDocument(std::string_view text);
    /// Sends a style message for an id that may carry a language; a negative id answers 0.
    intptr_t sendForStyle(unsigned message, int styleId, intptr_t value = 0);
    void prepareSearch(bool matchCase, bool wholeWord, bool regex);
    bool searchBetween(const std::string& text, int64_t from, int64_t to);
    /// -1 when there is no such selection.
    int64_t selectionPosition(unsigned message, int n);
    void shiftLines(bool forwards);
    void suitSelectionToBackground();

    // Notifications
    void updateBraceHighlight(const SCNotification& notification);
    void updateLineNumberWidth();
    void indentNewLine();
    void reportToTextCallback(const SCNotification& notification, int modificationType);
    void handleMarginClick(const SCNotification& notification);

    // Snippet fields
    bool onSnippetFieldKey(uint32_t key, uint32_t modifiers);
    void trackSnippetFields(const SCNotification& notification);
    void moveSelectionOutOfFields(int n);
    void moveRectangleOutOfFields();
    bool findSnippetField(bool backward);
    bool commitSnippetField();
    void selectFieldBesideCaret(int offset);
    void selectFieldAt(int64_t position);
    bool isInField(int64_t position);
    /// The field, or the stretch between two fields, that holds the position.
    QV::Range fieldRunAt(int64_t position);
    QV::Range firstFieldIn(QV::Range range);
    QV::Range lastFieldIn(QV::Range range);
    bool isSelectionInField();
    bool isCaretInsideField();

    /// How many sends are in progress. A notification that arrives during one comes from the module's own change.
    int sendDepth = 0;
    /// How many reports of a change of the text are in progress. The control refuses any other change of its text
    /// until they end, and its undo history, which an undo may be walking, must not be rewritten before.
    int changeReports = 0;
    uint64_t lookChangeCount = 0;
    /// The width of a digit in the line numbers, as last measured.
    struct DigitWidth {
        uint64_t lookChanges = 0;
        intptr_t zoom = 0;
        intptr_t pixels = -1;
    };
    DigitWidth digitWidth;
    /// The text before this position has been styled since the module last sent a message that may change the text
    /// or its styles, or heard of a change: so that reading a token kind asks the control only for the style.
    int64_t knownStyledEnd = 0;
    bool braceHighlight = true;
    bool syntaxColorEnabled = true;
    bool lineNumbersVisible = false;
    bool foldMarginVisible = true;
    bool darkBackground = false;
    struct SelectionColors {
        intptr_t active = 0;
        intptr_t inactive = 0;
    };
    /// Kept while the colours for a dark background stand in their place.
    std::optional<SelectionColors> lightSelectionColors;
    QV::Range lastReportedSelection;
    QVLanguage documentLanguage = QVLanguage::None;
    /// That of the file last loaded, in which a save writes the text.
    QV::TextEncoding fileEncoding = QV::TextEncoding::plain;
    QVLanguage lexerLanguage = QVLanguage::None;
    /// The keyword sets given since the lexer language was chosen. They outlive the lexer for `restoreLexer`.
    std::map<int, std::string> keywordSets;
    /// The keyword sets that the installed lexer holds, as far as the module knows.
    std::map<int, std::string> wordsInLexer;

    /// Which way the last key moves the caret; it holds until the next selection update.
    enum class Navigation { None, Forward, Backward };
    Navigation snippetNavigation = Navigation::None;

    IQVModuleKeyDownCallback* keyDownCallback = nullptr;
    IQVModuleTextCallback* textCallback = nullptr;
    IQVModuleDebuggingCallback* debuggingCallback = nullptr;

    std::unique_ptr<Selection> selectionSection;
    std::unique_ptr<Text> textSection;
    std::unique_ptr<RangeBasedStyle> rangeStyleSection;
    std::unique_ptr<TextDecoration> decorationSection;
    std::unique_ptr<KeyMapping> keyMappingSection;
    std::unique_ptr<TextComparator> comparatorSection;

    std::shared_ptr<void> lifetimeToken = std::make_shared<char>();
};
