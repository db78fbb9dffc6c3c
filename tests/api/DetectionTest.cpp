// What the host learns when it asks the library to guess the language of a text.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

namespace {

/// Short texts of the kinds that users open, written as their authors would write them, not from the markers that
/// detection looks for.
const struct Sample {
    const char* name;
    const char* text;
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

bool isWebLanguage(QVLanguageId language) {
    return language >= QV_LANGUAGE_CSS && language <= QV_LANGUAGE_JSON;
}

TEST(LanguageDetection, TellsEachKindOfTextByItsOwnLanguage) {
    HostProcess host;
    HostedEditor editor(QV_LANGUAGE_REDIS);
    for (const auto& [name, text, language] : samples) {
        SCOPED_TRACE(name);
        editor.setText(text);
        qv_controllerDetectLanguage(editor);
        EXPECT_EQ(qv_controllerGetLanguage(editor), language);

        if (!isWebLanguage(language)) continue;
        qv_controllerSetLanguage(editor, QV_LANGUAGE_REDIS);
        qv_controllerDetectWebLanguage(editor);
        EXPECT_EQ(qv_controllerGetLanguage(editor), language);
    }
    EXPECT_THAT(host.reports, testing::IsEmpty());
}

} // namespace
