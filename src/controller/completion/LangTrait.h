#pragma once

#include "controller/completion/Context.h"
#include "core/QVLanguage.h"
#include "core/QVLexType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace QV::AutoComplete {

/// What a trait may ask of the editor. The text is read byte by byte, because asking the control for all of it in one
/// piece would move the rest of the document at every keystroke.
struct LangTraitArgs {
    std::function<char(int64_t)> charAt;
    std::function<int64_t(int64_t)> wordStart; ///< The position itself when no word character precedes it.
    std::function<int64_t(int64_t)> wordEnd;
    std::function<QVLexType(int64_t)> lexTypeAt;
};

/// A language's rule for which text counts as typed, and where a chosen word would begin.
class ILangTrait {
public:
    virtual ~ILangTrait() = default;

    /// `position` is the caret, or the end of text that has just been inserted.
    virtual Context context(int64_t position, const LangTraitArgs& args) const = 0;
};

/// Null for a language that simply completes the word before the caret.
std::unique_ptr<ILangTrait> makeLangTrait(QVLanguage language);

/// The name at the position, as far back as its opening quote on its line, which a chosen word replaces too. Nothing
/// for a number, and the forced part "." directly after a dot. `quotes` holds the characters that open a quoted
/// identifier.
Context sqlContext(int64_t position, const LangTraitArgs& args, std::string_view quotes);

/// The last two words of the line, for commands such as "CLIENT LIST", and then the last alone.
Context redisContext(int64_t position, const LangTraitArgs& args);

/// Whether the whole text is a number in C's notation. Words such as "inf" and "nan" are none.
bool isNumber(std::string_view text);

} // namespace QV::AutoComplete
