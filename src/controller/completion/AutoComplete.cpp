// The engine's state, and the run that turns a context into a list.

#include "controller/completion/AutoComplete.h"

#include "controller/host/IQVAutoCompleteHandler.h"
#include "core/LiveHandles.h"

#include <algorithm>
#include <utility>

using QV::AutoComplete::Context;
using QV::AutoComplete::ContextPart;

QVController::AutoComplete::AutoComplete(QVController& controller)
    : vocabulary(controller.keywordManager()), controller(controller) {}

QVController::AutoComplete::~AutoComplete() {
    QV::LiveHandles::remove(&candidates, QV::HandleType::candidateList);
}

void QVController::AutoComplete::setEnabled(bool on) {
    enabled = on;
    if (on) vocabulary.loadWordLists(controller.module().getLexerLanguage());
}

void QVController::AutoComplete::setContext(Context newContext) {
    if (!newContext.forced) std::erase_if(newContext.parts, [](const ContextPart& part) { return part.text.empty(); });
    context = std::move(newContext);
}

void QVController::AutoComplete::setContext(std::string text, bool forced) {
    setContext({.parts = {{std::move(text)}}, .forced = forced});
}

void QVController::AutoComplete::startAutoComplete() {
    controller.post([this] { runAutoComplete(); });
}

void QVController::AutoComplete::runAutoComplete() {
    if (!enabled || controller.module().getSelectionCount() > 1) context.reset();
    if (!context || isSuppressedAtCaret() || !vocabulary.hasLists()) return;

    // Taken before the first report, so that a context which arises inside one is left for its own run.
    auto [parts, forced] = *std::exchange(context, std::nullopt);
    if (!handler) return;

    const uint64_t thisRun = ++runCount;
    const bool opensAnew = forced && parts.size() == 1 && parts.front().text.size() == 1;
    if (!shown || opensAnew) handler->filterWords(parts, forced);
    if (!handler || !enabled || runCount != thisRun) return;

    if (parts.size() == 1) {
        std::string& typed = parts.front().text;
        if (isMemberAccess(typed)) typed.clear();
        if (beginsWithOperatorSign(typed)) parts.push_back({typed.substr(1)});
    }
    // The words on show live on until the host has heard what takes their place.
    const auto earlierLists = candidates.listsInUse;
    vocabulary.collectCandidates(parts, ranking, candidates, QV::AutoComplete::Vocabulary::Order::asRead);
    if (candidates.count() == 0) {
        cancel();
    } else {
        show(parts);
    }
}

bool QVController::AutoComplete::isSuppressedAtCaret() const {
    IQVModule& editor = controller.module();
    const int64_t caret = editor.getCurrentPos();
    if (caret <= 0) return false;

    using enum QVLexType;
    switch (editor.getLexTypeAt(caret - 1)) {
    case Number: return true;
    case BlockComment:
    case LineComment:
    case SingleQuotedString:
    case DoubleQuotedString: return !context->forced;
    default: return false;
    }
}

bool QVController::AutoComplete::isMemberAccess(std::string_view text) const {
    return text == "." || (text.size() == 1 && beginsWithOperatorSign(text));
}

bool QVController::AutoComplete::beginsWithOperatorSign(std::string_view text) const {
    return text.starts_with('$') && controller.module().getLexerLanguage() == QVLanguage::MongoDB;
}

void QVController::AutoComplete::show(const std::vector<ContextPart>& parts) {
    IQVModule& editor = controller.module();
    const int64_t caret = editor.getCurrentPos();
    int64_t start = caret;
    for (const ContextPart& part : parts) {
        start = std::min(start, part.position >= 0 ? part.position : caret - std::ssize(part.text));
    }
    start = std::max<int64_t>(start, 0);
    const QV::Point point = editor.getPointBelowPosition(start);
    const int lineHeight = editor.getTextHeight(editor.lineFromPosition(start));

    shown = true;
    if (handler) handler->showList(point.x, point.y, lineHeight, candidates);
}

void QVController::AutoComplete::cancel() {
    if (std::exchange(shown, false)) {
        if (handler) handler->hideList();
        if (shown) return; // The host has opened another list meanwhile.
        candidates.clear();
        candidates.listsInUse.clear();
        candidates.later.reset();
    }
    if (handler) handler->autoCompleteEnded();
}

void QVController::AutoComplete::abandon() {
    context.reset();
    if (shown) cancel();
}
