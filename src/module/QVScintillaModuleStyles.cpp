// Fonts and colours, and the rules by which margins and braces follow the plain text's colours.

#include "module/QVScintillaModule.h"

#include "module/Color.h"
#include "module/RangeBasedStyleSection.h"
#include "module/ReservedNumbers.h"
#include "module/TextDecorationSection.h"

#include <Scintilla.h>

#include <algorithm>

using namespace QV;

namespace {

constexpr int lastStyleWithEditorFont = 127;

constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};
constexpr Color gold{255, 222, 0};
constexpr Color pureRed{255, 0, 0};

// 0xBBGGRR
constexpr int matchingBraceBackground = 0x7FE5FF;
constexpr int unmatchedBraceBackground = 0xD2CDFF;
constexpr int darkSelectionBackground = 0x785028;
constexpr int darkInactiveSelectionBackground = 0x444444;

/// The weighted sum of two colours, in single precision and truncated.
Color mix(Color first, float firstWeight, Color second, float secondWeight) {
    const auto channel = [&](int a, int b) {
        return static_cast<int>(static_cast<float>(a) * firstWeight + static_cast<float>(b) * secondWeight);
    };
    return {channel(first.red, second.red), channel(first.green, second.green), channel(first.blue, second.blue)};
}

/// Just enough to set the line numbers off from the text: lighter on a very dark background, else darker.
Color marginShadeOf(Color background) {
    const double brightness = std::max({background.red, background.green, background.blue}) / 255.0;
    return mix(background, brightness < 0.3 ? 1.2F : 0.98F, black, 0);
}

/// The text colour, toned down towards the background that it is likely to stand on.
Color marginTextOf(Color text) {
    const float weight = text.isLight() ? 0.65F : 0.45F;
    return mix(text, weight, text.isLight() ? black : white, 1 - weight);
}

Color matchingBraceOn(Color background, bool dark) {
    const float weight = dark ? 0.3F : 0.45F;
    return mix(background, 1 - weight, gold, weight);
}

Color unmatchedBraceOn(Color background) {
    return mix(background, 0.7F, pureRed, 0.3F);
}

} // namespace

intptr_t QVScintillaModule::sendForStyle(unsigned message, int styleId, intptr_t value) {
    const int style = styleId % Style::languageFactor;
    // The control would take a negative style for a huge one and resize its style table to fit.
    return style < 0 ? 0 : send(message, style, value);
}

void QVScintillaModule::setFont(const std::string& font) {
    for (int style = 0; style <= lastStyleWithEditorFont; ++style) setStyleFont(style, font);
    updateLineNumberWidth();
}

void QVScintillaModule::setFontSize(int size) {
    for (int style = 0; style <= lastStyleWithEditorFont; ++style) setStyleSize(style, size);
    updateLineNumberWidth();
}

int QVScintillaModule::getFontSize() {
    return getStyleSize(Style::plainText);
}

void QVScintillaModule::resetStyles() {
    send(SCI_STYLECLEARALL);
    applyMarginColors();
}

void QVScintillaModule::setStyleFont(int styleId, const std::string& font) {
    sendForStyle(SCI_STYLESETFONT, styleId, toParameter(font.c_str()));
}

std::string QVScintillaModule::getStyleFont(int styleId) {
    const int style = styleId % Style::languageFactor;
    return style < 0 ? std::string() : receiveText(SCI_STYLEGETFONT, style);
}

void QVScintillaModule::setStyleSize(int styleId, int size) {
    sendForStyle(SCI_STYLESETSIZE, styleId, size);
}

int QVScintillaModule::getStyleSize(int styleId) {
    return static_cast<int>(sendForStyle(SCI_STYLEGETSIZE, styleId));
}

int QVScintillaModule::getStyleSizeFractional(int styleId) {
    return static_cast<int>(sendForStyle(SCI_STYLEGETSIZEFRACTIONAL, styleId));
}

void QVScintillaModule::setStyleBold(int styleId, bool bold) {
    sendForStyle(SCI_STYLESETBOLD, styleId, toParameter(bold));
}

void QVScintillaModule::setStyleItalic(int styleId, bool italic) {
    sendForStyle(SCI_STYLESETITALIC, styleId, toParameter(italic));
}

