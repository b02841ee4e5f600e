/*
 * Loads fixture content through ContentLibrary into a World and checks both the objects that come
 * out and the lines the library reports. The good fixture must build scenes, templates and Tiled
 * maps with their references resolved and nothing reported; the broken one must name file, place
 * and fault while the remaining pieces are still built. Small components defined here give the
 * content fields to fill, an object to keep across loads and an animation call to answer. The
 * registry that knows them is shared by scene loading and by ValidateContent, which checks a whole
 * content directory without a scene being loaded by the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentValidation.h"
#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/render/TileMapLayer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/OutlineOrder.h"
#include "support/TextLines.h"

namespace sb {

// Readable points in failure messages.
static void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace {

// The macro is set by the build, so the fixtures are found from whatever directory the tests run
// in.
const std::string kGood = std::string(SB_TEST_DIR) + "/fixtures/content/good";
const std::string kBroken = std::string(SB_TEST_DIR) + "/fixtures/content/broken";

// A behaviour with the usual kinds of authored fields, references among them.
class Follower : public Component {
public:
    const char* TypeName() const override { return "Follower"; }
    // A key that fails to read leaves its member at the default and does not stop the ones after
    // it: the wrong_type scene ends with speed 0 and its label still read.
    void Read(Fields& fields) override {
        fields.GetRef("target", target);
        fields.GetRefs("friends", friends);
        fields.Get("speed", speed);
        fields.Get("label", label);
    }
    // Points at an object the world owns, so it is good only until that object's scene is
    // replaced.
    GameObject* target = nullptr;
    std::vector<GameObject*> friends;
    float speed = 0.0f;
    std::string label;
};

// Carried by the Spikes object of the Level map, which shows that fields of a component can be
// filled for objects placed in Tiled.
class Zone : public Component {
public:
    const char* TypeName() const override { return "Zone"; }
    void Read(Fields& fields) override {
        fields.Get("size", size);
        fields.Get("damage", damage);
    }
    Vec2 size;
    float damage = 0.0f;
};

// Keeps one copy across scene loads: the first copy keeps itself, a later one removes itself.
class KeepOne : public Component {
public:
    const char* TypeName() const override { return "KeepOne"; }
    // Runs again whenever a scene containing the object is loaded, which is how the second copy of
    // Keeper meets the first. The pointer is static because the two copies come from different
    // loads and share nothing else.
    void Awake() override {
        if (!instance) {
            instance = this;
        } else if (instance != this) {
            world().Destroy(gameObject());
        }
        world().KeepOnLoad(gameObject());
    }
    void OnDestroy() override {
        // Only the registered copy clears the pointer. Without the check, a duplicate removing
        // itself would make the survivor forgotten, and the next copy to awake would take its
        // place.
        if (instance == this) {
            instance = nullptr;
        }
    }
    static KeepOne* instance;
};
KeepOne* KeepOne::instance = nullptr;

// Answers one of the two names its walk clip calls.
class Stepper : public Component {
public:
    Stepper() {
        // Registered in the constructor, so the name is answered as soon as the component exists,
        // without waiting for Awake.
        RegisterCall("Step", [] {});
    }
    const char* TypeName() const override { return "Stepper"; }
};

// A component type missing here is reported as unknown when content names it, as the broken
// fixture does with "Nope". A new test component must therefore be added to this list before a
// fixture can use it.
ComponentRegistry TestRegistry() {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    registry.Add<Follower>();
    registry.Add<Zone>();
    registry.Add<KeepOne>();
    registry.Add<Stepper>();
    return registry;
}

// Tests the root itself first and leaves everything below it to FindDescendant. Returns null when
// neither matches.
GameObject* FindIn(GameObject* root, const std::string& name) {
    if (root->name == name) {
        return root;
    }
    return root->FindDescendant(name);
}

// Any object by name, active or not.
GameObject* FindAny(const World& world, const std::string& name) {
    // Roots are tried in order and the first match wins, so this can't tell whether a name is used
    // twice; tests that care about duplicates count the roots themselves.
    for (const auto& root : world.Roots()) {
        if (GameObject* o = FindIn(root.get(), name)) {
            return o;
        }
    }
    return nullptr;
}

class ContentTest : public ::testing::Test {
protected:
    // The default root lets the test macros construct the fixture without arguments, while a
    // derived fixture can pass another directory.
    explicit ContentTest(const std::string& root = kGood) : library(root, registry, false) {
        world.SetContent(&library);
    }
    // The order of these members matters. The library is built from the registry, so the registry
    // comes first; the world is given a pointer to the library, so it comes last and is destroyed
    // before it.
    ComponentRegistry registry = TestRegistry();
    ContentLibrary library;
    World world;
};

TEST_F(ContentTest, SceneBuildsObjectsChildrenComponentsAndReferences) {
    ASSERT_EQ(library.SceneIndex("Basic"), 0);
    ASSERT_TRUE(world.LoadSceneNow("Basic")) << Joined(library.Report().Lines());
    GameObject* hero = FindAny(world, "Hero");
    GameObject* eye = FindAny(world, "Eye");
    GameObject* door = FindAny(world, "door");  // unnamed: named after its id
    ASSERT_TRUE(hero && eye && door);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(hero->Layer(), 2);
    // The layers meet as physics.json says: the ground and hurt boxes do not.
    Physics& physics = world.physics();
    const int ground = physics.LayerIndex("Ground");
    EXPECT_EQ(ground, 1);
    // Ground is layer 1 and the hero's hurt box layer 2; that pair is kept apart while layer 0
    // meets the hero and the ground meets itself, so the table is neither all true nor all false.
    EXPECT_FALSE(physics.LayersCollide(ground, hero->Layer()));
    EXPECT_TRUE(physics.LayersCollide(0, hero->Layer()));
    EXPECT_TRUE(physics.LayersCollide(ground, ground));
    const int hurtbox = hero->Layer();
    // Changes the pair by hand so that the second load has something to undo. The layer number was
    // copied out first because the load replaces the hero.
    physics.SetLayersCollide(ground, hurtbox, true);
    ASSERT_TRUE(world.LoadSceneNow("Basic"));
    EXPECT_FALSE(physics.LayersCollide(ground, hurtbox)) << "a scene starts with the content's";
    // The second load built new objects, so the pointers from the first must be looked up again
    // before use.
    hero = FindAny(world, "Hero");
    eye = FindAny(world, "Eye");
    door = FindAny(world, "door");
    ASSERT_TRUE(hero && eye && door);
    EXPECT_EQ(hero->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(hero->LocalRotation(), 90.0f);
    EXPECT_EQ(hero->Facing(), -1);
    EXPECT_EQ(eye->Parent(), hero);
    EXPECT_FALSE(eye->ActiveSelf());
    EXPECT_EQ(eye->GetComponent<Text>()->text, "hi");
    EXPECT_EQ(eye->GetComponent<Text>()->fontSize, 20);

    auto* follower = hero->GetComponent<Follower>();
    EXPECT_EQ(follower->speed, 2.5f);
    EXPECT_EQ(follower->target, door);
    // References keep the order they were written in, and reach Eye although it is inactive.
    EXPECT_EQ(follower->friends, (std::vector<GameObject*>{door, eye}));
    EXPECT_EQ(door->GetComponent<Follower>()->target, eye);
    // A warning need not make a load fail, so the empty report is checked as well as the result of
    // the load.
    EXPECT_TRUE(library.Report().Lines().empty()) << Joined(library.Report().Lines());
}

TEST_F(ContentTest, TemplateCopiesReferToThemselves) {
    GameObject* first = world.Instantiate("skeleton", {1, 0});
    GameObject* second = world.Instantiate("skeleton", {4, 0});
    ASSERT_TRUE(first && second);
    // Each copy must point into itself in both directions. If references were resolved once for
    // the template, the second copy would point at the first one's Hurtbox.
    for (GameObject* copy : {first, second}) {
        GameObject* hurtbox = copy->FindChild("Hurtbox");
        ASSERT_NE(hurtbox, nullptr);
        EXPECT_EQ(copy->GetComponent<Follower>()->target, hurtbox);
        EXPECT_EQ(hurtbox->GetComponent<Follower>()->target, copy);
    }
    EXPECT_EQ(second->Position(), Vec2(4, 0));
    // An unknown name yields null and a report line, so callers have to check the result.
    EXPECT_EQ(world.Instantiate("nothing", {0, 0}), nullptr);
    EXPECT_TRUE(AnyLineHas(library.Report().Lines(), "unknown template \"nothing\""));
}

TEST_F(ContentTest, InstancesTakeOverridesAndAreReachableFromTheScene) {
    ASSERT_TRUE(world.LoadSceneNow("Instances")) << Joined(library.Report().Lines());
    GameObject* a = FindAny(world, "Skeleton");
    GameObject* b = FindAny(world, "Skeleton B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->LocalPosition(), Vec2(5, 0));
    EXPECT_EQ(b->LocalPosition(), Vec2(9, 0));
    EXPECT_EQ(b->LocalScale(), Vec2(-1, 1));
    // The two instances differ in speed, 1.0 against 3.0, so an override on one must not leak into
    // the other.
    EXPECT_EQ(a->GetComponent<Follower>()->speed, 1.0f);
    EXPECT_EQ(b->GetComponent<Follower>()->speed, 3.0f);
    // The override changed only what it names: the template's reference stays.
    EXPECT_EQ(b->GetComponent<Follower>()->target, b->FindChild("Hurtbox"));
    EXPECT_TRUE(a->FindChild("HealthBar")->ActiveSelf());
    // FindChild still finds the bar after the override has switched it off.
    EXPECT_FALSE(b->FindChild("HealthBar")->ActiveSelf());
    EXPECT_EQ(b->FindChild("Hurtbox")->tag, "enemy_hurtbox");
    EXPECT_EQ(b->FindChild("HealthBar")->GetComponent<Image>()->fill, 0.5f);

    GameObject* squad = FindAny(world, "Squad");
    ASSERT_TRUE(squad && squad->ChildCount() == 2);
    GameObject* squadA = squad->Child(0);
    GameObject* squadB = squad->Child(1);
    // An override inside a template refers into that template's copy.
    EXPECT_EQ(squadB->GetComponent<Follower>()->target, squadA);
    // The sibling has no such override, so it keeps the reference to its own Hurtbox.
    EXPECT_EQ(squadA->GetComponent<Follower>()->target, squadA->FindChild("Hurtbox"));

    // A scene object can refer to an instance, to a child inside an instance, and to a child of an
    // instance nested in another template.
    auto* watcher = FindAny(world, "watcher")->GetComponent<Follower>();
    EXPECT_EQ(watcher->target, b->FindChild("Hurtbox"));
    EXPECT_EQ(watcher->friends, (std::vector<GameObject*>{a, squadB->FindChild("Hurtbox")}));
    EXPECT_TRUE(library.Report().Lines().empty()) << Joined(library.Report().Lines());
}

TEST_F(ContentTest, TiledMapBecomesTileLayersCollisionAndPlacedTemplates) {
    ASSERT_TRUE(world.LoadSceneNow("Level")) << Joined(library.Report().Lines());
    GameObject* ground = FindAny(world, "Ground");
    GameObject* decor = FindAny(world, "Decor");
    ASSERT_TRUE(ground && decor);
    const TileMapLayer* tiles = ground->GetComponent<TileMapLayer>();
    ASSERT_NE(tiles, nullptr);
    const TileLayerData& d = tiles->data;
    EXPECT_EQ(d.width, 6);
    EXPECT_EQ(d.height, 4);
    // Gids are stored row by row from the top, so with a width of 6 elements 6 to 11 are row 1.
    // GidAt(2, 1) is therefore element 1 * 6 + 2 = 8.
    EXPECT_EQ(std::vector<uint32_t>(d.gids.begin() + 6, d.gids.begin() + 12),
              (std::vector<uint32_t>{0, 2, 2, 0, 0, 0}));
    EXPECT_EQ(d.GidAt(2, 1), 2u);
    // Mirroring is kept apart from the gid: elements 7 and 8 both hold tile 2, but only the second
    // is flipped.
    EXPECT_EQ(d.flips[8], TileLayerData::kFlipX);
    EXPECT_EQ(d.flips[7], 0);
    EXPECT_EQ(d.columns, 4);
    EXPECT_EQ(d.firstgid, 1u);
    EXPECT_EQ(d.tilePixelWidth, 32);
    EXPECT_TRUE(d.tilesetImage.ends_with("levels/tiles.png")) << d.tilesetImage;
    EXPECT_TRUE(tiles->solid);
    EXPECT_EQ(ground->tag, "Ground");
    EXPECT_EQ(ground->Layer(), 1);

    // The floor with its ramp and step is one outline, the floating platform another.
    ASSERT_EQ(tiles->outlines.size(), 2u);
    std::vector<OutlineLoop> outlines = Normalized(tiles->outlines);
    // Map rows count down while world y counts up: in a map 4 high, row 1 lies between y 2 and 3,
    // so its tiles in columns 1 and 2 give the platform from (1, 2) to (3, 3). In the floor's
    // loop, column 4 is the ramp, rising from (4, 1) to (5, 2), and column 5 is the step, two
    // tiles high.
    std::vector<OutlineLoop> expected = {
        {{0, 0}, {6, 0}, {6, 2}, {5, 2}, {4, 1}, {0, 1}},
        {{1, 2}, {3, 2}, {3, 3}, {1, 3}},
    };
    EXPECT_EQ(outlines, expected);

    const TileMapLayer* decorTiles = decor->GetComponent<TileMapLayer>();
    EXPECT_FALSE(decorTiles->solid);
    // Outlines are the collision shape, so a layer that isn't solid has none even though it has
    // tiles.
    EXPECT_TRUE(decorTiles->outlines.empty());
    // Its tiles come from a tileset file of its own, whose picture is found from that file.
    EXPECT_EQ(decorTiles->data.GidAt(0, 0), 10u);
    // A gid counts on from the first one of its tileset: 10 here is 10 - 9 = 1, the second tile of
    // the decor picture.
    EXPECT_EQ(decorTiles->data.firstgid, 9u);
    EXPECT_EQ(decorTiles->data.columns, 2);
    EXPECT_TRUE(decorTiles->data.tilesetImage.ends_with("fixtures/content/good/levels/decor.png"))
        << decorTiles->data.tilesetImage;
    EXPECT_EQ(decorTiles->data.flips[0], TileLayerData::kFlipY);
    EXPECT_EQ(decorTiles->data.order, 7);
    EXPECT_EQ(decorTiles->data.opacity, 0.5f);

    GameObject* spikes = FindAny(world, "Spikes");
    GameObject* bones = FindAny(world, "Bones");
    ASSERT_TRUE(spikes && bones);
    EXPECT_EQ(spikes->tag, "damage");
    EXPECT_EQ(spikes->LocalPosition(), Vec2(3, 2));  // bottom centre of the rectangle
    EXPECT_EQ(spikes->GetComponent<Zone>()->size, Vec2(2, 1));
    EXPECT_EQ(spikes->GetComponent<Zone>()->damage, -2.5f);
    // Map objects can refer to each other.
    EXPECT_EQ(spikes->GetComponent<Follower>()->target, bones);
    EXPECT_EQ(bones->LocalPosition(), Vec2(5, 1));  // a point where it is
    EXPECT_EQ(bones->GetComponent<Follower>()->speed, 4.0f);
    // Setting speed from the map leaves the template's own reference in place.
    EXPECT_EQ(bones->GetComponent<Follower>()->target, bones->FindChild("Hurtbox"));

    // Unnamed, placed by its "template" property: keeps the template's name.
    std::vector<GameObject*> skeletons;
    // Counted by hand because FindAny would stop at the first match and hide a second copy.
    for (const auto& root : world.Roots()) {
        if (root->name == "Skeleton") {
            skeletons.push_back(root.get());
        }
    }
    ASSERT_EQ(skeletons.size(), 1u);
    EXPECT_EQ(skeletons[0]->LocalPosition(), Vec2(1, 2.5f));

    // A reference from the scene file reaches an object placed by the map, so both must be built
    // before it is resolved.
    EXPECT_EQ(FindAny(world, "spy")->GetComponent<Follower>()->target, spikes);
    EXPECT_TRUE(library.Report().Lines().empty()) << Joined(library.Report().Lines());
}

TEST_F(ContentTest, KeptObjectSurvivesLoadsAndStaysOne) {
    // Counts roots only, the level at which the kept object lives.
    auto keepers = [&] {
        int n = 0;
        for (const auto& root : world.Roots()) {
            n += root->name == "Keeper" ? 1 : 0;
        }
        return n;
    };
    ASSERT_TRUE(world.LoadSceneNow("KeepA"));
    GameObject* keeper = FindAny(world, "Keeper");
    ASSERT_NE(keeper, nullptr);
    // Compared by id after the loads: KeepA builds a Keeper of its own each time, and a name alone
    // wouldn't show which of the two is left.
    uint64_t keeperId = keeper->id();

    ASSERT_TRUE(world.LoadSceneNow("KeepB"));
    EXPECT_EQ(keepers(), 1);
    EXPECT_EQ(FindAny(world, "LevelA"), nullptr);
    EXPECT_NE(FindAny(world, "LevelB"), nullptr);

    // Back to the scene that made it, through a normal load at the end of a frame.
    ASSERT_TRUE(world.LoadScene("KeepA"));
    // The requested load happens at the end of the first frame. The second runs in the new scene,
    // and after it the duplicate Keeper has to be gone.
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(keepers(), 1);
    EXPECT_EQ(FindAny(world, "Keeper")->id(), keeperId);
    EXPECT_NE(FindAny(world, "LevelA"), nullptr);
    EXPECT_EQ(FindAny(world, "LevelB"), nullptr);
    // The duplicate's OnDestroy must have left the pointer to the survivor alone.
    EXPECT_EQ(KeepOne::instance, FindAny(world, "Keeper")->GetComponent<KeepOne>());
}

TEST_F(ContentTest, GoodContentValidatesClean) {
    std::vector<std::string> lines;
    // The return value counts errors only; warnings show up just in the lines, so both are
    // checked.
    EXPECT_EQ(ValidateContent(kGood, registry, lines), 0) << Joined(lines);
    EXPECT_TRUE(lines.empty()) << Joined(lines);
}

// Runs the same fixture on the broken content. One library serves a whole test, so its report
// grows from load to load.
class BrokenContentTest : public ContentTest {
protected:
    BrokenContentTest() : ContentTest(kBroken) {}
};

// Pairs a scene to load with text that has to appear in the report. A scene with several faults
// takes several rows. The text may be just a part of the reported line, but its opening word also
// decides whether the load has to fail.
struct BrokenCase {
    const char* scene;
    const char* line;
};

// Each broken scene loads as far as it can and names the file, the place and the fault.
TEST_F(BrokenContentTest, FaultsNameFileAndPlace) {
    // Faults in physics.json belong to no scene, so those rows simply use bad_json to get a load
    // going. Places are written as a path into the file, counted from 0: objects[0].components[1]
    // is the second component of the first object. Map objects add their Tiled id, which is what
    // the editor shows. A cycle is reported in the file whose reference closes it, here cycle_b.
    const BrokenCase cases[] = {
        {"bad_json", "error: scenes/bad_json.json: line 4, column 9: invalid JSON"},
        {"unknown_component",
         "error: scenes/unknown_component.json: objects[0].components[1]: unknown component "
         "type \"Nope\""},
        {"missing_template",
         "error: scenes/missing_template.json: objects[1]: unknown template \"skelton\""},
        {"cycle",
         "error: templates/cycle_b.json: children[0]: template cycle: cycle_a -> cycle_b -> "
         "cycle_a"},
        {"duplicate_id",
         "error: scenes/duplicate_id.json: objects[1].id: duplicate id \"a\" (first at "
         "objects[0].id)"},
        {"bad_id", "error: scenes/bad_id.json: objects[0].id: bad id \"a/b\""},
        {"bad_reference",
         "error: scenes/bad_reference.json: objects[0].components[0].target: no object with id "
         "\"ghost\""},
        {"wrong_type",
         "error: scenes/wrong_type.json: objects[0].components[0].speed: expected a number"},
        {"bad_override",
         "error: scenes/bad_override.json: objects[0].override.components.Follower: no Follower "
         "component on \"Plain\""},
        {"bad_override",
         "error: scenes/bad_override.json: objects[0].override.children.Nobody: no child with id "
         "or name \"Nobody\""},
        {"infinite_map", "error: levels/infinite.tmj: infinite: infinite maps are not read"},
        {"base64_map",
         "error: levels/base64.tmj: layers[0]: tile data is base64/zlib: save the map with CSV "
         "tile layer format"},
        {"map_faults",
         "error: levels/faults.tmj: tilesets[0]: tileset \"ground.tsx\": save tilesets as JSON"},
        {"map_faults",
         "error: levels/faults.tmj: layers[0]: tile 9 at column 0, row 1 is in no tileset"},
        {"map_faults",
         "error: levels/faults.tmj: layers[1].objects[0] (id 17): unknown template \"skelton\""},
        {"map_faults",
         "error: levels/faults.tmj: layers[1].objects[1] (id 18).properties.Follower.speed: "
         "template \"plain\" has no Follower component"},
        {"map_faults",
         "error: levels/faults.tmj: layers[1].objects[1] (id 18).properties.fontSize: expected a "
         "whole number"},
        {"not_an_object", "error: scenes/not_an_object.json: objects[0]: expected an object"},
        {"not_an_object", "warning: scenes/not_an_object.json: keep: unknown key"},
        {"missing_scene", "error: scenes/missing_scene.json: file not found"},
        {"bad_json", "error: physics.json: layers[0].meets[2]: no layer \"Nowhere\""},
        {"bad_json",
         "error: physics.json: layers[0].meets: \"Default\" meets \"Ground\" but \"Ground\" "
         "does not meet \"Default\""},
        {"bad_json", "error: physics.json: layers[2].name: layer \"Ground\" is listed twice"},
        {"bad_json", "error: physics.json: layers[3].name: a layer needs a name"},
        {"bad_json",
         "error: physics.json: layers[4].meets: missing: the list of layers \"Hurtbox\" meets"},
        {"bad_json",
         "error: physics.json: layers[5]: expected a layer with a \"name\" and what it "
         "\"meets\""},
        {"bad_json", "warning: physics.json: tiles.colour: unknown key"},
        {"bad_json", "warning: physics.json: gravity: unknown key"},
        // Each of these showed in the game as a blank or a placeholder and passed unseen.
        {"lost_picture",
         "error: levels/lost_picture.tmj: tilesets[0].image: no picture \"levels/nowhere.png\""},
        {"no_columns",
         "error: levels/no_columns.tmj: tilesets[0].columns: must be 1 or more (the tiles in one "
         "row of the picture), is 0"},
        {"number_out_of_range",
         "error: scenes/number_out_of_range.json: line 2, column 67: invalid JSON: number "
         "overflow parsing '1e400'"},
        {"wrong_picture",
         "error: scenes/wrong_picture.json: objects[0].components[0].sprite: no sprite "
         "\"ui/pause_buton\""},
    };
    for (const BrokenCase& c : cases) {
        // A fresh world for each row keeps objects of earlier scenes out. The library stays the
        // same, and since it reports a fault only once, a repeated scene is matched against lines
        // from its first load.
        World scratch;
        scratch.SetContent(&library);
        // A load must fail if the row expects an error; for a warning either result will do. The
        // load stands on the left of the && so that it runs for warnings too.
        EXPECT_FALSE(scratch.LoadSceneNow(c.scene) && std::string(c.line).starts_with("error"))
            << c.scene;
        EXPECT_TRUE(AnyLineHas(library.Report().Lines(), c.line))
            << c.scene << " should report\n  " << c.line << "\nbut reported\n"
            << Joined(library.Report().Lines());
    }
}

TEST_F(BrokenContentTest, BrokenPiecesAreLeftOutAndTheRestIsBuilt) {
    ASSERT_FALSE(world.LoadSceneNow("unknown_component"));
    EXPECT_EQ(FindAny(world, "A")->GetComponent<Text>()->text, "kept");
    // The scene gives this object two components; the unknown one at index 1 is dropped and the
    // Text before it stays.
    EXPECT_EQ(FindAny(world, "A")->Components().size(), 1u);

    ASSERT_FALSE(world.LoadSceneNow("missing_template"));
    // The faulty instance is objects[1], so objects on both sides of it show that building went on
    // after the fault.
    EXPECT_NE(FindAny(world, "Before"), nullptr);
    EXPECT_NE(FindAny(world, "After"), nullptr);

    ASSERT_FALSE(world.LoadSceneNow("wrong_type"));
    // Speed holds text where a number belongs, so it keeps its default, yet the component itself
    // and its label survive.
    auto* follower = world.Roots()[0]->GetComponent<Follower>();
    EXPECT_EQ(follower->speed, 0.0f);
    EXPECT_EQ(follower->label, "still read");

    // A second load of a broken scene builds the same and is not reported again.
    size_t reported = library.Report().Lines().size();
    // Only the report remembers the fault: the load still returns false the second time.
    ASSERT_FALSE(world.LoadSceneNow("missing_template"));
    EXPECT_NE(FindAny(world, "After"), nullptr);
    EXPECT_EQ(library.Report().Lines().size(), reported);
}

TEST_F(BrokenContentTest, ValidationReportsEveryBrokenFileOnce) {
    std::vector<std::string> lines;
    int errors = ValidateContent(kBroken, registry, lines);
    // A lower bound, so that adding broken fixtures doesn't break the test.
    EXPECT_GE(errors, 20) << Joined(lines);
    for (const char* file : {"scenes/bad_json.json", "templates/cycle_b.json", "levels/faults.tmj",
                             "levels/infinite.tmj", "physics.json", "app.json"}) {
        // The prefix is part of the match, so a file that draws only warnings doesn't pass.
        EXPECT_TRUE(AnyLineHas(lines, std::string("error: ") + file)) << file << "\n"
                                                                      << Joined(lines);
    }
    // The application's name and organization name the folder of the player's data.
    for (const char* line :
         {"error: app.json: name: \"Soul/blink\" names a folder of the player's data: not empty, "
          "no slashes",
          "error: app.json: organization: \"\" names a folder",
          "warning: app.json: icon: unknown "
          "key"}) {
        // Name and organization are errors because they become folder names; an unknown key such
        // as icon is only a warning.
        EXPECT_TRUE(AnyLineHas(lines, line)) << line << "\n" << Joined(lines);
    }
    // Animation machines name their file from the project root.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // Searches within the line, as the path in front of anim/ depends on where the project
        // root lies.
        return l.starts_with("error: ") && l.find("anim/bad.json") != std::string::npos;
    })) << Joined(lines);
    // A machine whose clip names a sheet the art set lacks is a fault, not a blank sprite.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // The conditions have to hold for one and the same line; found on separate lines, they
        // could come from different faults.
        return l.starts_with("error: ") && l.find("anim/missing_sheet.json") != std::string::npos &&
               l.find("clips.walk.sheet: no sprite sheet \"enemies/nobody_walk\"") !=
                   std::string::npos;
    })) << Joined(lines);
    // An animation event no component of its object answers (the machine is the checked
    // content's own).
    EXPECT_TRUE(AnyLineHas(lines,
                           "error: scenes/wrong_event.json: objects[0].components: "
                           "tests/fixtures/content/broken/anim/stomper.json: clip \"walk\" calls "
                           "Stomp, which no component of \"Walker\" (Animator, Stepper) answers"))
        << Joined(lines);
    // The comma ends the name as it does in the message above, so only a complaint about Step
    // itself would match.
    EXPECT_FALSE(AnyLineHas(lines, "calls Step,")) << Joined(lines);
    // The cycle is found from the scene and again from each template file, reported once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("template cycle") != std::string::npos;
                            }),
              1)
        << Joined(lines);
}

}  // namespace
}  // namespace sb
