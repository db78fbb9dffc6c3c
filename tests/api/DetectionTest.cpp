// What the host learns when it asks the library to guess the language of a text.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

namespace {

/// Short texts of the kinds that users open, written as their authors would write them, not from the markers that
/// detection looks for.
const struct Sample {
    // Goes into SCOPED_TRACE, so a failure inside the shared loop names the kind of text that was
    // misjudged.
    const char* name;
    const char* text;
    // The language that detection is to settle on for this kind of text, which need not be its
    // exact dialect: the PostgreSQL function is expected as MySQL, and the plain JavaScript module
    // as MongoDB. Both detection calls are held to the same value.
    QVLanguageId language;
} samples[] = {
    {"a MySQL script", R"(-- Orders and their lines.
CREATE TABLE orders (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  customer VARCHAR(80) NOT NULL,
  placed DATETIME DEFAULT CURRENT_TIMESTAMP
) ENGINE=InnoDB;
INSERT INTO orders (customer) VALUES ('Ann'), ('Bo');
SELECT customer, COUNT(*) AS placed FROM orders GROUP BY customer ORDER BY 2 DESC;
)",
     QV_LANGUAGE_MYSQL},
    {"a PostgreSQL function", R"(CREATE OR REPLACE FUNCTION order_total(order_id integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(price * amount), 0) FROM order_lines WHERE order_lines.order_id = order_total.order_id;
$$;
COMMENT ON FUNCTION order_total(integer) IS 'What an order costs';
)",
     QV_LANGUAGE_MYSQL},
    {"a MongoDB shell script", R"(// Seeds the shop.
db = db.getSiblingDB('shop');
db.createCollection('orders');
db.orders.insertMany([
  { customer: 'Ann', total: 12, placed: new Date() },
  { customer: 'Bo', total: 7, placed: new Date() },
]);
db.orders.createIndex({ customer: 1 }, { unique: false });
)",
     QV_LANGUAGE_MONGODB},
    {"a JavaScript module", R"(// Adds up the lines of an order.
export function total(lines) {
  let sum = 0;
  for (const line of lines) {
    if (line.count > 0) sum += line.price * line.count;
  }
  return `${sum.toFixed(2)} EUR`;
}
)",
     QV_LANGUAGE_MONGODB},
    {"a package description", R"({
  "name": "shop",
  "version": "1.0.0",
  "scripts": { "test": "node test.js" },
  "dependencies": { "left-pad": "^1.3.0" }
}
)",
     QV_LANGUAGE_JSON},
    {"a style sheet", R"(/* The order page. */
body { margin: 0; font-family: sans-serif; }
.order-list li { padding: 4px 8px; color: #333; }
#total { font-weight: bold; text-align: right; }
)",
     QV_LANGUAGE_CSS},
    {"a page", R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Orders</title></head>
<body>
<table class="orders"><tr><th>Customer</th><th>Total</th></tr>
<tr><td>Ann</td><td>12</td></tr></table>
</body>
</html>
)",
     QV_LANGUAGE_HTML},
    {"an XML document", R"(<?xml version="1.0" encoding="UTF-8"?>
<orders>
  <order id="1" customer="Ann"><line item="tea" count="2"/></order>
  <order id="2" customer="Bo"><line item="cake" count="1"/></order>
</orders>
)",
     QV_LANGUAGE_XML},
    {"a Java class", R"(package shop;

import java.util.List;

/** Adds up the prices of an order. */
final class Totals {
    static int total(List<Integer> prices) {
        int sum = 0;
        for (int price : prices) sum += price;
        return sum;
    }
}
)",
     QV_LANGUAGE_JAVA},
};

// Decides which samples are also put to the detection that knows web languages only.
bool isWebLanguage(QVLanguageId language) {
    // Compares enum values, so it holds only while the web languages stand in one unbroken run
    // from CSS to JSON. A language that is given a value between the two counts as a web language
    // here, and its samples go through the second half of the test below.
    return language >= QV_LANGUAGE_CSS && language <= QV_LANGUAGE_JSON;
}

