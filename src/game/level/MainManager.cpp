#include "game/level/MainManager.h"

#include "game/ads/AdmobManager.h"
#include "game/data/DataManager.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "game/world/CheckPoint.h"
#include "platform/content/ContentSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

MainManager* MainManager::instance = nullptr;
MethodList MainManager::OnStartGame;
MethodList MainManager::OnLose;
bool MainManager::isInput = true;
bool MainManager::camFollow = true;

void MainManager::Read(sb::Fields& fields) {
    fields.GetRefs("checkPoint", checkPointObjects_);
    fields.Get("levelBottom", levelBottom);
}

void MainManager::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(state));
    hasher.Add(revivesCount);
    hasher.Add(isInput);
}

void MainManager::Awake() {
    checkPoint.clear();
    for (sb::GameObject* o : checkPointObjects_) {
        if (CheckPoint* c = o ? o->GetComponent<CheckPoint>() : nullptr) {
            checkPoint.push_back(c);
        }
    }
    OnStartGame.Add(this, [this] { Nothing(); });
    OnLose.Add(this, [this] { Nothing(); });
    instance = this;
    // A level always starts playable: a restart from a story or the pause must not carry their
    // stopped time into the new attempt, where nothing would start it again.
    world().clock.timeScale = 1.0f;
    RegisterRoutine("DeathCor", [this] { return DeathCor(); });
    RegisterRoutine("WinLastBossCor", [this] { return WinLastBossCor(); });
}

void MainManager::OnDestroy() {
    OnStartGame.Remove(this);
    OnLose.Remove(this);
    if (instance == this) {
        instance = nullptr;
    }
}

void MainManager::Start() {
    isInput = false;
    const std::string& scene = world().SceneName();
    const std::string& previous = DataManager::data.prewSceneName;
    // The story plays when the level is entered from elsewhere, not when it restarts itself.
    if (scene == "LVL 1-1" && previous != scene) {
        if (StoryManager::instance) {
            StoryManager::instance->PlayStory("part1");
        }
        return;
    }
    if (scene == "BOSS 6" && previous != scene) {
        if (StoryManager::instance) {
            StoryManager::instance->PlayStory("part2");
        }
        return;
    }
    StartGame();
}

// Below the level there is nothing to land on or to fall into: the hero has fallen out. (A
// fall zone missed at speed, or no fall zone under a gap, would let it fall for ever.)
void MainManager::Update() {
    PlayerController* hero = PlayerController::instance;
    if (state == State::game && hero &&
        hero->gameObject()->Position().y < levelBottom - kFallMargin) {
        hero->FallDeath();
    }
}

void MainManager::StartGame() {
    revivesCount = DataManager::setting.revivesMaxCount;
    if (UI_Manager::instance) {
        // The level fades in from black once: a boss level starts again when its dialogue
        // ends, over an arena already in view, which must not go black a second time.
        if (!levelShown_) {
            UI_Manager::instance->ScreenFadeOut();
            levelShown_ = true;
        }
        UI_Manager::instance->UpdateLvlText(world().SceneName());
    }
    SetState(State::game);
    DataManager::data.currKills = 0;
    DataManager::data.currSouls = 0;
}

void MainManager::SetState(State s) {
    switch (s) {
        case State::game:
            camFollow = true;
            isInput = true;
            if (UI_Manager::instance) {
                UI_Manager::instance->UpdateSoulText();
            }
            OnStartGame.Raise();
            break;
        case State::lose:
            isInput = false;
            sb::Log::Write("SetLOSE");
            OnLose.Raise();
            break;
        case State::win:
            isInput = false;
            sb::Log::Write("SetWIN");
            if (UI_Manager::instance) {
                UI_Manager::instance->ScreenFadeIn();
            }
            break;
        case State::pause:
            break;
    }
    state = s;
}

