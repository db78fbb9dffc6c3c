/*
 * Drops data onto a real editor window and checks what reaches the text and what reaches the host.
 * DragData plays the source of the drag, and dropAt hands it straight to the drop target that the
 * window has registered with OLE, so no mouse is involved. The library asks hostFormat which
 * format belongs to the host and passes the bytes of that format to recordDrop, which adds them to
 * the shared list that the test compares. Callbacks have to be registered before the drop that is
 * to use them.
 */
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <ole2.h>

#include <map>

namespace {

using namespace std::string_literals;

/// What a drag carries: some bytes for each clipboard format. Lives on the stack.
class DragData final : public IDataObject {
public:
    explicit DragData(std::map<CLIPFORMAT, std::string> formats) : formats(std::move(formats)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        // Must come first: operator[] on the next line would add an empty entry for a format that
        // the drag does not carry.
        if (FAILED(QueryGetData(format))) return DV_E_FORMATETC;
        const std::string& bytes = formats[format->cfFormat];
        *medium = {};
        medium->tymed = TYMED_HGLOBAL;
        // The zeroed bytes beyond the data end it for readers that expect a terminator, as
        // CF_UNICODETEXT does; recordDrop reads "table" as a C string too.
        medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size() + sizeof(wchar_t));
        bytes.copy(static_cast<char*>(GlobalLock(medium->hGlobal)), bytes.size());
        GlobalUnlock(medium->hGlobal);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return formats.contains(format->cfFormat) ? S_OK : DV_E_FORMATETC;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // References are not counted, since the object ends with its scope. Nothing may hold on to it
    // after Drop returns.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::map<CLIPFORMAT, std::string> formats;
};

unsigned short hostFormat() {
    return RegisterClipboardFormatW(L"test host object");
}

using Drop = std::tuple<void*, std::string, long long>;
std::vector<Drop> drops;

void recordDrop(void* control, void* data, long long position) {
    drops.emplace_back(control, static_cast<const char*>(data), position);
}

void dropAt(const ControlWindow& window, int64_t position, DragData data) {
    // OLE keeps the target that a window has registered under this property.
    auto* target = static_cast<IDropTarget*>(GetPropW(window.handle(), L"OleDropTargetInterface"));
    ASSERT_NE(target, nullptr);
    // The y of 2 lies just inside the top of the window, on the first line; Drop expects screen
    // coordinates, hence the conversion.
    POINT point{static_cast<LONG>(window.send(SCI_POINTXFROMPOSITION, 0, position)), 2};
    ClientToScreen(window.handle(), &point);
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->Drop(&data, 0, {point.x, point.y}, &effect), S_OK);
}

// The drops go from position 4 down to 1, so text that is already inserted does not shift the
// later ones. Without a host format, or without data in it, the host hears nothing.
TEST(Drop, HandsTheHostItsOwnDataAfterTheText) {
    const HostProcess host;
    const HostedEditor editor{QV_LANGUAGE_NONE, "abcd"};
    void* control = reinterpret_cast<void*>(GetWindowLongPtrW(editor.window.handle(), 0));
    const std::pair<CLIPFORMAT, std::string> text{CF_UNICODETEXT, "X\0"s};
    const std::pair<CLIPFORMAT, std::string> table{hostFormat(), "table"};

    qv_registerCallbacks(nullptr, nullptr, recordDrop, nullptr);
    dropAt(editor.window, 4, DragData({text, table}));
    qv_registerCallbacks(nullptr, hostFormat, recordDrop, nullptr);
    dropAt(editor.window, 3, DragData({text}));
    EXPECT_THAT(drops, testing::IsEmpty());

    dropAt(editor.window, 2, DragData({text, table}));
    dropAt(editor.window, 1, DragData({table}));
    EXPECT_THAT(drops, testing::ElementsAre(Drop{control, "table", 2}, Drop{control, "table", 1}));
    EXPECT_EQ(editor.text(), "abXcXdX");
}

TEST(Drop, KeepsASingleLineEditorOnOneLine) {
    const HostProcess host;
    const HostedEditor editor{QV_LANGUAGE_NONE, "ab"};
    qv_controllerSetSingleLine(editor, true);
    // UTF-16 bytes of x, CR, LF, y, LF, z. The CR LF pair becomes one space, not two.
    dropAt(editor.window, 1, DragData({{CF_UNICODETEXT, "x\0\r\0\n\0y\0\n\0z\0"s}}));
    EXPECT_EQ(editor.text(), "ax y zb");
}

} // namespace
