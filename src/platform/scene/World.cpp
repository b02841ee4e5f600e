#include "platform/scene/World.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/content/ContentSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animations.h"
#include "platform/render/Renderer.h"
#include "platform/scene/StateHasher.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace sb {
namespace {
World* gCurrentWorld = nullptr;

// Hooks that make objects while objects go make them go too; this many rounds of that is a
// loop in the content, not a teardown.
constexpr int kMaxTeardownRounds = 64;

std::string RoundsExceeded(size_t left) {
    return "objects keep making objects as they go: " + std::to_string(left) + " left after " +
           std::to_string(kMaxTeardownRounds) + " rounds";
}

template <class F>
void ForEachPreOrder(GameObject* o, F&& f) {
    f(o);
    // Index loop: a hook may add children.
    for (int i = 0; i < o->ChildCount(); ++i) {
        ForEachPreOrder(o->Child(i), f);
    }
}
}  // namespace

World* CurrentWorld() {
    return gCurrentWorld;
}
void SetCurrentWorld(World* world) {
    gCurrentWorld = world;
}

World::World(const WorldOptions& options)
    : random(options.seed),
      screenSize(static_cast<float>(options.logicalWidth),
                 static_cast<float>(options.logicalHeight)),
      options_(options) {
    physics_ = std::make_unique<Physics>(*this);
    animations_ = std::make_unique<Animations>(*this);
    input_ = std::make_unique<Input>(*this);
    audio_ = std::make_unique<Audio>(*this);
    renderer_ = std::make_unique<Renderer>(*this);
    system_ = std::make_unique<SystemServices>(*this);
    ads_ = std::make_unique<AdsSdk>(*this);
}

World::~World() {
    // Objects first: their components still talk to the services while they go. Every root is
    // told before any is freed; a hook may make new roots, which go in the next round.
    for (int round = 0; !roots_.empty(); ++round) {
        if (round == kMaxTeardownRounds) {
            Log::Write(RoundsExceeded(roots_.size()));
            break;
        }
        std::vector<GameObject*> batch;
        for (const auto& root : roots_) {
            batch.push_back(root.get());
        }
        for (GameObject* o : batch) {
            RetireComponents(o);
        }
        std::sort(batch.begin(), batch.end());
        std::vector<std::unique_ptr<GameObject>> told;
        for (auto& root : roots_) {
            if (std::binary_search(batch.begin(), batch.end(), root.get())) {
                told.push_back(std::move(root));
            }
        }
        std::erase(roots_, nullptr);
        told.clear();
    }
    roots_.clear();
    routines.StopEverything();
    delayed.Clear();
    ads_.reset();
    system_->Writer().Flush();  // a world that ends (the game quitting) loses no save
    system_.reset();
    renderer_.reset();
    audio_.reset();
    input_.reset();
    animations_.reset();
    physics_.reset();
    if (gCurrentWorld == this) {
        gCurrentWorld = nullptr;
    }
}

uint64_t World::Register(GameObject* object) {
    ++madeOrWoken_;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(ObjectSlot{});
    }
    slots_[slot].object = object;
    return (static_cast<uint64_t>(slots_[slot].generation) << 32) | slot;
}

void World::Unregister(GameObject* object) {
    const uint32_t slot = static_cast<uint32_t>(object->id() & 0xFFFFFFFFu);
    if (slot >= slots_.size() || slots_[slot].object != object) {
        return;
    }
    ObjectSlot& s = slots_[slot];
    s.object = nullptr;
    // A new generation for the slot's next object: every id handed out so far stays stale.
    // Generation 0 is never used, so no id is 0.
    s.generation = s.generation == 0xFFFFFFFFu ? 1u : s.generation + 1u;
    freeSlots_.push_back(slot);
}

GameObject* World::FindById(uint64_t id) const {
    const uint64_t slot = id & 0xFFFFFFFFu;
    if (slot >= slots_.size()) {
        return nullptr;
    }
    const ObjectSlot& s = slots_[slot];
    return s.generation == static_cast<uint32_t>(id >> 32) ? s.object : nullptr;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    if (parent) {
        // A child made under a running object runs too: its components wake as they are added.
        object->live = parent->live;
        return parent->AdoptChild(std::move(object));
    }
    return AdoptRoot(std::move(object));
}

