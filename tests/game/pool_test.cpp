// Named pools on real effect templates: hand-out order, growth, returns, the set-up's lifetime,
// and the two lifetime components.
#include "game/world/ObjectDestroyer.h"
#include "game/world/ObjectPooling.h"
#include "game/world/PoolManager.h"
#include "game/world/PoolObject.h"
#include "game/world/PoolSetup.h"
#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "support/SceneTest.h"

namespace {

// The pools are reached through static calls on PoolManager, not through the fixture, so they
// could outlast a test. The fixture names itself as their owner when it sets them up and releases
// them under the same pointer.
class PoolTest : public SceneTest {
protected:
    void TearDown() override {
        // Runs before the base class takes its turn, and is needed for the next test too: one of
        // them expects that no pool exists before its own set-up.
        PoolManager::Release(this);
        SceneTest::TearDown();
    }
    void SetUpPools(std::vector<PoolManager::PoolPart> parts) {
        PoolManager::Initialize(parts, *world, this);
    }
    static PoolManager::PoolPart Part(const char* name, const char* templateName, int count) {
        PoolManager::PoolPart p;
        p.name = name;
        p.templateName = templateName;
        p.count = count;
        return p;
    }
    sb::GameObject* Take(const char* name) {
        // The position is fixed so that a test can check that a copy was moved to the place asked
        // for. The result is null when no pool can serve the name.
        return PoolManager::GetObject(name, {1.0f, 2.0f}, 0.0f);
    }
};

TEST_F(PoolTest, APoolHandsOutItsFreeCopiesInOrderAndGrowsWhenAllAreOut) {
    SetUpPools({Part("SmokeEffect", "SmokeEffect", 2)});
    // Pools() keeps the order of the records given to the set-up, so index 0 is the first Part.
    ObjectPooling* pool = PoolManager::Pools()[0].ferula;
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Count(), 2);
    sb::GameObject* parent = PoolManager::ObjectsParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name, "Pool");
    // The copies made in advance wait under the common parent, switched off until they are handed
    // out.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(parent->Child(i)->name, "SmokeEffect");
        EXPECT_FALSE(parent->Child(i)->ActiveSelf());
    }

    sb::GameObject* a = Take("SmokeEffect");
    sb::GameObject* b = Take("SmokeEffect");
    sb::GameObject* c = Take("SmokeEffect");
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Two copies were ready and three are out: the third request added one to the pool instead of
    // failing or taking back a copy in use.
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(c->Parent(), parent);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(c->Position(), (sb::Vec2{1.0f, 2.0f}));

    // The first free one in list order goes out next.
    b->GetComponent<PoolObject>()->ReturnToPool();
    // b came back before a, so handing out by order of return would give b first. Getting a shows
    // that the place in the list decides.
    a->GetComponent<PoolObject>()->ReturnToPool();
    EXPECT_EQ(Take("SmokeEffect"), a);
    EXPECT_EQ(Take("SmokeEffect"), b);
    EXPECT_EQ(pool->Count(), 3);
}

TEST_F(PoolTest, RequestsThatFindNoPoolGetNothing) {
    EXPECT_EQ(Take("SmokeEffect"), nullptr) << "before any set-up";
    SetUpPools({Part("Blank", "", 3), Part("SmokeEffect", "SmokeEffect", 1)});
    EXPECT_EQ(Take("smokeeffect"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(Take("Missing"), nullptr);
    // Capture starts just before the two requests to Blank, which must leave one log line between
    // them: the message is not repeated for each request.
    sb::Log::StartCapture();
    EXPECT_EQ(Take("Blank"), nullptr);
    EXPECT_EQ(Take("Blank"), nullptr);
    EXPECT_EQ(sb::Log::Count("pool Blank has no template; nothing is handed out"), 1);
    // A record without a template keeps its place in the list with a null pool, so the indices of
    // later records do not shift.
    EXPECT_EQ(PoolManager::Pools()[0].ferula, nullptr);
    EXPECT_NE(Take("SmokeEffect"), nullptr);
}

TEST_F(PoolTest, OfTwoRecordsWithOneNameOnlyTheFirstIsUsed) {
    SetUpPools({Part("Effect", "BloodEffect", 1), Part("Effect", "SmokeEffect", 1)});
    // The pool holds one copy, so the second and third requests make it grow; the new copies must
    // still come from the first record's template.
    for (int i = 0; i < 3; ++i) {
        sb::GameObject* o = Take("Effect");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name, "BloodEffect");
    }
    EXPECT_EQ(PoolManager::Pools()[1].ferula->Count(), 1);
}

// A level's set-up builds its pools; the next level's replaces them, and the old copies are
// never handed out once their scene is gone.
TEST_F(PoolTest, EachLevelBuildsItsOwnPools) {
    ASSERT_TRUE(Load("Test"));
    Frames(1);
    sb::GameObject* first = Take("BloodEffect");
    ASSERT_NE(first, nullptr);
    // The id is noted while the object lives. After the next Load the pointer must not be
    // followed, and comparing addresses would prove nothing, since memory can be used again.
    const uint64_t firstId = first->id();
    ASSERT_TRUE(Load("LVL 1-2"));
    Frames(1);
    sb::GameObject* second = Take("BloodEffect");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->id(), firstId);
    EXPECT_EQ(world->FindById(firstId), nullptr);
}

