#include "app/Bot.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace sb {

void Bot::Think() {
    // Nothing in the game can be played yet: no hero exists in any scene.
    if (!world_.FindWithTag("Player")) {
        if (!toldIdle_) {
            Log::Write("bot: no hero to play in scene " + world_.SceneName());
            toldIdle_ = true;
        }
        return;
    }
    toldIdle_ = false;
}

}  // namespace sb
