#include "services/ServiceFactories.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Case {
    std::string text;
    std::string expected;
};

std::string beautified(std::string text, QVLanguage language = QVLanguage::MongoDB, std::string_view before = {}) {
    QV::formatServiceFactory->create(language)->beautify(text, 0, true, {.textBefore = before});
    return text;
}

std::string minified(std::string text, QVLanguage language = QVLanguage::MongoDB, std::string_view before = {}) {
    QV::formatServiceFactory->create(language)->minify(text, true, {.textBefore = before});
    return text;
}

void expectBeautified(std::initializer_list<Case> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(beautified(text), expected) << text;
}

void expectMinified(std::initializer_list<Case> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(minified(text), expected) << text;
}

void expectMinifyKeeps(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) EXPECT_EQ(minified(text), text);
}

TEST(MongoBeautify, LaysOutObjectsListsAndStatements) {
    expectBeautified({
        {"", ""},
        {"db.users.find({name: 'x', age: {$gt: 5}})",
         "db.users.find({\n    name: 'x',\n    age: {\n        $gt: 5\n    }\n})"},
        {"{a: [1, 2], b: {}}", "{\n    a: [1, 2],\n    b: {}\n}"},
        {"if(a==1){x++}else{y=2}", "if (a == 1) {\n    x++\n} else {\n    y = 2\n}"},
        {"if (a)\nb()", "if (a)\n    b()"},
        {"if (a) b = 1;\nc = 2;", "if (a) b = 1;\nc = 2;"},
        {"if (a &&\n  b)\nc()", "if (a &&\nb)\n    c()"},
        {"else x()\ny()", "else x()\ny()"},
        {"for(i=0;i<n;i++){return;}", "for (i = 0; i < n; i++) {\n    return;\n}"},
        {"{ }", "{}"},
        {"{\n}", "{}"},
        {"( )", "()"},
        {"f(\na,b)", "f(\n    a,\n    b\n)"},
        {"[\r\n1,2]", "[\r\n    1,\n    2\n]"},
        {"a\n.b().\nc(1,\n2\n)", "a.b().c(1, 2)"},
        {"a&&b", "a && b"},
        {"x =-1", "x = -1"},
        {"a)}]{b]c", "a)}]{\n    b]c"},
    });
}

TEST(MongoBeautify, EndsTheLineAfterALineComment) {
    expectBeautified({
        {"{x, // note\ny}", "{\n    x, // note\n    y\n}"},
        {"a // c\n.b()", "a // c\n.b()"},
        {"f(a // c\n)", "f(a // c\n)"},
        {"f(a, // c\nb)", "f(a, // c\nb)"},
        {"{\n  x // note\n}", "{\n    x // note\n}"},
        {"{\n  x, // note\n}", "{\n    x, // note\n    \n}"},
    });
}

TEST(MongoBeautify, KeepsNumbersAndOperatorsWhole) {
    expectBeautified({
        {"f(-1,[-.5],-Infinity,a-1)", "f(-1, [-.5], -Infinity, a - 1)"},
        {"x=1e-5+2.5E+3-0xe-1", "x = 1e-5 + 2.5E+3 - 0xe - 1"},
        {"a/=2;a&=b;a^=b;a&&=b;a?\?=b", "a /= 2; a &= b; a ^= b; a &&= b; a ?\?= b"},
        {"a?.b?.[0]", "a?.b?.[0]"},
        {"a + +b", "a + +b"},
        {"a = - -b", "a = - -b"},
        {"a = + ++b", "a = + ++b"},
        {"1 .toFixed()", "1 .toFixed()"},
        {"1\n.toFixed()", "1 .toFixed()"},
        {"1. in a", "1. in a"},
        {"a = 1.\nb", "a = 1.\nb"},
        {"a\n.5", "a\n.5"},
    });
}