// The blood returns by its timer, the smoke by the event at the end of its clip.
TEST_F(PoolTest, EffectsGiveThemselvesBack) {
    SetUpPools({Part("BloodEffect", "BloodEffect", 1), Part("SmokeEffect", "SmokeEffect", 1)});
    sb::GameObject* blood = Take("BloodEffect");
    sb::GameObject* smoke = Take("SmokeEffect");
    smoke->GetComponentInChildren<sb::Animator>()->SetTrigger("smoke");
    // The checks fall at 0.2 s, 0.5 s and 1.1 s after the hand-out: both effects out, then the
    // smoke back, then the blood back.
    Seconds(0.2f);
    EXPECT_TRUE(blood->ActiveSelf());
    EXPECT_TRUE(smoke->ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(smoke->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(blood->ActiveSelf());
    EXPECT_EQ(Take("BloodEffect"), blood);
}

TEST_F(PoolTest, AnObjectDestroyerBlinksForItsLast1point2SecondsThenDestroys) {
    struct Case {
        float lifeTime;
        float firstHidden;
    };
    // The first hidden moment is the lifetime less 1.2 s: 3.0 - 1.2 = 1.8, and 1.2 - 1.2 = 0,
    // which means blinking from the first frame.
    for (const Case& c : {Case{1.2f, 0.0f}, Case{3.0f, 1.8f}}) {
        SCOPED_TRACE(c.lifeTime);
        sb::GameObject* potion = world->Instantiate("potion_shield", {0.0f, 0.0f});
        ASSERT_NE(potion, nullptr);
        const uint64_t id = potion->id();
        sb::SpriteRenderer* sprite = potion->Child(0)->GetComponent<sb::SpriteRenderer>();
        auto* destroyer = potion->AddComponent<ObjectDestroyer>();
        destroyer->lifeTime = c.lifeTime;
        destroyer->StartLife();
        if (c.firstHidden > 0.0f) {
            // For the 3 s life the sprite is checked at about 1.75 s (shown), 1.85 s (hidden) and
            // 2.05 s (shown again), and the object is gone by 3.05 s.
            Seconds(c.firstHidden - 0.05f);
            EXPECT_TRUE(sprite->enabled());
            Seconds(0.1f);
        } else {
            Frames(1);
        }
        EXPECT_FALSE(sprite->enabled());
        Seconds(0.2f);
        EXPECT_TRUE(sprite->enabled());
        Seconds(1.0f);
        EXPECT_EQ(world->FindById(id), nullptr);
    }
}

// The pool list as authored: the name defaults to the template's, faults are named.
TEST(PoolSetupFields, EntriesAreCheckedWhenTheyAreRead) {
    const nlohmann::json component = nlohmann::json::parse(R"({
        "pools": [
            { "template": "SmokeEffect", "count": 4 },
            { "name": "Spare" },
            { "name": "Bad", "template": "no_such_effect", "count": 1 },
            { "name": "Worse", "template": "BloodEffect", "count": -2 },
            { "name": "Odd", "template": "BloodEffect", "size": 3 }
        ] })");
    sb::ContentReport report;
    report.echoToLog = false;
    sb::Fields fields(component, "scenes/X.json", "objects[0].components[0]", report);
    PoolSetup setup;
    setup.Read(fields);
    // Entries 2 and 3 are refused and the other three kept, so the entry at index 4 in the file
    // lands at index 2 here. The messages below count by the file's index.
    ASSERT_EQ(setup.pools.size(), 3u);
    EXPECT_EQ(setup.pools[0].name, "SmokeEffect");
    EXPECT_EQ(setup.pools[0].count, 4);
    EXPECT_EQ(setup.pools[1].name, "Spare");
    EXPECT_EQ(setup.pools[1].templateName, "");
    EXPECT_EQ(setup.pools[2].name, "Odd");
    EXPECT_EQ(report.Errors(), 2);
    EXPECT_EQ(report.Warnings(), 1);
    // The lines are joined so that the searches do not depend on the order of the messages.
    std::string all;
    for (const std::string& line : report.Lines()) {
        all += line + "\n";
    }
    EXPECT_NE(all.find("pools[2].template: no template \"no_such_effect\""), std::string::npos)
        << all;
    EXPECT_NE(all.find("pools[3].count: expected a whole number of 0 or more, found -2"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("pools[4].size: unknown key"), std::string::npos) << all;
}

}  // namespace
