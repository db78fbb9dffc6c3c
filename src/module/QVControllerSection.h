#pragma once

#include "core/Range.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QVController;
struct QVLineDiffEntry;

/// The sections of an editor: groups of operations that a module hands out and that live as long as it does.
namespace QVControllerSection {

class Selection {
public:
    /// Names one selection; it is meaningful only until the selections change.
    struct Handle {
        Selection* section = nullptr;
        size_t index = 0;
    };

    virtual QV::Range getMainRange() = 0;
    virtual void scrollTo(int64_t position) = 0;
    virtual void setMultipleSelection(bool enabled) = 0;
    virtual Handle addSelection(int64_t anchor, int64_t caret) = 0;
    virtual Handle mainSelection() = 0;
    /// The main selection first, then the others by index.
    virtual std::vector<Handle> selections() = 0;
    virtual int64_t caret(size_t index) = 0;
    virtual void setCaret(size_t index, int64_t position) = 0;
    virtual int64_t anchor(size_t index) = 0;
    virtual void setAnchor(size_t index, int64_t position) = 0;
    virtual std::vector<size_t> selectionIndexes() = 0;
    virtual int64_t mainSelectionIndex() = 0;

    /// Makes the range the main selection, with the caret at its end, and scrolls there.
    void selectRange(QV::Range range);
    /// Empties the main selection at the position and scrolls there, unless `keepIfInside` and it touches the position.
    void moveCaret(int64_t position, bool keepIfInside);

    virtual ~Selection() = default;
};

/// Where `TextControl::replaceRangeWithPlaceholders` leaves the caret: one rule, plus optionally the flag.
namespace CaretMode {

constexpr int untouched = 0;
constexpr int afterText = 1;
constexpr int beforeText = 2;
constexpr int keepIfAtStart = 3; ///< The selection stays if it touches the start of the new text, else goes there.
constexpr int mapSelection = 4;  ///< The same for the place in the new text that the old selection's start had.
constexpr int ruleMask = 15;
constexpr int selectFirstPlaceholder = 16;

} // namespace CaretMode

/// Operations with a `force` flag leave a read-only editor alone unless it is set.
class TextControl {
public:
    /// A part of an inserted text that becomes a snippet field. Its start counts from the start of that text.
    struct Placeholder {
        QV::Range range;
    };

    /// The whole text, valid until the next change.
    virtual std::string_view getCharacterPointer() = 0;
    /// The range is cut at the end of the text.
    virtual void getText(std::string& out, QV::Range range) = 0;
    virtual int64_t getTextLength() = 0;
    virtual bool isSingleLine() = 0;
    virtual void setSingleLine(bool singleLine) = 0;
    /// Always `length` bytes: all NUL when the range does not lie within the text.
    virtual std::string getTextInRange(int64_t start, int64_t length) = 0;
    virtual std::string getTextInRange(QV::Range range) = 0;
    /// Leaves the caret before the text, or selects the first placeholder.
    virtual void insertText(int64_t position, std::string_view text, const std::vector<Placeholder>& placeholders,
                            bool force) = 0;
    /// Replaces the range in one undo step, places the caret by a `CaretMode` and marks the placeholders that lie
    /// within the text. False when the editor is read-only and the change was not forced, or when it is asked for
    /// from inside the report of another change.
    virtual bool replaceRangeWithPlaceholders(QV::Range range, std::string_view text,
                                              const std::vector<Placeholder>& placeholders, int caretMode,
                                              bool force) = 0;
    virtual void deleteRange(QV::Range range, bool force) = 0;
    /// Forced.
    virtual void setText(std::string_view text) = 0;
    /// Forced.
    virtual void clearText() = 0;
    /// The group is closed however the action ends.
    virtual void runAsUndoGroup(const std::function<void()>& action) = 0;
    virtual int64_t wordStartPosition(int64_t position) = 0;
    virtual int64_t wordEndPosition(int64_t position) = 0;
    virtual QV::Range wordRangeAt(int64_t position) = 0;
    virtual std::string wordAt(int64_t position) = 0;
    /// Both counted from 1.
    virtual std::pair<int64_t, int64_t> lineAndColumnAt(int64_t position) = 0;
    virtual int64_t lineFromPosition(int64_t position) = 0;
    virtual int64_t getTextHeight(int64_t line) = 0;
    /// Moves the position's line up (-1) or down (1); the caret goes with it.
    virtual void moveLine(int64_t position, int direction, bool force) = 0;
    virtual void copyLine(int64_t position) = 0;
    virtual void deleteLine(int64_t position, bool force) = 0;
    virtual void cutLine(int64_t position, bool force) = 0;
    /// The dimmed text that an empty editor shows.
    virtual void setPlaceholderText(const std::string& text) = 0;
    virtual std::string getPlaceholderText() = 0;
    virtual void colorize(int64_t start, int64_t end) = 0;
    /// The position's line with its line end.
    virtual QV::Range lineRange(int64_t position) = 0;

