/* libqv: a code-editor engine for the query windows of a database client. This header is its manual.
 *
 * Order of calls
 *   1. Once: load the library, which registers the window class QV_WINDOW_CLASS, and call qv_registerCallbacks.
 *   2. For each editor: create a window of that class, then qv_moduleCreate, qv_controllerCreate and
 *      qv_callbackHandlerCreate; give the handler to the controller; set the language and the options.
 *   3. While it lives: forward the window's notifications, keys and mouse to the module, answer its WM_PAINT at its
 *      window procedure by sending it QV_WM_REPAINT, answer the events and run the posted tasks.
 *   4. At the end: take the handler off the controller, then destroy the controller, the handler, the module and the
 *      window.
 *
 * Conventions
 *   - Call every function that takes a module, a controller, a saved state, a candidate list or a task on the thread
 *     that owns the editor's window; from another thread it does nothing, and reports "qv_... called from a thread
 *     that does not own the editor's window." Any thread may call qv_fileLoaderLoad and qv_fileSaverSave, and the
 *     functions of range lists, range-style lists, colour maps, line diffs, keyword preparators, callback handlers,
 *     qv_memoryFree and qv_infoItemArrayFree, one thread at a time for each handle. The host may call the library from
 *     inside an event, but must not destroy that editor's controller, handler or module there.
 *   - A handle that has been destroyed or finished, or that no function returned, is reported and changes nothing.
 *   - Texts are NUL-terminated UTF-8 and paths UTF-16. Positions and lengths count bytes, lines count from 0, and a
 *     range is a start and a length.
 *   - What a "Create" function returns is the caller's, until the matching "Destroy" or "Finish" function. Texts and
 *     lists passed in are copied, unless the function says otherwise.
 *   - No failure leaves the library: the error callback gets a report, and the function returns null, false, or a
 *     number with all bits set, unless it says otherwise. A null pointer gets the same result without a report, unless
 *     the function gives null a meaning.
 *   - The functions are exported by ordinal only: link with the import library. */
#ifndef QV_QV_H
#define QV_QV_H

#include "events.h"
#include "types.h"
#ifndef QV_UNSUPPORTED_TARGET

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Callbacks, tasks and memory ---- */

/* Sets the four process-wide functions, replacing any earlier ones. Each may be null. */
void qv_registerCallbacks(QVErrorCallback onError, QVDropFormatCallback dropFormat, QVDropCallback onDrop,
                          QVPostTaskCallback postTask);
/* Runs and frees a task that the poster received; exactly once for each. Harmless after its controller has gone. */
void qv_taskRun(void* task);
/* Frees a text that a function here returned as a `char*`. */
void qv_memoryFree(void* block);

/* ---- Creating and destroying an editor ---- */

/* Wraps the HWND of a QV_WINDOW_CLASS window, which must outlive every use of the module but its destruction. */
IQVModule* qv_moduleCreate(void* window);
/* Frees the module; the window and its text stay. A controller that still has it reports failures from then on. */
void qv_moduleDestroy(IQVModule* module);
/* Scales the margins to the display, 1.0 being 96 dpi. A scale that is not finite and positive is ignored. */
void qv_moduleSetScale(IQVModule* module, double scale);
/* Gives the control the library's defaults and makes the controller that most other functions take. */
QVController* qv_controllerCreate(IQVModule* module);
/* Frees the controller, but neither its module nor its callback handlers. */
void qv_controllerDestroy(QVController* controller);
/* Moves the controller onto another module, which gets the defaults. Set the language, the options and the disabled key
 * actions again afterwards. */
void qv_controllerSetModule(QVController* controller, IQVModule* module);
/* Makes a handler that passes a controller's events to `function`, with `context` (see events.h). With a null
 * function the events go nowhere, and every question in them gets its default answer. */
QVCallbackHandler_Win* qv_callbackHandlerCreate(QVHostCallback function, void* context);
/* Frees a handler that no controller uses any more. */
void qv_callbackHandlerDestroy(QVCallbackHandler_Win* handler);
/* Sends the events of completion and of parse results to the handler; null stops them. */
void qv_controllerSetAutoCompleteHandler(QVController* controller, QVCallbackHandler_Win* handler);
/* Sends the events of the debugger margin to the handler; null stops them. */
void qv_controllerSetDebuggingHandler(QVController* controller, QVCallbackHandler_Win* handler);
/* Sends the events of selection, text and focus to the handler; null stops them. */
void qv_controllerSetTextChangeListener(QVController* controller, QVCallbackHandler_Win* handler);