void QVScintillaModule::setStyleForeground(int styleId, int red, int green, int blue) {
    const Color color{red, green, blue};
    sendForStyle(SCI_STYLESETFORE, styleId, color.bgr());
    if (styleId != Style::plainText) return;

    // The braces too: until the next style reset they would be dark on the background of a dark theme.
    for (const int style : {Style::base, Style::foldedText, Style::matchingBrace, Style::unmatchedBrace}) {
        send(SCI_STYLESETFORE, style, color.bgr());
    }
    const int marginText = marginTextOf(color).bgr();
    send(SCI_STYLESETFORE, Style::lineNumber, marginText);
    if (!color.isLight()) return;
    // A fold symbol's background is the colour of its lines.
    for (int marker = Marker::firstFoldSymbol; marker <= Marker::lastFoldSymbol; ++marker) {
        send(SCI_MARKERSETBACK, marker, marginText);
    }
}

void QVScintillaModule::setStyleBackground(int styleId, int red, int green, int blue) {
    const Color color{red, green, blue};
    sendForStyle(SCI_STYLESETBACK, styleId, color.bgr());
    if (styleId != Style::plainText) return;

    send(SCI_STYLESETBACK, Style::base, color.bgr());
    darkBackground = Color{red & 0xFF, green & 0xFF, blue & 0xFF}.isDark();
    send(SCI_STYLESETBACK, Style::matchingBrace, matchingBraceOn(color, darkBackground).bgr());
    send(SCI_STYLESETBACK, Style::unmatchedBrace, unmatchedBraceOn(color).bgr());
    // While the debugger margin is hidden the marker shows nothing, and its colour is set again when it is shown.
    suitExecutionLineToBackground();
    if (darkBackground) {
        decorationSection->enableMode(TextDecoration::darkBackgroundMode);
    } else {
        decorationSection->disableMode(TextDecoration::darkBackgroundMode);
    }
}

void QVScintillaModule::setBackground(int red, int green, int blue) {
    setStyleBackground(Style::plainText, red, green, blue);

    const int background = Color{red, green, blue}.bgr();
    for (int style = 0; style < Style::last; ++style) {
        if (style < Style::base || style > Style::callTip) send(SCI_STYLESETBACK, style, background);
    }
    rangeStyleSection->applyColors();
    send(SCI_STYLESETBACK, Style::lineNumber, marginShadeOf(Color::fromBgr(background)).bgr());
    send(SCI_SETFOLDMARGINCOLOUR, true, background);
    send(SCI_SETFOLDMARGINHICOLOUR, true, background);
    send(SCI_SETCARETFORE, (darkBackground ? white : black).bgr());
    suitSelectionToBackground();

    // A fold symbol's foreground fills its box.
    for (int marker = Marker::firstFoldSymbol; marker <= Marker::lastFoldSymbol; ++marker) {
        send(SCI_MARKERSETFORE, marker, darkBackground ? background : white.bgr());
    }
}

void QVScintillaModule::suitSelectionToBackground() {
    const auto show = [this](SelectionColors colors) {
        send(SCI_SETSELBACK, true, colors.active);
        send(SCI_SETELEMENTCOLOUR, SC_ELEMENT_SELECTION_INACTIVE_BACK, colors.inactive);
    };
    if (darkBackground) {
        if (!lightSelectionColors) {
            lightSelectionColors = {send(SCI_GETELEMENTCOLOUR, SC_ELEMENT_SELECTION_BACK),
                                    send(SCI_GETELEMENTCOLOUR, SC_ELEMENT_SELECTION_INACTIVE_BACK)};
        }
        show({darkSelectionBackground, darkInactiveSelectionBackground});
    } else if (lightSelectionColors) {
        // Dark text could not be read on the dark selection.
        show(*lightSelectionColors);
        lightSelectionColors.reset();
    }
}

bool QVScintillaModule::isDarkBackground() {
    return darkBackground;
}

void QVScintillaModule::applyMarginColors() {
    const intptr_t background = send(SCI_STYLEGETBACK, Style::base);
    const intptr_t foreground = send(SCI_STYLEGETFORE, Style::base);
    send(SCI_STYLESETBACK, Style::lineNumber, marginShadeOf(Color::fromBgr(background)).bgr());
    send(SCI_STYLESETFORE, Style::lineNumber, foreground);
    send(SCI_SETFOLDMARGINCOLOUR, true, background);
    send(SCI_SETFOLDMARGINHICOLOUR, true, background);
    send(SCI_STYLESETFORE, Style::foldedText, foreground);
    send(SCI_STYLESETBACK, Style::matchingBrace, matchingBraceBackground);
    send(SCI_STYLESETBOLD, Style::matchingBrace, true);
    send(SCI_STYLESETBACK, Style::unmatchedBrace, unmatchedBraceBackground);

    // This runs after every style reset, which the range-based styles must survive.
    if (rangeStyleSection->isInUse()) rangeStyleSection->setStyles(rangeStyleSection->getStyles());
}