/// A unary or update operator stays next to its operand and a binary one gets a blank on either side, so that
/// beautifying the result again changes nothing.
TEST(MongoBeautify, SpacesOperatorsByWhatTheyApplyTo) {
    const std::initializer_list<Case> cases = {
        {"x = a++ + b;", "x = a++ + b;"},
        {"x = a+++b;", "x = a++ + b;"},
        {"x = a + ++b - c--", "x = a + ++b - c--"},
        {"i ++; -- j", "i++; --j"},
        {"a\n++b", "a\n++b"},
        {"(-a) ** b", "(-a) ** b"},
        {"x = - a * + b", "x = -a * +b"},
        {"a - -1 + - -b", "a - -1 + - -b"},
        {"a = ! b && ~ c || !!d", "a = !b && ~c || !!d"},
        {"a??b ?? c", "a ?? b ?? c"},
        {"x = a?b:c ? -d : e", "x = a ? b : c ? -d : e"},
        {"switch (a) {case b ? c : d: e}", "switch(a) {\n    case b ? c : d: e\n}"},
        {"x = {a: b ? {c: d}: e}", "x = {\n    a: b ? {\n        c: d\n    } : e\n}"},
        {"typeof -a, void 0, delete a.b", "typeof -a, void 0, delete a.b"},
        {"5. + 1", "5. + 1"},
        {"a=.5*1e-5/5.", "a = .5 * 1e-5 / 5."},
        {"f = x=>x*2", "f = x => x * 2"},
        {"f(...a, ...[b])", "f(...a, ...[b])"},
        {"a?.b ?? a?.[0]", "a?.b ?? a?.[0]"},
        {"x = a / b / /c/g.source", "x = a / b / /c/g.source"},
        {"x = -/a/.test(s)", "x = -/a/.test(s)"},
        {"`${a+b}`+c", "`${a+b}` + c"},
        {"a <!--b", "a <!--b"},
        {"a < ! --b", "a < ! --b"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(beautified(text), expected) << text;
        EXPECT_EQ(beautified(beautified(text)), beautified(text)) << text;
    }
}

TEST(MongoFormat, CopiesLiteralsAndCommentsExactly) {
    for (const std::string literal : {
             R"("a\\")",
             R"('a\' , b')",
             "'a\\\r\n  b'",
             "/ a,{1}'/g",
             R"(/[/"]\/ +/)",
             "/=  /",
             "`a ,\n  b\\` `",
             "`a ${ {b:`c ${ '`' } }`} /* ` */ + /`/ }  d`",
             "/*/ a , b */0",
         }) {
        EXPECT_EQ(beautified("f( " + literal + " ,1 )"), "f(" + literal + ", 1)");
        EXPECT_EQ(minified("f( " + literal + " , 1 )"), "f(" + literal + ",1)");
    }
    expectMinified({{"a = 'open , \n b", "a='open , \n b"}, {"a /* open , \n b", "a/* open , \n b"}});
}

TEST(MongoFormat, TellsRegularExpressionsFromDivisions) {
    for (const std::string code :
         {"", "return", "typeof", "if(a)", "{}", "a:{}", "function f(){}", "class A{}", "async function f(){}",
          "export default function(){}", "for(a of", "a=>", "function*f(){(yield", "do;while(a)", "var a\n",
          "a=()=>{}\n", "break a\n", "import'a'\n"})
        EXPECT_EQ(minified(code + "/ 1 /g"), code + "/ 1 /g");
    for (const std::string code : {"a", "a\n", "f(a)", "a[0]", "a++", "a.return", "a.if(b)", "a={}", "a?b:{}", "of",
                                   "a=function(){}", "a=class extends{}{}", "`a`", "1.", "é", "a.yield"})
        EXPECT_TRUE(minified(code + "/ 1 /g").ends_with("/1/g")) << code;
}

TEST(MongoFormat, CopiesTheRestFromASlashThatHasTwoReadings) {
    for (const std::string code : {"await", "yield", "await++", "await\n{}", "if(a)let\nb", "for(await of"})
        EXPECT_EQ(minified("a = 1; " + code + "/ 2 + '/ , ' , b"), "a=1;" + code + "/ 2 + '/ , ' , b");
    expectMinified({{"await / 2 , a\nb", "await/ 2 , a\nb"},
                    {"await a / 2 / b", "await a/2/b"},
                    {"let\n a = / b / ; c / 2 / d", "let\na=/ b /;c/2/d"}});
}

TEST(MongoMinify, RemovesWhiteSpaceThatMeansNothing) {
    expectMinified({
        {"", ""},
        {"{a: 1,\n  b: [1, 2]}", "{a:1,b:[1,2]}"},
        {"\n a();\n b()\n .c\n (d)\n [e]\n + f\n", "a();b().c(d)[e]+f"},
        {"if (a)\n{\n b\n}\nelse\n c", "if(a){b}else c"},
        {"function f()\n{\n}\nclass A extends B\n{\n m()\n {\n }\n n() {}\n}\nf()",
         "function f(){}class A extends B{m(){}n(){}}f()"},
        {"var\n a\n = 1", "var a=1"},
    });
}