/* ---- What the host forwards from the control's window ---- */

/* Takes every WM_NOTIFY of the control, from inside that message: only so are the library's edits told from the
 * user's. */
void qv_moduleHandleNotification(IQVModule* module, const QVNotification* notification);
/* Offers a QVKey or a character with its QVModifier bits. True when it was used: then keep it from the control. */
bool qv_moduleKeyDown(IQVModule* module, uint32_t key, uint32_t modifiers);
/* Reports the pointer, in client pixels. True when a link shows under it, which takes Ctrl alone to be held. */
bool qv_moduleMouseMove(IQVModule* module, int32_t x, int32_t y, uint32_t modifiers);
/* Offers a click. True when it followed the link that shows under the pointer. */
bool qv_moduleMouseClick(IQVModule* module, int32_t x, int32_t y, uint32_t modifiers);

/* ---- Saved states ---- */

/* Takes a snapshot of the view and the options. The document with its undo history is shared, not copied, so later
 * edits show in it. Free it with qv_moduleStateDestroy. */
QVModuleState* qv_controllerSaveState(QVController* controller);
/* Shows the snapshot in this editor, with its language, its breakpoints and its execution line in place of those that
 * the document has since. The snapshot stays the caller's. */
void qv_controllerRestoreState(QVController* controller, QVModuleState* state);
/* Frees a snapshot, restored or not. */
void qv_moduleStateDestroy(QVModuleState* state);

/* ---- Files: create, load or save, finish; each once and in this order ---- */
/* A file that begins with the byte-order mark of UTF-16 or UTF-8 is read as its text and saved back with that mark and
 * in that encoding (docs/hosting.md, "Files"). */

/* Begins to load a file. Text beyond `maxBytes`, which may be QV_NO_LIMIT, is left out without a failure. */
QVFile* qv_fileLoaderCreate(QVController* controller, const wchar_t* path, uint32_t maxBytes);
/* Reads the file, turning CR LF into LF. On failure returns false with the reason in `errorText`, cut to its size. */
bool qv_fileLoaderLoad(QVController* controller, QVFile* loader, char* errorText, size_t errorTextSize);
/* Shows the text if it was loaded, else keeps the old one, and frees the loader. */
void qv_fileLoaderFinish(QVController* controller, QVFile* loader);
/* Begins to save the text as it is now. The editor is read-only until the finish. */
QVFile* qv_fileSaverCreate(QVController* controller, const wchar_t* path);
/* Writes the file. On failure returns false with the reason in `errorText`, cut to its size. */
bool qv_fileSaverSave(QVController* controller, QVFile* saver, char* errorText, size_t errorTextSize);
/* Frees the saver and makes its document as editable as it was, also if the editor now shows another. */
void qv_fileSaverFinish(QVController* controller, QVFile* saver);

/* ---- Text ---- */

/* The length of the text in bytes. */
int64_t qv_controllerGetTextLength(QVController* controller);
/* Writes the text and a NUL; the buffer must hold the text's length + 1 bytes. */
void qv_controllerGetText(QVController* controller, char* buffer);
/* Writes `length` bytes and a NUL; nothing at all for a range that is empty or not within the text. */
void qv_controllerGetTextRange(QVController* controller, char* buffer, int64_t start, int64_t length);
/* The document's own NUL-terminated text, valid until it next changes. Do not free it. */
const char* qv_controllerGetCharacterPointer(QVController* controller);
/* Replaces the text by `length` bytes, which may hold NULs, in one undo step; also in a read-only editor. A negative
 * length is a failure that changes nothing. Here and in the next two, a result of 2 GB or more is a failure. */
void qv_controllerSetText(QVController* controller, const char* text, int64_t length);
/* Inserts the text and puts the caret after it, unless the editor is read-only. */
void qv_controllerInsertText(QVController* controller, int64_t position, const char* text);
/* Replaces the range and puts the caret after it, unless the editor is read-only. */
void qv_controllerReplaceRange(QVController* controller, int64_t position, int64_t length, const char* text);
/* Deletes the whole text, also in a read-only editor. */
void qv_controllerClearText(QVController* controller);
/* Sets the dimmed hint, of up to 255 lines, that shows while the editor is empty. */
void qv_controllerSetPlaceholderText(QVController* controller, const char* text);
/* Whether nothing, or with `ignoreBlanks` only indentation, stands before the position on its line. */
bool qv_controllerIsAtLineStart(QVController* controller, int64_t position, bool ignoreBlanks);
/* Whether the position lies in a comment or a string of an SQL or Redis text. */
bool qv_controllerIsInCommentOrString(QVController* controller, int64_t position);
/* The n-th name to the left of the last dot before the caret in an SQL text: for a.b.c, 1 is "b" and 2 is "a". Empty
 * when there is none; 0 is a failure. Free it with qv_memoryFree. */
