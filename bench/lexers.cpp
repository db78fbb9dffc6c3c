#include "Bench.h"
#include "SampleSql.h"
#include "support/ControlWindow.h"
#include "support/StyledText.h"

#include "core/Ascii.h"

extern const Lexilla::LexerModule lmSQL;

namespace {

using Bench::repeated;
using QVSciLexer::LexerPointer;

constexpr size_t megabyte = 1 << 20;

void load(const ControlWindow& control, const std::string& text) {
    control.send(SCI_SETCODEPAGE, SC_CP_UTF8);
    control.send(SCI_SETTEXT, 0, text.c_str());
}

enum class Folding : bool { off, on };

/// Colours the whole text from scratch. The control keeps the lexer.
double colouringSeconds(const ControlWindow& control, LexerPointer lexer, Folding folding = Folding::off) {
    control.send(SCI_SETILEXER, 0, lexer.release());
    if (folding == Folding::on) {
        // As the editor folds: its properties, and no report of each line's new level while it colours.
        for (const auto& [key, value] :
             {std::pair{"fold", "1"}, {"fold.compact", "0"}, {"fold.comment", "1"}, {"fold.preprocessor", "1"}}) {
            control.send(SCI_SETPROPERTY, key, value);
        }
        control.send(SCI_SETMODEVENTMASK,
                     control.send(SCI_GETMODEVENTMASK) & ~(SC_MOD_CHANGEFOLD | SC_MOD_CHANGEMARKER));
    }
    // A run takes a tenth of a second, short enough for a busy machine to spoil several.
    constexpr int runs = 5;
    const double seconds = Bench::bestSeconds([&] { control.send(SCI_COLOURISE, 0, -1); },
                                              [&] { control.send(SCI_CLEARDOCUMENTSTYLE); }, runs);
    Bench::require(control.send(SCI_GETENDSTYLED) == control.send(SCI_GETLENGTH), "the whole text is styled");
    return seconds;
}

/// The words in lower case, as the editor sets them: both lexers look words up in lower case.
std::string loweredWords(const std::vector<std::string>& words) {
    return QV::Ascii::lowered(QVTools::join(words, "\n"));
}

LexerPointer sqlLexer(QVLanguage language) {
    LexerPointer lexer = QV::Test::createLexer(language);
    lexer->WordListSet(0, loweredWords(QV::Catalogs::keywordNames(language)).c_str());
    lexer->WordListSet(1, loweredWords(QV::Catalogs::functionNames(language)).c_str());
    lexer->WordListSet(2, loweredWords(QV::Catalogs::aggregateNames(language)).c_str());
    return lexer;
}

LexerPointer stockSqlLexer(QVLanguage language) {
    LexerPointer lexer(lmSQL.Create());
    lexer->WordListSet(0, loweredWords(QV::Catalogs::keywordNames(language)).c_str());
    return lexer;
}

void measureSql() {
    using enum QVLanguage;
    const ControlWindow control;
    load(control, Bench::sampleSql(10 * megabyte));
    for (const QVLanguage language : {MySQL, MariaDB, PostgreSQL, Snowflake, Oracle, Dameng, SQLite, SQLServer}) {
        for (const Folding folding : {Folding::off, Folding::on}) {
            LexerPointer lexer = sqlLexer(language);
            const std::string name = lexer->GetName();
            const double ours = colouringSeconds(control, std::move(lexer), folding);
            const double stock = colouringSeconds(control, stockSqlLexer(language), folding);
            Bench::atLeast(name + " on 10 MB" + (folding == Folding::on ? ", folding" : "") +
                               ", speed against the stock lexer",
                           stock / ours, folding == Folding::on ? 2.0 : 2.5, "x");
        }
    }
}

void measureRedis() {
    const std::string lines = "SET user:17 \"Ada Lovelace\" EX 3600\n// the queue\nclient kill id 5\n"
                              "ZADD scores 1.5e3 'a b' -2 c\n";
    const ControlWindow control;
    const auto growth = [&](std::string_view piece) {
        load(control, repeated(piece, megabyte));
        const double small = colouringSeconds(control, QV::Test::createLexer(QVLanguage::Redis));
        load(control, repeated(piece, 10 * megabyte));
        return colouringSeconds(control, QV::Test::createLexer(QVLanguage::Redis)) / small;
    };
    Bench::atMost("Redis, 10 MB against 1 MB, one line", growth("GET 1 'a' "), 12, "x");
    Bench::atMost("Redis, 10 MB against 1 MB, many lines", growth(lines), 12, "x");

    constexpr int calls = 10'000;
    constexpr int firstSetLine = 40'000;
    const sptr_t start = control.send(SCI_POSITIONFROMLINE, firstSetLine);
    const sptr_t end = control.send(SCI_POSITIONFROMLINE, firstSetLine + 1);
    const double seconds = Bench::bestSeconds([&] {
        for (int call = 0; call < calls; ++call) control.send(SCI_COLOURISE, start, end);
    });
    Bench::require(control.send(SCI_GETSTYLEAT, start) == static_cast<int>(QVLexType::Function), "SET is a command");
    Bench::atMost("Redis, restyling one line of 10 MB", seconds / calls * 1e6, 20, "us");
}

const Bench::Topic topic{"lexers", [] {
                             measureSql();
                             measureRedis();
                         }};

} // namespace