GameObject* World::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->RefreshActiveInHierarchy(true);
    roots_.push_back(std::move(object));
    return roots_.back().get();
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject* object) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(),
                     [object](const std::unique_ptr<GameObject>& r) { return r.get() == object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

GameObject* World::Instantiate(std::string_view templateName, Vec2 position, GameObject* parent) {
    if (!content_) {
        Log::Write("no content to make " + std::string(templateName) + " from");
        return nullptr;
    }
    GameObject* object = content_->BuildTemplate(*this, templateName, parent);
    if (!object) {
        return nullptr;
    }
    object->SetPosition(position);
    Wake(object);
    return object;
}

void World::Wake(GameObject* root) {
    ForEachPreOrder(root, [](GameObject* o) { o->live = true; });
    if (!root->ActiveInHierarchy()) {
        return;
    }
    ForEachPreOrder(root, [this](GameObject* o) {
        for (size_t i = 0; i < o->Components().size(); ++i) {
            if (!o->ActiveInHierarchy() || o->IsDestroyed()) {
                return;  // an earlier hook switched it off
            }
            WakeComponent(o->Components()[i].get());
        }
    });
}

void World::WakeComponent(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        ComponentWoken(c);
        c->Awake();
    }
    if (!c->enabled_ || !c->gameObject_->ActiveInHierarchy() || c->gameObject_->IsDestroyed()) {
        return;
    }
    if (!c->onEnabledCalled_) {
        c->onEnabledCalled_ = true;
        c->OnEnable();
    }
    QueueStart(c);
}

void World::DisableComponent(Component* c) {
    if (!c->onEnabledCalled_) {
        return;
    }
    c->onEnabledCalled_ = false;
    // What waited for its Start belongs to the time it was enabled.
    c->heldUntilStart_.clear();
    c->OnDisable();
}

void World::HoldUntilStart(Component* c, uint64_t key, std::function<void()> call) {
    c->heldUntilStart_.push_back({key, std::move(call)});
}

bool World::Holds(const Component* c, uint64_t key) const {
    return std::any_of(c->heldUntilStart_.begin(), c->heldUntilStart_.end(),
                       [key](const Component::HeldCall& h) { return h.key == key; });
}

void World::ComponentWoken(Component* c) {
    ++madeOrWoken_;
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    calleesStale_ = true;
}

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) {
        return;
    }
    c->startQueued_ = true;
    starting_.push_back(c);
}

void World::ComponentGone(Component* c) {
    if (c->liveIndex_ >= 0 && static_cast<size_t>(c->liveIndex_) < live_.size() &&
        live_[static_cast<size_t>(c->liveIndex_)] == c) {
        live_[static_cast<size_t>(c->liveIndex_)] = nullptr;
        liveHasHoles_ = true;
    }
    // A pass in progress (a scene built from inside an Update) must skip it; otherwise the
    // lists are simply rebuilt before the next pass.
    if (hookPassDepth_ > 0) {
        for (std::vector<Component*>* list : {&fixedCallees_, &updateCallees_, &lateCallees_}) {
            std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
        }
    }
    calleesStale_ = true;
    c->liveIndex_ = -1;
    if (c->startQueued_) {
        std::replace(starting_.begin(), starting_.end(), c, static_cast<Component*>(nullptr));
        c->startQueued_ = false;
    }
    // A Start or a held call may free components of the batch (a scene loaded at once).
    std::replace(startingNow_.begin(), startingNow_.end(), c, static_cast<Component*>(nullptr));
}

void World::ApplyActiveChange(GameObject* object, bool nowActive) {
    bool wasActive = object->activeInHierarchy_;
    bool parentActive = object->parent_ ? object->parent_->activeInHierarchy_ : true;
    if (wasActive == nowActive) {
        object->RefreshActiveInHierarchy(parentActive);
        return;
    }
    if (!nowActive) {
        Deactivate(object, parentActive);
        return;
    }
    if (deactivationDepth_ > 0 && DeactivationUnder(object)) {
        // Switched back on by a hook while its deactivation still tells its components: that
        // finishes first, then the object wakes again.
        waitingActivations_.push_back(object->id());
        return;
    }
    object->RefreshActiveInHierarchy(parentActive);
    ForEachPreOrder(object, [this](GameObject* o) {
        for (size_t i = 0; i < o->Components().size(); ++i) {
            if (!o->ActiveInHierarchy() || o->IsDestroyed()) {
                return;
            }
            WakeComponent(o->Components()[i].get());
        }
    });
}