char* qv_controllerQualifierPart(QVController* controller, uint32_t n);
/* The selection as source code in a QVLiteralMode; the clipboard is not touched. Free it with qv_memoryFree. */
char* qv_controllerCopyAsStringLiteral(QVController* controller, int32_t mode);

/* ---- Formatting: the selected lines, or all of them; one undo step; for the SQL dialects, MongoDB and JSON ---- */

/* Breaks and indents the text. Brackets of at most `maxInlineBracketTokens` tokens stay on one line. */
void qv_controllerBeautify(QVController* controller, int32_t maxInlineBracketTokens, bool upperCaseKeywords);
/* Removes the white space that the text can do without. */
void qv_controllerMinify(QVController* controller, bool upperCaseKeywords);
/* Indents each line by its nesting. MongoDB and JSON texts stay as they are. */
void qv_controllerAutoIndent(QVController* controller);

/* ---- Clipboard and undo ---- */

/* Cuts the selection and adds it to the clipboard history, which all editors share. */
void qv_controllerCut(QVController* controller);
/* Copies the selection and adds it to the history. */
void qv_controllerCopy(QVController* controller);
/* Pastes the clipboard's text. */
void qv_controllerPaste(QVController* controller);
/* Whether the editor would take a paste. */
bool qv_controllerCanPaste(QVController* controller);
/* Pastes the clipboard's text and selects it; each further call replaces it with the next entry of the history. */
void qv_controllerPasteFromHistory(QVController* controller);
/* Whether the clipboard or the history holds a text. */
bool qv_clipboardHistoryHasText(QVController* controller);
/* Whether there is a step to undo. */
bool qv_controllerCanUndo(QVController* controller);
/* Undoes one step. */
void qv_controllerUndo(QVController* controller);
/* Whether there is a step to redo. */
bool qv_controllerCanRedo(QVController* controller);
/* Redoes one step. */
void qv_controllerRedo(QVController* controller);
/* Forgets all steps. */
void qv_controllerEmptyUndoBuffer(QVController* controller);

/* ---- Commands on the selection and on lines. None changes a read-only text. ---- */

/* Turns the selection into lower case. */
void qv_controllerLowerCase(QVController* controller);
/* Turns the selection into upper case. */
void qv_controllerUpperCase(QVController* controller);
/* Indents the selected lines, or the caret's, by one level. */
void qv_controllerIndent(QVController* controller);
/* Takes one level of indentation away. */
void qv_controllerDedent(QVController* controller);
/* Comments the selected lines out. Does nothing in JSON, C++ and templates, or while the text is not coloured. */
void qv_controllerComment(QVController* controller);
/* Takes the comment markers off the selected lines. */
void qv_controllerUncomment(QVController* controller);
/* Uncomments the selected lines if all of them are commented out, else comments them out. */
void qv_controllerToggleComment(QVController* controller);
/* Swaps the position's line with the one above. */
void qv_controllerMoveLineUp(QVController* controller, int64_t position);
/* Swaps the position's line with the one below. */
void qv_controllerMoveLineDown(QVController* controller, int64_t position);
/* Cuts the position's line and adds it to the history. */
void qv_controllerCutLine(QVController* controller, int64_t position);
/* Copies the position's line and adds it to the history. */
void qv_controllerCopyLine(QVController* controller, int64_t position);
/* Deletes the position's line. */
void qv_controllerDeleteLine(QVController* controller, int64_t position);
/* Takes the default keys of a QVKeyAction away from this editor. No function gives them back. */
void qv_keyMappingDisableKeyAction(QVController* controller, int32_t action);

/* ---- Positions, lines and points ---- */

/* The line that holds the position. */
int64_t qv_controllerLineFromPosition(QVController* controller, int64_t position);
/* The position's column, from 0, with tabs expanded. */
int64_t qv_controllerGetColumn(QVController* controller, int64_t position);
/* Where the line starts. */
int64_t qv_controllerPositionFromLine(QVController* controller, int64_t line);
/* Where the line ends, before its line end. */
int64_t qv_controllerGetLineEndPosition(QVController* controller, int64_t line);
/* Where the word at the position starts. */
int64_t qv_controllerWordStartPosition(QVController* controller, int64_t position);
/* Where the word at the caret starts. */
int64_t qv_controllerGetWordStartAtCaret(QVController* controller);
/* The point under the position, for a pop-up; {-1, -1} for a null controller and {0, 0} after a failure. */
QVPoint qv_controllerGetPointBelowPosition(QVController* controller, int64_t position);
/* The character at a point or, with `betweenCharacters`, the caret position. Away from the text -1, unless
 * `nearest`. */
