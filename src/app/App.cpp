#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "app/Bot.h"
#include "app/FrameTimer.h"
#include "app/LevelReport.h"
#include "game/GameComponents.h"
#include "game/GameContentCheck.h"
#include "game/LevelContentCheck.h"
#include "game/data/DataManager.h"
#include "game/enemies/EnemyParts.h"
#include "platform/audio/Audio.h"
#include "platform/content/AppInfo.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentReport.h"
#include "platform/content/ContentValidation.h"
#include "platform/input/Input.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace sb {
namespace {

int Validate() {
    ComponentRegistry registry;
    RegisterAllComponents(registry);
    std::vector<std::string> lines;
    int errors = ValidateContent(ContentDir(), registry, lines);
    errors += CheckGameContent(ContentDir(), lines);
    errors += CheckLevels(ContentDir(), registry, lines);
    errors += CheckEnemyParts(ContentDir(), registry, lines);
    for (const std::string& l : lines) {
        std::fprintf(stderr, "%s\n", l.c_str());
    }
    std::fprintf(stderr, "validate: %s: %d error(s)\n", ContentDir().c_str(), errors);
    return errors == 0 ? 0 : 1;
}

// The bot plays the campaign on a save of its own (a fresh folder unless --data-dir names one),
// never the player's.
int ReportLevels(World& world, const AppOptions& o) {
    std::error_code ec;
    std::filesystem::path dir = o.dataDir;
    const bool own = dir.empty();
    if (own) {
        dir = std::filesystem::temp_directory_path(ec) /
              ("soulblink-levels-" + std::to_string(SDL_GetTicks64()));
        std::filesystem::create_directories(dir, ec);
    }
    world.system().SetDataDirectory(dir.string());
    if (o.lang.empty()) {
        world.system().SetLanguageOverride("en");
    }
    std::string table;
    const int status = RunLevelReport(world, o.campaignSaves, table);
    if (own) {
        std::filesystem::remove_all(dir, ec);
    }
    std::fputs(table.c_str(), stdout);
    return status;
}

// Resolves --scene: a build index or a name; empty means the main menu.
int SceneToStart(const ContentLibrary& content, const std::string& scene) {
    if (scene.empty()) {
        return 0;
    }
    if (scene.find_first_not_of("0123456789") == std::string::npos) {
        int index = std::stoi(scene);
        return index < content.SceneCount() ? index : -1;
    }
    return content.SceneIndex(scene);
}

}  // namespace

