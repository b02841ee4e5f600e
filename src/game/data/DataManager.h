#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/Data.h"
#include "game/data/DataSaver.h"
#include "game/data/Settings.h"
#include "platform/scene/Component.h"

// Gives the whole game its two shared records: the live save record `data` and the tuning
// asset `setting`. Created in every scene that reads the record; each creation re-reads the
// save file and installs a new live record.
// Saves go to the engine's writer thread. A write that fails there comes back to the game
// thread at the manager's next frame: it is logged, and the save alert tells the player why
// and offers to try again.
// Authored fields: "settings" (path of the tuning asset under content/, "settings.json").
class DataManager : public sb::Component {
public:
    const char* TypeName() const override { return "DataManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    // Hands the live record to the writer thread; false while saves are known to fail (the
    // last write failed, or saving is refused), so a caller can stop what it was doing.
    static bool SaveData();
    // Saves and waits for the disk, for the moves that must not go on without the save (a scene
    // change that records progress). On failure the save alert opens, and its retry runs
    // `again` once the save has gone through.
    static bool SaveDataNow(std::function<void()> again = {});
    // The save alert's retry: reads a file that could not be read before, then saves and waits.
    static bool RetrySave();
    // Why saves do not reach the disk, or "" while they do.
    static const std::string& SaveFault() { return saveFault; }
    // The kind of that trouble, as the save alert tells the player.
    static SaveTrouble Trouble();
    // Replaces the live record with the file's record when there is a readable file; false
    // when a file exists but could not be read.
    static bool LoadData();

    static DataManager* instance;
    static Settings setting;
    static Data data;

    Settings settingLocal;
    std::string settingsPath = "settings.json";

private:
    // Takes the writer's latest outcome onto the game thread: a new fault is logged and shown,
    // a save that went through again closes the alert.
    static void TakeOutcome();

    static DataSaver* dataSaver;
    static std::string saveFault;
    static uint64_t outcomesSeen;
    static std::function<void()> stopped;  // what a failed SaveDataNow stopped
    static bool alertPending;              // a fault found while the scene was made
};