int64_t qv_controllerPositionFromPoint(QVController* controller, int32_t x, int32_t y, bool nearest,
                                       bool betweenCharacters);
/* The height of a line of text in pixels. */
int32_t qv_controllerGetTextHeight(QVController* controller, int64_t line);

/* ---- Caret, selections and scrolling ---- */

/* The position of the caret. */
int64_t qv_controllerGetCurrentPos(QVController* controller);
/* Moves the caret and leaves the anchor, so selecting what lies between. */
void qv_controllerSetCurrentPos(QVController* controller, int64_t position);
/* Puts the caret at the position, selecting nothing, and scrolls there. */
void qv_controllerGotoPos(QVController* controller, int64_t position);
/* Goes to the start of the line. */
void qv_controllerGotoLine(QVController* controller, int64_t line);
/* Goes to the position nearest the point. */
void qv_controllerGotoPoint(QVController* controller, int32_t x, int32_t y);
/* Goes to the end of the text. */
void qv_controllerDocumentEnd(QVController* controller);
/* Selects the whole text. */
void qv_controllerSelectAll(QVController* controller);
/* Lets the user make several selections. */
void qv_controllerSetMultipleSelection(QVController* controller, bool enabled);
/* The number of selections, at least 1. */
uint32_t qv_controllerGetSelectionCount(QVController* controller);
/* The lower end of selection n, from 0. */
int64_t qv_controllerGetSelectionNStart(QVController* controller, uint32_t n);
/* Its upper end. */
int64_t qv_controllerGetSelectionNEnd(QVController* controller, uint32_t n);
/* Moves the start of selection n. */
void qv_controllerSetSelectionNStart(QVController* controller, uint32_t n, int64_t position);
/* Moves its end. */
void qv_controllerSetSelectionNEnd(QVController* controller, uint32_t n, int64_t position);
/* The caret of the main selection; 0 on failure. */
int64_t qv_controllerGetMainSelectionCaret(QVController* controller);
/* The display line at the top of the window. */
int64_t qv_controllerGetFirstVisibleLine(QVController* controller);
/* Scrolls that display line to the top. */
void qv_controllerSetFirstVisibleLine(QVController* controller, int64_t line);

/* ---- Language and colours ---- */

/* The QVLanguageId last set or detected, also while colouring is off; 0 on failure. */
int32_t qv_controllerGetLanguage(QVController* controller);
/* Sets the QVLanguageId and colours the text anew; an unknown id leaves it plain. The four settings below are only
 * stored: call this after them. */
void qv_controllerSetLanguage(QVController* controller, int32_t language);
/* Sets one QVSyntaxColor; channels go from 0 to 255. Any other index is ignored. */
void qv_controllerSetSyntaxColor(QVController* controller, int32_t index, uint32_t red, uint32_t green, uint32_t blue);
/* Sets the background; margins, caret and selection follow a dark one. */
void qv_controllerSetBackgroundColor(QVController* controller, uint32_t red, uint32_t green, uint32_t blue);
/* Switches colouring on or off. */
void qv_controllerSetSyntaxColorEnabled(QVController* controller, bool enabled);
/* Makes qv_controllerSetLanguage leave a longer text uncoloured. The default is QV_NO_LIMIT. */
void qv_controllerSetLargeFileLimit(QVController* controller, uint32_t megabytes);
/* Sets the language that the text looks like: MySQL, MongoDB, CSS, HTML, XML, JSON, Java or none. The guess is rough:
 * every name speaks for MongoDB, so SQL and prose are mostly taken for that. */
void qv_controllerDetectLanguage(QVController* controller);
/* The same, among CSS, HTML, XML and JSON only. */
void qv_controllerDetectWebLanguage(QVController* controller);

/* ---- Options ---- */