// Runs every sample through one editor, replacing its text each time. The general detection judges
// all of them; those of a web language are judged a second time by the narrower call, which has to
// reach the same answer.
TEST(LanguageDetection, TellsEachKindOfTextByItsOwnLanguage) {
    HostProcess host;
    // Redis is the language of no sample, so a detection that leaves the editor as it was cannot
    // pass for a right first answer.
    HostedEditor editor(QV_LANGUAGE_REDIS);
    for (const auto& [name, text, language] : samples) {
        SCOPED_TRACE(name);
        editor.setText(text);
        qv_controllerDetectLanguage(editor);
        EXPECT_EQ(qv_controllerGetLanguage(editor), language);

        // A MySQL script has no right answer among the web languages, so the narrower detection is
        // not asked about it.
        if (!isWebLanguage(language)) continue;
        // Puts the editor back to a language that no sample expects. Without this the answer of
        // the first detection would still be set, and the second could pass without doing
        // anything.
        qv_controllerSetLanguage(editor, QV_LANGUAGE_REDIS);
        qv_controllerDetectWebLanguage(editor);
        EXPECT_EQ(qv_controllerGetLanguage(editor), language);
    }
    // A guess is an ordinary request: nothing in the loop may have made the library report a
    // problem to the host.
    EXPECT_THAT(host.reports, testing::IsEmpty());
}

/// A licence as projects put at the top of every file, longer than the part of a text that detection weighs.
constexpr const char* licenceLines[] = {
    "Copyright 2019-2024 The Corner Shop authors.",
    "",
    "This file is part of the Corner Shop order service. You may use, copy, change and hand on this file, with",
    "or without changes, in source or in built form, for any purpose and free of charge, provided that the notice",
    "above, this list of conditions and the following disclaimer stay with every copy or substantial part of it.",
    "Neither the name of the shop nor the names of its authors may be used to endorse or promote products that",
    "are built from this file without their written permission.",
    "",
    "The file is provided as it is, without a warranty of any kind, express or implied, including but not limited",
    "to the warranties of fitness for a particular purpose, of merchantability and of non-infringement. In no",
    "event shall the authors or the holders of the copyright be liable for any claim, damage or other liability,",
    "whether in an action of contract, tort or otherwise, that arises from, out of or in connection with the file",
    "or with the use of it or with other dealings in it, even if they were told that such damage could happen.",
    "",
    "Report faults to the shop's issue tracker; say which version of the service you run and what you expected.",
};

/// The licence as a comment: each line after `prefix`, between `opening` and `closing` lines when given.
std::string licence(std::string_view opening, std::string_view prefix, std::string_view closing = "") {
    std::string text = opening.empty() ? "" : std::string(opening) + "\n";
    // Viewing each line as a string_view gives it empty() and a length, which the bare character
    // pointers of the array lack.
    for (const std::string_view line : licenceLines) {
        // A blank licence line takes the prefix without its trailing spaces, as editors write it:
        // " * " becomes " *" and "// " becomes "//". For a prefix of spaces alone find_last_not_of
        // returns npos, and npos + 1 wraps to 0, so the line stays empty.
        text += std::string(line.empty() ? prefix.substr(0, prefix.find_last_not_of(' ') + 1) : prefix);
        text += std::string(line) + "\n";
    }
    // As with the opening, an empty closing adds nothing; otherwise it gets a line of its own, so
    // whatever is appended to the result starts on a fresh line.
    return closing.empty() ? text : text + std::string(closing) + "\n";
}

// A class that begins with its package and a long run of imports, so that the code which tells
// most about it comes late. It stands under a block comment in one case and under line comments in
// another.
constexpr const char* javaClass = R"(package org.cornershop.orders;

import java.math.BigDecimal;
import java.math.RoundingMode;
import java.util.List;
import java.util.Objects;
import java.util.stream.Collectors;
import org.cornershop.orders.model.Line;
import org.cornershop.orders.model.Order;
import org.cornershop.orders.pricing.PriceList;
import org.cornershop.orders.pricing.TaxRate;

/** Adds up the lines of an order. */
final class Totals {
    static BigDecimal total(List<Line> lines) {
        BigDecimal sum = BigDecimal.ZERO;
        for (Line line : Objects.requireNonNull(lines)) sum = sum.add(line.price().multiply(line.count()));
        return sum;
    }
}
)";

// Here a second comment, full of English prose and with a little markup in it, follows the
// imports. Only the three lines after it declare anything, so most of this text is not Java code
// as such.
constexpr const char* javaInterface = R"(package org.cornershop.orders.pricing;

import java.math.BigDecimal;
import java.time.LocalDate;
import java.util.Optional;
import org.cornershop.orders.catalogue.CatalogueEntry;
import org.cornershop.orders.catalogue.CatalogueService;
import org.cornershop.orders.model.Line;
import org.cornershop.orders.model.Order;

/**
 * Finds the price that a line of an order had on the day that the order was placed.
 *
 * <p>Orders placed before prices were stored with their lines take the price from the catalogue of that day. A line
 * whose article has left the catalogue since has no price, and the caller decides what to do with it.</p>
 */
