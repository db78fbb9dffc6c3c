#include "controller/QVController.h"

#include "core/Ascii.h"
#include "core/TextLimit.h"
#include "module/UndoGroup.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

bool isString(QVLexType kind) {
    return kind == QVLexType::SingleQuotedString || kind == QVLexType::DoubleQuotedString;
}

bool isIdentifier(QVLexType kind) {
    return kind == QVLexType::Identifier || kind == QVLexType::QuotedIdentifier;
}

} // namespace

void QVController::insertWithPlaceholders(int64_t position, int64_t length, std::string_view text,
                                          const std::vector<QV::Range>& placeholders, int caretMode) {
    std::vector<QVControllerSection::TextControl::Placeholder> fields;
    for (const QV::Range& range : placeholders) {
        if (range.start >= 0 && range.length > 0 && range.end() <= std::ssize(text)) {
            fields.push_back({range});
        } else {
            std::fputs("can't set placeholder out of given text\n", stdout);
        }
    }
    module().textControl()->replaceRangeWithPlaceholders({position, length}, text, fields, caretMode, false);
}

void QVController::insertText(int64_t position, std::string_view text) {
    replaceRange(position, 0, text);
}

void QVController::replaceRange(int64_t position, int64_t length, std::string_view text, int caretMode) {
    insertWithPlaceholders(position, length, text, {}, caretMode);
}

void QVController::setText(const char* text, int64_t length) {
    if (length < 0) throw std::invalid_argument("The length of the text is negative.");
    QV::requireDocumentFits(length);
    // Copied before anything changes: the text may be the document's own, or too long to hold.
    const std::string newText(text, static_cast<size_t>(length));

    IQVModule& editor = module();
    // The comparison's line is no part of the text that is replaced, and must not come back with an undo.
    editor.textComparator()->removeLeadingLine();
    const QV::UndoGroup undo{editor};
    editor.clearText();
    editor.addText(newText.data(), length);
}

void QVController::getText(char* buffer) {
    IQVModule& editor = module();
    buffer[0] = '\0'; // The module writes nothing for an empty document.
    editor.getText(buffer);
}

bool QVController::isAtLineStart(int64_t position, bool ignoreBlanks) {
    if (position < 0) return false;
    IQVModule& editor = module();
    int64_t firstText = editor.positionFromLine(editor.lineFromPosition(position));
    if (ignoreBlanks) {
        const auto isBlank = [](int c) { return c == ' ' || c == '\t' || QV::Ascii::isLineEnd(c); };
        while (firstText < position && isBlank(editor.getCharAt(firstText))) ++firstText;
    }
    return firstText == position;
}

bool QVController::isInCommentOrString(int64_t position) {
    const QVLexType kind = module().getLexTypeAt(position);
    return kind == QVLexType::BlockComment || kind == QVLexType::LineComment || isString(kind);
}

std::string QVController::qualifierPart(int n) {
    if (n == 0) throw std::length_error("The parts of a qualifier are counted from 1.");
    IQVModule& editor = module();
    const auto isDot = [&](int64_t position) { return editor.getLexTypeAt(position) == QVLexType::Dot; };

    // Only the name at the caret lies between it and the dot, so the walk ends where that name does. Text that has
    // just been typed may have no style yet.
    const auto inName = [&](int64_t position) {
        const QVLexType kind = editor.getLexTypeAt(position);
        const char c = static_cast<char>(editor.getCharAt(position));
        return isIdentifier(kind) ||
               (kind == QVLexType::Default && (QV::Ascii::isWordChar(c) || QV::Ascii::isBeyond(c)));
    };
    const int64_t caret = std::min(editor.getCurrentPos(), editor.getTextLength());
    int64_t dot = caret;
    while (dot > 0 && !isDot(dot)) {
        if (dot < caret && !inName(dot)) return {};
        --dot;
    }

    for (int part = 1; part <= n && dot >= 0 && isDot(dot); ++part) {
        int64_t start = dot;
        while (start > 0 && isIdentifier(editor.getLexTypeAt(start - 1))) --start;
        if (part == n) return editor.textControl()->getTextInRange(start, dot - start);
        dot = start - 1;
    }
    return {};
}

std::string QVController::copyAsStringLiteral(QV::LiteralMode mode) {
    IQVModule& editor = module();
    const auto isLooseLineBreak = [&](int64_t position) {
        return QV::Ascii::isLineEnd(editor.getCharAt(position)) && !isString(editor.getLexTypeAt(position));
    };

    const QV::Range selection = editor.selection()->getMainRange();
    int64_t start = selection.start;
    int64_t end = selection.end();
    while (end > start && isLooseLineBreak(end - 1)) --end;
    while (start < end && isLooseLineBreak(start)) ++start;
    return QV::stringLiteral(editor.textControl()->getTextInRange(start, end - start), mode);
}
