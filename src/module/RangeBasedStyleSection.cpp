#include "module/RangeBasedStyleSection.h"

#include "module/Color.h"
#include "module/ReservedNumbers.h"

#include <Scintilla.h>

namespace {

static_assert(QV::Style::firstRangeBased + QVControllerSection::RangeBasedStyle::maxId == QV::Style::last);

/// 0xAARRGGBB to 0xAABBGGRR.
uint32_t toControlColor(uint32_t argb) {
    constexpr uint32_t alphaMask = 0xFF000000;
    return (argb & alphaMask) | static_cast<uint32_t>(QV::Color::fromArgb(argb).bgr());
}

} // namespace

void QVScintillaModule::RangeBasedStyle::setStyles(const std::vector<RangeStyle>& styles) {
    if (styles.empty()) {
        // An empty table colours nothing, and so leaves the language's colouring on.
        if (isInUse()) clearStyles();
        return;
    }
    table = styles;
    module.selectLexer(QVLanguage::None, false);
    applyColors();
}

void QVScintillaModule::RangeBasedStyle::applyColors() {
    for (const RangeStyle& entry : table) {
        const auto id = static_cast<uint8_t>(entry.id);
        if (id > maxId) continue;
        const int style = QV::Style::firstRangeBased + id;
        if (entry.foreground != 0) module.send(SCI_STYLESETFORE, style, toControlColor(entry.foreground));
        if (entry.background != 0) module.send(SCI_STYLESETBACK, style, toControlColor(entry.background));
        module.send(SCI_STYLESETBOLD, style, entry.bold);
    }
}

void QVScintillaModule::RangeBasedStyle::clearStyles() {
    table.clear();
    module.restoreLexer();
}

void QVScintillaModule::RangeBasedStyle::applyStyle(QV::Range range, uint8_t id) {
    if (id <= maxId) paint(range, QV::Style::firstRangeBased + id);
}

void QVScintillaModule::RangeBasedStyle::clearStyle(QV::Range range) {
    paint(range, QV::Style::plainText);
}

void QVScintillaModule::RangeBasedStyle::paint(QV::Range range, int style) {
    const QV::Range clipped = module.clipToText(range);
    if (clipped.length == 0) return;
    module.send(SCI_STARTSTYLING, clipped.start);
    module.send(SCI_SETSTYLING, clipped.length, style);
}
