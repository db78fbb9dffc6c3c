// A host whose own thread rewrites a text while the library reads it, as memory that the host freed can be.

#include "support/HostedEditor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

TEST(AChangingText, GoesIntoTheDocumentAsIntoItsHistory) {
    const HostProcess host;
    HostedEditor editor{QV_LANGUAGE_NONE, ""};
    std::string text(1 << 20, 'a');
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (size_t i = 0; !done.load(std::memory_order_relaxed); i = (i + 4093) % text.size()) {
            std::atomic_ref<char> byte(text[i]);
            byte.store(byte.load(std::memory_order_relaxed) == 'a' ? 'b' : 'a', std::memory_order_relaxed);
        }
    });
    for (int round = 0; round < 4; ++round) {
        qv_controllerInsertText(editor, 0, text.c_str());
        qv_controllerReplaceRange(editor, 10, 100, text.c_str());
    }
    done = true;
    writer.join();

    const std::string present = editor.text();
    int steps = 0;
    for (; qv_controllerCanUndo(editor); ++steps) qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "");
    for (; steps > 0; --steps) qv_controllerRedo(editor);
    EXPECT_TRUE(editor.text() == present) << "redoing the changes gives other text than they gave";
}

} // namespace
