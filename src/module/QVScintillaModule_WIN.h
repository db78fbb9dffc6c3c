#pragma once

#include "module/QVScintillaModule.h"

#include <windows.h>

/// The module over a Win32 control window: the control's direct function, the display scale and the Windows colours.
class QVScintillaModule_WIN final : public QVScintillaModule {
public:
    /// `directPointer` is the control object behind the window. The control keeps its own defaults until `init`.
    QVScintillaModule_WIN(void* directPointer, HWND window);
    /// A comparison's leading line goes with the module that put it in, while its control lives.
    ~QVScintillaModule_WIN() override;

    /// Rescales the symbol margins. A scale that is not finite and positive is ignored.
    void setScale(double newScale);

    QVModuleState* saveState() override;
    void restoreState(QVModuleState* state) override;
    void setupDefaults() override;
    intptr_t sendMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void applyMarginColors() override;
    void setMarginWidth(int margin, int width) override;

private:
    using DirectFunction = intptr_t (*)(void* control, unsigned message, uintptr_t wParam, intptr_t lParam);

    void* directPointer;
    HWND window;
    DirectFunction directFunction;
    double scale = 1.0;
};