public interface PriceHistory {
    Optional<BigDecimal> priceOn(LocalDate day, Line line);
}
)";

// Uses require and module.exports, where the module among the short samples uses export. Its
// function carries a comment of its own, which comes after real code and so is not one of the
// leading comments.
constexpr const char* javaScriptModule = R"('use strict';

const { formatPrice } = require('./format');

/** Adds up the lines of an order. */
function total(lines) {
  let sum = 0;
  for (const line of lines) {
    if (line.count > 0) sum += line.price * line.count;
  }
  return formatPrice(sum);
}

module.exports = { total };
)";

// Carries no XML declaration of its own. The cases below put one in front of the licence or leave
// it out, and in the second case the root element is the first thing that is not a comment.
constexpr const char* projectModel = R"(<project xmlns="http://maven.apache.org/POM/4.0.0"
         xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <modelVersion>4.0.0</modelVersion>
  <groupId>org.cornershop</groupId>
  <artifactId>orders</artifactId>
  <version>2.1.0</version>
  <dependencies>
    <dependency><groupId>junit</groupId><artifactId>junit</artifactId><scope>test</scope></dependency>
  </dependencies>
</project>
)";

// Puts a licence in front of texts in several languages and comment styles and expects the
// language of what comes after it. Two cases have a declaration or document type before the
// licence, so that the comment is not the first thing in the text. The XML document of prose has
// no licence; its sentences use words such as "if", "for" and "do", which are keywords elsewhere.
TEST(LanguageDetection, WeighsWhatFollowsTheLeadingComments) {
    // Ends in a line break, so that the licence or the root element appended to it starts on its
    // own line.
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const struct {
        const char* name;
        // A std::string rather than a character pointer, because most of the texts are put
        // together at run time and the table has to own them.
        std::string text;
        QVLanguageId language;
    } cases[] = {
        {"a Java class under a licence", licence("/*", " * ", " */") + javaClass, QV_LANGUAGE_JAVA},
        {"a Java interface under a licence", licence("/*", " * ", " */") + javaInterface, QV_LANGUAGE_JAVA},
        {"a Java class under a licence in line comments", licence("", "// ") + "\n" + javaClass, QV_LANGUAGE_JAVA},
        {"a JavaScript module under a licence", licence("/**", " * ", " */") + javaScriptModule, QV_LANGUAGE_MONGODB},
        {"a minified script under a kept licence",
         licence("/*!", " ", "*/") + "!function(n){n.total=function(l){"
                                     "return l.reduce(function(s,i){return s+i.price*i.count},0)}}(this);\n",
         QV_LANGUAGE_MONGODB},
        {"a project model with a licence after its declaration",
         declaration + licence("<!--", "  ", "-->") + projectModel, QV_LANGUAGE_XML},
        {"a project model with a licence before it", "\n" + licence("<!--", "  ", "-->") + projectModel,
         QV_LANGUAGE_XML},
        {"an XML document of prose", declaration + R"(<notes version="2.1">
  <note>Orders that were placed before the upgrade keep their prices: the service reads them as they were stored, and
  if a price is missing, it takes the one from the catalogue of that day. Do this for each shop in turn, with the
  service stopped, and start it again only when the last one is done.</note>
</notes>
)",
         QV_LANGUAGE_XML},
        {"a page with a licence after its document type",
         "<!DOCTYPE html>\n" + licence("<!--", "  ", "-->") +
             "<html><head><title>Orders</title></head><body><p class=\"note\">No orders yet.</p></body></html>\n",
         QV_LANGUAGE_HTML},
        {"a style sheet under a licence",
         licence("/*", " * ", " */") +
             "#total { font-weight: bold; }\n.order-list li { padding: 4px 8px; color: #333; }\n",
         QV_LANGUAGE_CSS},
        {"a MySQL script under a licence", licence("", "# ") + "SELECT customer, COUNT(*) FROM orders GROUP BY 1;\n",
         QV_LANGUAGE_MYSQL},
    };
    HostProcess host;
    // One editor serves all the cases; setText replaces the whole text, so no licence of an
    // earlier case is left to be weighed.
    HostedEditor editor;
    for (const auto& [name, text, language] : cases) {
        SCOPED_TRACE(name);
        editor.setText(text);
        qv_controllerDetectLanguage(editor);
        EXPECT_EQ(qv_controllerGetLanguage(editor), language);
    }
    // Checked once for all cases: skipping a long comment must not lead to a report either.
    EXPECT_THAT(host.reports, testing::IsEmpty());
}

} // namespace
