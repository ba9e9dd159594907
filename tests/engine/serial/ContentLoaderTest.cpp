/*
 * Loads small JSON texts into structs and checks the values, the report and the logged lines
 * together. A struct names its fields in DescribeFields and an enumeration its values in
 * EnumNames; ContentLoader matches the JSON against both. LoadText writes a text to a temporary
 * file, loads it while the log is captured, and returns all three results. Faults are identified
 * by JSON path, such as $.Regions[1].Speed, and leave the defaults in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/serial/json/JsonPathParser.h"
#include "support/TempFolder.h"

namespace {

// The value 2 is left out, so a number between the lowest and the highest can still be invalid.
enum class Season { Spring = 0, Summer = 1, Winter = 3 };
using SeasonKind = Season;  // the field below takes the type's name

struct Level {
    int Waves = 1;
    SeasonKind Season = SeasonKind::Spring;
    // Static and generic over its visitor: it hands over JSON keys with member pointers, not
    // values, so it needs no object. A field left out here would be reported as an unknown key
    // when it occurs in a file.
    template <typename F>
    static void DescribeFields(F& field) {
        field("Waves", &Level::Waves);
        field("Season", &Level::Season);
    }
};

struct Region {
    // These defaults differ from empty, false and zero, so a field that kept its default can be
    // told from one that was cleared.
    std::string Name = "unnamed";
    bool Locked = true;
    float Speed = 1.5f;
    std::vector<std::shared_ptr<Level>> Levels;
    std::vector<int> Costs;
    template <typename F>
    static void DescribeFields(F& field) {
        field("Name", &Region::Name);
        field("Locked", &Region::Locked);
        field("Speed", &Region::Speed);
        field("Levels", &Region::Levels);
        field("Costs", &Region::Costs);
    }
};

struct World {
    std::vector<std::shared_ptr<Region>> Regions;
    template <typename F>
    static void DescribeFields(F& field) {
        field("Regions", &World::Regions);
    }
};

}  // namespace

// A specialisation has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed around it. It also has to come before the first use that would instantiate
// the general template, here the Load call in LoadText.
template <>
struct eng::EnumNames<Season> {
    // The error for an unknown name lists the names in this order.
    static constexpr eng::EnumName<Season> VALUES[] = {
        {"Spring", Season::Spring}, {"Summer", Season::Summer}, {"Winter", Season::Winter}};
};

namespace {

struct Loaded {
    std::shared_ptr<World> Asset;
    eng::ContentReport Report;
    std::vector<std::string> ErrorLines;
};

Loaded LoadText(const TempFolder& folder, const std::string& text) {
    const auto file = folder.Write("world.json", text);
    // Capturing starts before the load, and the messages are copied out before the capture ends
    // with this function.
    eng::LogCapture capture;
    Loaded loaded;
    loaded.Asset = eng::ContentLoader::Load<World>(file, &loaded.Report);
    loaded.ErrorLines = capture.Messages(eng::LogType::Error);
    return loaded;
}

}  // namespace

TEST(ContentLoader, ReadsEveryFieldByItsNameAndEnumerationsByName) {
    TempFolder folder;
    Loaded loaded = LoadText(folder, R"({"Regions": [
        {"Name": "Coast", "Locked": false, "Speed": 2, "Costs": [3, 4],
         "Levels": [{"Waves": 5, "Season": "Winter"}, {}]}]})");
    EXPECT_TRUE(loaded.Report.Clean());
    EXPECT_TRUE(loaded.ErrorLines.empty());
    ASSERT_EQ(loaded.Asset->Regions.size(), 1u);
    const Region& region = *loaded.Asset->Regions[0];
    EXPECT_EQ(region.Name, "Coast");
    EXPECT_FALSE(region.Locked);
    EXPECT_FLOAT_EQ(region.Speed, 2.0f);
    EXPECT_EQ(region.Costs, (std::vector<int>{3, 4}));
    ASSERT_EQ(region.Levels.size(), 2u);
    EXPECT_EQ(region.Levels[0]->Waves, 5);
    EXPECT_EQ(region.Levels[0]->Season, Season::Winter);
    // An empty object still makes a level, filled with the defaults.
    ASSERT_NE(region.Levels[1], nullptr);
    EXPECT_EQ(region.Levels[1]->Season, Season::Spring);
}

// A bad value costs only itself: the rest of the file is read, the field keeps its default, and
// the one error line names the file and the value's JSON path.
TEST(ContentLoader, ABadValueKeepsItsDefaultAndIsReportedWithItsPath) {
    struct Case {
        const char* Region;
        const char* Path;
        const char* Why;
    };
    // Each fragment becomes the second region, after Hills, which is why the paths start with
    // $.Regions[1]. Numbers are not bent to fit: 1.5 is not cut to 1, and 3000000000 is refused
    // because a 32-bit int ends at 2147483647.
    const Case cases[] = {
        {R"({"Name": "Coast", "Locked": "no"})", "$.Regions[1].Locked", "expected a boolean, found a string"},
        {R"({"Name": "Coast", "Speed": "fast"})", "$.Regions[1].Speed", "expected a number, found a string"},
        {R"({"Name": "Coast", "Costs": [1, "two"]})", "$.Regions[1].Costs[1]",
         "expected an integer, found a string"},
        {R"({"Name": "Coast", "Costs": {"a": 1}})", "$.Regions[1].Costs",
         "expected an array, found an object"},
        {R"({"Name": "Coast", "Levels": [{}, {"Season": "Autumn"}]})", "$.Regions[1].Levels[1].Season",
         "unknown name \"Autumn\" (expected one of Spring, Summer, Winter)"},
        {R"({"Name": "Coast", "Levels": [{"Season": 2}]})", "$.Regions[1].Levels[0].Season",
         "the number 2 is no value of the enumeration"},
        {R"({"Name": "Coast", "Levels": [{"Waves": 1.5}]})", "$.Regions[1].Levels[0].Waves",
         "expected an integer, found a fractional number"},
        {R"({"Name": "Coast", "Levels": [{"Waves": 3000000000}]})", "$.Regions[1].Levels[0].Waves",
         "the number 3000000000 is out of range"},
        {R"({"Name": "Coast", "Levels": [7]})", "$.Regions[1].Levels[0]",
         "expected an object, found an integer"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Loaded loaded =
            LoadText(folder, std::string(R"({"Regions": [{"Name": "Hills"}, )") + c.Region + "]}");
        // An ASSERT, because the lines below index the first error.
        ASSERT_EQ(loaded.Report.Errors.size(), 1u) << c.Region;
        EXPECT_EQ(loaded.Report.Errors[0].Path, c.Path) << c.Region;
        EXPECT_NE(loaded.Report.Errors[0].Message.find(c.Why), std::string::npos)
            << loaded.Report.Errors[0].Message;
        ASSERT_EQ(loaded.ErrorLines.size(), 1u) << c.Region;
        EXPECT_NE(loaded.ErrorLines[0].find((folder.Path() / "world.json").string()), std::string::npos);
        // The colon after the path makes the match exact: a line about Costs[1] would not pass for
        // Costs.
        EXPECT_NE(loaded.ErrorLines[0].find(std::string(" at ") + c.Path + ": "), std::string::npos)
            << loaded.ErrorLines[0];
        // The other fields and the other region are read; the bad one holds its default.
        ASSERT_EQ(loaded.Asset->Regions.size(), 2u);
        EXPECT_EQ(loaded.Asset->Regions[0]->Name, "Hills");
        const Region& region = *loaded.Asset->Regions[1];
        EXPECT_EQ(region.Name, "Coast");
        EXPECT_TRUE(region.Locked);
        EXPECT_FLOAT_EQ(region.Speed, 1.5f);
        // Rows without levels skip this loop. A bad element must not leave a null pointer behind,
        // as the row with 7 in place of a level checks.
        for (const auto& level : region.Levels) {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->Season, Season::Spring);
            EXPECT_EQ(level->Waves, 1);
        }
    }
}

TEST(ContentLoader, AcceptsAnEnumerationValueByItsNumber) {
    TempFolder folder;
    Loaded loaded = LoadText(folder, R"({"Regions": [{"Levels": [{"Season": 3}]}]})");
    EXPECT_TRUE(loaded.Report.Clean());
    EXPECT_EQ(loaded.Asset->Regions[0]->Levels[0]->Season, Season::Winter);
}

// A file that does not parse, or is no object, gives the asset's defaults; the line tells where
// the text broke off.
TEST(ContentLoader, AnUnreadableFileGivesTheDefaultsAndTellsWhereItBroke) {
    struct Case {
        const char* Text;
        const char* Path;
    };
    // The path names the place where the next piece was due. After "Waves": it is that value;
    // after a comma in an array it is the next element, index 1. After a comma in an object no key
    // is known yet, so the path stops at the object. Empty text and a top-level array are faults
    // of the root, $.
    const Case cases[] = {
        {R"({"Regions": [{"Name": "Coast"}, {"Levels": [{}, {"Waves": )", "$.Regions[1].Levels[1].Waves"},
        {R"({"Regions": [{"Name": "Coast"}, )", "$.Regions[1]"},
        {R"({"Regions": [{"Name": "Coast", )", "$.Regions[0]"},
        {R"({"Regions": [{"Name": "Coast"} "Next"]})", "$.Regions[1]"},
        {"", "$"},
        {R"([1, 2])", "$"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Loaded loaded = LoadText(folder, c.Text);
        ASSERT_EQ(loaded.Report.Errors.size(), 1u) << c.Text;
        EXPECT_EQ(loaded.Report.Errors[0].Path, c.Path) << c.Text;
        EXPECT_NE(loaded.Report.Errors[0].Message.find("the asset keeps its defaults"), std::string::npos);
        ASSERT_EQ(loaded.ErrorLines.size(), 1u);
        EXPECT_NE(loaded.ErrorLines[0].find("world.json\" at " + std::string(c.Path) + ": "),
                  std::string::npos)
            << loaded.ErrorLines[0];
        ASSERT_NE(loaded.Asset, nullptr);
        // Coast was complete before some of these texts broke off, but a broken file contributes
        // nothing at all.
        EXPECT_TRUE(loaded.Asset->Regions.empty()) << c.Text;
    }
}

TEST(ContentLoader, AMissingFileGivesTheDefaultsAndNamesTheFile) {
    TempFolder folder;
    eng::LogCapture capture;
    eng::ContentReport report;
    auto asset = eng::ContentLoader::Load<World>(folder.Path() / "absent.json", &report);
    // The caller gets an object even when there is no file to read.
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->Regions.empty());
    ASSERT_EQ(capture.Messages(eng::LogType::Error).size(), 1u);
    EXPECT_NE(capture.Messages(eng::LogType::Error)[0].find("absent.json"), std::string::npos);
}

TEST(ContentLoader, WarnsOfKeysThatNameNoField) {
    TempFolder folder;
    const auto file = folder.Write("world.json", R"({"Regions": [{"Nmae": "Coast"}], "Extra": 1})");
    eng::LogCapture capture;
    eng::ContentReport report;
    eng::ContentLoader::Load<World>(file, &report);
    EXPECT_TRUE(report.Errors.empty());
    // Paths are listed in reading order, so the key inside Regions comes before Extra. Unknown
    // keys are warnings and leave Errors empty.
    EXPECT_EQ(report.UnknownKeys, (std::vector<std::string>{"$.Regions[0].Nmae", "$.Extra"}));
    EXPECT_EQ(capture.Messages(eng::LogType::Warning).size(), 2u);
}

TEST(JsonPathParser, ParsesValidTextAsTheUsualParserDoes) {
    const std::string text = R"({"b": [1, 2.5, "x", null, true, {"c": {}}], "a": {"k": []}})";
    nlohmann::ordered_json tree;
    // Parse returns an empty optional on success and writes the result to tree.
    EXPECT_FALSE(eng::JsonPathParser::Parse(text, tree).has_value());
    EXPECT_EQ(tree, nlohmann::ordered_json::parse(text));
    // Numbers of different kinds can compare equal, 1 and 1.0 for example; the dumped text tells
    // them apart.
    EXPECT_EQ(tree.dump(), nlohmann::ordered_json::parse(text).dump());
}

// Files holding several sections (the build settings) are read one section at a time.
TEST(ContentLoader, ReadsOneSectionOfAFileWithItsPathInFaults) {
    TempFolder folder;
    const auto file = folder.Write("settings.json",
                                   R"({"other": {"x": 1}, "level": {"Waves": "many", "Season": "Summer"}})");
    eng::LogCapture capture;
    eng::ContentReport report;
    auto level = eng::ContentLoader::LoadSection<Level>(file, "level", &report);
    EXPECT_EQ(level->Season, Season::Summer);
    EXPECT_EQ(level->Waves, 1);
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_EQ(report.Errors[0].Path, "$.level.Waves");
    // The section named other lies outside the one requested, so its contents are not reported as
    // unknown.
    EXPECT_TRUE(report.UnknownKeys.empty());

    // The report still holds the error from the load above. That it is clean afterwards shows that
    // each load starts it afresh, and that an absent section is no fault.
    auto absent = eng::ContentLoader::LoadSection<Level>(file, "missing", &report);
    EXPECT_EQ(absent->Waves, 1);
    EXPECT_TRUE(report.Clean());
}

namespace {
struct BaseStats {
    int Health = 10;
};
struct BossStats : BaseStats {
    int Phases = 2;
    template <typename F>
    static void DescribeFields(F& field) {
        // The language gives this expression the type int BaseStats::*. A loader that took the
        // struct's type from the pointer alone would end up at BaseStats, which has no
        // DescribeFields.
        field("Health", &BossStats::Health);  // a pointer to BaseStats' member
        field("Phases", &BossStats::Phases);
    }
};
}  // namespace

TEST(ContentLoader, DescribesMembersInheritedFromABaseClass) {
    TempFolder folder;
    eng::ContentReport report;
    auto boss = eng::ContentLoader::Load<BossStats>(
        folder.Write("boss.json", R"({"Health": 250, "Phases": 3})"), &report);
    // A clean report means that both keys found their field, the inherited one included.
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(boss->Health, 250);
    EXPECT_EQ(boss->Phases, 3);
}
