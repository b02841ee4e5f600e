// The level layout tool: a small layout becomes a Tiled map the game reads without a fault,
// with earth tiles chosen from their neighbours, merged areas, a fall zone in every pit,
// references resolved and the checkpoints listed from the exit back; a broken layout is named
// by file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levelgen/borders.h"
#include "levelgen/layout.h"
#include "levelgen/map_writer.h"
#include "levelgen/placement.h"
#include "levelgen/scene_writer.h"
#include "levelgen/terrain.h"
#include "platform/content/ContentReport.h"
#include "platform/content/TiledMap.h"

namespace levelgen {
namespace {

// Two chunks: a start with spikes and a checkpoint, a pit, a far side with a saw, its lever,
// a second checkpoint and the door.
const char* kLayout = R"(# a test level
level  LVL 9-9
map    test9
world  3
title  Test Hollow
object  C  checkpoint
object  E  exit_door_open
object  S  saw_trap
object  L  trap_switch  sawAnim=ref:S  damageZone=ref:S/zone
area    ^  damage_zone  height=0.6
scene   T  moving_platform  PlatformPath.offset=0,4 PlatformPath.travelTime=2 Tag.names=[one]

grid  the start
|#
|#
|#  @ ^^   C
|#  , ^^
|###########
|###########

grid  a pit and the far side
|              #
|           S  #
|  L    C   E  #
|      T  #    #
|  #############
|  #############
)";

class LevelgenTest : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(ParseLayout(kLayout, "test9.txt", layout, errors)) << errors[0];
        placement = PlaceObjects(layout);
    }
    int TileAt(const std::vector<int>& tiles, int row, int column) const {
        return tiles[static_cast<size_t>(row * layout.Width() + column)];
    }
    const Placed* Named(const std::string& templateName) const {
        const std::vector<const Placed*> all = placement.OfTemplate(templateName);
        return all.empty() ? nullptr : all.front();
    }
    Layout layout;
    Placement placement;
};

TEST_F(LevelgenTest, EarthTilesFollowTheirNeighbours) {
    ASSERT_EQ(layout.Width(), 26);
    ASSERT_EQ(layout.Height(), 6);
    const TileLayers tiles = BuildTiles(layout);
    struct Case {
        int row, column, tile;  // tile index + 1, 0 for none
    };
    const Case cases[] = {
        {4, 5, kTileTop + 1},              // under the spikes: open above
        {5, 5, kTileFill + 1},             // buried
        {4, 10, kTileCornerTopRight + 1},  // the start's right edge, open above
        {5, 10, kTileEdgeRight + 1},
        {4, 13, kTileCornerTopLeft + 1},  // the far side's left edge
        {3, 20, kTileTop + 1},            // a block open on both sides
        {0, 0, kTileEdgeRight + 1},       // the top row counts as closed above
        {3, 3, 0},                        // decoration is not ground
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileAt(tiles.ground, c.row, c.column), c.tile) << c.row << ", " << c.column;
    }
    EXPECT_EQ(TileAt(tiles.decor, 3, 3), kTileDecorPlants + 1);
}

TEST_F(LevelgenTest, ObjectsAreasAndPitsArePlacedInMetres) {
    EXPECT_EQ(placement.heroX, 3.5f);
    EXPECT_EQ(placement.heroY, 3.0f);
    // The spikes' two rows and two columns are one area, 0.6 m high on the cells' bottom.
    const std::vector<const Placed*> spikes = placement.OfTemplate("damage_zone");
    ASSERT_EQ(spikes.size(), 1u);
    EXPECT_EQ(spikes[0]->x, 5.0f);
    EXPECT_EQ(spikes[0]->y, 2.0f);
    EXPECT_EQ(spikes[0]->w, 2.0f);
    EXPECT_EQ(spikes[0]->h, 0.6f);
    // The pit between the chunks, columns 11 and 12, gets a fall zone at the map's foot.
    const std::vector<const Placed*> pits = placement.OfTemplate("fall_zone");
    ASSERT_EQ(pits.size(), 1u);
    EXPECT_EQ(pits[0]->x, 11.0f);
    EXPECT_EQ(pits[0]->w, 2.0f);
    EXPECT_EQ(pits[0]->y, 0.0f);
    EXPECT_EQ(pits[0]->h, layout.fallDepth);
}

