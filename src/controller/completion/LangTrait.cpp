#include "controller/completion/LangTrait.h"

#include "core/Ascii.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace QV::AutoComplete {

namespace {

class SqlTrait final : public ILangTrait {
public:
    explicit SqlTrait(std::string_view quotes) : quotes(quotes) {}

    Context context(int64_t position, const LangTraitArgs& args) const override {
        return sqlContext(position, args, quotes);
    }

private:
    std::string_view quotes;
};

class RedisTrait final : public ILangTrait {
public:
    Context context(int64_t position, const LangTraitArgs& args) const override { return redisContext(position, args); }
};

std::string textBetween(int64_t start, int64_t end, const LangTraitArgs& args) {
    std::string text;
    for (int64_t position = start; position < end; ++position) text += args.charAt(position);
    return text;
}

bool separatesSqlNames(char c) {
    return Ascii::isSpace(c) || Ascii::isAmong(c, "!%&()*+,-./:;<=>?[]^{|}~");
}

/// Reaches back from the word at the position over everything else that an SQL name may hold, within its line.
ContextPart sqlNameAt(int64_t position, const LangTraitArgs& args, std::string_view quotes) {
    ContextPart name;
    int64_t textStart = args.wordStart(position);
    while (textStart > 0) {
        const int64_t before = textStart - 1;
        const char c = args.charAt(before);
        // No name spans lines: after an unclosed quote, the rest of the text would count as one.
        if (Ascii::isLineEnd(c)) break;
        if (c == '\\') {
            textStart = args.wordStart(before);
        } else if (Ascii::isAmong(c, quotes)) {
            const bool doubled = c != '[' && before > 0 && args.charAt(before - 1) == c;
            if (!doubled) {
                name.position = before;
                break;
            }
            textStart = args.wordStart(before - 1);
        } else if (separatesSqlNames(c) && args.lexTypeAt(before) != QVLexType::QuotedIdentifier) {
            break;
        } else {
            name.position = textStart = args.wordStart(before);
        }
    }
    name.text = textBetween(textStart, args.wordEnd(position), args);
    return name;
}

/// The word from `start` to `end` with one dotted prefix, as in "FT.SEARCH". None unless a blank precedes it.
std::optional<ContextPart> redisWord(int64_t start, int64_t end, const LangTraitArgs& args) {
    if (start > 0 && args.charAt(start - 1) == '.') start = start == 1 ? 0 : args.wordStart(start - 2);
    if (start > 0 && !Ascii::isSpace(args.charAt(start - 1))) return std::nullopt;
    return ContextPart{textBetween(start, end, args), start};
}

} // namespace

std::unique_ptr<ILangTrait> makeLangTrait(QVLanguage language) {
    using enum QVLanguage;
    switch (language) {
    case MySQL:
    case MariaDB: return std::make_unique<SqlTrait>("`");
    case PostgreSQL:
    case Oracle:
    case Snowflake:
    case Dameng: return std::make_unique<SqlTrait>("\"");
    case SQLite: return std::make_unique<SqlTrait>("`[\"");
    case SQLServer: return std::make_unique<SqlTrait>("[\"");
    case Redis: return std::make_unique<RedisTrait>();
    default: return nullptr;
    }
}

Context sqlContext(int64_t position, const LangTraitArgs& args, std::string_view quotes) {
    ContextPart name = sqlNameAt(position, args, quotes);
    if (isNumber(name.text)) return {};

    if (position > 1 && args.charAt(position - 1) == '.') {
        // A dot that has just been typed has no style yet.
        const QVLexType kind = args.lexTypeAt(position - 1);
        if (kind == QVLexType::Dot || kind == QVLexType::Default) return {.parts = {{".", position}}, .forced = true};
    }
    return {.parts = {std::move(name)}};
}

Context redisContext(int64_t position, const LangTraitArgs& args) {
    const std::optional<ContextPart> last = redisWord(args.wordStart(position), args.wordEnd(position), args);
    if (!last) return {};

    Context context;
    const auto isBlankWithinLine = [](char c) { return c != '\n' && Ascii::isSpace(c); };
    int64_t previousEnd = last->position;
    while (previousEnd > 0 && isBlankWithinLine(args.charAt(previousEnd - 1))) --previousEnd;
    if (previousEnd < last->position) {
        const std::optional<ContextPart> previous = redisWord(args.wordStart(previousEnd), previousEnd, args);
        if (previous && !previous->text.empty()) {
            context.parts.push_back({previous->text + " " + last->text, previous->position});
        }
    }
    if (!last->text.empty()) context.parts.push_back(*last);
    return context;
}

// Not `strtod`, which follows the locale of the host's process.
bool isNumber(std::string_view text) {
    while (!text.empty() && Ascii::isSpace(text.front())) text.remove_prefix(1);
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || (!Ascii::isDigit(text.front()) && text.front() != '.')) return false;

    const bool hex = text.size() > 2 && Ascii::equalsIgnoringCase(text.substr(0, 2), "0x");
    if (hex) text.remove_prefix(2);
    const char* end = text.data() + text.size();
    double value = 0;
    return std::from_chars(text.data(), end, value, hex ? std::chars_format::hex : std::chars_format::general).ptr ==
           end;
}

} // namespace QV::AutoComplete