/* Whether the user may change the text. */
bool qv_controllerIsEditable(QVController* controller);
/* Makes the editor editable or read-only. */
void qv_controllerSetEditable(QVController* controller, bool editable);
/* Sets the font of all text. */
void qv_controllerSetFont(QVController* controller, const char* fontName);
/* The font size in points. */
int32_t qv_controllerGetFontSize(QVController* controller);
/* Sets the font size in points. */
void qv_controllerSetFontSize(QVController* controller, int32_t size);
/* Shows the text one point larger. */
void qv_controllerZoomIn(QVController* controller);
/* Shows it one point smaller. */
void qv_controllerZoomOut(QVController* controller);
/* Goes back to the normal size. */
void qv_controllerSetZoom(QVController* controller);
/* Indents with tabs, or with spaces. */
void qv_controllerSetUseTabs(QVController* controller, bool useTabs);
/* Sets the width of a tab and of a level of indentation. One below 0 or above 1024 is ignored. */
void qv_controllerSetTabWidth(QVController* controller, int32_t width);
/* Whether line numbers show. */
bool qv_controllerIsLineNumbersVisible(QVController* controller);
/* Shows or hides the line numbers. */
void qv_controllerSetLineNumbersVisible(QVController* controller, bool visible);
/* Whether the fold margin shows. */
bool qv_controllerIsFoldMarginVisible(QVController* controller);
/* Shows or hides the fold margin. */
void qv_controllerSetFoldMarginVisible(QVController* controller, bool visible);
/* Marks the bracket at the caret and its partner. */
void qv_controllerSetBraceHighlight(QVController* controller, bool enabled);
/* Whether long lines wrap. */
bool qv_controllerIsWordWrap(QVController* controller);
/* Wraps long lines, or lets them run on. */
void qv_controllerSetWordWrap(QVController* controller, bool wrap);
/* The QVEndOfLine of new line ends. */
int32_t qv_controllerGetEOLMode(QVController* controller);
/* Sets the QVEndOfLine of new line ends; those in the text stay. */
void qv_controllerSetEOLMode(QVController* controller, int32_t mode);
/* Whether the mode is QV_EOL_SPACE. */
bool qv_controllerIsSingleLine(QVController* controller);
/* Sets QV_EOL_SPACE, or else QV_EOL_CRLF. A single-line editor turns each line end that is pasted, dropped or inserted
 * by a command into one space; only qv_controllerSetText keeps them. */
void qv_controllerSetSingleLine(QVController* controller, bool singleLine);

/* ---- Find and replace. Regular expressions have ECMAScript's syntax and match within one line. ---- */

/* Makes the main selection the range that `inScope` searches. It does not follow later edits, and a search for the next
 * match starts at the caret even when that lies outside it. */
void qv_controllerSetSearchScope(QVController* controller);
/* Selects the next match after the caret, or before it when `backwards`, and with `highlightAll` marks them all. False
 * when there is none. Successive finds meet the matches that a replacement of all would replace: a match at the caret
 * first, an empty match once. */
bool qv_controllerFind(QVController* controller, const char* text, bool matchCase, bool wholeWord, bool regex,
                       bool highlightAll, bool backwards, bool inScope, bool wrapAround);
/* Counts the matches between two positions and lists them in `*out`, which the caller destroys even after a failure. */
int64_t qv_controllerFindAll(QVController* controller, const char* text, int64_t from, int64_t to, bool matchCase,
                             bool wholeWord, bool regex, QVRangeList** out);
/* Replaces the selection if it is a match and selects the next, or replaces `all` in one undo step. An empty match at
 * the caret counts as selected, and the search goes on behind each replacement, so that one press after another ends
 * where replacing all does, as ECMAScript's global replace. With `regex`, $1 to $99 and $& stand for groups and the
 * match, and $$ for a dollar sign. Returns the number replaced, which is 0 in a read-only editor and for a null
 * argument; -1 after a failure. */
int32_t qv_controllerReplace(QVController* controller, const char* find, const char* replacement, bool matchCase,
                             bool wholeWord, bool regex, bool all, bool inScope, bool wrapAround);
/* Removes the marks of `highlightAll`. */
void qv_controllerClearFindHighlights(QVController* controller);

/* ---- The debugger margin. A line's breakpoint has a QVBreakpointKind, which chooses its image. ---- */

/* Whether the margin shows. */
bool qv_controllerIsDebugMarginVisible(QVController* controller);
/* Shows or hides the margin. */
void qv_controllerSetDebugMarginVisible(QVController* controller, bool visible);
/* Moves the execution arrow to the line. */
void qv_controllerSetExecutionLine(QVController* controller, int64_t line);
/* Removes the arrow. */
void qv_controllerClearExecutionLine(QVController* controller);
/* The kind of the line's breakpoint. */
uint32_t qv_controllerGetBreakpointKind(QVController* controller, int64_t line);
/* Gives the line a breakpoint of that kind; a change is reported as QV_EVENT_BREAKPOINT_CHANGED. */
void qv_controllerSetBreakpoint(QVController* controller, int64_t line, int32_t kind);
/* Removes the line's breakpoint without an event. */
void qv_controllerClearBreakpoint(QVController* controller, int64_t line);
/* Removes all breakpoints without an event. */
void qv_controllerClearAllBreakpoints(QVController* controller);

