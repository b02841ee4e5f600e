/*
 * Condenses the running scene into a BotView, the snapshot the bot decides from, and answers
 * probes of the ground, walls and hazards around a point. Look drives it: Rescan refreshes the
 * lists of candidate objects now and then, and the Read methods then filter those lists by what is
 * live this frame. Since the lists hold inactive objects and may outlive what they point to, each
 * reader resolves its references and tests for null before use. Collider shapes become world boxes
 * through Bounds, and the probes share GroundMask, so they agree on what counts as ground.
 */
#include "app/bot/BotSenses.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/bot/BotReach.h"
#include "game/bosses/UltimateAttack.h"
#include "game/enemies/AI_walkTrap.h"
#include "game/enemies/Detector.h"
#include "game/enemies/EnemyBrain.h"
#include "game/enemies/EnemyController.h"
#include "game/level/BossStoryManager.h"
#include "game/level/MainManager.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/ReviveMenu.h"
#include "game/world/Activator.h"
#include "game/world/ArmSwitch.h"
#include "game/world/CheckPoint.h"
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/PlatformPath.h"
#include "game/world/ProjectileController.h"
#include "game/world/TrapSwitch.h"
#include "game/world/TriggerSwitch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/AdCard.h"
#include "platform/services/AdsSdk.h"
#include "platform/ui/Button.h"

