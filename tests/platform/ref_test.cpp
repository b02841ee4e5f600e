// References between objects: they yield their object or component while it exists and
// nothing once it is destroyed, also after a new object takes over its slot in the world.
#include "platform/scene/Ref.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

class Mark : public sb::Component {
public:
    const char* TypeName() const override { return "Mark"; }
};

TEST(RefTest, YieldsNothingOnceItsObjectIsGoneEvenWhenTheSlotIsTakenAgain) {
    sb::World world;
    sb::GameObject* target = world.CreateObject("target");
    Mark* mark = target->AddComponent<Mark>();
    world.Wake(target);
    const sb::ObjectRef object = target;
    const sb::Ref<Mark> component = mark;
    ASSERT_EQ(object.Get(), target);
    ASSERT_EQ(component.Get(), mark);

    world.Destroy(target);
    EXPECT_EQ(object.Get(), target) << "destruction happens at the end of the frame";
    world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_NE(object.ObjectId(), 0u) << "it still says what it named";

    // The freed slot is used again, under a new generation: the old id finds nothing.
    sb::GameObject* newcomer = world.CreateObject("newcomer");
    Mark* newMark = newcomer->AddComponent<Mark>();
    EXPECT_EQ(newcomer->id() & 0xFFFFFFFFu, object.ObjectId() & 0xFFFFFFFFu) << "same slot";
    EXPECT_NE(newcomer->id(), object.ObjectId());
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(sb::Ref<Mark>(newMark).Get(), newMark);
    EXPECT_FALSE(sb::ObjectRef(nullptr));
}

}  // namespace
