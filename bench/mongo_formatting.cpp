#include "Bench.h"
#include "FormattingCommands.h"
#include "services/ServiceFactories.h"
#include "support/HostedEditor.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

using Bench::repeated;

constexpr size_t megabyte = 1 << 20;

constexpr std::string_view script = R"(// Orders that are still open, by customer
const since = new Date("2024-01-01");
db.orders.aggregate([
  { $match: { status: { $in: ["open", "held"] }, placed: { $gte: since }, note: /urgent|asap/i } },
  { $group: { _id: "$customer", total: { $sum: "$amount" } } },
  { $sort: { total: -1 } }
]).forEach(function (row) {
  if (row.total / 100 > 2.5e3) print(`${row._id}: ${row.total}`)
  else db.small.insertOne({ customer: row._id, checked: false })
});
)";

constexpr std::string_view record =
    R"(  {"id": 1047, "name": "Ada Lovelace", "balance": -12.5e-1, "tags": ["new", "by post"],
   "address": {"street": "12 St James's Square", "city": "London"}, "active": true},
)";

double formatterSeconds(bool minify, const std::string& original) {
    const auto formatter = QV::formatServiceFactory->create(QVLanguage::MongoDB);
    std::string text;
    const double seconds = Bench::bestSeconds(
        [&] { minify ? formatter->minify(text, false, {}) : formatter->beautify(text, 0, false, {}); },
        [&] { text = original; });
    Bench::require(text != original, "formatting changes the text");
    return seconds;
}

void measureGrowth() {
    const std::pair<std::string, std::function<std::string(size_t)>> shapes[] = {
        {"a script", [](size_t bytes) { return repeated(script, bytes); }},
        {"one line", [](size_t bytes) { return repeated("db.c.find( {a : 'b'} );", bytes); }},
        {"a run of keywords", [](size_t bytes) { return repeated("else  if ", bytes); }},
        {"nested brackets", [](size_t bytes) { return repeated("[ ", bytes / 2) + repeated(" ]", bytes / 2); }},
        {"blank lines", [](size_t bytes) { return repeated(" \n", bytes); }},
        {"unclosed patterns", [](size_t bytes) { return repeated("a  = /[;", bytes); }}};

    for (const auto& [shape, make] : shapes) {
        const std::string small = make(megabyte);
        const std::string large = make(10 * megabyte);
        for (const bool minify : {false, true}) {
            Bench::atMost((minify ? "MongoDB minify" : "MongoDB beautify") + (", 10 MB against 1 MB, " + shape),
                          formatterSeconds(minify, large) / formatterSeconds(minify, small), 12, "x");
        }
    }
}

/// Python's json.tool reads the text, parses it and writes it indented by four spaces, as the editor's beautify does.
void measureAgainstPython(const std::string& text) {
    if (const auto input = Bench::peerInput("beautify.json")) std::ofstream(*input, std::ios::binary) << text;
    const std::optional<double> peer = Bench::peerSeconds("json.tool", "beautify.json");

    const HostedEditor editor;
    const auto load = [&] {
        editor.setText(text);
        qv_controllerEmptyUndoBuffer(editor);
        qv_controllerSetLanguage(editor, QV_LANGUAGE_JSON);
    };
    const double ours = Bench::bestSeconds([&] { qv_controllerBeautify(editor, 0, false); }, load);
    Bench::require(editor.text().starts_with("[\n    {\n"), "JSON beautify lays the records out");
    Bench::atLeastPeer("JSON beautify of 10 MB in an editor, against Python's json.tool", peer, ours, 2);
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

/// A host that formats scripts one by one waits for each command as a whole. The scripts fill the window.
void measureScriptByScript() {
    constexpr int scripts = 250;
    std::vector<std::string> texts;
    std::string array = "[";
    for (int i = 0; i < scripts; ++i) {
        std::string text(script);
        text.replace(text.find("2.5e3"), 5, std::to_string(i));
        array += (i == 0 ? "" : ",") + jsonString(text);
        texts.push_back(std::move(text));
    }
    if (const auto input = Bench::peerInput("scripts.json")) std::ofstream(*input, std::ios::binary) << array << "]";
    const std::optional<double> peer = Bench::peerSeconds("js-beautify", "scripts.json");

    const HostedEditor editor(QV_LANGUAGE_MONGODB);
    editor.window.show();
    const auto runs = [&] {
        double total = 0;
        for (const std::string& text : texts) {
            editor.setText(text);
            total += Bench::seconds([&] { qv_controllerBeautify(editor, 0, false); });
            Bench::require(editor.text().starts_with("// Orders that are still open, by customer\nconst since"),
                           "the script is beautified");
        }
        return total;
    };
    const double ours = std::min({runs(), runs(), runs()});
    Bench::atLeastPeer("MongoDB beautify of 250 scripts one by one in an editor, against js-beautify", peer, ours, 2);
}

void measure() {
    measureGrowth();
    measureScriptByScript();
    measureAgainstPython("[\n" + repeated(record, 10 * megabyte) + "{}]");
    Bench::measureFormattingCommands("MongoDB", QVLanguage::MongoDB, repeated(script, 10 * megabyte));
    Bench::measureFormattingCommands("JSON", QVLanguage::Json, "[\n" + repeated(record, 10 * megabyte) + "{}]");
}

const Bench::Topic topic{"mongo_formatting", measure};

} // namespace
