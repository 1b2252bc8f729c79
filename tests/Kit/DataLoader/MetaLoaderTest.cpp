/*
 * Feeds CSV texts to MetaLoader and checks which rows reach which table's handler and when the
 * load reports that the bound tables were fed. The tests fill the static MetaTables, make the
 * handlers effective with BindMetaTables and then load a text. Bindings outlast a load and the
 * first one under a name stays, so these tests need to start with no table bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit/DataLoader/MetaLoader.h"
#include "Platform/Core/Assets.h"
#include "Platform/TempFolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(MetaLoaderTest, RowsGoToTheirTablesHandlerAfterTheHeaderUntilTheEndMarker) {
    Rows levels, shop;
    MetaLoader::MetaTables = {
        {"Levels", [&](const std::vector<std::string>& row) { levels.push_back(row); }},
        {"Shop", [&](const std::vector<std::string>& row) { shop.push_back(row); }},
    };
    MetaLoader::BindMetaTables();

    struct Case {
        const char* what;
        std::string text;
        Rows levels, shop;
        bool everyTableFed;
    };
    // A table's name is the first cell of its line, so `Levels,,` opens Levels, while the data row
    // `2,,` keeps its two blank cells. In the last case Levels, Shop and Levels make three feeds
    // against two bound tables, which gives false although both got rows.
    const Case cases[] = {
        {"two tables",
         "Levels,,\nlevel,time\n1,90\n2,,\n[END]\nShop\nitem,price\ncoins,100\n[END]\n",
         {{"1", "90"}, {"2", "", ""}},
         {{"coins", "100"}},
         true},
        {"a table without handler is skipped", "Unknown\nh\nx,y\n[END]\nShop\nh\na,1\n", {}, {{"a", "1"}}, false},
        {"a table with only its end marker", "Levels\n[END]\nShop\nh\n[END]", {}, {}, false},
        {"the text ends inside a table", "Levels\nh\r\n3,60\r\n4,75", {{"3", "60"}, {"4", "75"}}, {}, false},
        {"one table twice in a row counts once",
         "Levels\nh\n1,1\n[END]\nLevels\nh\n2,2\n[END]\n",
         {{"1", "1"}, {"2", "2"}},
         {},
         false},
        {"a table fed again after another counts again",
         "Levels\nh\n1\n[END]\nShop\nh\n2\n[END]\nLevels\nh\n3\n",
         {{"1"}, {"3"}},
         {{"2"}},
         false},
    };
    for (const Case& c : cases) {
        // The handlers append to these captured locals, so rows of the previous case would
        // otherwise count in this one.
        levels.clear();
        shop.clear();
        const bool fed = MetaLoader::LoadDataUsingCSV(c.text);
        EXPECT_EQ(levels, c.levels) << c.what;
        EXPECT_EQ(shop, c.shop) << c.what;
        EXPECT_EQ(fed, c.everyTableFed) << c.what;
    }
}

TEST(MetaLoaderTest, AnEmptyTextFeedsNothingAndIsCompleteWhenNoTableIsBound) {
    EXPECT_TRUE(MetaLoader::LoadDataUsingCSV(""));
    MetaLoader::MetaTables = {{"Levels", [](const std::vector<std::string>&) { FAIL(); }}};
    MetaLoader::BindMetaTables();
    EXPECT_FALSE(MetaLoader::LoadDataUsingCSV(""));
}

TEST(MetaLoaderTest, BindingKeepsTheHandlerAlreadyBoundUnderAName) {
    int first = 0, second = 0;
    MetaLoader::MetaTables = {{"Levels", [&](const std::vector<std::string>&) { ++first; }}};
    MetaLoader::BindMetaTables();
    MetaLoader::MetaTables = {{"Levels", [&](const std::vector<std::string>&) { ++second; }}};
    MetaLoader::BindMetaTables();
    MetaLoader::LoadDataUsingCSV("Levels\nh\n1\n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(MetaLoaderTest, ADownloadedFileWinsOverTheShippedOne) {
    Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe"));
    TempFolder data;
    Assets::SetDataFolder(data.Path());
    // The data folder is still empty here, so this text can come from the shipped file alone.
    const std::string shipped = MetaLoader::LoadResourcesMetaFileData();
    EXPECT_FALSE(shipped.empty());

    TempFolder::WriteFile(data / "metaData.csv", "Levels\nh\n7,7\n");
    EXPECT_EQ(MetaLoader::LoadResourcesMetaFileData(), "Levels\nh\n7,7\n");

    Rows levels;
    MetaLoader::MetaTables = {{"Levels", [&](const std::vector<std::string>& row) { levels.push_back(row); }}};
    // No BindMetaTables call comes before this, so LoadData has to bind the table itself before it
    // feeds the file's rows.
    MetaLoader::LoadData();
    EXPECT_EQ(levels, (Rows{{"7", "7"}}));
}

}  // namespace
