#include "controller/QVController.h"

#include "core/FaultSafeDefer.h"
#include "module/UndoGroup.h"

#include <algorithm>
#include <utility>

namespace {

std::string textOf(IQVModule& module, QV::Range range) {
    std::string text(static_cast<size_t>(range.length), '\0');
    module.getTextRange(text.data(), range.start, range.length);
    return text;
}

/// Adds the editor's tab settings and the levels that the text before the range leaves open.
IQVFormat::Args_format withIndentation(IQVFormat::Args_format args, IQVModule& module, IQVFormat& formatter) {
    args.useTabs = module.getUseTabs();
    args.indentWidth = module.getTabWidth();
    if (args.start > 0)
        args.levels = formatter.logicalLevels(std::string(args.textBefore), {.lexTypeAt = args.lexTypeAt});
    return args;
}

/// The main selection before a command, to be carried over to the text that the command leaves.
class RememberedSelection {
public:
    explicit RememberedSelection(IQVModule& module)
        : module(module), caretLine(module.lineFromPosition(module.getCurrentPos())),
          anchor(module.getSelectionNAnchor(module.getMainSelection())),
          caret(module.getSelectionNCaret(module.getMainSelection())) {}

    void restore(QV::Range formatted) const {
        if (anchor < caret) {
            reveal(formatted.start, formatted.end(), formatted.start);
        } else if (anchor > caret) {
            reveal(formatted.end(), formatted.start, formatted.end());
        } else {
            const int64_t lineStart = module.positionFromLine(std::min(caretLine, module.getLineCount() - 1));
            reveal(0, lineStart, lineStart);
        }
    }

private:
    /// Scrolls to `first` before it selects, so that as much as possible between the two is in view.
    void reveal(int64_t first, int64_t newCaret, int64_t newAnchor) const {
        module.setSelection(first, first);
        module.scrollCaret();
        module.setSelection(newCaret, newAnchor);
        module.scrollCaret();
    }

    IQVModule& module;
    int64_t caretLine;
    int64_t anchor;
    int64_t caret;
};

} // namespace

QV::Range QVController::selectedLinesRange() {
    IQVModule& editor = module();
    const int64_t start = editor.getSelectionNStart(editor.getMainSelection());
    const int64_t end = editor.getSelectionNEnd(editor.getMainSelection());
    // A comparison's line before the text is not the user's to format.
    const int64_t textStart = editor.textComparator()->addedLeadingBytes();
    if (start == end) return {textStart, editor.getTextLength() - textStart};
    const int64_t from = std::max(editor.positionFromLine(editor.lineFromPosition(start)), textStart);
    return {from, std::max(editor.getLineEndPosition(editor.lineFromPosition(end)), from) - from};
}

void QVController::beautify(int maxInlineBracketTokens, bool upperCaseKeywords) {
    reformat(AfterFormatting::restoreSelection, [&](IQVFormat& formatter, std::string& text,
                                                    const IQVFormat::Args_format& args) {
        formatter.beautify(text, maxInlineBracketTokens, upperCaseKeywords, withIndentation(args, module(), formatter));
    });
}

void QVController::minify(bool upperCaseKeywords) {
    reformat(AfterFormatting::restoreSelection,
             [&](IQVFormat& formatter, std::string& text, const IQVFormat::Args_format& args) {
                 formatter.minify(text, upperCaseKeywords, args);
             });
}

void QVController::autoIndent() {
    reformat(AfterFormatting::leaveSelection,
             [&](IQVFormat& formatter, std::string& text, const IQVFormat::Args_format& args) {
                 formatter.autoIndent(text, withIndentation(args, module(), formatter));
             });
}

void QVController::reformat(AfterFormatting afterwards, const FormatterCall& call) {
    // Range-based styles keep the lexer off, and colouring the text would wipe them out.
    if (!formatService || !module().rangeBasedStyle()->getStyles().empty()) return;

    // The SQL formatter needs the token kinds, also of a text that is shown without colours.
    const QV::FaultSafeDefer restoreColouring{[this, wasEnabled = module().isSyntaxColorEnabled(),
                                               lexerLanguage = module().getLexerLanguage(),
                                               limit = std::exchange(largeFileLimitMb, noLargeFileLimit)] {
        largeFileLimitMb = limit;
        if (!hasModule()) return;
        module().setSyntaxColorEnabled(wasEnabled);
        reapplyLexerLanguage(lexerLanguage);
    }};
    if (QV::isSqlDialect(module().getLanguage())) {
        module().setSyntaxColorEnabled(true);
        reapplyLexerLanguage(module().getLanguage());
    }
    // The host hears of the colouring, and may have changed the language in answer.
    if (!formatService) return;

    IQVModule& editor = module();
    const RememberedSelection selection(editor);
    const QV::Range range = selectedLinesRange();
    const std::string textBefore = textOf(editor, {0, range.start});
    std::string text = textOf(editor, range);
    // The SQL formatter asks for the kind of every byte, of the lines before the range too; the MongoDB formatter reads
    // the characters alone, and colouring the text for it would take longer than the formatting.
    const auto lexTypeAt = QV::isSqlDialect(editor.getLanguage())
                               ? editor.lexTypesOf({0, range.end()})
                               : [&editor](int64_t position) { return editor.getLexTypeAt(position); };
    call(*formatService, text, {.start = range.start, .lexTypeAt = lexTypeAt, .textBefore = textBefore});

    const QV::UndoGroup undoGroup{editor};
    const int64_t lengthBefore = editor.getTextLength();
    insertWithPlaceholders(range.start, range.length, text, {}, QVControllerSection::CaretMode::keepIfAtStart);
    // Measured in the editor, which keeps a single line on one and so may take fewer bytes than the formatter gave.
    if (afterwards == AfterFormatting::restoreSelection)
        selection.restore({range.start, range.length + editor.getTextLength() - lengthBefore});
}
