#include "controller/QVController.h"

#include "controller/QVStyleTable.h"
#include "controller/completion/AutoComplete.h"
#include "core/Defer.h"
#include "core/QVTools.h"
#include "services/ServiceFactories.h"

namespace {

constexpr int64_t bytesPerMegabyte = int64_t{1024} * 1024;
constexpr QV::Color errorBackground{255, 138, 128};

enum KeywordSet { keywordSet, functionSet, aggregateSet };

} // namespace

void QVController::setLanguage(QVLanguage language) {
    module().setLanguage(language);
    if (completion->isEnabled()) completion->vocabulary.loadWordLists(language);
    applyLexerLanguage(lexerLanguageFor(language));
    formatService = QV::formatServiceFactory->create(language);
}

QVLanguage QVController::lexerLanguageFor(QVLanguage documentLanguage) const {
    const bool tooLarge =
        largeFileLimitMb != noLargeFileLimit && module().getTextLength() > largeFileLimitMb * bytesPerMegabyte;
    return tooLarge ? QVLanguage::None : documentLanguage;
}

void QVController::applyLexerLanguage(QVLanguage language) {
    module().setLexerLanguage(language);
    applyKeywords(language);
    applyStyles(language);
    // A large file would take seconds: the control colours what it shows, and every question styles what it asks of.
    module().restyleWhenNeeded();
}

void QVController::applyKeywords(QVLanguage language) {
    if (!lexerWords || lexerWords->language != language) {
        // The lexers look words up in lower case, except MongoDB's: in JavaScript `findOne` is not `findone`.
        const auto text = [&](const std::vector<std::string>& words) {
            return language == QVLanguage::MongoDB ? QV::joined(words, "\n") : QVTools::join(words, "\n");
        };
        lexerWords = {language,
                      {text(QVKeywordManager::lexerKeywords(language)),
                       text(QVKeywordManager::lexerFunctionNames(language)),
                       text(QVKeywordManager::lexerAggregateNames(language))}};
    }
    for (const KeywordSet set : {keywordSet, functionSet, aggregateSet})
        module().setKeywords(set, lexerWords->sets[set]);
}

void QVController::reapplyLexerLanguage(QVLanguage language) {
    IQVModule& editor = module();
    const QVLanguage installed = editor.isSyntaxColorEnabled() ? language : QVLanguage::None;
    if (editor.getLexerLanguage() != installed || !editor.rangeBasedStyle()->getStyles().empty()) {
        applyLexerLanguage(language);
        return;
    }
    // Unchanged keyword sets do not reach the lexer.
    applyKeywords(language);
    if (!stylesSettled(language)) applyStyles(language);
}

bool QVController::stylesApplied(QVLanguage language) {
    return appliedStyles && appliedStyles->language == language && appliedStyles->colors == syntaxColors &&
           appliedStyles->lookChanges == module().lookChanges();
}

bool QVController::stylesSettled(QVLanguage language) {
    return stylesApplied(language) && appliedStyles->settled;
}

void QVController::applyStyles(QVLanguage language) {
    IQVModule& editor = module();
    const bool settled = stylesApplied(language);
    appliedStyles.reset();
    editor.resetStyles();
    const QV::Color background = syntaxColors.background;
    editor.setBackground(background.red, background.green, background.blue);

    const QVStyleTable& table = QV::languageStyleTable(language);
    decorationSection.setStyleTable(table);
    for (const auto& [kind, flags] : table) {
        if (flags & QV::StyleFlag::specialBackground) {
            editor.setStyleBackground(kind, errorBackground.red, errorBackground.green, errorBackground.blue);
        } else {
            const QV::Color color = syntaxColors.colors.at(flags & QV::StyleFlag::colorIndexMask);
            editor.setStyleForeground(kind, color.red, color.green, color.blue);
        }
        if (flags & QV::StyleFlag::italic) editor.setStyleItalic(kind, true);
    }
    appliedStyles = {language, syntaxColors, editor.lookChanges(), settled};
}

void QVController::finishLoad(QVFile* loader) {
    IQVModule& editor = module();
    const bool useTabs = editor.getUseTabs();
    const int tabWidth = editor.getTabWidth();

    // A lexer belongs to its document, and the module installs one only when the lexer language changes.
    applyLexerLanguage(QVLanguage::None);
    QV::Defer lexerBackOn{[&] { applyLexerLanguage(editor.getLanguage()); }};
    editor.finishLoad(loader);
    lexerBackOn.run();

    editor.setUseTabs(useTabs);
    editor.setTabWidth(tabWidth);
    contextualSection.clear();
}

void QVController::setSyntaxColor(int index, QV::Color color) {
    if (QVSyntaxColorTable::isIndex(index)) syntaxColors.colors[index] = color;
}
