#include "controller/QVController.h"

#include "controller/completion/AutoComplete.h"
#include "services/ServiceFactories.h"

#include <stdexcept>
#include <utility>

QVController::QVController(IQVModule* module) : completion(std::make_unique<AutoComplete>(*this)) {
    resetKindLimits();
    try {
        attachTo(*module, nullptr);
    } catch (...) {
        detach(); // No destructor will.
        throw;
    }
}

QVController::~QVController() {
    detach();
}

IQVModule& QVController::module() const {
    if (!hasModule()) throw std::runtime_error("The controller's module has been destroyed.");
    return *currentModule;
}

void QVController::setModule(IQVModule* newModule) {
    completion->abandon();
    IQVModule* previous = hasModule() ? currentModule : nullptr;
    detach();
    // The formatter of the old module's language would damage a text in another.
    formatService = QV::formatServiceFactory->create(newModule->getLanguage());
    attachTo(*newModule, previous);
}

void QVController::attachTo(IQVModule& newModule, IQVModule* previous) {
    currentModule = &newModule;
    moduleLifetime = newModule.lifetime();
    appliedStyles.reset();
    newModule.init(previous);
    newModule.setKeyDownCallback(this);
    newModule.setTextCallback(this);
    newModule.setDebuggingCallback(this);
    initSections();
}

void QVController::detach() {
    if (!hasModule()) return;
    // Another controller may have taken the module over; what that one has registered stays.
    currentModule->removeCallbacks(this, this, this);
    QVController*& comparatorOwner = currentModule->textComparator()->controller;
    if (comparatorOwner == this) comparatorOwner = nullptr;
}

void QVController::initSections() {
    // The controller's own sections ask for the module's at each use, so they never refer to an earlier module.
    module().textComparator()->controller = this;
    contextualSection.init();
}

void QVController::restoreState(QVModuleState* state) {
    initSections();
    module().restoreState(state);
    // A lexer belongs to its document, and the restored one may have another than the module takes it to have.
    module().setLexerLanguage(QVLanguage::None);
    setLanguage(state->documentLanguage);
}

void QVController::resetToDefaults() {
    syntaxColors = {};
    clearKindScores();
    resetKindLimits();
    resetListEnabled();
}

void QVController::post(QVTask task) {
    QVCallback([this, controllerLifetime = std::weak_ptr(lifetime), task = std::move(task)] {
        if (!controllerLifetime.expired() && hasModule()) task();
    });
}