void World::Deactivate(GameObject* object, bool parentActive) {
    // Remember who was active, switch the flags, then tell each component.
    std::vector<uint64_t> going;
    ForEachPreOrder(object, [&](GameObject* o) {
        if (o->activeInHierarchy_) {
            going.push_back(o->id());
            o->deactivating_ = true;
        }
    });
    object->RefreshActiveInHierarchy(parentActive);
    ++deactivationDepth_;
    for (uint64_t id : going) {
        GameObject* o = FindById(id);
        for (size_t i = 0; o && i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            DisableComponent(c);
            routines.StopAll(c);
        }
    }
    --deactivationDepth_;
    for (uint64_t id : going) {
        if (GameObject* o = FindById(id)) {
            o->deactivating_ = false;
        }
    }
    if (deactivationDepth_ > 0) {
        return;  // the outermost deactivation wakes what was switched back on
    }
    std::vector<uint64_t> waiting;
    waiting.swap(waitingActivations_);
    for (uint64_t id : waiting) {
        GameObject* o = FindById(id);
        if (!o || o->IsDestroyed()) {
            continue;
        }
        bool parentOn = o->parent_ ? o->parent_->activeInHierarchy_ : true;
        ApplyActiveChange(o, parentOn && o->activeSelf_);
    }
}

bool World::DeactivationUnder(GameObject* object) const {
    bool found = false;
    ForEachPreOrder(object, [&](GameObject* o) { found = found || o->deactivating_; });
    return found;
}

void World::MarkDestroyed(GameObject* o) {
    o->destroyed_ = true;
    for (const auto& c : o->Components()) {
        c->doomed_ = true;
    }
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyed_) {
        return;
    }
    ForEachPreOrder(object, [](GameObject* o) { MarkDestroyed(o); });
    toDestroy_.push_back(object->id());
}

void World::KeepOnLoad(GameObject* object) {
    GameObject* root = object->Root();
    if (!IsKept(root)) {
        kept_.push_back(root);
    }
}

bool World::IsKept(const GameObject* object) const {
    return std::find(kept_.begin(), kept_.end(), object) != kept_.end();
}

void World::RetireComponents(GameObject* object) {
    // Disable what was enabled, then destroy, children after their parent as a whole subtree.
    // The hooks may add children or components to what is going: look again after a round in
    // which anything was made or woke, so nothing that woke stays behind in the world's lists.
    for (;;) {
        const uint64_t before = madeOrWoken_;
        std::vector<GameObject*> all;
        ForEachPreOrder(object, [&](GameObject* o) { all.push_back(o); });
        for (GameObject* o : all) {
            MarkDestroyed(o);
            for (size_t i = 0; i < o->Components().size(); ++i) {
                DisableComponent(o->Components()[i].get());
            }
        }
        for (GameObject* o : all) {
            for (size_t i = 0; i < o->Components().size(); ++i) {
                Component* c = o->Components()[i].get();
                if (c->retired_) {
                    continue;
                }
                c->retired_ = true;
                if (c->awoken_) {
                    c->OnDestroy();
                }
                routines.StopAll(c);
                delayed.CancelAll(c);
                ComponentGone(c);
            }
        }
        if (madeOrWoken_ == before) {
            return;
        }
    }
}

void World::DestroyNow(GameObject* object) {
    RetireComponents(object);
    kept_.erase(std::remove(kept_.begin(), kept_.end(), object), kept_.end());
    if (GameObject* parent = object->Parent()) {
        parent->ReleaseChild(object);  // the returned pointer frees the subtree
    } else {
        DetachRoot(object);
    }
}