    virtual ~TextControl() = default;
};

/// Colouring by explicit ranges. The lexer is off from `setStyles` to `clearStyles`.
class RangeBasedStyle {
public:
    struct RangeStyle {
        uint16_t id = 0;         ///< Only its low 8 bits count; above `maxId` they name no style.
        uint32_t foreground = 0; ///< 0xAARRGGBB, or 0 to leave it as it is.
        uint32_t background = 0;
        bool bold = false;

        bool operator==(const RangeStyle&) const = default;
    };

    static constexpr int maxId = 64;

    virtual std::vector<RangeStyle> getStyles() = 0;
    virtual void setStyles(const std::vector<RangeStyle>& styles) = 0;
    virtual void clearStyles() = 0;
    virtual void applyStyle(QV::Range range, uint8_t id) = 0;
    virtual void clearStyle(QV::Range range) = 0;

    virtual ~RangeBasedStyle() = default;
};

class KeyMapping {
public:
    /// The host passes these numbers unchecked, so a value may be none of the named ones.
    enum class Action : int32_t {
        Cut = 0,
        DeleteWordLeft = 1,
        DeleteLineLeft = 2,
        CutLine = 3,
        CopyLine = 4,
        DeleteLine = 5,
        MoveLine = 6,
        UpperCase = 7,
        LowerCase = 8,
        ToggleComment = 9,
        Dedent = 10,
    };

    /// Removes the action's default keys for good.
    virtual void disableKeyAction(Action action) = 0;

    virtual ~KeyMapping() = default;
};

/// Syntax colours, which only the controller's section knows, and named decorations, which the module's keeps.
class TextDecoration {
public:
    enum class Appearance : int32_t { TextColor = 0, Box = 1, Squiggle = 2, Underline = 3, StrikeThrough = 4 };

    /// The mode that is on while the background is dark. The default mode is the empty text.
    static constexpr const char* darkBackgroundMode = "darkBg";

    /// Records the look of one named decoration, per mode.
    class StyleBuilder {
    public:
        virtual void setAppearance(Appearance appearance, const std::string& mode) = 0;
        virtual void setARGBColor(uint32_t argb, const std::string& mode) = 0;
        /// Starts from the look that the decoration has, in place of an empty one. Call it first.
        virtual void keepCurrentLook() = 0;

    protected:
        ~StyleBuilder() = default;
    };

    /// Colours are 0xRRGGBB.
    class SyntaxColorBuilder {
    public:
        virtual void setColor(int index, uint32_t rgb) = 0;
        virtual void setBackground(int which, uint32_t rgb) = 0;

    protected:
        ~SyntaxColorBuilder() = default;
    };

    /// The index of the syntax colour of a token kind.
    virtual uint8_t styleOf(int tokenKind) = 0;
    /// The index of the syntax colour at a position.
    virtual uint8_t styleAt(int64_t position) = 0;
    /// 0xAARRGGBB.
    virtual uint32_t syntaxColor(int index) = 0;
    virtual uint32_t backgroundColor() = 0;
    virtual void setupSyntaxColor(const std::function<void(SyntaxColorBuilder*)>& build) = 0;
    /// Creates the named decoration, or replaces its look.
    virtual void setupStyle(const std::string& name, const std::function<void(StyleBuilder*)>& build) = 0;
    virtual void deleteStyle(const std::string& name) = 0;
    virtual void applyStyleOnText(const std::string& name, QV::Range range) = 0;
    /// The range is cut at the end of the text, and {0, -1} clears everything.
    virtual void clearStyleOnText(const std::string& name, QV::Range range) = 0;
    /// Unnamed decorations have no effect in this editor.
    virtual void decorateRange(const std::function<void(StyleBuilder*)>& build, QV::Range range) = 0;
    virtual void undecorateRange(QV::Range range) = 0;

    virtual ~TextDecoration() = default;
};

/// Shows two editors side by side. `other` is the comparator of the second editor.
class TextComparator {
public:
    /// A key such as "srcRow" to its red, green and blue.
    using ColorMap = std::map<std::string, std::vector<uint32_t>>;

    virtual void setIsSource(bool source) {
        isSource = source;
        dirty = true;
    }
    /// Compares the two texts and shows the result, with this editor as the source.
    virtual void compare(TextComparator* other, const ColorMap& colorMap) = 0;
    virtual void reset(TextComparator* other) { clearDifferences(other); }
    virtual void showDifferences(TextComparator* other, const std::vector<QVLineDiffEntry>& diff) = 0;
    virtual void clearDifferences(TextComparator* other) = 0;
    virtual void applyColors() = 0;
    /// Whether the editor has ever been given a side, so that its comparison colours must follow the theme.
    virtual bool isDirty() { return dirty; }
    /// Repaints nothing.
    virtual void setColors(const ColorMap& colorMap) { colors = colorMap; }
    /// The bytes that the comparison has put before the user's text, which readers of that text pass over.
    virtual int64_t addedLeadingBytes() { return 0; }
    /// Takes out the line that the comparison has put above the text, leaving no step in the undo history.
    virtual void removeLeadingLine() {}

    virtual ~TextComparator() = default;

    /// The controller of this editor, which sets it; not owned.
    QVController* controller = nullptr;

protected:
    bool isSource = false;
    bool dirty = false;
    ColorMap colors;
};

} // namespace QVControllerSection