TEST(MongoMinify, KeepsTokensApartThatWouldFuse) {
    expectMinifyKeeps({"var é", "return 1", "a+ +b", "a- --b", "a+ ++b", "1 .a", "1. in a", "/a/ in b", "a/ /b/",
                       "a/ /*c*/b", "a< !--b", "a<! --b", "\\u{61} in b"});
}

TEST(MongoMinify, KeepsLineBreaksThatEndAStatementOrAComment) {
    expectMinifyKeeps({"a=1\nb=2",        "a()\r\nb()",         "a={}\nb",        "a=function(){}\nb",
                       "a\n++b",          "a++\n(b)",           "a\n!b",          "return\n(a)",
                       "yield\n[a]",      "await\nlet\na\n`b`", "continue\na",    "async\nfunction f(){}",
                       "var a,b\n[a]=c",  "a=()=>{}\n(b)",      "do;while(a)\nb", "class A{a\n*b(){}c=1\nd\n['e']}",
                       "export{a}\n(b)",  "a/*c*/\nb",          "a// c\n.b",      "#!/bin/sh -e\na",
                       "a;<!-- b ' c\nd", "a;\n--> b ' c\nd"});
    expectMinified({
        {"a \n\n /* c */ b", "a\n/* c */b"},
        {"a /*\n*/ \n b", "a/*\n*/b"},
        {"a // c\u2028 b = `\n `", "a// c\u2028b=`\n `"},
        {"return\u00A0/ a /", "return\u00A0/ a /"},
    });
}

TEST(MongoFormat, LeavesShellCommandsOnTheirOwnLines) {
    const std::string script = "a();\nuse my-db.2\nshow log global\n[1].b;\nuse 'c';\nit\n(d);\nhelp admin\nexit";
    EXPECT_EQ(beautified(script), script);
    EXPECT_EQ(minified(script), script);
    expectMinified({{"use in a;\nshow (b);\nit = 1", "use in a;show(b);it=1"}});
}

TEST(MongoFormat, KeepsJsonValid) {
    for (const QVLanguage language : {QVLanguage::MongoDB, QVLanguage::Json}) {
        EXPECT_EQ(beautified(R"({"a": -1,"b\\":[-0.5e-7,-2]})", language),
                  "{\n    \"a\": -1,\n    \"b\\\\\": [-0.5e-7, -2]\n}");
        EXPECT_EQ(minified("{\"a\": 1}\n{\"a\": 2}\n", language), "{\"a\":1}\n{\"a\":2}");
    }
    EXPECT_EQ(minified("[ 1 ]\n[ 2 ]\n{ }\n-3", QVLanguage::Json), "[1]\n[2]\n{}\n-3");
}

TEST(MongoFormat, ReadsASelectionAsPartOfItsDocument) {
    const struct {
        std::string before, text, beautified, minified;
    } cases[] = {
        {"a = `\n", " b ,c` ,d", " b ,c`, d", " b ,c`,d"},
        {"a = `${\n", " b ,c } ` ,d", " b ,c } `, d", " b ,c } `,d"},
        {"a = 'b\\\n", " c ,d' ,e", " c ,d', e", " c ,d',e"},
        {"/*\n", " it's */ a ,b", " it's */ a, b", " it's */a,b"},
        {"a\n", "/ b ,c /d", "/ b, c / d", "/b,c/d"},
        {"a\n", "b ,` c ", "b, ` c ", "b,` c "},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(beautified(row.text, QVLanguage::MongoDB, row.before), row.beautified);
        EXPECT_EQ(minified(row.text, QVLanguage::MongoDB, row.before), row.minified);
    }
}

TEST(MongoFormat, TakesDeepNestingButRefusesAResultTooLongToHold) {
    constexpr size_t depth = 100'000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_EQ(beautified(arrays), arrays);

    const std::string blocks = std::string(depth, '{') + std::string(depth, '}');
    std::string text = blocks;
    EXPECT_THROW(QV::formatServiceFactory->create(QVLanguage::Json)->beautify(text, 0, false, {}), std::length_error);
    EXPECT_EQ(text, blocks);
}

TEST(MongoFormat, HasNoLevelsAndNeitherReindentsNorUpperCases) {
    const auto formatter = QV::formatServiceFactory->create(QVLanguage::MongoDB);
    std::string text = "if (a) {\nb";
    EXPECT_EQ(formatter->logicalLevels(text, {}), std::vector{0});
    formatter->autoIndent(text, {});
    formatter->upperCaseKeywords(text, {});
    EXPECT_EQ(text, "if (a) {\nb");
}

} // namespace