/* ---- Snippet fields: boxed ranges that Tab steps through ---- */

/* Makes the range a field. */
void qv_controllerMarkSnippetField(QVController* controller, int64_t start, int64_t length);
/* Makes the range plain text again. */
void qv_controllerUnmarkSnippetField(QVController* controller, int64_t start, int64_t length);
/* Counts the fields and lists them in `*out`, which the caller destroys even after a failure. */
int64_t qv_controllerGetPlaceholderRanges(QVController* controller, QVRangeList** out);
/* Selects the next field within 100 bytes of the selection. False when there is none and the selection is in none. */
bool qv_controllerJumpToSnippetField(QVController* controller);

/* ---- Highlights. A class, from 0 to 8, is one colour for lines and ranges. ---- */

/* Sets the colour of a class. */
void qv_controllerDefineLineHighlight(QVController* controller, uint32_t red, uint32_t green, uint32_t blue,
                                      int32_t highlightClass);
/* Highlights the lines, both included. */
void qv_controllerAddLineHighlight(QVController* controller, int64_t fromLine, int64_t toLine, int32_t highlightClass);
/* The same, after clearing the class. */
void qv_controllerReplaceLineHighlight(QVController* controller, int64_t fromLine, int64_t toLine,
                                       int32_t highlightClass);
/* Highlights the ranges. */
void qv_controllerHighlightRanges(QVController* controller, const QVRangeList* ranges, int32_t highlightClass);
/* The same, after clearing the class. */
void qv_controllerReplaceHighlight(QVController* controller, const QVRangeList* ranges, int32_t highlightClass);
/* Clears class 0. */
void qv_controllerClearLineHighlight(QVController* controller);

/* ---- Colouring by ranges in place of a lexer, and named decorations. Colours are 0xAARRGGBB. ---- */

/* A new empty list of styles. */
QVRangeStyleList* qv_rangeStyleListCreate(void);
/* Adds a style with an id of at most 64. A colour of 0 is left as it is. */
void qv_rangeStyleListAppend(QVRangeStyleList* list, uint16_t id, uint32_t foreground, uint32_t background, bool bold);
/* Frees the list. */
void qv_rangeStyleListDestroy(QVRangeStyleList* list);
/* Switches the lexer off and defines these styles. */
void qv_rangeBasedStyleSetStyles(QVController* controller, const QVRangeStyleList* styles);
/* Forgets the styles and brings the lexer back. */
void qv_rangeBasedStyleClearStyles(QVController* controller);
/* Shows the range in that style. */
void qv_rangeBasedStyleApplyStyle(QVController* controller, int64_t start, int64_t length, uint8_t id);
/* Shows the range as plain text. */
void qv_rangeBasedStyleClearStyle(QVController* controller, int64_t start, int64_t length);
/* Colours a decoration such as "kr5:error" or "kr5:warning", for the mode "darkBg" or else (null or "") the light
 * one. */
void qv_textDecorationSetARGBColor(QVController* controller, const char* styleName, uint32_t argb, const char* mode);

/* ---- Comparing two editors side by side. Giving an editor a side removes its breakpoints and other marks. ---- */

/* A new empty map of comparison colours. */
QVColorMap* qv_colorMapCreate(void);
/* Sets the colour of "srcChar", "srcRow", "trgChar", "trgRow" or "blank", or of one of these with "Dark" appended. */
void qv_colorMapSet(QVColorMap* map, const char* key, uint32_t red, uint32_t green, uint32_t blue, uint32_t unused);
/* Frees the map. */
void qv_colorMapDestroy(QVColorMap* map);
/* Marks where the texts differ and pads both so that their lines align; this editor is the source. Padding above the
 * first line is a real empty line in the text, until the differences are cleared. It is no step of the undo history,
 * leaves the text unmodified, and saving, finding, replacing and formatting pass over it; the text read through other
 * exports holds it, so that positions in it are the editor's. */
