// How keys and edits open, narrow, accept and end a completion.

#include "controller/completion/AutoComplete.h"

#include "controller/completion/LangTrait.h"
#include "controller/host/IQVAutoCompleteHandler.h"
#include "core/Ascii.h"
#include "module/Keys.h"

#include <algorithm>
#include <utility>

using QV::AutoComplete::Context;
using QV::AutoComplete::ContextPart;

namespace {

bool followsMongoComment(IQVModule& editor, int64_t position) {
    // The block, line, doc and doc-line comments of the MongoDB lexer.
    constexpr int32_t commentKinds[] = {7001, 7002, 7003, 7015};
    const auto kind = static_cast<int32_t>(editor.getLexTypeAt(position - 1));
    // A line comment includes its line end, and a chain of calls may well go on below it.
    return std::ranges::count(commentKinds, kind) > 0 && !QV::Ascii::isLineEnd(editor.getCharAt(position - 1));
}

} // namespace

bool QVController::AutoComplete::onKeyDown(uint32_t key, uint32_t modifiers) {
    using namespace QV::Modifier;
    if (shown) return modifiers == none && onListKey(key);
    if ((key == QV::Key::escape && modifiers == none) || (key == ' ' && modifiers == ctrl)) requestList();
    return false;
}

bool QVController::AutoComplete::onListKey(uint32_t key) {
    if (!handler && key != QV::Key::escape) return false;
    switch (key) {
    case QV::Key::tab: return accept(true);
    case QV::Key::enter: return accept(false);
    case QV::Key::escape: cancel(); return true;
    case QV::Key::up: handler->selectPrevious(); return true;
    case QV::Key::down: handler->selectNext(); return true;
    default: return false;
    }
}

void QVController::AutoComplete::requestList() {
    IQVModule& editor = controller.module();
    const int64_t caret = editor.getCurrentPos();
    if (!editor.isEditable() || (caret > 0 && editor.getLexTypeAt(caret - 1) == QVLexType::Number)) return;

    if (std::optional<Context> typed = traitContext(caret)) {
        if (typed->parts.empty()) typed->parts.push_back({"", caret});
        setContext({.parts = std::move(typed->parts), .forced = true});
    } else {
        const std::string lastCharacter(1, static_cast<char>(editor.getCharAt(caret - 1)));
        setContext(isMemberAccess(lastCharacter) ? lastCharacter : editor.getWordBeforePosition(caret), true);
    }
    startAutoComplete();
}

std::optional<Context> QVController::AutoComplete::traitContext(int64_t position) const {
    IQVModule& editor = controller.module();
    const auto trait = QV::AutoComplete::makeLangTrait(editor.getLexerLanguage());
    if (!trait) return std::nullopt;
    const QV::AutoComplete::LangTraitArgs args{
        .charAt = [&](int64_t at) { return static_cast<char>(editor.getCharAt(at)); },
        .wordStart = [&](int64_t at) { return editor.wordStartPosition(at); },
        .wordEnd = [&](int64_t at) { return editor.wordEndPosition(at); },
        .lexTypeAt = [&](int64_t at) { return editor.getLexTypeAt(at); },
    };
    return trait->context(position, args);
}

bool QVController::AutoComplete::accept(bool takeFirst) {
    if (!handler) return false;
    int32_t index = handler->selectedIndex();
    if (takeFirst && index == -1) index = 0;
    if (index < 0 || !candidates.reach(index)) return false;

    // A copy, because the host hears of the edit and may end the completion and free the word's list from there.
    const QVWord word = *candidates[index].word;
    const std::string& text = word.displayText.empty() ? word.name : word.displayText;
    IQVModule& editor = controller.module();
    const int64_t caret = editor.getCurrentPos();
    const int64_t end = std::max(caret, editor.getWordEndAtCaret());
    int64_t start = replacementStart(candidates[index]);
    const std::string typed = editor.textControl()->getTextInRange({start, caret - start});
    if (beginsWithOperatorSign(typed) && !beginsWithOperatorSign(text)) ++start;

    controller.insertWithPlaceholders(start, end - start, text, word.placeholderRanges, insertionCaretMode);
    cancel();
    return true;
}

