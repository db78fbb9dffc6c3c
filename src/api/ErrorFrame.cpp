#include "api/ErrorFrame.h"

#include "api/StructuredException.h"
#include "core/HostCallbacks.h"
#include "core/LiveHandles.h"

#include <optional>
#include <string>

namespace {

std::string reportText(ExportId function, const std::string& suffix, const std::string& details) {
    std::string report = "Unknown Internal Error (QV" + std::to_string(function.code) + suffix + ").";
    if (!details.empty()) report += "\n\n" + details + "\n";
    return report;
}

/// The sink is the host's code: a fault or a throw in it ends there, and takes only this report with it.
void reportInternalError(const std::string& report) noexcept {
    const auto sink = hostErrorCallback;
    if (!sink) return;
    try {
        runTranslatingFaults([&] { sink(nullptr, report.c_str()); });
    } catch (...) {
        // Nobody is left to tell.
    }
}

} // namespace

void runInErrorFrame(ExportId function, WorkRef work) noexcept try {
    std::optional<std::string> report;
    try {
        runTranslatingFaults(work);
    } catch (const QV::WrongThread& error) {
        report = reportText(function, "", std::string(function.name) + " " + error.what());
    } catch (const std::exception& error) {
        const char* text = error.what();
        report = reportText(function, "", text && *text ? text : "Unknown exception");
    } catch (const StructuredException& fault) {
        report = reportText(function, "SE", fault.details());
    } catch (...) {
        report = reportText(function, "OE", "");
    }
    // Outside the handlers, so that the sink runs with no exception of ours in flight.
    if (report) reportInternalError(*report);
} catch (...) {
    // No memory for the report: there is nobody left to tell.
}
