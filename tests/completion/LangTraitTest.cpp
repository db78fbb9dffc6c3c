#include "controller/completion/LangTrait.h"

#include "core/Ascii.h"

#include <gtest/gtest.h>

namespace {

using namespace QV::AutoComplete;
using enum QVLanguage;

struct Case {
    QVLanguage language;
    std::string text; ///< With "|" at the caret.
    std::string expected;
    QVLexType kind = QVLexType::Default; ///< Of the whole text.
};

/// Each part as <text>position, and "!" for a forced context.
std::string contextOf(const Case& example) {
    std::string text = example.text;
    const auto caret = static_cast<int64_t>(text.find('|'));
    text.erase(caret, 1);
    const auto inWord = [&](int64_t at) { return at >= 0 && at < std::ssize(text) && QV::Ascii::isAlnum(text[at]); };
    const LangTraitArgs args{
        .charAt = [&](int64_t at) { return text.at(at); },
        .wordStart =
            [&](int64_t at) {
                while (inWord(at - 1)) --at;
                return at;
            },
        .wordEnd =
            [&](int64_t at) {
                while (inWord(at)) ++at;
                return at;
            },
        .lexTypeAt = [&](int64_t) { return example.kind; },
    };
    const Context context = makeLangTrait(example.language)->context(caret, args);
    std::string result = context.forced ? "!" : "";
    for (const ContextPart& part : context.parts) result += "<" + part.text + ">" + std::to_string(part.position);
    return result;
}

void expectContexts(const std::vector<Case>& cases) {
    for (const Case& example : cases) EXPECT_EQ(contextOf(example), example.expected) << example.text;
}

TEST(LangTrait, ReachesBackOverAnSqlName) {
    constexpr QVLexType quoted = QVLexType::QuotedIdentifier;
    expectContexts({
        {MySQL, "|", "<>-1"},
        {MySQL, "a.b|c d", "<bc>-1"},
        {MySQL, "x `ord|", "<ord>2"},
        {MariaDB, "x `my ta|", "<my ta>2", quoted},
        {MySQL, "x `a``b|", "<a``b>2"},
        {MySQL, "x a\\b|", "<a\\b>-1"},
        {Oracle, "x t#1|", "<t#1>2"},
        {PostgreSQL, "x `ord|", "<`ord>2"},
        {Snowflake, "x \"ord|", "<ord>2"},
        {Dameng, "x [ord|", "<ord>-1"},
        {SQLite, "x [[ord|", "<ord>3"},
        {SQLServer, "[My Col|", "<My Col>0", quoted},
        {SQLServer, "[My Col|", "<Col>-1"},
        {MySQL, "`a\nb c|", "<b c>3", quoted},
        {MySQL, "`a\r\n\\b|", "<\\b>-1", quoted},
    });
}

TEST(LangTrait, OffersEverythingAfterADotAndNothingForANumber) {
    expectContexts({
        {MySQL, "t.|", "!<.>2", QVLexType::Dot},
        {MySQL, "t.|", "!<.>2"},
        {MySQL, ".|", "<>-1"},
        {MySQL, "'t.|", "<>-1", QVLexType::SingleQuotedString},
        {MySQL, "12|", ""},
        {MySQL, "1e5|", ""},
        {MySQL, "1e999|", ""},
        {MySQL, "0x1F|", ""},
        {MySQL, "1e|", "<1e>-1"},
        {MySQL, "2fa|", "<2fa>-1"},
        {MySQL, "inf|", "<inf>-1"},
    });
}

TEST(LangTrait, TakesTheLastTwoRedisWordsOfALine) {
    expectContexts({
        {Redis, "x CLIENT \t L|", "<CLIENT L>2<L>11"},
        {Redis, "CLIENT |", "<CLIENT >0"},
        {Redis, "FT.SE|", "<FT.SE>0"},
        {Redis, "FT.CONFIG G|", "<FT.CONFIG G>0<G>10"},
        {Redis, ".a|", "<.a>0"},
        {Redis, "A.B.C|", ""},
        {Redis, "(GET|", ""},
        {Redis, "(a b|", "<b>3"},
        {Redis, "CLIENT\r\n  L|", "<L>10"},
        {Redis, "|", ""},
    });
}

} // namespace
