#include "FormattingCommands.h"

#include "Bench.h"
#include "support/HostedEditor.h"
#include "support/StyledText.h"

#include <algorithm>

extern const Lexilla::LexerModule lmSQL;

namespace {

constexpr int maxInlineBracketTokens = 10;

double stockColouringSeconds(const std::string& text) {
    const ControlWindow control;
    control.send(SCI_SETCODEPAGE, SC_CP_UTF8);
    control.send(SCI_SETTEXT, 0, text.c_str());
    control.send(SCI_SETILEXER, 0, lmSQL.Create());
    control.send(SCI_SETKEYWORDS, 0, QVTools::join(QV::Catalogs::keywordNames(QVLanguage::MySQL), "\n").c_str());
    return Bench::bestSeconds([&] { control.send(SCI_COLOURISE, 0, -1); },
                              [&] { control.send(SCI_CLEARDOCUMENTSTYLE); });
}

} // namespace

void Bench::measureFormattingCommands(const std::string& label, QVLanguage language, const std::string& text) {
    const double stock = stockColouringSeconds(text);
    const std::pair<std::string, std::function<void(QVController*)>> commands[] = {
        {label + " beautify",
         [](QVController* editor) { qv_controllerBeautify(editor, maxInlineBracketTokens, true); }},
        {label + " minify", [](QVController* editor) { qv_controllerMinify(editor, true); }}};

    for (const auto& [name, command] : commands) {
        const HostedEditor editor;
        const auto load = [&] {
            editor.setText(text);
            qv_controllerEmptyUndoBuffer(editor);
            qv_controllerSetLanguage(editor, static_cast<int32_t>(language));
        };
        const auto run = [&, &command = command] { command(editor); };
        load();
        const double bytes = peakBytes(run);
        const double larger = static_cast<double>(std::max(text.size(), editor.text().size()));
        require(editor.text() != text, name + " changes the text");
        atMost(name + " of 10 MB in an editor, against the stock lexer", bestSeconds(run, load) / stock, 6, "x");
        atMost(name + " of 10 MB in an editor, memory against the text", bytes / static_cast<double>(text.size()), 30,
               "x");
        if (name.ends_with("beautify"))
            atMost(name + " of 10 MB in an editor, memory against text or result", bytes / larger, 6, "x");
    }
}
