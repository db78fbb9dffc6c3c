#include "Bench.h"

#include "api/Handles.h"
#include "qv/qv.h"
#include "support/ControlWindow.h"

#include <Scintilla.h>

#include <vector>

namespace {

constexpr int calls = 1'000'000;

double nanosecondsPerCall(const std::function<void()>& call) {
    return Bench::bestSeconds([&] {
               for (int n = 0; n < calls; ++n) call();
           }) /
           calls * 1e9;
}

/// Every export that takes a handle looks it up first; those of an editor also compare the calling thread with the
/// window's. Each against the cheapest whole export over an editor, and against the notification that the control
/// sends most often, both measured here.
const Bench::Topic topic{
    "handles", [] {
        ControlWindow window;
        IQVModule* module = qv_moduleCreate(window.handle());
        QVController* controller = qv_controllerCreate(module);
        Bench::require(controller != nullptr, "an editor over the window");
        const QVNotification painted{.nmhdr = {.code = SCN_PAINTED}};

        const double wholeCall = nanosecondsPerCall([&] { qv_controllerGetTextLength(controller); });
        const double notification = nanosecondsPerCall([&] { qv_moduleHandleNotification(module, &painted); });
        const double lookUp = nanosecondsPerCall([&] { checkHandle(controller, Threads::any); });
        const double lookUpAndThread = nanosecondsPerCall([&] { checkHandle(controller, Threads::ofEditors); });
        const QV::ThreadId owner = QV::threadOf(controller);
        const double threadCheck = nanosecondsPerCall([&] { QV::requireThread(owner); });

        // With as many live handles as a host that forgets to destroy its lists would have.
        std::vector<QVRangeList*> lists(100'000);
        for (QVRangeList*& list : lists) list = qv_rangeListCreate();
        const double crowdedLookUp = nanosecondsPerCall([&] { checkHandle(controller, Threads::any); });
        for (QVRangeList* list : lists) qv_rangeListDestroy(list);

        Bench::atMost("look-up of a live handle, per call (target: 1/4 of qv_controllerGetTextLength)", lookUp,
                      wholeCall / 4, "ns");
        Bench::atMost("thread check of an editor's export, per call (target: 1/10 of it)", threadCheck, wholeCall / 10,
                      "ns");
        Bench::atMost("both checks against the whole of qv_moduleHandleNotification", lookUpAndThread / notification,
                      1.0 / 3, "x");
        Bench::atMost("look-up among 100,000 live handles against one among a few", crowdedLookUp / lookUp, 2, "x");

        qv_controllerDestroy(controller);
        qv_moduleDestroy(module);
    }};

} // namespace
