#include "SchemaShape.h"
#include "app/FeatureList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// The schema as a whole; each feature's schema test beside its other tests
// says what its own tables look like, and claims them.
namespace {

using namespace vantrel::test::schema;

using SchemaTest = SchemaFixture;

TEST_F(SchemaTest, EveryTableIsClaimedByExactlyOneFeature)
{
    std::set<std::string> features;
    for (const auto& feature : vantrel::appFeatures())
        features.insert(feature->id().toStdString());

    std::set<std::string> claimants;
    std::map<std::string, std::vector<std::string>> owners; // by table
    for (const auto& [feature, tables] : claims()) {
        EXPECT_TRUE(claimants.insert(feature).second) << feature << " claims its tables twice";
        for (const auto& [table, _] : tables)
            owners[table].push_back(feature);
    }
    EXPECT_EQ(claimants, features) << "every feature's schema test claims its tables (none, if it has none)";

    const std::set<std::string> tables = tableNames(c());
    for (const auto& table : tables)
        EXPECT_TRUE(owners.contains(table)) << table << " is claimed by no feature";
    for (const auto& [table, by] : owners) {
        EXPECT_TRUE(tables.contains(table)) << table << " is claimed but not in the file";
        EXPECT_EQ(by.size(), 1u) << table << " is claimed by " << testing::PrintToString(by);
    }
}

} // namespace