// The map as Tiled saves it reads back through the game's own map reader without a fault,
// with the lever pointing at its saw; the scene lists the checkpoints from the door back and
// holds the scene object with its list-valued field.
TEST_F(LevelgenTest, TheMapReadsBackAndTheSceneListsCheckpointsFromTheExit) {
    std::vector<std::string> errors;
    const std::string map = WriteMap(layout, placement, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "levelgen_test";
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::create_directories(dir / "art" / "tiles");
    std::filesystem::copy_file(std::filesystem::path(SB_CONTENT_DIR) / "art/tiles/world3.png",
                               dir / "art/tiles/world3.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "levels" / "test9.tmj") << map;
    sb::ContentReport report;
    sb::TiledMap read;
    ASSERT_TRUE(sb::ReadTiledMap(dir.string(), "levels/test9.tmj", report, read));
    EXPECT_EQ(report.Errors(), 0);
    ASSERT_EQ(read.layers.size(), 3u);
    const sb::TiledLayer& objects = read.layers[2];
    const Placed* saw = Named("saw_trap");
    ASSERT_NE(saw, nullptr);
    bool leverFound = false;
    for (const sb::TiledObject& o : objects.objects) {
        if (o.type == "trap_switch") {
            leverFound = true;
            const sb::TiledProperty* anim = sb::FindProperty(o.properties, "sawAnim");
            const sb::TiledProperty* zone = sb::FindProperty(o.properties, "damageZone");
            ASSERT_TRUE(anim && zone);
            EXPECT_EQ(anim->type, "object");
            EXPECT_EQ(anim->value, saw->id);
            EXPECT_EQ(zone->value, std::to_string(saw->id) + "/zone");
        }
    }
    EXPECT_TRUE(leverFound);
    std::filesystem::remove_all(dir);

    const nlohmann::json scene = nlohmann::json::parse(WriteScene(layout, placement));
    EXPECT_EQ(scene["map"], "levels/test9.tmj");
    const std::vector<const Placed*> checkpoints = placement.OfTemplate("checkpoint");
    ASSERT_EQ(checkpoints.size(), 2u);
    const Placed* nearDoor =
        checkpoints[0]->x > checkpoints[1]->x ? checkpoints[0] : checkpoints[1];
    const Placed* nearStart = nearDoor == checkpoints[0] ? checkpoints[1] : checkpoints[0];
    nlohmann::json list;
    for (const auto& o : scene["objects"]) {
        if (o.contains("components") && o["components"][0]["type"] == "MainManager") {
            list = o["components"][0]["checkPoint"];
        }
    }
    EXPECT_EQ(list, nlohmann::json::array({"map/" + std::to_string(nearDoor->id),
                                           "map/" + std::to_string(nearStart->id)}));
    bool lift = false;
    for (const auto& o : scene["objects"]) {
        if (o.value("template", "") == "moving_platform") {
            lift = true;
            EXPECT_EQ(o["position"], nlohmann::json::array({17.5, 2}));
            EXPECT_EQ(o["override"]["components"]["PlatformPath"]["offset"],
                      nlohmann::json::array({0, 4}));
            EXPECT_EQ(o["override"]["components"]["PlatformPath"]["travelTime"], 2);
            EXPECT_EQ(o["override"]["components"]["Tag"]["names"], nlohmann::json::array({"one"}));
        }
    }
    EXPECT_TRUE(lift);
    EXPECT_TRUE(placement.OfTemplate("moving_platform").empty()) << "not in the map";
}

TEST(LevelgenFaults, ABrokenLayoutIsNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"level L\nmap m\ngrid\n|@ x\n", "bad.txt:4: grid row 1, column 3: 'x' is neither"},
        {"level L\nmap m\ngrid\n|@\n|#\ngrid\n|#\n", "bad.txt:7: this grid chunk has 1 rows"},
        {"level L\nmap m\ngrid\n|@@\n", "exactly one hero start '@', it holds 2"},
        {"level L\nmap m\nobject # skeleton\ngrid\n|@\n", "bad.txt:3: '#' is a terrain"},
        {"level L\nmap m\nworld 9\ngrid\n|@\n", "bad.txt:3: world must be a number from 1 to 6"},
        {"map m\ngrid\n|@\n", "no \"level\" line"},
        {"level L\nmap m\nscene s sign textKey=x\ngrid\n|@\n", "bad.txt:3: a scene object's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Layout layout;
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseLayout(c.text, "bad.txt", layout, errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
    // A reference to a glyph that places nothing.
    Layout layout;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLayout("level L\nmap m\nobject L trap_switch sawAnim=ref:S\ngrid\n|@L\n",
                            "bad.txt", layout, errors));
    WriteMap(layout, PlaceObjects(layout), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.txt:3: sawAnim refers to 'S', which places nothing"),
              std::string::npos)
        << errors[0];
}

TEST(LevelgenFaults, ABorderPastAWallIsNamedAndOneShortOfItPasses) {
    // The walker stands at column 2; the wall's face is at column 6.
    const auto faults = [](const char* right) {
        const std::string text = std::string("level L\nmap m\nobject k skeleton stopPointRight=") +
                                 right + " stopPointLeft=-0.5\ngrid\n|#@k   #\n|#######\n";
        Layout layout;
        std::vector<std::string> errors;
        EXPECT_TRUE(ParseLayout(text, "b.txt", layout, errors));
        CheckBorders(layout, errors);
        return errors;
    };
    EXPECT_TRUE(faults("2").empty());
    const std::vector<std::string> errors = faults("3");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("b.txt:3: 'k' at column 2, row 0: its stopPointRight (3) lies past "
                             "the wall at column 6"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace levelgen
