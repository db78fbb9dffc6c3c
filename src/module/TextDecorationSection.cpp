#include "module/TextDecorationSection.h"

#include "module/Color.h"
#include "module/ReservedNumbers.h"

#include <Scintilla.h>

#include <algorithm>
#include <optional>

namespace {

using Section = QVScintillaModule::TextDecoration;

class SettingsRecorder final : public Section::StyleBuilder {
public:
    explicit SettingsRecorder(Section::Settings current) : current(std::move(current)) {}

    void setAppearance(Section::Appearance appearance, const std::string& mode) override {
        settings.appearances[mode] = appearance;
    }
    void setARGBColor(uint32_t argb, const std::string& mode) override { settings.colors[mode] = argb; }
    void keepCurrentLook() override { settings = current; }

    Section::Settings settings;

private:
    Section::Settings current;
};

/// The value of the first active mode that has one, else that of the default mode.
template <class Value>
std::optional<Value> valueInForce(const std::map<std::string, Value>& byMode,
                                  const std::set<std::string>& activeModes) {
    std::optional<Value> fallback;
    for (const auto& [mode, value] : byMode) {
        if (mode.empty()) {
            fallback = value;
        } else if (activeModes.contains(mode)) {
            return value;
        }
    }
    return fallback;
}

std::optional<int> indicatorStyleOf(Section::Appearance appearance) {
    switch (appearance) {
    case Section::Appearance::TextColor: return INDIC_TEXTFORE;
    case Section::Appearance::Box: return INDIC_FULLBOX;
    case Section::Appearance::Squiggle: return INDIC_SQUIGGLE;
    case Section::Appearance::Underline: return INDIC_PLAIN;
    case Section::Appearance::StrikeThrough: return INDIC_STRIKE;
    }
    return std::nullopt;
}

} // namespace

void QVScintillaModule::TextDecoration::setupStyle(const std::string& name,
                                                   const std::function<void(StyleBuilder*)>& build) {
    if (!registry.styles.contains(name)) {
        const int indicator = lowestFreeIndicator();
        if (indicator > QV::Indicator::lastDecoration) return;
        registry.styles[name].indicator = indicator;
    }

    SettingsRecorder recorder(registry.styles[name].settings);
    if (build) build(&recorder);
    // Looked up only now, because the builder may have called back into the section.
    const auto found = registry.styles.find(name);
    if (found == registry.styles.end()) return;
    if (build) found->second.settings = std::move(recorder.settings);
    applySettings(found->second);
}

void QVScintillaModule::TextDecoration::deleteStyle(const std::string& name) {
    if (const auto removed = registry.styles.extract(name)) resetIndicator(removed.mapped().indicator);
}

void QVScintillaModule::TextDecoration::applyStyleOnText(const std::string& name, QV::Range range) {
    const int64_t textLength = module.getTextLength();
    // A problem reported at the very end of a statement has no character of its own to mark.
    if (range.start < 0 || range.start >= textLength) range = {std::max<int64_t>(textLength - 2, 0), 1};
    if (range.length <= 0) return;
    // What lies beyond the text is cut off, as clearing does.
    range.length = std::min(range.length, textLength - range.start);
    if (const auto indicator = indicatorOf(name)) module.fillIndicator(*indicator, range);
}

void QVScintillaModule::TextDecoration::clearStyleOnText(const std::string& name, QV::Range range) {
    if (range.end() < 0) range = {std::max<int64_t>(range.start, 0), module.getTextLength()};
    if (const auto indicator = indicatorOf(name)) module.clearIndicator(*indicator, range);
}

void QVScintillaModule::TextDecoration::enableMode(const std::string& mode) {
    registry.activeModes.insert(mode);
    reapplyForMode(mode);
}

void QVScintillaModule::TextDecoration::disableMode(const std::string& mode) {
    registry.activeModes.erase(mode);
    reapplyForMode(mode);
}

int QVScintillaModule::TextDecoration::lowestFreeIndicator() const {
    std::set<int> taken;
    for (const auto& [name, style] : registry.styles) taken.insert(style.indicator);
    int indicator = QV::Indicator::firstDecoration;
    while (taken.contains(indicator)) ++indicator;
    return indicator;
}

std::optional<int> QVScintillaModule::TextDecoration::indicatorOf(const std::string& name) const {
    const auto found = registry.styles.find(name);
    if (found == registry.styles.end()) return std::nullopt;
    return found->second.indicator;
}

void QVScintillaModule::TextDecoration::applySettings(const Style& style) {
    if (const auto argb = valueInForce(style.settings.colors, registry.activeModes)) {
        module.send(SCI_INDICSETFORE, style.indicator, QV::Color::fromArgb(*argb).bgr());
        module.send(SCI_INDICSETALPHA, style.indicator, *argb >> 24);
    }
    if (const auto appearance = valueInForce(style.settings.appearances, registry.activeModes)) {
        applyAppearance(style.indicator, *appearance);
    }
}

void QVScintillaModule::TextDecoration::applyAppearance(int indicator, Appearance appearance) {
    const std::optional<int> indicatorStyle = indicatorStyleOf(appearance);
    if (!indicatorStyle) return;
    module.send(SCI_INDICSETSTYLE, indicator, *indicatorStyle);
    module.send(SCI_INDICSETUNDER, indicator, appearance == Appearance::Box);
    // Every look takes the style's colour. Taken from the value, which is 1 for all styles, a strike would be black.
    module.send(SCI_INDICSETFLAGS, indicator, SC_INDICFLAG_NONE);
}

void QVScintillaModule::TextDecoration::reapplyForMode(const std::string& mode) {
    for (const auto& [name, style] : registry.styles) {
        if (style.settings.colors.contains(mode) || style.settings.appearances.contains(mode)) applySettings(style);
    }
}

// The control's indicator value is left alone: all indicators share it, and at 0 none of them could be filled.
void QVScintillaModule::TextDecoration::resetIndicator(int indicator) {
    constexpr int defaultAlpha = 30;
    constexpr int defaultOutlineAlpha = 50;
    applyAppearance(indicator, Appearance::Underline);
    module.send(SCI_INDICSETFORE, indicator, 0);
    module.send(SCI_INDICSETALPHA, indicator, defaultAlpha);
    module.send(SCI_INDICSETOUTLINEALPHA, indicator, defaultOutlineAlpha);
}
