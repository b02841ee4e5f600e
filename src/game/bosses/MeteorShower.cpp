/*
 * Each activation of the object starts one run of the coroutine registered under "Shower". The run
 * places rocks one by one with timed pauses and then deactivates its own object, which lets the
 * next activation begin another.
 */
#include "game/bosses/MeteorShower.h"

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

MeteorShower::MeteorShower() {
    RegisterRoutine("Shower", [this] { return Shower(); });
}

void MeteorShower::Read(sb::Fields& fields) {
    fields.GetName("rock", sb::NameKind::Template, rock);
    fields.Get("count", count);
    fields.Get("interval", interval);
    fields.Get("spread", spread);
    fields.Get("left", left);
    fields.Get("right", right);
}

void MeteorShower::OnEnable() {
    StartRoutine("Shower");
}

sb::Routine MeteorShower::Shower() {
    const sb::Vec2 home = gameObject()->Position();
    const float floor = home.y;
    for (int i = 0; i < count; ++i) {
        const sb::GameObject* hero = world().FindWithTag("Player");
        // The hero is looked up again for each rock, so the shower follows a moving hero.
        float x = hero ? hero->Position().x : gameObject()->Position().x;
        if (i > 0) {
            x += world().random.Range(-spread, spread);
        }
        // Clamping after the scatter keeps the random offset inside the bounds: with home.x 10 and
        // the defaults, x stays within -10 to 30.
        x = std::clamp(x, home.x + left, home.x + right);
        if (!world().Instantiate(rock, {x, floor}) && !toldNoRock_) {
            toldNoRock_ = true;
            sb::Log::Write("MeteorShower on " + gameObject()->name + ": no template \"" + rock +
                           "\" to drop");
        }
        co_await sb::WaitSeconds{interval};
    }
    gameObject()->SetActive(false);
}
