#include "module/TextSection.h"

#include "core/Ascii.h"
#include "module/UndoGroup.h"

#include <Scintilla.h>

#include <algorithm>

namespace CaretMode = QVControllerSection::CaretMode;

namespace {

using Placeholder = QVControllerSection::TextControl::Placeholder;

/// A text for a single-line editor: each line end becomes one space, as the control makes it of a paste. The fields
/// keep to the characters they covered.
struct OnOneLine {
    std::string text;
    std::vector<Placeholder> placeholders;
};

OnOneLine onOneLine(std::string_view text, const std::vector<Placeholder>& placeholders) {
    OnOneLine result;
    result.text.reserve(text.size());
    // The offset in the result of each offset in the text, its end included.
    std::vector<int64_t> moved(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        moved[i] = std::ssize(result.text);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            moved[++i] = std::ssize(result.text);
            result.text += ' ';
        } else {
            result.text += QV::Ascii::isLineEnd(text[i]) ? ' ' : text[i];
        }
    }
    moved[text.size()] = std::ssize(result.text);

    for (const Placeholder& placeholder : placeholders) {
        const QV::Range part = placeholder.range;
        if (part.start < 0 || part.length <= 0 || part.end() > std::ssize(text)) continue;
        result.placeholders.push_back({{moved[part.start], moved[part.end()] - moved[part.start]}});
    }
    return result;
}

} // namespace

std::string_view QVScintillaModule::Text::getCharacterPointer() {
    return {module.getCharacterPointer(), static_cast<size_t>(getTextLength())};
}

void QVScintillaModule::Text::getText(std::string& out, QV::Range range) {
    if (range.end() > getTextLength()) range.length = getTextLength() - range.start;
    out = getTextInRange(range);
}

std::string QVScintillaModule::Text::getTextInRange(QV::Range range) {
    // A negative length fails here, as a text that is too long.
    std::string text(static_cast<size_t>(range.length), '\0');
    module.getTextRange(text.data(), range.start, range.length);
    return text;
}

void QVScintillaModule::Text::insertText(int64_t position, std::string_view text,
                                         const std::vector<Placeholder>& placeholders, bool force) {
    replaceRangeWithPlaceholders({position, 0}, text, placeholders,
                                 CaretMode::beforeText | CaretMode::selectFirstPlaceholder, force);
}

bool QVScintillaModule::Text::replaceRangeWithPlaceholders(QV::Range range, std::string_view text,
                                                           const std::vector<Placeholder>& placeholders, int caretMode,
                                                           bool force) {
    if (!mayEdit(force)) return false;
    if (module.isSingleLine() && std::ranges::any_of(text, QV::Ascii::isLineEnd)) {
        const OnOneLine flattened = onOneLine(text, placeholders);
        return replaceRangeWithPlaceholders(range, flattened.text, flattened.placeholders, caretMode, force);
    }

    const QV::Range oldSelection = module.selection()->getMainRange();
    const QV::Range inserted{std::min(range.start, getTextLength()), std::ssize(text)};
    module.replaceText(range.start, range.length, text);
    placeCaret(caretMode & CaretMode::ruleMask, inserted, oldSelection);
    markPlaceholders(inserted, placeholders, (caretMode & CaretMode::selectFirstPlaceholder) != 0);
    return true;
}

void QVScintillaModule::Text::placeCaret(int rule, QV::Range inserted, QV::Range oldSelection) {
    QVControllerSection::Selection& selection = *module.selection();
    switch (rule) {
    case CaretMode::afterText: selection.moveCaret(inserted.end(), false); break;
    case CaretMode::beforeText: selection.moveCaret(inserted.start, false); break;
    case CaretMode::keepIfAtStart: selection.moveCaret(inserted.start, inserted.length != 0); break;
    case CaretMode::mapSelection: {
        const int64_t start = std::clamp(oldSelection.start, inserted.start, inserted.end());
        const int64_t end = std::clamp(oldSelection.end(), inserted.start, inserted.end());
        selection.moveCaret(start, end != start);
        break;
    }
    default: break;
    }
}

void QVScintillaModule::Text::markPlaceholders(QV::Range inserted, const std::vector<Placeholder>& placeholders,
                                               bool selectFirst) {
    for (const Placeholder& placeholder : placeholders) {
        const QV::Range part = placeholder.range;
        if (part.start < 0 || part.length <= 0 || part.end() > inserted.length) continue;

        const int64_t start = inserted.start + part.start;
        module.markSnippetField({start, part.length});
        if (selectFirst && &placeholder == &placeholders.front()) {
            module.selection()->selectRange(QV::Range::checked(start, part.length));
        }
    }
}

void QVScintillaModule::Text::deleteRange(QV::Range range, bool force) {
    replaceRangeWithPlaceholders(range, {}, {}, CaretMode::afterText, force);
}

void QVScintillaModule::Text::setText(std::string_view text) {
    replaceRangeWithPlaceholders({0, getTextLength()}, text, {}, CaretMode::beforeText, true);
}

void QVScintillaModule::Text::clearText() {
    deleteRange({0, getTextLength()}, true);
}

void QVScintillaModule::Text::runAsUndoGroup(const std::function<void()>& action) {
    if (!action) return;
    const QV::UndoGroup undoGroup{module};
    action();
}

QV::Range QVScintillaModule::Text::wordRangeAt(int64_t position) {
    const int64_t start = wordStartPosition(position);
    return {start, wordEndPosition(position) - start};
}

std::pair<int64_t, int64_t> QVScintillaModule::Text::lineAndColumnAt(int64_t position) {
    return {lineFromPosition(position) + 1, module.getColumn(position) + 1};
}

QV::Range QVScintillaModule::Text::lineRange(int64_t position) {
    const int64_t line = lineFromPosition(position);
    return {module.positionFromLine(line), module.getLineLength(line)};
}

void QVScintillaModule::Text::moveLine(int64_t position, int direction, bool force) {
    if (!mayEdit(force) || (direction != -1 && direction != 1)) return;
    const int64_t line = lineFromPosition(position);
    const int64_t newLine = line + direction;
    if (!module.hasLine(newLine)) return;
    const int64_t offset = module.clampToText(position) - module.positionFromLine(line);

    // The control swaps the caret's line with the one above it.
    module.selection()->moveCaret(module.positionFromLine(std::max(line, newLine)), false);
    module.runEditable([&] { module.send(SCI_LINETRANSPOSE); });
    module.selection()->moveCaret(module.positionFromLine(newLine) + offset, false);
}

void QVScintillaModule::Text::copyLine(int64_t position) {
    const QV::Range line = lineRange(position);
    module.send(SCI_COPYRANGE, line.start, line.end());
}

void QVScintillaModule::Text::cutLine(int64_t position, bool force) {
    if (!mayEdit(force)) return;
    copyLine(position);
    deleteLine(position, force);
}

void QVScintillaModule::Text::setPlaceholderText(const std::string& text) {
    module.send(SCI_SETPLACEHOLDERTEXT, text.c_str());
}

std::string QVScintillaModule::Text::getPlaceholderText() {
    return reinterpret_cast<const char*>(module.send(SCI_GETPLACEHOLDERTEXT));
}