void qv_textComparatorCompare(QVController* controller, QVController* other, const QVColorMap* colors);
/* Shows the given differences instead of computing them. */
void qv_textComparatorShowDifferences(QVController* controller, QVController* other, const QVLineDiff* diff);
/* Takes the comparison off both editors and leaves their texts as they were before it. */
void qv_textComparatorClearDifferences(QVController* controller, QVController* other);
/* Does the same. */
void qv_textComparatorReset(QVController* controller, QVController* other);
/* Tells the editor which side it shows. */
void qv_textComparatorSetIsSource(QVController* controller, bool isSource);
/* Gives the editor a copy of the colours, for the next qv_textComparatorApplyColors. */
void qv_textComparatorSetColors(QVController* controller, const QVColorMap* colors);
/* Applies the colours that suit the editor's side and background. */
void qv_textComparatorApplyColors(QVController* controller);
/* Whether the editor has ever had a side, so that a change of theme must apply the colours again. */
bool qv_textComparatorIsDirty(QVController* controller);
/* A new list of differences. It is empty, and no function here adds to it. */
QVLineDiff* qv_lineDiffCreate(void);
/* The number of entries; 0 on failure. */
size_t qv_lineDiffCount(const QVLineDiff* diff);
/* The text of an entry. Free it with qv_memoryFree. */
char* qv_lineDiffText(const QVLineDiff* diff, size_t index);
/* The QVDiffKind of an entry; QV_DIFF_COMMON on failure. */
uint32_t qv_lineDiffKind(const QVLineDiff* diff, size_t index);
/* Frees the list. */
void qv_lineDiffDestroy(QVLineDiff* diff);

/* ---- Lists of ranges ---- */

/* A new empty list. */
QVRangeList* qv_rangeListCreate(void);
/* Adds a range at the end. */
void qv_rangeListAppend(QVRangeList* list, int64_t start, int64_t length);
/* The number of ranges. */
int64_t qv_rangeListCount(const QVRangeList* list);
/* Reads a range. False, with nothing written, for an index outside the list. */
bool qv_rangeListGet(const QVRangeList* list, int32_t index, int64_t* start, int64_t* length);
/* The same, without the answer. */
void qv_rangeListRead(const QVRangeList* list, size_t index, int64_t* start, int64_t* length);
/* Frees the list. */
void qv_rangeListDestroy(QVRangeList* list);

/* ---- The host's own word lists: fill a preparator, then register it ---- */

/* A new preparator without words. */
IQVKeywordPreparator* qv_keywordPreparatorCreate(void);
/* Adds a word of a QVWordKindId. `name` is matched and `label` inserted, with `placeholders` as its snippet fields;
 * `key` names its scope. `reserved` is not read. */
void qv_keywordPreparatorAddWord(IQVKeywordPreparator* preparator, int32_t kind, const char* name, const char* label,
                                 const char* arguments, const char* key, const char* description, void* reserved,
                                 const QVRangeList* placeholders);
/* Adds a word for a schema object. */
void qv_keywordPreparatorAddWordRecord(const QVWordRecord* record, IQVKeywordPreparator* preparator);
/* The address of qv_keywordPreparatorAddWordRecord. */
QVAddWordRecordFunction qv_keywordPreparatorGetAddWordRecordFunction(void);
/* Frees a preparator that was not registered. */
void qv_keywordPreparatorDestroy(IQVKeywordPreparator* preparator);
/* Offers the words in completion, in place of any list of that id, and frees the preparator. The id 0x10000 is
 * taken. */
void qv_controllerRegisterWordList(QVController* controller, IQVKeywordPreparator* preparator, int32_t listId);
/* Forgets the list, if there is one. Words that a completion is showing stay valid. */
void qv_controllerRemoveWordList(QVController* controller, int32_t listId);
/* Makes the list's labels a keyword set of the lexer, until the language is set or the text formatted or loaded. An
 * unknown id is a failure. */
void qv_controllerSetKeywordsFromList(QVController* controller, int32_t listId, int32_t keywordSet);

/* ---- Autocompletion. The host draws the list: see the events in events.h. ---- */

/* Switches completion on or off; a new controller has it off. */
void qv_autoCompleteSetEnabled(QVController* controller, bool enabled);
/* Inserts the selected candidate and ends the completion, as for a double click on the list. Does nothing
 * when QV_EVENT_SELECTED_INDEX names no candidate. */
