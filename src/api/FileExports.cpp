#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"

namespace {

void copyBounded(const std::string& text, char* buffer, size_t size) {
    if (size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

} // namespace

QVModuleState* qv_controllerSaveState(QVController* controller) {
    return guarded(Export::controllerSaveState, required(controller), nullptr, [&] {
        return QV::handOut(controller->module().saveState(), QV::HandleType::moduleState, QV::threadOf(controller));
    });
}

void qv_controllerRestoreState(QVController* controller, QVModuleState* state) {
    guarded(Export::controllerRestoreState, required(controller, state), [&] { controller->restoreState(state); });
}

void qv_moduleStateDestroy(QVModuleState* state) {
    guarded(Export::moduleStateDestroy, required(state), [&] {
        QV::takeBack(state, QV::HandleType::moduleState);
        delete state;
    });
}

QVFile* qv_fileLoaderCreate(QVController* controller, const wchar_t* path, uint32_t maxBytes) {
    return guarded(Export::fileLoaderCreate, required(controller, path), nullptr, [&] {
        QVFile* loader = nullptr;
        controller->module().createFileLoader(&loader, path, maxBytes);
        return QV::handOut(loader, QV::HandleType::file);
    });
}

bool qv_fileLoaderLoad(QVController* controller, QVFile* loader, char* errorText, size_t errorTextSize) {
    return guarded(Export::fileLoaderLoad, requiredOnAnyThread(controller, loader, errorText), false, [&] {
        std::string error;
        const bool loaded = controller->module().loadFile(loader, &error);
        copyBounded(error, errorText, errorTextSize);
        return loaded;
    });
}

void qv_fileLoaderFinish(QVController* controller, QVFile* loader) {
    guarded(Export::fileLoaderFinish, required(controller, loader), [&] {
        QV::takeBack(loader, QV::HandleType::file);
        controller->finishLoad(loader);
    });
}

QVFile* qv_fileSaverCreate(QVController* controller, const wchar_t* path) {
    return guarded(Export::fileSaverCreate, required(controller, path), nullptr, [&] {
        QVFile* saver = nullptr;
        controller->module().createFileSaver(&saver, path);
        return QV::handOut(saver, QV::HandleType::file);
    });
}

bool qv_fileSaverSave(QVController* controller, QVFile* saver, char* errorText, size_t errorTextSize) {
    return guarded(Export::fileSaverSave, requiredOnAnyThread(controller, saver, errorText), false, [&] {
        std::string error;
        const bool saved = controller->module().saveFile(saver, &error);
        copyBounded(error, errorText, errorTextSize);
        return saved;
    });
}

void qv_fileSaverFinish(QVController* controller, QVFile* saver) {
    guarded(Export::fileSaverFinish, required(controller, saver), [&] {
        QV::takeBack(saver, QV::HandleType::file);
        controller->module().finishSave(saver);
    });
}
