#include "SqlFormatting.h"
#include "core/Hash.h"

#include <functional>
#include <ios>

namespace {

using QV::Test::SqlDocument;
using enum QVLanguage;

/// The pattern with each "{n}" replaced by the number.
std::string numbered(std::string_view pattern, int n) {
    std::string text;
    for (size_t at = pattern.find("{n}"); at != std::string_view::npos; at = pattern.find("{n}")) {
        text.append(pattern.substr(0, at)).append(std::to_string(n));
        pattern.remove_prefix(at + 3);
    }
    return text.append(pattern);
}

/// Statements of the kinds that real scripts hold, numbered so that no two copies are alike.
std::string script(QVLanguage language, int copies) {
    std::string text;
    for (int n = 0; n < copies; ++n) {
        if (language == MySQL) {
            text += numbered(R"(-- Nightly clean-up of order {n}
DELIMITER //
CREATE PROCEDURE purge_{n}(IN days INT)
BEGIN
  DECLARE done INT DEFAULT 0;
  DELETE FROM orders_{n} WHERE created_at < NOW() - INTERVAL days DAY AND status IN ('closed', 'void');
  IF ROW_COUNT() > 100 THEN
    INSERT INTO audit_log (what, at) VALUES ('purge {n}', NOW());
  END IF;
END //
DELIMITER ;
/*!40101 SET NAMES utf8mb4 */;
select o.id, sum(i.quantity * i.price) as total, `Unit Price`, @@global.sql_mode
  from orders_{n} o join order_items i on i.order_id = o.id
 where o.customer_id = @customer and i.sku like 'A-%' and o.note <> "it's"
 group by o.id having total > 10.5e2 order by total desc limit 10;
/* prices rise */ UPDATE products SET price = CASE WHEN price < 10 THEN price * 1.1 ELSE price END
WHERE id IN (SELECT product_id FROM order_items WHERE order_id = {n}) -- the rest
;

)",
                             n);
        } else if (language == PostgreSQL) {
            text += numbered(R"(create or replace function total_{n}(p_id bigint) returns numeric as $$
begin
  return (select coalesce(sum(amount), 0) from payments where order_id = p_id);
end;
$$ language plpgsql;
with recent as (select id, created_at::date as day from orders where created_at > now() - interval '7 days')
select day, count(*) filter (where id % 2 = 0), array_agg(id order by id), data->>'name' from recent group by day;
insert into t (a, b) values ({n}, E'it\'s'), (2, 'x'
  'y') on conflict (a) do update set b = excluded.b;
-- done {n}

)",
                             n);
        } else {
            text += numbered(R"(IF OBJECT_ID('tempdb..#work_{n}') IS NOT NULL DROP TABLE #work_{n}
CREATE TABLE #work_{n} ([Id] INT PRIMARY KEY, [Name] NVARCHAR(50))
insert into #work_{n} select top (10) id, name from dbo.customers with (nolock) where name like N'%a%'
GO
BEGIN TRY
  UPDATE dbo.orders SET total = total + 1 WHERE id = {n}
END TRY
BEGIN CATCH
  PRINT ERROR_MESSAGE()
END CATCH
GO
)",
                             n);
        }
    }
    return text;
}

/// A bracket group of far more tokens than a line usually holds.
std::string longGroup() {
    std::string text = "select greatest(";
    for (int i = 0; i < 40'000; ++i) text += "a, ";
    return text + "b) from t where c = 1 and d = 2;\n";
}

struct Pin {
    std::string name;
    std::function<std::string()> format;
    size_t size;
    uint64_t hash;
};

/// Every structure that the formatter builds goes into the layout of a whole script, so its results are pinned, by
/// their length and their hash. A change of layout that is meant changes them too.
TEST(SqlScript, AWholeScriptComesOutByteForByteAsBefore) {
    const SqlDocument mySql(MySQL, script(MySQL, 300));
    const SqlDocument postgreSql(PostgreSQL, script(PostgreSQL, 300));
    const SqlDocument sqlServer(SQLServer, script(SQLServer, 300));
    const SqlDocument group(MySQL, longGroup());
    const Pin pins[] = {
        {"MySQL beautified", [&] { return mySql.beautified(3); }, 291536, 0x1cdf81fce11649f3},
        {"MySQL beautified, upper case", [&] { return mySql.beautified(10, true); }, 273536, 0xa2b05c10c750edbf},
        {"MySQL minified, upper case", [&] { return mySql.minified(true); }, 239940, 0xc04a85c187a6aa03},
        {"MySQL indented", [&] { return mySql.indented(); }, 252840, 0x3a00a25b74d833a7},
        {"MySQL upper-cased", [&] { return mySql.upperCased(); }, 253440, 0x6c85f0c597810b9f},
        {"PostgreSQL beautified, upper case", [&] { return postgreSql.beautified(-1, true); }, 161969,
         0x39336449a3dc7b1},
        {"PostgreSQL minified", [&] { return postgreSql.minified(); }, 153269, 0x9fc70eb825978cbf},
        {"SQL Server beautified, upper case", [&] { return sqlServer.beautified(3, true); }, 116749,
         0x21e06ff323846529},
        {"SQL Server indented", [&] { return sqlServer.indented(); }, 108650, 0x96ebd7c53fa39133},
        {"long group beautified, every group inline", [&] { return group.beautified(-1); }, 120056, 0x10de82a628d3d8c6},
        {"long group beautified, groups of 100000 inline", [&] { return group.beautified(100'000); }, 120056,
         0x10de82a628d3d8c6},
        {"long group beautified, groups of 3 inline", [&] { return group.beautified(3); }, 280064, 0xeaf0c1daf4f8748a},
    };
    for (const Pin& pin : pins) {
        const std::string result = pin.format();
        EXPECT_EQ(result.size(), pin.size) << pin.name;
        EXPECT_EQ(QV::fnv1a(result), pin.hash) << pin.name << ": 0x" << std::hex << QV::fnv1a(result);
    }
}

} // namespace