void World::DestroyMarked() {
    // Destroying may mark more objects (OnDestroy hooks); keep going until none are left.
    while (!toDestroy_.empty()) {
        std::vector<uint64_t> batch;
        batch.swap(toDestroy_);
        for (uint64_t id : batch) {
            if (GameObject* o = FindById(id)) {
                DestroyNow(o);
            }
        }
    }
    if (liveHasHoles_) {
        live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
        for (size_t i = 0; i < live_.size(); ++i) {
            live_[i]->liveIndex_ = static_cast<int>(i);
        }
        liveHasHoles_ = false;
    }
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (const auto& root : roots_) {
        ForEachPreOrder(root.get(), [&](GameObject* o) {
            if (!found && o->ActiveInHierarchy() && o->tag == tag) {
                found = o;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        ForEachPreOrder(root.get(), [&](GameObject* o) {
            if (o->ActiveInHierarchy() && o->tag == tag) {
                out.push_back(o);
            }
        });
    }
    return out;
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (const auto& root : roots_) {
        ForEachPreOrder(root.get(), [&](GameObject* o) {
            if (!found && o->ActiveInHierarchy() && o->name == name) {
                found = o;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

bool World::LoadScene(std::string_view name) {
    int index = content_ ? content_->SceneIndex(name) : -1;
    if (index < 0) {
        Log::Write("no scene named " + std::string(name));
        return false;
    }
    pendingScene_ = index;
    return true;
}

bool World::LoadScene(int buildIndex) {
    if (!content_ || buildIndex < 0 || buildIndex >= content_->SceneCount()) {
        Log::Write("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    pendingScene_ = buildIndex;
    return true;
}

bool World::LoadSceneNow(std::string_view name) {
    int index = content_ ? content_->SceneIndex(name) : -1;
    if (index < 0) {
        Log::Write("no scene named " + std::string(name));
        return false;
    }
    return BuildScene(index);
}

void World::PerformSceneLoad() {
    if (pendingScene_ < 0) {
        return;
    }
    int index = pendingScene_;
    pendingScene_ = -1;
    BuildScene(index);
}

void World::DestroySceneObjects() {
    // Everything but the kept objects goes; the kept ones stay exactly as they are. Roots made
    // by the hooks of the leaving objects belong to the scene that ends, and go in the next
    // round.
    for (int round = 0;; ++round) {
        std::vector<uint64_t> leaving;
        for (const auto& root : roots_) {
            if (!IsKept(root.get())) {
                leaving.push_back(root->id());
            }
        }
        if (leaving.empty()) {
            break;
        }
        if (round == kMaxTeardownRounds) {
            Log::Write(RoundsExceeded(leaving.size()));
            break;
        }
        for (uint64_t id : leaving) {
            if (GameObject* o = FindById(id)) {
                DestroyNow(o);
            }
        }
    }
    // What was marked earlier in the frame goes too, kept objects among it; the marks of the
    // objects already gone find nothing.
    DestroyMarked();
}

bool World::BuildScene(int index) {
    // The next scene reads the save file afresh: every save asked for so far must be in it.
    system_->Writer().Flush();
    DestroySceneObjects();

    sceneIndex_ = index;
    sceneName_ = content_->SceneName(index);
    ++scenesLoaded_;
    size_t before = roots_.size();
    bool ok = content_->BuildScene(*this, index);
    Log::Trace("scene " + sceneName_);
    // Wake the new roots after the whole scene exists, so every reference can be followed.
    std::vector<GameObject*> fresh;
    for (size_t i = before; i < roots_.size(); ++i) {
        fresh.push_back(roots_[i].get());
    }
    for (GameObject* o : fresh) {
        if (FindById(o->id()) && !o->live) {
            Wake(o);
        }
    }
    // The art of the scene left goes once the first frame of this one is drawn.
    renderer_->ReleaseUnusedTexturesAfterNextFrame();
    return ok;
}

void World::RunStarts() {
    // Components queued by these Starts wait for the next frame.
    startingNow_.swap(starting_);
    for (size_t i = 0; i < startingNow_.size(); ++i) {
        Component* c = startingNow_[i];
        if (!c) {
            continue;
        }
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) {
            continue;  // queued again when it is next enabled
        }
        c->started_ = true;
        c->Start();
        RunHeldCalls(i);
    }
    startingNow_.clear();
}

void World::RunHeldCalls(size_t batchIndex) {
    // Each call may disable, free or hold more for the component: look at it again each time.
    for (;;) {
        Component* c = startingNow_[batchIndex];
        if (!c || c->heldUntilStart_.empty() || !c->IsActiveAndEnabled()) {
            return;
        }
        std::function<void()> call = std::move(c->heldUntilStart_.front().call);
        c->heldUntilStart_.erase(c->heldUntilStart_.begin());
        call();
    }
}

const std::vector<Component*>& World::Callees(FrameHook hook) {
    if (calleesStale_) {
        fixedCallees_.clear();
        updateCallees_.clear();
        lateCallees_.clear();
        for (Component* c : live_) {
            if (!c) {
                continue;
            }
            if (c->frameHooks_ & kHookFixedUpdate) {
                fixedCallees_.push_back(c);
            }
            if (c->frameHooks_ & kHookUpdate) {
                updateCallees_.push_back(c);
            }
            if (c->frameHooks_ & kHookLateUpdate) {
                lateCallees_.push_back(c);
            }
        }
        calleesStale_ = false;
    }
    return hook == kHookFixedUpdate ? fixedCallees_
                                    : (hook == kHookUpdate ? updateCallees_ : lateCallees_);
}

void World::RunHook(FrameHook hook) {
    // Components woken during the pass wait for the next frame; ones that go are nulled in the
    // list (ComponentGone marks it stale), so walk by index and look each one up again.
    const std::vector<Component*>& callees = Callees(hook);
    ++hookPassDepth_;
    size_t count = callees.size();
    for (size_t i = 0; i < count && i < callees.size(); ++i) {
        Component* c = callees[i];
        // As IsActiveAndEnabled, from the component alone: OnEnable ran and OnDisable has
        // not, and its object is not going.
        if (!c || !c->started_ || !c->onEnabledCalled_ || c->doomed_) {
            continue;
        }
        switch (hook) {
            case kHookFixedUpdate:
                c->FixedUpdate();
                break;
            case kHookUpdate:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
    --hookPassDepth_;
}

void World::Frame(float dt) {
    SetCurrentWorld(this);
    clock.BeginFrame(dt);
    input_->Poll();

    // Fixed physics steps for the game time that passed; a long stall drops the backlog.
    physicsTime_ += clock.DeltaTime();
    int steps = 0;
    while (physicsTime_ >= kFixedStep - 1e-6f && steps < kMaxStepsPerFrame) {
        RunHook(kHookFixedUpdate);
        physics_->Step(kFixedStep);
        physicsTime_ -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && physicsTime_ > kFixedStep) {
        physicsTime_ = 0.0f;
    }

    RunStarts();
    RunHook(kHookUpdate);
    routines.RunFrameWaits(clock.Time(), clock.FrameCount());
    delayed.RunDue(clock.Time());
    animations_->Advance(clock.DeltaTime());
    renderer_->tweens().Advance(clock.DeltaTime());
    // Bodies are drawn (and the camera follows them) between the last two physics steps, as far
    // as the time left over; the rules after drawing see the physics pose again.
    physics_->PlaceForDrawing(std::clamp(physicsTime_ / kFixedStep, 0.0f, 1.0f));
    RunHook(kHookLateUpdate);
    renderer_->Draw();
    physics_->PlaceForRules();
    routines.RunEndOfFrameWaits(clock.Time(), clock.FrameCount());
    DestroyMarked();
    PerformSceneLoad();
}

uint64_t World::StateHash() const {
    StateHasher h;
    h.Add(sceneName_);
    for (const auto& root : roots_) {
        ForEachPreOrder(root.get(), [&](GameObject* o) {
            h.Add(o->name);
            h.Add(o->ActiveSelf());
            h.Add(o->LocalPosition().x);
            h.Add(o->LocalPosition().y);
            h.Add(o->LocalScale().x);
            for (const auto& c : o->Components()) {
                c->HashState(h);
            }
        });
    }
    return h.Value();
}

}  // namespace sb