void qv_autoCompleteAccept(QVController* controller);
/* Offers the built-in list of a QVWordCategoryId, or does not. */
void qv_autoCompleteSetBuiltinListEnabled(QVController* controller, int32_t category, bool enabled);
/* Offers a registered list, or does not. */
void qv_autoCompleteSetRegisteredListEnabled(QVController* controller, int32_t listId, bool enabled);
/* Offers every list again, except MongoDB's categories from 700 on. */
void qv_autoCompleteResetListEnabled(QVController* controller);
/* Sets the base score of a kind of word; higher scores come first. Words of a kind with the score 0 get no
 * additions, and are listed only when nothing else matches. */
void qv_autoCompleteSetKindScore(QVController* controller, int32_t kind, uint32_t score);
/* Goes back to the built-in base scores. */
void qv_autoCompleteClearKindScores(QVController* controller);
/* Records a limit for a kind of word. It has no effect on the list. */
void qv_autoCompleteSetKindLimit(QVController* controller, int32_t kind, uint32_t limit);
/* Goes back to the default limits. */
void qv_autoCompleteResetKindLimits(QVController* controller);
/* Adds to the base score of the host's words whose key, not whose name, is this text. */
void qv_autoCompleteSetWordPriority(QVController* controller, const char* word, uint32_t priority);
/* Forgets those additions. */
void qv_autoCompleteClearWordPriorities(QVController* controller);
/* Adds to the score of the words with this tag: 1, or the 64-bit FNV-1a hash of a tag text. */
void qv_autoCompleteSetTagPriority(QVController* controller, uint64_t tagHash, uint32_t priority);
/* The same, for the tag of the word records of this catalog and schema. */
void qv_autoCompleteSetScopeTagPriority(QVController* controller, const char* catalog, const char* schema,
                                        uint32_t priority);
/* Forgets the additions by tag. */
void qv_autoCompleteClearTagPriorities(QVController* controller);
/* Describes a row of the list. A row beyond its end is a failure. */
void qv_candidateListGet(const QVCandidateList* candidates, const QVCandidateEntryList* entries, size_t row,
                         QVCandidateRecord* out);
/* The index of the row's first candidate, the answer to QV_EVENT_SELECTED_INDEX; -1 outside the list. */
int64_t qv_candidateListGroupStart(const QVCandidateEntryList* entries, int64_t row);
/* Reads one of the ranges in which a candidate's name matches the typed text. */
void qv_candidateListMatchRange(const QVMatchRangeList* ranges, size_t index, int64_t* start, int64_t* length);

/* ---- What the host's parser knows of the text. Its records are those of parser.h and stay the host's. ---- */

/* Marks the issues and identifiers of a KR5ParseResult. It is not copied: it must stay alive and unchanged until the
 * next one, or null, replaces it. Handing in the same one again marks nothing. */
void qv_contextualInfoUpdateParseResult(QVController* controller, void* parseResult);
/* Offers the objects of a KR5AutoCompleteSuggestion in completion, as the word list with the id 0x10000. */
void qv_contextualInfoUpdateAutoCompleteSuggestion(QVController* controller, void* suggestion);
/* The lowest position edited since the last reset, or -1 for none; 0 without a parse result. */
int64_t qv_contextualInfoModifiedFrom(QVController* controller);
/* Says that a parse takes the text as it is now: edits count from here, and the next result is that parse's. */
void qv_contextualInfoResetModified(QVController* controller);
/* Makes qv_contextualInfoModifiedFrom answer 0 until the next reset, so that the whole text is parsed again. */
void qv_contextualInfoMarkModifiedFromStart(QVController* controller);
/* Whether an identifier of the result lies at the position or ends there. */
bool qv_contextualInfoHasSymbolAt(QVController* controller, int64_t position);
/* Selects the declaration of the identifier at the position or, from an alias's own, what the alias stands for.
 * False when there is nowhere to go. */
bool qv_contextualInfoGotoDeclaration(QVController* controller, int64_t position);
/* Selects the declaration of the first group related to the identifier at the position. False when there is none. */
bool qv_contextualInfoGotoRelated(QVController* controller, int64_t position);
/* Asks for a new name with QV_EVENT_REQUEST_RENAME and gives it, quoted if need be, to every occurrence in one undo
 * step. Does nothing if the text has been edited, since the result's parse began, at or before the end of the last. */
void qv_contextualInfoRefactorSymbol(QVController* controller, int64_t position);
/* Bit 0: information is showing. Bit 1: a link lies under the pointer. 0 on failure. */
uint32_t qv_contextualInfoUiState(QVController* controller);
/* Frees the record of a QV_EVENT_INFO_AT_POSITION with all that it points to. */
void qv_infoItemArrayFree(QVInfoItemArray* array);

#ifdef __cplusplus
}
#endif

#endif /* a supported target */

#endif