bool MainManager::InputAllowed() {
    if (instance && instance->state != State::game) {
        return false;
    }
    const PlayerController* hero = PlayerController::instance;
    if (!hero) {
        return true;
    }
    using HeroState = PlayerController::State;
    return !hero->isFrozen && hero->state != HeroState::death && hero->state != HeroState::blink &&
           hero->state != HeroState::shuriken;
}

void MainManager::Death(float delay) {
    // A dead hero's body may still fall into a fall zone or out of the level: one death, one
    // revive offer.
    if (state == State::lose) {
        return;
    }
    SetState(State::lose);
    deathDelay_ = delay;
    StartRoutine("DeathCor");
}

sb::Routine MainManager::DeathCor() {
    const float delay = deathDelay_;
    isInput = false;
    co_await sb::WaitSeconds{1.0f};
    if (AdmobManager::instance && AdmobManager::instance->RewardedIsLoaded()) {
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowRevivePopup(true);
        }
        co_return;
    }
    if (AdmobManager::instance) {
        AdmobManager::instance->ShowInterstitial();
    }
    co_await sb::WaitSeconds{delay};
    ReviveOnCheckPoint();
}

// The hero rises where it fell, unless it fell out of the level: below there is only the void,
// so it rises on the last ground it stood on.
void MainManager::Revive() {
    if (PlayerController* hero = PlayerController::instance) {
        hero->Revive(hero->fellToDeath ? hero->lastGround : hero->gameObject()->Position());
    }
}

void MainManager::ReviveOnCheckPoint() {
    CheckPoint* point = nullptr;
    for (CheckPoint* c : checkPoint) {
        if (c && c->isEnabled) {
            point = c;
            break;
        }
    }
    if (!point || revivesCount <= 0.0f) {
        RestartLevel();
        return;
    }
    revivesCount -= 1.0f;
    if (PlayerController::instance) {
        PlayerController::instance->Revive(point->gameObject()->Position());
    }
}

// What a failed save stopped, to run again from the save alert's retry; nothing once this
// manager's object is gone.
std::function<void()> MainManager::RetryOnThis(void (MainManager::*step)()) {
    const uint64_t id = gameObject()->id();
    sb::World* w = &world();
    return [w, id, step] {
        sb::GameObject* o = w->FindById(id);
        if (MainManager* self = o ? o->GetComponent<MainManager>() : nullptr) {
            (self->*step)();
        }
    };
}

void MainManager::RestartLevel() {
    isInput = true;
    DataManager::data.prewSceneName = world().SceneName();
    // The next scene reads the file: without the save it would start from older progress.
    if (!DataManager::SaveDataNow(RetryOnThis(&MainManager::RestartLevel))) {
        return;  // the save alert says why; its retry restarts the level
    }
    world().LoadScene(world().SceneName());
}

void MainManager::CompleteLVL() {
    const int index = world().SceneIndex();
    DataManager::data.currCompletedLVL = index;
    // Only the levels are progress: the developer level after them must not unlock anything
    // (the menu's play button would then load a scene past the last level).
    const int lastLevel = world().content() ? world().content()->SceneIndex("BOSS 6") : index;
    if (index <= lastLevel && DataManager::data.maxLVL < static_cast<float>(index)) {
        DataManager::data.maxLVL = static_cast<float>(index);
    }
    if (!DataManager::SaveDataNow(RetryOnThis(&MainManager::CompleteLVL))) {
        return;
    }
    if (UI_Manager::instance) {
        UI_Manager::instance->ScreenFadeIn();
    }
}

void MainManager::LoadFinishLVL() {
    DataManager::data.prewSceneName = world().SceneName();
    if (!DataManager::SaveDataNow(RetryOnThis(&MainManager::LoadFinishLVL))) {
        return;
    }
    world().LoadScene("Menu_finishLVL");
}

sb::Routine MainManager::WinLastBossCor() {
    co_await sb::WaitSeconds{5.0f};
    world().LoadScene("LastStory");
}
