#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/Lists.h"
#include "controller/QVController.h"

void qv_controllerSetSearchScope(QVController* controller) {
    guarded(Export::controllerSetSearchScope, required(controller), [&] { controller->setSearchScope(); });
}

bool qv_controllerFind(QVController* controller, const char* text, bool matchCase, bool wholeWord, bool regex,
                       bool highlightAll, bool backwards, bool inScope, bool wrapAround) {
    return guarded(Export::controllerFind, required(controller, text), false, [&] {
        return controller->find(text, {matchCase, wholeWord, regex, highlightAll, backwards, inScope, wrapAround});
    });
}

int64_t qv_controllerFindAll(QVController* controller, const char* text, int64_t from, int64_t to, bool matchCase,
                             bool wholeWord, bool regex, QVRangeList** out) {
    return guarded(Export::controllerFindAll, required(controller, text, out), -1, [&] {
        return QV::fillNewList(out, [&] { return controller->findAll(text, from, to, matchCase, wholeWord, regex); });
    });
}

int32_t qv_controllerReplace(QVController* controller, const char* find, const char* replacement, bool matchCase,
                             bool wholeWord, bool regex, bool all, bool inScope, bool wrapAround) {
    // Nothing replaced is 0; only a reported failure is -1.
    if (!required(controller, find, replacement)) return 0;
    return guarded(Export::controllerReplace, required(controller, find, replacement), -1, [&] {
        if (*find == '\0') return 0;
        const QVController::SearchOptions options{.matchCase = matchCase,
                                                  .wholeWord = wholeWord,
                                                  .regex = regex,
                                                  .inScope = inScope,
                                                  .wrapAround = wrapAround};
        return all ? controller->replaceAll(find, replacement, options)
                   : controller->replace(find, replacement, options);
    });
}

void qv_controllerClearFindHighlights(QVController* controller) {
    guarded(Export::controllerClearFindHighlights, required(controller),
            [&] { controller->module().clearFindHighlights(); });
}
