#pragma once

#include "module/QVScintillaModule.h"

class QVScintillaModule::RangeBasedStyle final : public QVControllerSection::RangeBasedStyle {
public:
    explicit RangeBasedStyle(QVScintillaModule& module) : module(module) {}

    std::vector<RangeStyle> getStyles() override { return table; }
    void setStyles(const std::vector<RangeStyle>& styles) override;
    void clearStyles() override;
    void applyStyle(QV::Range range, uint8_t id) override;
    void clearStyle(QV::Range range) override;

    bool isInUse() const { return !table.empty(); }
    /// Sets the table's colours again, over those that a change of the editor's background gave every style.
    void applyColors();
    /// For a restored state: takes the table over and sends nothing to the control.
    void restoreTable(std::vector<RangeStyle> styles) { table = std::move(styles); }

private:
    void paint(QV::Range range, int style);

    QVScintillaModule& module;
    std::vector<RangeStyle> table;
};
