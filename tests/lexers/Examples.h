#pragma once

#include "lexers/LexerCatalogue.h"
#include "support/MemoryDocument.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// An example is a text with its expected styles written into it: «4 SELECT» is SELECT in style 4, and what is not
// marked has style 0.

namespace QV::Test {

using QVSciLexer::LexerPointer;

inline constexpr std::string_view runOpener = "«";
inline constexpr std::string_view runCloser = "»";

inline LexerPointer lexerNamed(const char* name, std::initializer_list<const char*> wordLists = {}) {
    LexerPointer lexer(CreateLexer(name));
    int list = 0;
    for (const char* words : wordLists) lexer->WordListSet(list++, words);
    return lexer;
}

inline std::string withoutMarks(std::string_view example) {
    std::string text;
    while (!example.empty()) {
        if (example.starts_with(runOpener)) {
            example.remove_prefix(example.find(' ') + 1);
        } else if (example.starts_with(runCloser)) {
            example.remove_prefix(runCloser.size());
        } else {
            text += example.front();
            example.remove_prefix(1);
        }
    }
    return text;
}

inline std::string withMarks(const MemoryDocument& document) {
    const std::string& styles = document.styles();
    std::string example;
    for (size_t start = 0, end = 0; start < styles.size(); start = end) {
        end = std::min(styles.find_first_not_of(styles[start], start), styles.size());
        const int style = static_cast<unsigned char>(styles[start]);
        if (style != 0) example.append(runOpener).append(std::to_string(style)).append(" ");
        example.append(document.text(), start, end - start);
        if (style != 0) example.append(runCloser);
    }
    return example;
}

/// Styles each example in one pass, line by line, and a byte at a time.
inline void expectStyles(Scintilla::ILexer5& lexer, std::initializer_list<std::string_view> examples) {
    for (const std::string_view example : examples) {
        MemoryDocument whole(withoutMarks(example));
        MemoryDocument byLine = whole;
        MemoryDocument byByte = whole;
        whole.colourise(lexer);
        byLine.colouriseLineByLine(lexer);
        for (Sci_Position i = 0; i < byByte.Length(); ++i) byByte.colourise(lexer, i, i + 1);

        EXPECT_EQ(withMarks(whole), example) << lexer.GetName();
        EXPECT_EQ(withMarks(byLine), withMarks(whole)) << lexer.GetName() << ", line by line";
        EXPECT_EQ(withMarks(byByte), withMarks(whole)) << lexer.GetName() << ", byte by byte";
    }
}

/// The level of each line above the base, with "+" for a header and "w" for the white flag: "0+ 1 1 0w".
inline std::string describeFolds(const MemoryDocument& document) {
    std::string folds;
    for (const int level : document.levels()) {
        if (!folds.empty()) folds += ' ';
        folds += std::to_string((level & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE);
        if ((level & SC_FOLDLEVELHEADERFLAG) != 0) folds += '+';
        if ((level & SC_FOLDLEVELWHITEFLAG) != 0) folds += 'w';
    }
    return folds;
}

/// Sets the fold properties as an editor does.
inline LexerPointer folding(LexerPointer lexer) {
    for (const char* key : {"fold", "fold.comment", "fold.preprocessor"}) lexer->PropertySet(key, "1");
    lexer->PropertySet("fold.compact", "0");
    return lexer;
}

/// Folds each text in one pass, line by line, and from styles that a pass without folds wrote.
inline void expectFolds(Scintilla::ILexer5& lexer,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> textsAndFolds) {
    const char* const property = lexer.PropertyGet("fold");
    const std::string folding = property != nullptr ? property : "";
    for (const auto& [text, folds] : textsAndFolds) {
        MemoryDocument whole(text);
        MemoryDocument byLine(text);
        whole.colourise(lexer);
        byLine.colouriseLineByLine(lexer);
        EXPECT_EQ(describeFolds(whole), folds) << lexer.GetName() << ": " << text;
        EXPECT_EQ(describeFolds(byLine), folds) << lexer.GetName() << ", line by line: " << text;
        if (folding != "1") continue;

        MemoryDocument styled(text);
        lexer.PropertySet("fold", "0");
        styled.colourise(lexer);
        lexer.PropertySet("fold", "1");
        lexer.Fold(0, styled.Length(), 0, &styled);
        EXPECT_EQ(describeFolds(styled), folds) << lexer.GetName() << ", from the styles: " << text;
    }
}

} // namespace QV::Test
