#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/business_runtime.h"

namespace dd {
namespace {

SaveBusiness holding(int copies) { return SaveBusiness{BigNum::from_int(copies), BigNum(), 0.0, false, false}; }

std::vector<std::string> ids(const RuntimeTable& table) {
    std::vector<std::string> out;
    for (const BusinessRuntime& runtime : table) out.push_back(runtime.id);
    return out;
}

// A save's order is the order of the table: a keyed edit never repeats a venture nor moves it.
TEST(RuntimeTable, KeyedEditsKeepEachVentureOnceWhereItFirstStood) {
    RuntimeTable table;
    EXPECT_TRUE(table.insert("scrap", SaveBusiness{BigNum::from_int(3), BigNum::from_int(3), 0.5, true, false}));
    EXPECT_TRUE(table.insert("water", SaveBusiness{}));
    EXPECT_FALSE(table.insert("scrap", holding(9)));  // the first entry of an id stands
    table.insert_or_assign("scrap", holding(7));
    table.insert_or_assign("mill", holding(1));

    EXPECT_EQ(ids(table), (std::vector<std::string>{"scrap", "water", "mill"}));
    EXPECT_EQ(table.index_of("mill"), 2);
    EXPECT_EQ(table.index_of("ghost"), -1);
    const BusinessRuntime& scrap = *table.find("scrap");
    EXPECT_TRUE(scrap.owned.matches_int(7));
    EXPECT_TRUE(scrap.bought.is_zero());  // an assignment replaces the whole entry
    EXPECT_FALSE(scrap.running);
    EXPECT_TRUE(scrap.has_copies());
    EXPECT_FALSE(table.find("water")->has_copies());
}

}  // namespace
}  // namespace dd