namespace sb {
namespace {

// The two death_ tags are singled out again in ReadLevel, which marks them deadly; the other two
// are reported as hazards that are not.
bool IsHazardTag(const std::string& tag) {
    return tag == "death_fall" || tag == "death_trap" || tag == "damage" || tag == "frost_zone";
}

// A null button counts as not tappable, so callers can pass a pointer without testing it first.
bool Tappable(const Button* button) {
    return button && button->interactable && button->IsActiveAndEnabled();
}

}  // namespace

// Builds a fresh view on each call, so a field that no reader fills keeps its default and nothing
// carries over from the last frame except the object lists and the two timers.
BotView BotSenses::Look(float elapsed) {
    sinceRescan_ += elapsed;
    // A change in the count of loaded scenes forces a scan at once, without waiting for the
    // interval. scenesSeen_ starts at -1 so that the first call scans too.
    if (scenesSeen_ != world_.ScenesLoaded() || sinceRescan_ >= kRescanSeconds) {
        Rescan();
    }
    BotView view;
    // The hero must be read before the level: ReadShot steers homing shots toward v.hero, which
    // would still be at its default otherwise.
    ReadHero(view);
    ReadLevel(view);
    ReadPopups(view, elapsed);
    return view;
}

// Rebuilds the lists from nothing, inactive objects included, so that something switched on
// between two scans is seen without a new one. Something created between scans stays unknown until
// the next. A new list must be cleared here or just before its loop, as the arm switches and bells
// are, or it would gain duplicates with each scan.
void BotSenses::Rescan() {
    scenesSeen_ = world_.ScenesLoaded();
    sinceRescan_ = 0.0f;
    enemies_.clear();
    hazards_.clear();
    switches_.clear();
    checkpoints_.clear();
    crystals_.clear();
    crypts_.clear();
    walkers_.clear();
    shots_.clear();
    for (EnemyController* e : world_.FindComponents<EnemyController>(true)) {
        enemies_.push_back(e);
    }
    // The tag sits on the object and the trigger flag on the collider, so an object with two
    // trigger colliders is listed twice. Hazardous asks only whether some box overlaps, so its
    // answer does not change.
    for (Collider* c : world_.FindComponents<Collider>(true)) {
        if (c->IsTrigger() && IsHazardTag(c->gameObject()->tag)) {
            hazards_.push_back(c->gameObject());
        }
    }
    for (TrapSwitch* s : world_.FindComponents<TrapSwitch>(true)) {
        switches_.push_back(s);
    }
    armSwitches_.clear();
    for (ArmSwitch* s : world_.FindComponents<ArmSwitch>(true)) {
        armSwitches_.push_back(s);
    }
    bells_.clear();
    for (TriggerSwitch* s : world_.FindComponents<TriggerSwitch>(true)) {
        bells_.push_back(s);
    }
    for (CheckPoint* c : world_.FindComponents<CheckPoint>(true)) {
        checkpoints_.push_back(c);
    }
    for (Crystal* c : world_.FindComponents<Crystal>(true)) {
        crystals_.push_back(c);
    }
    for (Crypt* c : world_.FindComponents<Crypt>(true)) {
        crypts_.push_back(c);
    }
    for (AI_walkTrap* w : world_.FindComponents<AI_walkTrap>(true)) {
        walkers_.push_back(w);
    }
    // Pooled shots wait inactive in their pools: they are found once and read while they fly.
    for (ProjectileController* p : world_.FindComponents<ProjectileController>(true)) {
        // The type is tested here only; ReadLevel takes it for granted that shots_ holds enemy
        // projectiles.
        if (p->type == ProjectileController::Type::enemyProjectile) {
            shots_.push_back(p);
        }
    }
}

// With no active hero the view keeps its defaults: hasHero is not set, and neither are dead and
// inputOpen.
void BotSenses::ReadHero(BotView& v) const {
    PlayerController* hero = PlayerController::instance;
    if (!hero || !hero->gameObject()->ActiveInHierarchy()) {
        return;
    }
    const GameObject& o = *hero->gameObject();
    v.hasHero = true;
    v.hero = o.Position();
    // The reach is worked out anew for each view, so a change of tuning, mass or gravity scale
    // shows at once. Without a body both the velocity and the reach keep their defaults.
    if (const Rigidbody* body = hero->GetBody()) {
        v.velocity = body->Velocity();
        v.reach = ReachOf(hero->data, *body, world_.physics());
    }
    v.state = hero->state;
    v.grounded = hero->grounded;
    v.walled = hero->walled;
    v.attacking = hero->attacking || hero->superAttacking;
    v.canBlink = hero->canBlink;
    v.canUltimate = hero->canUltimate;
    v.onPlatform = hero->OnMovingPlatform();
    // The hero's own hit lists decide what is in reach, so the bot's idea of reach matches what
    // the hero has detected. Levers and arm switches share one flag, as crystals and crypts do
    // below.
    v.switchInReach = !hero->hitTrapSwitch.empty() || !hero->hitArmSwitch.empty();
    v.enemyInReach = !hero->hitEnemy.empty();
    v.breakableInReach = !hero->hitCrystal.empty() || !hero->hitCrypt.empty();
    v.rightHeld = hero->rightPressed;
    v.leftHeld = hero->leftPressed;
    v.facing = o.Facing();
    v.jumpCount = hero->jumpCount;
    v.health = hero->health;
    v.maxHealth = PlayerController::MaxHealth();
    // A fall kills without the death clip: the level's lose state tells it.
    v.dead = hero->state == PlayerController::State::death ||
             (MainManager::instance && MainManager::instance->state == MainManager::State::lose);
    v.inputOpen = MainManager::isInput;
}

// Filters the scanned lists down to what matters this frame. The order of the blocks is free,
// except that shots need the hero's position already in the view.
void BotSenses::ReadLevel(BotView& v) const {
    if (FinishLevelZone* exit = FinishLevelZone::instance) {
        // hasExit follows whether the zone is active, while the fields after it are filled either
        // way, so hasExit has to be checked before the position is trusted.
        v.hasExit = exit->gameObject()->ActiveInHierarchy();
        v.exit = exit->gameObject()->Position();
        v.exitOpen = exit->canExit;
        v.mustKill = exit->enemyMustDieCount;
    }
    if (MainManager* level = MainManager::instance) {
        v.levelWon = level->state == MainManager::State::win;
    }
    for (const Ref<EnemyController>& ref : enemies_) {
        const EnemyController* body = ref.Get();
        // A dying enemy can still be active while its death plays, so the state is tested as well;
        // otherwise the bot would go on fighting a corpse.
        if (!body || !body->gameObject()->ActiveInHierarchy() || !body->enabled() ||
            body->state == EnemyController::State::death) {
            continue;
        }
        v.enemies.push_back(ReadEnemy(*body));
    }
    // Ultimates come and go within a second: looked for every frame.
    for (const UltimateAttack* u : world_.FindComponents<UltimateAttack>()) {
        // Merges the hit zones of one ultimate into a single enclosing box. Zones spanning x 2 to
        // 4 and 6 to 8 give 2 to 8, so the gap between them counts as threatened too.
        std::optional<BotBox> all;
        for (const ObjectRef& ref : u->hitZones) {
            const GameObject* zone = ref.Get();
            std::optional<BotBox> box = zone ? Bounds(*zone) : std::nullopt;
            // An ultimate in its fade phase adds no box, so `all` stays empty and no threat is
            // reported for it.
            if (box && u->phase != UltimateAttack::Phase::fade) {
                all = all ? BotBox{std::min(all->left, box->left), std::max(all->right, box->right),
                                   std::min(all->bottom, box->bottom), std::max(all->top, box->top)}
                          : *box;
            }
        }
        if (all) {
            v.threats.push_back(BotThreat{*all, u->TimeToStrike()});
        }
    }
    for (const ObjectRef& ref : hazards_) {
        const GameObject* o = ref.Get();
        if (!o || !o->ActiveInHierarchy()) {
            continue;
        }
        if (std::optional<BotBox> box = Bounds(*o)) {
            // The tag is read again each frame, so whether a hazard is deadly follows its present
            // tag and not the one it had at the scan.
            const bool deadly = o->tag == "death_fall" || o->tag == "death_trap";
            v.hazards.push_back(BotHazard{*box, deadly, o->id()});
        }
    }
    for (const Ref<TrapSwitch>& ref : switches_) {
        const TrapSwitch* lever = ref.Get();
        // A lever already turned has nothing left to offer, so it drops out of the view and cannot
        // be chosen as a goal.
        if (!lever || lever->turned || !lever->enabled() ||
            !lever->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        BotSwitch s{ref.ObjectId(), lever->gameObject()->Position(), {}};
        for (const ObjectRef& guarded : lever->damageZone) {
            const GameObject* zone = guarded.Get();
            // Only zones active now are listed as guarded. Their ids are the ones the hazards
            // carry, which lets a hazard be matched to the lever that guards it.
            if (zone && zone->ActiveInHierarchy()) {
                s.guards.push_back(zone->id());
            }
        }
        // A lever whose zones are all inactive would stop nothing, so it is left out.
        if (!s.guards.empty()) {
            v.switches.push_back(std::move(s));
        }
    }
    for (const Ref<CheckPoint>& ref : checkpoints_) {
        const CheckPoint* c = ref.Get();
        // The condition covers the whole `c && c->isEnabled`, so a checkpoint that no longer
        // exists adds 0.
        v.checkpointsReached += c && c->isEnabled ? 1 : 0;
    }
    ReadArmSwitches(v);
    ReadBells(v);
    for (const Ref<ProjectileController>& ref : shots_) {
        // Shots resting in a pool fail these tests; p->move sets apart the ones in flight.
        if (const ProjectileController* p = ref.Get(); p && p->move && p->IsActiveAndEnabled()) {
            v.shots.push_back(ReadShot(*p, v));
        }
    }
    ReadBreakables(v);
}

void BotSenses::ReadBreakables(BotView& v) const {
    for (const Ref<Crystal>& ref : crystals_) {
        const Crystal* c = ref.Get();
        if (c && c->enabled() && c->gameObject()->ActiveInHierarchy()) {
            // The first flag tells a crypt from a crystal and the second whether it is spawning
            // enemies, so both are false for a crystal.
            v.breakables.push_back(
                BotBreakable{ref.ObjectId(), c->gameObject()->Position(), false, false, c->health});
        }
    }
    for (const Ref<Crypt>& ref : crypts_) {
        const Crypt* c = ref.Get();
        if (c && c->enabled() && c->gameObject()->ActiveInHierarchy()) {
            // A crypt counts as spawning while its SpawnEnemyCor routine runs. The routine is
            // looked up by this string, so the name must match the one it is started under.
            v.breakables.push_back(BotBreakable{ref.ObjectId(), c->gameObject()->Position(), true,
                                                c->RunningRoutines("SpawnEnemyCor") > 0,
                                                c->health});
        }
    }
    for (const Ref<AI_walkTrap>& ref : walkers_) {
        const AI_walkTrap* w = ref.Get();
        if (!w || !w->enabled() || !w->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        BotWalker walker{ref.ObjectId(), {}, w->moveDirection, w->leftPoint, w->rightPoint};
        const float x = w->gameObject()->Position().x;
        // A stand-by box for a trap with no usable damage child: one metre wide and two high,
        // standing on the trap's position. At (10, 0) it spans x 9.5 to 10.5 and y 0 to 2.
        walker.spikes = BotBox{x - 0.5f, x + 0.5f, w->gameObject()->Position().y,
                               w->gameObject()->Position().y + 2.0f};
        for (const auto& child : w->gameObject()->Children()) {
            if (child->tag == "damage" && child->ActiveInHierarchy()) {
                if (std::optional<BotBox> box = Bounds(*child)) {
                    // The child's real bounds replace the stand-by box; with several active damage
                    // children the last one wins.
                    walker.spikes = *box;
                }
            }
        }
        v.walkers.push_back(walker);
    }
}

// An arm switch whose animation takes solid objects away (a bricked-up door) guards them:
// they are barriers until it is struck.
void BotSenses::ReadArmSwitches(BotView& v) const {
    // Follows the chain from the switch to its animator, and from there to the Activator on the
    // same object, whose list names what the animation switches. A break anywhere in the chain
    // skips the switch.
    for (const Ref<ArmSwitch>& ref : armSwitches_) {
        const ArmSwitch* lever = ref.Get();
        const Animator* animation = lever ? lever->animToEnable.Get() : nullptr;
        if (!lever || lever->turned || !animation || !lever->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        const Activator* opens = animation->gameObject()->GetComponent<Activator>();
        if (!opens) {
            continue;
        }
        BotSwitch s{ref.ObjectId(), lever->gameObject()->Position(), {}};
        for (const ObjectRef& taken : opens->objectToActivate) {
            const GameObject* barrier = taken.Get();
            const Collider* solid = barrier ? barrier->GetComponent<Collider>() : nullptr;
            // A trigger blocks nobody and an inactive object is already out of the way, so neither
            // is a barrier.
            if (!solid || solid->IsTrigger() || !barrier->ActiveInHierarchy()) {
                continue;
            }
            if (std::optional<BotBox> box = Bounds(*barrier)) {
                // The barrier and the switch's guard entry share one id, so the obstacle can be
                // traced back to the switch that removes it.
                v.barriers.push_back(BotHazard{*box, false, barrier->id()});
                s.guards.push_back(barrier->id());
            }
        }
        if (!s.guards.empty()) {
            v.switches.push_back(std::move(s));
        }
    }
}

// A bell whose animation brings solid ground that is not there yet (a bridge's deck) guards
// that ground: it is a way across once the hero has walked into the bell.
void BotSenses::ReadBells(BotView& v) const {
    for (const Ref<TriggerSwitch>& ref : bells_) {
        const TriggerSwitch* bell = ref.Get();
        const Animator* animation = bell ? bell->animToEnable.Get() : nullptr;
        if (!bell || bell->turned || !animation || !bell->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        const Activator* raises = animation->gameObject()->GetComponent<Activator>();
        if (!raises) {
            continue;
        }
        // The closing true marks this entry as a bell, which is walked into and not struck.
        BotSwitch s{ref.ObjectId(), bell->gameObject()->Position(), {}, true};
        for (const ObjectRef& brought : raises->objectToActivate) {
            const GameObject* deck = brought.Get();
            const Collider* solid = deck ? deck->GetComponent<Collider>() : nullptr;
            // The activity test is the reverse of the one for arm switches: ground already active
            // needs no bell. The layer test turns the layer number into a bit, so layer 3 is 1 <<
            // 3 = 8, and drops solids that are not ground.
            if (!solid || solid->IsTrigger() || deck->ActiveInHierarchy() ||
                (GroundMask() & (1u << deck->Layer())) == 0) {
                continue;
            }
            // The deck is still inactive here. Bounds asks for the collider's enabled flag and not
            // for an active object, which is what lets it measure ground that has yet to appear.
            if (std::optional<BotBox> box = Bounds(*deck)) {
                v.ways.push_back(BotHazard{*box, false, deck->id()});
                s.guards.push_back(deck->id());
            }
        }
        if (!s.guards.empty()) {
            v.switches.push_back(std::move(s));
        }
    }
}

// Gives a shot's circle and its velocity in world space. The velocity of a homing shot holds for
// this frame only, since it is aimed at where the hero stands now.
BotShot BotSenses::ReadShot(const ProjectileController& p, const BotView& v) const {
    const GameObject& o = *p.gameObject();
    BotShot s;
    s.homing = p.homing;
    const CircleCollider* circle = o.GetComponent<CircleCollider>();
    const Vec2 scale = o.LossyScale();
    s.position = circle ? o.TransformPoint(circle->Offset()) : o.Position();
    // The larger of the two scales is used, without its sign, since a mirrored object has a
    // negative one: radius 0.5 at scale (-2, 1) gives 1. A shot with no circle collider is taken
    // as 0.2 in radius.
    s.radius = circle ? circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)) : 0.2f;
    if (p.homing) {
        const Vec2 d = v.hero - o.Position();
        const float length = d.Length();
        // A shot exactly on the hero has no direction; the test avoids dividing by zero and leaves
        // it with no velocity.
        s.velocity = length > 0.0f ? d * (p.speed / length) : Vec2{};
    } else {
        // The direction is in the shot's own frame, so it is turned by the object's rotation, from
        // degrees to radians. Direction (1, 0) at 90 degrees and speed 5 gives about (0, 5).
        const float r = o.Rotation() * 3.14159265f / 180.0f;
        const Vec2 dir{p.direction.x * std::cos(r) - p.direction.y * std::sin(r),
                       p.direction.x * std::sin(r) + p.direction.y * std::cos(r)};
        s.velocity = dir * p.speed;
    }
    return s;
}

// Reports the popup to deal with first, in the order ad, revive menu, story, boss dialogue. Each
// case returns early, so buttons lying under a higher popup are not offered.
void BotSenses::ReadPopups(BotView& v, float elapsed) {
    BotPopups& p = v.popups;
    // An ad covers everything; a rewarded video pays only when it runs to its end, and an
    // interstitial cannot be closed before, so the card is closed once its time is up.
    GameObject* card = nullptr;
    for (const auto& root : world_.Roots()) {
        if (root->name == AdCard::kRootName && root->ActiveInHierarchy() && !root->IsDestroyed()) {
            card = root.get();
        }
    }
    if (card) {
        // Adds up the time the card has been up, across calls; it goes back to zero on the first
        // frame without a card.
        adShownFor_ += elapsed;
        const AdsSdk::Timing& t = world_.ads().timing();
        GameObject* close = card->FindChild(AdCard::kCloseName);
        Button* button = close ? close->GetComponent<Button>() : nullptr;
        // Waits for the longer of the two ad lengths, as the card is not asked which kind it
        // shows. With lengths of 5 and 3 seconds the close button is offered after 5.25.
        if (adShownFor_ > std::max(t.rewardedSeconds, t.interstitialSeconds) + 0.25f &&
            Tappable(button)) {
            p.adClose = button;
        }
        // Returns even while the card cannot be closed yet, so nothing beneath it is offered
        // meanwhile.
        return;
    }
    adShownFor_ = 0.0f;
    if (ReviveMenu* revive = ReviveMenu::instance) {
        if (revive->gameObject()->ActiveInHierarchy()) {
            // An untappable button is reported as null, and the method returns even if both are,
            // so an open revive menu hides the story popups.
            p.reviveYes = Tappable(revive->yesButton) ? revive->yesButton : nullptr;
            p.reviveNo = Tappable(revive->noButton) ? revive->noButton : nullptr;
            return;
        }
    }
    StoryManager* story = StoryManager::instance;
    if (story && story->StoryPopup && story->StoryPopup->ActiveInHierarchy() &&
        Tappable(story->nextButton)) {
        p.storyNext = story->nextButton;
        return;
    }
    BossStoryManager* boss = BossStoryManager::instance;
    if (boss && boss->dialoguePopup && boss->dialoguePopup->ActiveInHierarchy() &&
        Tappable(boss->nextButton)) {
        p.storyNext = boss->nextButton;
    }
}

// The brain, the animator and the hitbox are each optional; where one is absent its fields keep
// their defaults.
BotEnemy BotSenses::ReadEnemy(const EnemyController& body) const {
    const GameObject& o = *body.gameObject();
    BotEnemy e;
    e.objectId = o.id();
    e.position = o.Position();
    e.mustKill = body.killToExit;
    e.facing = o.Facing();
    e.moving = body.moveDirection;
    if (const EnemyBrain* brain = o.GetComponent<EnemyBrain>()) {
        e.kind = brain->BrainType();
        e.traits = brain->Traits();
        e.health = brain->Health();
    }
    if (const Animator* anim = o.GetComponent<Animator>()) {
        e.action = anim->CurrentState();
        e.actionTime = static_cast<float>(anim->ClipTime());
    }
    for (const auto& child : o.Children()) {
        const Detector* d = child->GetComponent<Detector>();
        // An attack's hitbox counts only while its object is active, so hasHitBox tells whether
        // there is one at this moment. With several active, the last one gives the box.
        if (d && d->colliderType == Detector::ColliderType::hitbox && child->ActiveInHierarchy()) {
            if (std::optional<BotBox> box = Bounds(*child)) {
                e.hasHitBox = true;
                e.hitBox = *box;
            }
        }
    }
    return e;
}

// Takes an enabled box collider first, then an enabled circle, and gives nothing when the object
// has neither. The centre goes through the object's transform, but the extents follow the scale
// alone, so a rotated box is measured as if upright.
std::optional<BotBox> BotSenses::Bounds(const GameObject& o) const {
    const Vec2 scale = o.LossyScale();
    if (const BoxCollider* box = o.GetComponent<BoxCollider>(); box && box->enabled()) {
        const Vec2 centre = o.TransformPoint(box->Offset());
        // Half the width, with the scale's sign dropped so that left stays below right on a
        // mirrored object: width 2 at scale -1.5 gives 1.5.
        const float hw = box->Size().x * std::fabs(scale.x) / 2.0f;
        const float hh = box->Size().y * std::fabs(scale.y) / 2.0f;
        return BotBox{centre.x - hw, centre.x + hw, centre.y - hh, centre.y + hh};
    }
    if (const CircleCollider* circle = o.GetComponent<CircleCollider>();
        circle && circle->enabled()) {
        const Vec2 centre = o.TransformPoint(circle->Offset());
        const float r = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        return BotBox{centre.x - r, centre.x + r, centre.y - r, centre.y + r};
    }
    return std::nullopt;
}

// No value means no ground within `depth`, which callers must keep apart from ground at height 0.
std::optional<float> BotSenses::GroundTop(float x, float fromY, float depth) const {
    RaycastHit hit;
    if (world_.physics().Raycast({x, fromY}, {x, fromY - depth}, GroundMask(), hit)) {
        return hit.point.y;
    }
    return std::nullopt;
}

// Only the surface the ray hits is asked, so a platform beneath solid ground is not found. The
// PlatformPath must sit on the same object as the collider.
const PlatformPath* BotSenses::PlatformUnder(float x, float fromY, float depth) const {
    RaycastHit hit;
    if (!world_.physics().Raycast({x, fromY}, {x, fromY - depth}, GroundMask(), hit) ||
        !hit.collider) {
        return nullptr;
    }
    return hit.collider->gameObject()->GetComponent<PlatformPath>();
}

// Fixed ground and no ground at all both give 0, so this cannot tell whether there is footing.
float BotSenses::GroundSpeedX(float x, float fromY, float depth) const {
    const PlatformPath* path = PlatformUnder(x, fromY, depth);
    return path ? path->Velocity().x : 0.0f;
}

std::optional<float> BotSenses::WallAhead(Vec2 from, int dir, float reach) const {
    RaycastHit hit;
    const Vec2 to{from.x + static_cast<float>(dir) * reach, from.y};
    // The surface must be steep to count as a wall. A 45 degree slope has a normal with x about
    // 0.71 and is passed over, while an upright face has 1.
    if (world_.physics().Raycast(from, to, GroundMask(), hit) && std::fabs(hit.normal.x) > 0.8f) {
        return hit.distance;
    }
    return std::nullopt;
}

bool BotSenses::Hazardous(const BotView& v, float x, float groundY) const {
    // The space a standing hero would fill: at x 10 on ground at 2 it spans x 9.65 to 10.35 and y
    // 2.05 to 3.7. The 0.05 lift keeps a hazard level with the ground surface from counting.
    const BotBox body{x - 0.35f, x + 0.35f, groundY + 0.05f, groundY + kBodyHeight};
    for (const BotHazard& h : v.hazards) {
        // Deadly or merely harmful makes no difference here; either kind rules the spot out.
        if (h.box.Overlaps(body)) {
            return true;
        }
    }
    return false;
}

// Prefers the hero's own ground mask, so the probes see the same ground as the hero. Without one
// it falls back to the layer named Ground, and to an empty mask if that layer does not exist,
// since a negative index must not be shifted by.
uint32_t BotSenses::GroundMask() const {
    if (PlayerController::instance && PlayerController::instance->ground != 0) {
        return PlayerController::instance->ground;
    }
    const int ground = world_.physics().LayerIndex("Ground");
    return ground >= 0 ? 1u << ground : 0u;
}

}  // namespace sb
