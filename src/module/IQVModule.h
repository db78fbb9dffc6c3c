#pragma once

#include "core/QVLanguage.h"
#include "core/QVLexType.h"
#include "core/Range.h"
#include "module/IQVModuleCallbacks.h"
#include "module/QVControllerSection.h"
#include "module/QVFile.h"
#include "module/QVModuleState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

/// In client pixels of the control.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

} // namespace QV

/// One editor: the only door through which the controller and the exports reach an editing control.
///
/// Positions and lengths are byte offsets into UTF-8 text, and lines count from 0. Everything runs on the thread that
/// owns the control's window. A change made here reaches the text callback without the user flag.
class IQVModule {
public:
    static constexpr QV::Range noSnippetField{-1, -1};

    IQVModule() = default;
    IQVModule(const IQVModule&) = delete;
    IQVModule& operator=(const IQVModule&) = delete;

    // Sections
    virtual QVControllerSection::Selection* selection() = 0;
    virtual QVControllerSection::TextControl* textControl() = 0;
    virtual QVControllerSection::TextDecoration* textDecoration() = 0;
    virtual QVControllerSection::RangeBasedStyle* rangeBasedStyle() = 0;
    virtual QVControllerSection::KeyMapping* keyMapping() = 0;
    virtual QVControllerSection::TextComparator* textComparator() = 0;

    // Life cycle and state
    /// Runs `setupDefaults`; the text stays. The module that the controller had before is not used.
    virtual void init(IQVModule* previous) = 0;
    virtual void setKeyDownCallback(IQVModuleKeyDownCallback* callback) = 0;
    virtual void setTextCallback(IQVModuleTextCallback* callback) = 0;
    virtual void setDebuggingCallback(IQVModuleDebuggingCallback* callback) = 0;
    /// The caller owns the snapshot.
    virtual QVModuleState* saveState() = 0;
    virtual void restoreState(QVModuleState* state) = 0;
    virtual void setFocus(bool focused) = 0;
    virtual void setCodePage(int codePage) = 0;
    /// What the document is. Which lexer colours it is a separate matter: see `setLexerLanguage`.
    virtual QVLanguage getLanguage() = 0;
    virtual void setLanguage(QVLanguage language) = 0;

    // Lines and points
    /// Where a pop-up under the position begins.
    virtual QV::Point getPointBelowPosition(int64_t position) = 0;
    virtual int64_t lineFromPosition(int64_t position) = 0;
    virtual int64_t positionFromLine(int64_t line) = 0;
    /// The position before the line end.
    virtual int64_t getLineEndPosition(int64_t line) = 0;
    virtual int64_t getLineCount() = 0;
    virtual int getTextHeight(int64_t line) = 0;
    /// Includes the line end.
    virtual int64_t getLineLength(int64_t line) = 0;
    /// Without `nearest`, -1 away from the text. `betweenCharacters` asks for a caret position, not for a character.
    virtual int64_t positionFromPoint(int x, int y, bool nearest, bool betweenCharacters) = 0;
    virtual int64_t getColumn(int64_t position) = 0;
    virtual bool isWordWrap() = 0;
    virtual void setWordWrap(bool wrap) = 0;
    virtual int getEOLMode() = 0;
    virtual void setEOLMode(int mode) = 0;
    virtual bool isSingleLine() = 0;
    /// A single-line editor writes a space for a line end. Switching it off gives CR LF.
    virtual void setSingleLine(bool singleLine) = 0;

    // Debugger margin
    virtual void setDebugMarginVisible(bool visible) = 0;
    virtual bool isDebugMarginVisible() = 0;
    virtual void setExecutionLine(int64_t line) = 0;
    virtual void clearExecutionLine() = 0;
    /// 1 to 4, or 0 for none.
    virtual int getBreakpointKind(int64_t line) = 0;
    virtual void setBreakpoint(int64_t line, int kind) = 0;
    virtual void clearBreakpoint(int64_t line) = 0;