int RunApp(const AppOptions& o) {
    if (!o.contentDir.empty()) {
        SetContentDir(o.contentDir);
        SpriteLibrary::SetArtDir(o.contentDir + "/art");
        AnimatorLibrary::SetAnimDir(o.contentDir + "/anim");
    }
    if (!o.logFile.empty() && !Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "soulblink: cannot write the log file %s\n", o.logFile.c_str());
        return 2;
    }
    Log::SetTrace(o.trace);
    if (o.validate) {
        return Validate();
    }

    // The name the window shows and the player's data folder is found by.
    ContentReport appReport;
    appReport.echoToLog = false;
    AppInfo app;
    if (!ReadAppInfo(ContentDir(), appReport, app)) {
        for (const std::string& line : appReport.Lines()) {
            std::fprintf(stderr, "soulblink: %s (in %s)\n", line.c_str(), ContentDir().c_str());
        }
        return 1;
    }

    WorldOptions wo;
    wo.headless = o.headless || o.levelReport;
    wo.seed = o.seed;
    World world(wo);
    SetCurrentWorld(&world);

    ComponentRegistry registry;
    RegisterAllComponents(registry);
    ContentLibrary content(ContentDir(), registry);
    if (content.SceneCount() == 0) {
        std::fprintf(stderr, "soulblink: no scenes in %s/scenes/order.json (see the log)\n",
                     ContentDir().c_str());
        return 1;
    }
    world.SetContent(&content);

    world.system().SetAppName(app.name, app.organization);
    if (!o.dataDir.empty()) {
        world.system().SetDataDirectory(o.dataDir);
    }
    if (!o.lang.empty()) {
        world.system().SetLanguageOverride(o.lang);
    }
    world.ads().SetFill(o.adsFill);
    if (o.levelReport) {
        const int status = ReportLevels(world, o);
        SetCurrentWorld(nullptr);
        return status;
    }

    std::string error;
    if (!o.inputFile.empty() && !world.input().LoadScript(o.inputFile, &error)) {
        std::fprintf(stderr, "soulblink: %s\n", error.c_str());
        return 2;
    }
    // A replay takes the recorded seed unless the command line names one.
    if (!o.seedGiven && world.input().ScriptSeed()) {
        world.random.Seed(*world.input().ScriptSeed());
    }
    if (!o.recordFile.empty() &&
        !world.input().StartRecording(o.recordFile, world.random.Seed(), &error)) {
        std::fprintf(stderr, "soulblink: %s\n", error.c_str());
        return 2;
    }

    int start = SceneToStart(content, o.scene);
    if (start < 0) {
        std::fprintf(stderr, "soulblink: no scene \"%s\"\n", o.scene.c_str());
        return 2;
    }

    Renderer& renderer = world.renderer();
    if (!o.headless) {
        if (!renderer.OpenWindow(app.name, o.width, o.height)) {
            std::fprintf(stderr, "soulblink: cannot open a window: %s\n", SDL_GetError());
            return 1;
        }
        world.input().SetWindowOpen(true);
        world.system().SetWindowed(true);
        world.audio().OpenDevice();
    } else if (!o.screenshot.empty()) {
        if (!renderer.OpenOffscreen(o.width, o.height)) {
            std::fprintf(stderr, "soulblink: cannot draw offscreen: %s\n", SDL_GetError());
            return 1;
        }
        renderer.SetDrawOnlyForScreenshots(true);
    }
    Input& input = world.input();
    input.windowToLogical = [&renderer](Vec2 p) { return renderer.WindowToLogical(p); };
    input.normalizedToLogical = [&renderer](Vec2 p) { return renderer.NormalizedToLogical(p); };
    input.onQuit = [&world] { world.system().Quit(); };
    input.onWindowEvent = [&renderer](const SDL_Event& e) { renderer.HandleWindowEvent(e); };
    using Clock = std::chrono::steady_clock;
    FrameTimer frameTimer(Clock::now());
    // Going to the background (Input holds the sound, a level pauses) saves; coming back must
    // not feel the time that passed.
    input.onFocusLost = [&world] {
        if (DataManager::instance) {
            DataManager::SaveData();
        }
        // A phone may end a game in the background without a word: the save must be on disk.
        world.system().Writer().Flush();
    };
    input.onFocusGained = [&frameTimer] { frameTimer.Reset(); };

    std::unique_ptr<Bot> bot;
    if (o.bot) {
        bot = std::make_unique<Bot>(world);
    }

    if (!world.LoadSceneNow(content.SceneName(start))) {
        Log::Write("scene " + content.SceneName(start) + " was built with faults");
    }
    frameTimer.Reset();  // loading the first scene is not a frame of play

    long frame = 0;
    while (!world.system().QuitRequested() && (o.frames < 0 || frame < o.frames)) {
        // A recording made in a window carries its frame times; a replay uses them.
        float dt = input.ScriptedFrameTime(frame + 1).value_or(o.dt);
        if (!o.headless && o.inputFile.empty()) {
            dt = frameTimer.Next(Clock::now());
        }
        if (bot) {
            bot->Think();
        }
        world.Frame(dt);
        if (!o.headless && input.GetKeyDown("F11")) {
            renderer.ToggleFullscreen();
        }
        ++frame;
        // A bot run ends by itself once the level is won or the bot has given up.
        const bool botDone = bot && bot->outcome() != Bot::Outcome::playing;
        // The picture is taken before presenting: afterwards the back buffer is undefined.
        const bool finalFrame =
            botDone || world.system().QuitRequested() || (o.frames >= 0 && frame >= o.frames);
        if (finalFrame && !o.screenshot.empty() && !renderer.SaveScreenshot(o.screenshot)) {
            std::fprintf(stderr, "soulblink: cannot write the screenshot %s\n",
                         o.screenshot.c_str());
            return 1;
        }
        renderer.Present();
        if (botDone) {
            break;
        }
        if (!o.headless) {
            // Vsync paces the loop on most displays; where it does not (software drivers), the
            // game still runs at 60 frames a second rather than as fast as it can.
            const auto spent = Clock::now() - frameTimer.FrameStart();
            const auto frameTime = std::chrono::microseconds(16667);
            if (spent < frameTime) {
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(frameTime - spent)
                        .count()));
            }
        }
    }
    world.system().Writer().Flush();  // quitting loses no save
    Log::Trace("end frame " + std::to_string(frame) + " scene " + world.SceneName() + " hash " +
               std::to_string(world.StateHash()));
    input.StopRecording();
    return bot && bot->outcome() == Bot::Outcome::failed ? 1 : 0;
}

}  // namespace sb
