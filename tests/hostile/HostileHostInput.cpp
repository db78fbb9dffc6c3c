// The moves of the user and of the window system.

#include "HostileHost.h"

namespace {

/// The control asks the thread's keyboard state for the modifiers.
class HeldModifiers {
public:
    explicit HeldModifiers(uint32_t modifiers) {
        GetKeyboardState(before.data());
        constexpr BYTE down = 0x80;
        KeyboardState held{};
        if (modifiers & QV_MODIFIER_SHIFT) held[VK_SHIFT] = down;
        if (modifiers & QV_MODIFIER_CTRL) held[VK_CONTROL] = down;
        if (modifiers & QV_MODIFIER_ALT) held[VK_MENU] = down;
        SetKeyboardState(held.data());
    }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
    ~HeldModifiers() { SetKeyboardState(before.data()); }

private:
    using KeyboardState = std::array<BYTE, 256>;

    KeyboardState before{};
};

uint32_t anyModifiers(Dice& dice) {
    constexpr int all = QV_MODIFIER_SHIFT | QV_MODIFIER_CTRL | QV_MODIFIER_ALT;
    return dice.oneIn(2) ? 0 : static_cast<uint32_t>(dice.below(all + 1));
}

/// The windows stay hidden, because Wine waits two seconds whenever a shown one takes the focus.
void drawIntoMemory(const ControlWindow& window) {
    RECT area{};
    GetClientRect(window.handle(), &area);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    SelectObject(memory, bitmap);
    window.send(WM_PRINTCLIENT, memory);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

} // namespace

void HostileHost::type() {
    const Journal::Restore host = byHost();
    const std::string text = dice.oneIn(4) ? dice.phrase().substr(0, 4) : dice.pick({" ", ".", ""}) + dice.word();
    std::wstring units(text.size(), L'\0');
    const auto size = static_cast<int>(text.size());
    units.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, units.data(), size));
    if (dice.oneIn(20)) units += dice.pick({L'\xD800', L'\xDC00'});

    for (const wchar_t unit : units.substr(0, 1 + dice.below(5))) {
        journal.note("character", target->controller, static_cast<int>(unit));
        target->window.send(WM_CHAR, unit);
        if (dice.oneIn(3)) pumpMessages();
    }
    pumpMessages();
    if (dice.oneIn(2)) runTasks();
    if (shownList) pressKey();
}

void HostileHost::pressKey() {
    const Journal::Restore host = byHost();
    const bool letter = dice.oneIn(3);
    const int key = letter ? dice.pick<int>({'A', 'C', 'D', 'K', 'L', 'T', 'U', 'V', 'X', 'Y', 'Z', 'Z', VK_OEM_2, ' '})
                           : dice.pick({VK_TAB, VK_TAB, VK_RETURN, VK_RETURN, VK_BACK, VK_DELETE, VK_ESCAPE, VK_LEFT,
                                        VK_RIGHT, VK_UP, VK_DOWN, VK_DOWN, VK_HOME, VK_END, VK_NEXT, VK_INSERT});
    const uint32_t modifiers = anyModifiers(dice) | (letter ? QV_MODIFIER_CTRL : 0);
    const HeldModifiers held(modifiers);
    if (!call(qv_moduleKeyDown, target->module, key == VK_DELETE ? QV_KEY_DELETE : key, modifiers)) {
        journal.note("key", key);
        target->window.send(WM_KEYDOWN, key);
    }
    if (dice.oneIn(4)) pumpMessages();
}

QVPoint HostileHost::pointOf(int64_t position) const {
    position = std::clamp<int64_t>(position, 0, textLength());
    return {static_cast<int32_t>(target->window.send(SCI_POINTXFROMPOSITION, 0, position) + 1),
            static_cast<int32_t>(target->window.send(SCI_POINTYFROMPOSITION, 0, position) + 1)};
}

void HostileHost::useMouse() {
    constexpr int marginsWidth = 80;
    QVPoint point = pointOf(number());
    if (dice.oneIn(3)) point.x = static_cast<int32_t>(dice.below(marginsWidth));
    useMouseAt(point);
}

/// The pointer never moves with a button down: that could start a drag, which waits for a real mouse.
void HostileHost::useMouseAt(QVPoint point) {
    const Journal::Restore host = byHost();
    const uint32_t modifiers = dice.oneIn(3) ? uint32_t{QV_MODIFIER_CTRL} : anyModifiers(dice);
    const HeldModifiers held(modifiers);
    call(qv_moduleMouseMove, target->module, point.x, point.y, modifiers);
    if (dice.oneIn(4) || call(qv_moduleMouseClick, target->module, point.x, point.y, modifiers)) return;

    const int keys = (modifiers & QV_MODIFIER_SHIFT ? MK_SHIFT : 0) | (modifiers & QV_MODIFIER_CTRL ? MK_CONTROL : 0);
    const bool right = dice.oneIn(6);
    journal.note("click", right);
    target->window.send(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
    if (!right) target->window.send(WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
}

/// Two independent calls would seldom leave a selection for the commands to work on.
void HostileHost::selectRange() {
    const int64_t anchor = dice.below(textLength() + 1);
    call(qv_controllerGotoPos, target->controller, anchor);
    call(qv_controllerSetCurrentPos, target->controller, anchor + dice.below(80) - 30);
}

void HostileHost::disturbWindow() {
    const Journal::Restore host = byHost();
    const int64_t choice = dice.below(4);
    journal.note("window", choice);
    if (choice == 0) {
        target->window.send(dice.oneIn(2) ? WM_SETFOCUS : WM_KILLFOCUS);
    } else if (choice == 1) {
        const int width = dice.pick({0, 30, 300, 640});
        MoveWindow(target->window.handle(), 0, 0, width, dice.pick({0, 20, 200, 360}), FALSE);
    } else if (choice == 2) {
        target->window.repaint();
    } else {
        drawIntoMemory(target->window);
    }
}

void HostileHost::pumpMessages() {
    const Journal::Restore host = byHost();
    journal.note("messages");
    ControlWindow::pumpMessages();
}