    // Text. The five edits here also change a read-only editor, and leave it read-only.
    virtual bool isEditable() = 0;
    virtual void setEditable(bool editable) = 0;
    virtual int64_t getTextLength() = 0;
    /// Counts only the part of the range that lies within the text.
    virtual int64_t countCharacters(QV::Range range) = 0;
    virtual int64_t positionFromCharacterIndex(int64_t index) = 0;
    virtual int64_t characterIndexFromPosition(int64_t position) = 0;
    /// The byte as a signed char; 0 outside the text.
    virtual int getCharAt(int64_t position) = 0;
    /// Writes the text and a NUL; for an empty text, nothing at all.
    virtual void getText(char* buffer) = 0;
    /// The whole text with a NUL after it, valid until the next change.
    virtual const char* getCharacterPointer() = 0;
    /// Writes the range and a NUL; nothing at all unless the range is not empty and lies within the text.
    virtual void getTextRange(char* buffer, int64_t start, int64_t length) = 0;
    virtual void setText(const char* text) = 0;
    /// Appends to the document.
    virtual void addText(const char* text, int64_t length) = 0;
    /// One undo step.
    virtual void replaceText(int64_t position, int64_t length, std::string_view text) = 0;
    virtual void markSnippetField(QV::Range range) = 0;
    virtual void unmarkSnippetField(QV::Range range) = 0;
    virtual void clearText() = 0;
    virtual void deleteTextInRange(int64_t position, int64_t length) = 0;
    /// The text from the start of the word up to the position.
    virtual std::string getWordBeforePosition(int64_t position) = 0;

    // Styles. A style id may carry a language, as the token kinds of `getLexTypeAt` do.
    virtual void setFont(const std::string& font) = 0;
    virtual void setFontSize(int size) = 0;
    virtual int getFontSize() = 0;
    virtual void resetStyles() = 0;
    virtual void setStyleFont(int styleId, const std::string& font) = 0;
    virtual std::string getStyleFont(int styleId) = 0;
    virtual void setStyleSize(int styleId, int size) = 0;
    virtual int getStyleSize(int styleId) = 0;
    /// In hundredths of a point.
    virtual int getStyleSizeFractional(int styleId) = 0;
    virtual void setStyleBold(int styleId, bool bold) = 0;
    virtual void setStyleItalic(int styleId, bool italic) = 0;
    /// The braces, the line numbers and the fold symbols follow id 0.
    virtual void setStyleForeground(int styleId, int red, int green, int blue) = 0;
    /// The brace styles, `isDarkBackground` and the decorations' mode follow id 0.
    virtual void setStyleBackground(int styleId, int red, int green, int blue) = 0;
    /// The background of every style, with margins, caret and selection to suit.
    virtual void setBackground(int red, int green, int blue) = 0;
    virtual bool isDarkBackground() = 0;

    // Search
    virtual void setTargetStart(int64_t position) = 0;
    virtual int64_t getTargetStart() = 0;
    virtual void setTargetEnd(int64_t position) = 0;
    virtual int64_t getTargetEnd() = 0;
    virtual void clearFindHighlights() = 0;
    /// Adds to the earlier highlights and returns the number of matches.
    virtual int highlightAll(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord,
                             bool regex) = 0;
    /// Searches backwards when `from` > `to`. The target holds the match afterwards.
    virtual bool findNext(std::string_view text, int64_t from, int64_t to, bool matchCase, bool wholeWord, bool regex,
                          bool select) = 0;
    /// Forwards only: `from` > `to` gives no matches.
    virtual std::vector<QV::Range> findAll(std::string_view text, int64_t from, int64_t to, bool matchCase,
                                           bool wholeWord, bool regex) = 0;

    // Clipboard and undo
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void copyText(std::string_view text) = 0;
    virtual void paste() = 0;
    virtual bool canPaste() = 0;
    virtual void emptyUndoBuffer() = 0;
    virtual bool canUndo() = 0;
    virtual void undo() = 0;
    virtual bool canRedo() = 0;
    virtual void redo() = 0;
    /// Prefer `QV::UndoGroup`, which cannot leave a group open.
    virtual void beginUndoAction() = 0;
    virtual void endUndoAction() = 0;

    // Snippet fields
    /// The first field at or after the position, or `noSnippetField`.
    virtual QV::Range nextSnippetField(int64_t position) = 0;
    /// The last field that has a byte before the position, or `noSnippetField`.
    virtual QV::Range previousSnippetField(int64_t position) = 0;
    /// Selects the next field near the selection; also true when there is none but the selection is in a field.
    /// The line is not used.
    virtual bool jumpToSnippetField(int64_t line, bool backward) = 0;

