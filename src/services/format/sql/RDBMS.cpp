#include "services/format/sql/RDBMS.h"

#include "services/format/sql/Beautify.h"
#include "services/format/sql/ClientSyntax.h"
#include "services/format/sql/ExpressionNames.h"
#include "services/format/sql/HiddenTokens.h"
#include "services/format/sql/Levels.h"
#include "services/format/sql/Minify.h"
#include "services/format/sql/UpperCase.h"

namespace QV::Service::Format {

namespace {

/// What every operation starts from. It holds the text, which goes back as it was unless the result replaces it.
struct Reading {
    Reading(QVLanguage language, std::string& text, const IQVFormat::Args_format& args, bool upperCase = false)
        : source(language, text, args) {
        Sql::markHiddenTokens(source);
        Sql::markClientSyntax(source);
        Sql::markExpressionNames(source);

        const bool isWhole = source.begin() == 0;
        if (upperCase && !isWhole) Sql::upperCaseKeywords(source, Sql::tokenize(source, 0));
        tokens = Sql::tokenize(source, source.begin());
        if (upperCase && isWhole) Sql::upperCaseKeywords(source, tokens);
        source.packKinds();
    }

    Sql::Source source;
    Sql::Tokens tokens;
};

} // namespace

std::vector<int> RDBMS::logicalLevels(const std::string& text, const Args_format& args) {
    std::string copy = text;
    Reading reading(language, copy, args);
    return Sql::assignLogicalLevelToEachToken(reading.tokens, language, args.levels);
}

void RDBMS::minify(std::string& text, bool upperCase, const Args_format& args) {
    Reading reading(language, text, args, upperCase);
    reading.source.replaceText(Sql::minified(reading.source, reading.tokens));
}

void RDBMS::beautify(std::string& text, int64_t maxInlineBracketTokens, bool upperCase, const Args_format& args) {
    Reading reading(language, text, args, upperCase);
    Sql::assignLogicalLevelToEachToken(reading.tokens, language, args.levels);
    reading.source.replaceText(
        Sql::beautified(reading.source, reading.tokens, maxInlineBracketTokens, Sql::Indentation(args)));
}

void RDBMS::autoIndent(std::string& text, const Args_format& args) {
    Reading reading(language, text, args);
    Sql::assignLogicalLevelToEachToken(reading.tokens, language, args.levels);
    reading.source.replaceText(Sql::reindent(reading.source, reading.tokens, Sql::Indentation(args)));
}

void RDBMS::upperCaseKeywords(std::string& text, const Args_format& args) {
    Reading reading(language, text, args, true);
    reading.source.replaceText(std::string(reading.source.slice(reading.source.begin(), reading.source.end())));
}

} // namespace QV::Service::Format