// A candidate's position dates from its context. An undo, an edit by the host or a click may have taken the caret
// elsewhere since, and everything between the two would be lost. So it counts only while it lies in the typed text.
int64_t QVController::AutoComplete::replacementStart(const Candidate& candidate) const {
    IQVModule& editor = controller.module();
    const int64_t caret = editor.getCurrentPos();
    const int64_t wordStart = editor.getWordStartAtCaret();
    if (candidate.position < 0 || candidate.position > caret) return wordStart;
    if (candidate.position == caret) return caret;

    const Context typed = traitContext(caret).value_or(Context{});
    const bool inTypedText = std::ranges::any_of(typed.parts, [&](const ContextPart& part) {
        return part.position >= 0 && part.position <= candidate.position;
    });
    return inTypedText ? candidate.position : wordStart;
}

void QVController::AutoComplete::onTextChanged(int modificationType, int64_t position, int64_t length, const char* text,
                                               int insertionSource) {
    constexpr int userInsertion = QV::Modification::performedByUser | QV::Modification::insertText;
    constexpr int userDeletion = QV::Modification::performedByUser | QV::Modification::deleteText;
    const bool inserted = (modificationType & userInsertion) == userInsertion;
    if (!inserted && (modificationType & userDeletion) != userDeletion) return;
    const std::string_view changed = text && length > 0 ? std::string_view(text, length) : std::string_view();

    if (insertionSource == QV::InsertionSource::paste) {
        if (shown) {
            cancel();
        } else {
            context.reset();
        }
    } else if (inserted) {
        if (enabled) onInsertion(position, length, changed);
    } else if (shown && isMemberAccess(changed)) {
        cancel();
    } else if (shown) {
        onDeletion(position);
    }
}

void QVController::AutoComplete::onDeletion(int64_t position) {
    IQVModule& editor = controller.module();
    if (position < 0 || position > editor.getTextLength()) return; // The host forwarded it too late.
    if (!setTraitContext(position)) setContext(editor.getWordBeforePosition(position), false);
}

bool QVController::AutoComplete::setTraitContext(int64_t end) {
    std::optional<Context> typed = traitContext(end);
    if (!typed) return false;
    const auto isUntyped = [&](const ContextPart& part) {
        return (part.position >= 0 ? part.position : controller.module().wordStartPosition(end)) == end;
    };
    if (!typed->forced) std::erase_if(typed->parts, isUntyped);
    setContext(std::move(*typed));
    return true;
}

void QVController::AutoComplete::onInsertion(int64_t position, int64_t length, std::string_view text) {
    IQVModule& editor = controller.module();
    const int64_t end = QV::Range{position, length}.end();
    if (position < 0 || end < position || end > editor.getTextLength()) return; // The host forwarded it too late.

    if (setTraitContext(end)) return;
    if (editor.getLexerLanguage() == QVLanguage::MongoDB) {
        onMongoInsertion(position, length, text);
    } else {
        setContext(editor.getWordBeforePosition(end), false);
    }
}

void QVController::AutoComplete::onMongoInsertion(int64_t position, int64_t length, std::string_view text) {
    IQVModule& editor = controller.module();
    // The caret has not moved yet, so for a typed dot this is the word before it.
    const int64_t wordStart = editor.getWordStartAtCaret();
    const QV::Range word{wordStart, editor.getWordEndAtCaret() - wordStart};
    if (QV::AutoComplete::isNumber(editor.textControl()->getTextInRange(word))) return;

    constexpr int64_t shortestObjectName = 2; // "db"
    const bool opensMembers = text == "." && position >= shortestObjectName && !followsMongoComment(editor, position);
    if (opensMembers || text == "$") {
        setContext(std::string(text), true);
    } else {
        setContext(editor.getWordBeforePosition(position + length), false);
    }
}