    // Caret, scrolling and words
    virtual void setMultipleSelection(bool enabled) = 0;
    virtual void gotoPos(int64_t position) = 0;
    virtual void gotoLine(int64_t line) = 0;
    /// Moves the caret and leaves the anchor.
    virtual void setCurrentPos(int64_t position) = 0;
    virtual int64_t getCurrentPos() = 0;
    virtual void documentEnd() = 0;
    virtual void scrollCaret() = 0;
    virtual int64_t getFirstVisibleLine() = 0;
    virtual void setFirstVisibleLine(int64_t line) = 0;
    virtual QV::Point getPointBelowWordAtCaret() = 0;
    virtual int64_t wordStartPosition(int64_t position) = 0;
    virtual int64_t getWordStartAtCaret() = 0;
    virtual int64_t wordEndPosition(int64_t position) = 0;
    virtual int64_t getWordEndAtCaret() = 0;

    // Selections, numbered from 0
    virtual void selectAll() = 0;
    /// One empty selection at position 0.
    virtual void setEmptySelection() = 0;
    virtual int64_t getSelectionStartLine() = 0;
    virtual int64_t getSelectionEndLine() = 0;
    virtual std::string getSelectedText() = 0;
    virtual int getSelectionCount() = 0;
    virtual int getMainSelection() = 0;
    virtual void clearSelections() = 0;
    virtual void setSelection(int64_t caret, int64_t anchor) = 0;
    virtual void addSelection(int64_t caret, int64_t anchor) = 0;
    virtual void setSelectionNCaret(int n, int64_t position) = 0;
    virtual int64_t getSelectionNCaret(int n) = 0;
    virtual void setSelectionNAnchor(int n, int64_t position) = 0;
    virtual int64_t getSelectionNAnchor(int n) = 0;
    virtual void setSelectionNStart(int n, int64_t position) = 0;
    virtual int64_t getSelectionNStart(int n) = 0;
    virtual void setSelectionNEnd(int n, int64_t position) = 0;
    virtual int64_t getSelectionNEnd(int n) = 0;
    virtual bool isRectangularSelection() = 0;
    virtual void setRectangularSelectionCaret(int64_t position) = 0;
    virtual int64_t getRectangularSelectionCaret() = 0;
    virtual void setRectangularSelectionAnchor(int64_t position) = 0;
    virtual int64_t getRectangularSelectionAnchor() = 0;

    // Line numbers, braces and highlights. A highlight class is one colour, for whole lines and for ranges.
    virtual bool isLineNumbersVisible() = 0;
    virtual void setLineNumbersVisible(bool visible) = 0;
    virtual void setBraceHighlight(bool enabled) = 0;
    virtual bool isBraceHighlight() = 0;
    /// The position of the matching brace, or -1.
    virtual int64_t braceMatch(int64_t position) = 0;
    virtual void defineLineHighlight(int red, int green, int blue, int highlightClass) = 0;
    /// Both lines are included.
    virtual void addLineHighlight(int64_t fromLine, int64_t toLine, int highlightClass) = 0;
    virtual void highlightRange(QV::Range range, int highlightClass) = 0;
    /// Clears the lines and the ranges of the class.
    virtual void clearLineHighlight(int highlightClass) = 0;

    // Indentation and key commands
    /// Also sets the width of one indentation level.
    virtual void setTabWidth(int width) = 0;
    virtual int getTabWidth() = 0;
    virtual void setUseTabs(bool useTabs) = 0;
    virtual bool getUseTabs() = 0;
    virtual void setLineIndentation(int64_t line, int indentation) = 0;
    virtual int getLineIndentation(int64_t line) = 0;
    virtual int64_t getLineIndentPosition(int64_t line) = 0;
    virtual void lineDown() = 0;
    virtual void lineUp() = 0;
    virtual void charLeft() = 0;
    virtual void charRight() = 0;
    virtual void lowerCase() = 0;
    virtual void upperCase() = 0;
    /// These two shift the whole lines of every selection; a caret stays beside the same character.
    virtual void indent() = 0;
    virtual void dedent() = 0;

