#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/DelayedCalls.h"
#include "platform/scene/GameClock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/services/Random.h"

namespace sb {

class ContentSource;
class Physics;
class Animations;
class Input;
class Audio;
class Renderer;
class SystemServices;
class AdsSdk;

struct WorldOptions {
    bool headless = true;
    uint64_t seed = 1;
    // Logical screen size; the height is fixed, the width follows the screen's aspect.
    int logicalWidth = 1280;
    int logicalHeight = 720;
};

// The scene host: owns the objects of the running scene and the kept ones, runs one frame in
// the engine's fixed order, and loads scenes from a content source.
class World {
public:
    explicit World(const WorldOptions& options = WorldOptions{});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static constexpr float kFixedStep = 1.0f / 50.0f;
    static constexpr int kMaxStepsPerFrame = 5;

    const WorldOptions& options() const { return options_; }
    GameClock clock;
    Random random;
    // Logical screen size in pixels: the height is fixed, the width follows the screen.
    Vec2 screenSize;
    RoutineScheduler routines;
    DelayedCalls delayed;

    Physics& physics() { return *physics_; }
    Animations& animations() { return *animations_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    Renderer& renderer() { return *renderer_; }
    SystemServices& system() { return *system_; }
    AdsSdk& ads() { return *ads_; }

    // Objects. A created object is not woken until Wake() (scene building) or, for objects made
    // while the world runs, right away through Instantiate().
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Vec2 position,
                            GameObject* parent = nullptr);
    void Wake(GameObject* root);
    void Destroy(GameObject* object);     // at the end of the frame
    void KeepOnLoad(GameObject* object);  // its root survives scene loads
    bool IsKept(const GameObject* object) const;

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // active objects, depth first
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) {
            CollectComponents<T>(root.get(), includeInactive, out);
        }
        return out;
    }

    // Scenes, from the content source. A load asked for during a frame happens at its end.
    void SetContent(ContentSource* content) { content_ = content; }
    ContentSource* content() const { return content_; }
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    bool LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }
    int SceneIndex() const { return sceneIndex_; }
    long ScenesLoaded() const { return scenesLoaded_; }

    // One frame of the given real duration (seconds), in the engine's fixed order.
    void Frame(float dt);
    uint64_t StateHash() const;

    // Every object of the world has an id: its slot in the world's object table in the low 32
    // bits and the slot's generation in the high 32. A slot is used again once its object is
    // gone, under the next generation, so an id is never reused and an old one finds nothing.
    // Hold other objects through sb::Ref (platform/scene/Ref.h), which keeps the id.
    GameObject* FindById(uint64_t id) const;

    // A call for a component that has not had its Start yet (a contact report from a physics
    // step before its first frame): it runs right after that Start, in the order held. It is
    // dropped when the component is disabled or destroyed before it starts. `key` names what
    // the call is about (a contact), for Holds.
    void HoldUntilStart(Component* c, uint64_t key, std::function<void()> call);
    bool Holds(const Component* c, uint64_t key) const;

    // Lifecycle, driven by GameObject and Component.
    void ComponentWoken(Component* c);
    void QueueStart(Component* c);
    void WakeComponent(Component* c);
    void DisableComponent(Component* c);
    void ApplyActiveChange(GameObject* object, bool nowActive);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);
    GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
    uint64_t Register(GameObject* object);
    void Unregister(GameObject* object);

private:
    template <class T>
    static void CollectComponents(GameObject* o, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !o->ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : o->Components()) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : o->Children()) {
            CollectComponents<T>(child.get(), includeInactive, out);
        }
    }

    void RunStarts();
    void RunHeldCalls(size_t batchIndex);
    void Deactivate(GameObject* object, bool parentActive);
    bool DeactivationUnder(GameObject* object) const;
    void RunHook(FrameHook hook);
    const std::vector<Component*>& Callees(FrameHook hook);
    static void MarkDestroyed(GameObject* o);
    void DestroyMarked();
    void DestroyNow(GameObject* object);
    void RetireComponents(GameObject* object);
    void ComponentGone(Component* c);
    void DestroySceneObjects();
    void PerformSceneLoad();
    bool BuildScene(int index);

    WorldOptions options_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> kept_;
    std::vector<uint64_t> toDestroy_;
    struct ObjectSlot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<ObjectSlot> slots_;
    std::vector<uint32_t> freeSlots_;
    uint64_t madeOrWoken_ = 0;             // objects made and components woken so far
    std::vector<Component*> live_;         // woken components, for the per-frame calls
    std::vector<Component*> starting_;     // waiting for their first frame
    std::vector<Component*> startingNow_;  // the batch whose Start runs now
    // Objects whose deactivation is telling its components, and the activations asked for
    // meanwhile of any of them, which wait until it has finished.
    int deactivationDepth_ = 0;
    std::vector<uint64_t> waitingActivations_;
    bool liveHasHoles_ = false;
    // The woken components that override each frame hook, rebuilt when `live_` changes.
    std::vector<Component*> fixedCallees_;
    std::vector<Component*> updateCallees_;
    std::vector<Component*> lateCallees_;
    bool calleesStale_ = true;
    int hookPassDepth_ = 0;

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Animations> animations_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SystemServices> system_;
    std::unique_ptr<AdsSdk> ads_;

    ContentSource* content_ = nullptr;
    std::string sceneName_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    long scenesLoaded_ = 0;
    float physicsTime_ = 0.0f;
};

// The world the game runs in; set by whoever owns the world (the app, a test).
World* CurrentWorld();
void SetCurrentWorld(World* world);

}  // namespace sb