    // Folds and zoom
    virtual bool isFoldMarginVisible() = 0;
    virtual void setFoldMarginVisible(bool visible) = 0;
    /// 0 at the top level.
    virtual int getFoldLevel(int64_t line) = 0;
    virtual bool isLastLineOfFold(int64_t line) = 0;
    virtual bool isOwnFoldParent(int64_t line) = 0;
    virtual bool isFolded(int64_t line) = 0;
    /// Closes the fold and shows the text after its first line.
    virtual void foldWithText(int64_t line, const std::string& text) = 0;
    /// Opens the fold and every fold inside it.
    virtual void expandFold(int64_t line) = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void setZoom(int zoom) = 0;
    virtual int getZoom() = 0;

    // Files: create a handle, do the work, finish. The finish deletes the handle. `errorText` may be null.
    /// A `maxBytes` of 0xFFFFFFFF means no limit.
    virtual void createFileLoader(QVFile** loader, const std::wstring& path, uint32_t maxBytes) = 0;
    virtual bool loadFile(QVFile* loader, std::string* errorText) = 0;
    virtual void finishLoad(QVFile* loader) = 0;
    /// The editor is read-only from here to `finishSave`.
    virtual void createFileSaver(QVFile** saver, const std::wstring& path) = 0;
    virtual bool saveFile(QVFile* saver, std::string* errorText) = 0;
    virtual void finishSave(QVFile* saver) = 0;

    // Syntax colouring
    /// Takes effect at the next `setLexerLanguage`.
    virtual void setSyntaxColorEnabled(bool enabled) = 0;
    virtual bool isSyntaxColorEnabled() = 0;
    virtual void setKeywords(int set, const std::string& words) = 0;
    /// `QVLanguage::None` while colouring is off.
    virtual QVLanguage getLexerLanguage() = 0;
    /// An unknown language is recorded and gets no lexer.
    virtual void setLexerLanguage(QVLanguage language) = 0;
    /// The style at the position. Lexers with style numbers of their own (MongoDB, css, hypertext, xml, json, Java and
    /// concat) add 1000 times their language.
    virtual QVLexType getLexTypeAt(int64_t position) = 0;
    /// An `end` of -1 means the end of the text.
    virtual void colorize(int64_t start, int64_t end) = 0;
    /// Takes every style and fold level for out of date, and styles nothing now: the control styles what it shows,
    /// and the operations that read styles or folds style as far as they read.
    virtual void restyleWhenNeeded() = 0;
    /// `getLexTypeAt` for many positions: the range is styled at once, and its styles are read as they are asked for,
    /// so the text must not change while the callable is in use.
    virtual std::function<QVLexType(int64_t)> lexTypesOf(QV::Range range) = 0;
    /// Grows with every message that changes how styles, markers, indicators, the caret or the selection look.
    virtual uint64_t lookChanges() = 0;

    // For the module itself and its sections
    virtual void setupDefaults() = 0;
    virtual void setFoldProperties() = 0;
    /// Gives a new document its code page, save point, undo collection and tab settings.
    virtual void resetDocument() = 0;
    /// The bare call into the control: a change made through it counts as the user's.
    virtual intptr_t sendMessage(unsigned message, uintptr_t wParam, intptr_t lParam) = 0;
    virtual void applyMarginColors() = 0;
    /// The width is given before the display scale.
    virtual void setMarginWidth(int margin, int width) = 0;

    /// Leaves the window and its document alone, so the window may already be gone.
    virtual ~IQVModule() = default;

    // The host may destroy a module and its controller in either order.
    /// Expires when the module is destroyed.
    virtual std::weak_ptr<void> lifetime() = 0;
    /// Unregisters each of the three that is still registered; a listener that has taken its place stays.
    virtual void removeCallbacks(const IQVModuleKeyDownCallback* keyDown, const IQVModuleTextCallback* text,
                                 const IQVModuleDebuggingCallback* debugging) = 0;

    /// `setLexerLanguage` for a caller that colours only a sample of a long text: where there is a lexer to overwrite
    /// them, the old styles are left in place. The whole text must be coloured in the end.
    virtual void previewLexerLanguage(QVLanguage language) = 0;
};
