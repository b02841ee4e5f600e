#pragma once

#include <string>

#include "game/data/Data.h"
#include "game/data/Settings.h"
#include "platform/scene/Component.h"

class DataSaver;

// Gives the whole game its two shared records: the live save record `data` and the tuning
// asset `setting`. Created in every scene that reads the record; each creation re-reads the
// save file and installs a new live record.
// Authored fields: "settings" (path of the tuning asset under content/, "settings.json").
class DataManager : public sb::Component {
public:
    const char* TypeName() const override { return "DataManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    // Writes the live record to the file; false when the write failed (logged).
    static bool SaveData();
    // Replaces the live record with the file's record when there is a readable file; false
    // when a file exists but could not be read.
    static bool LoadData();

    static DataManager* instance;
    static Settings setting;
    static Data data;

    Settings settingLocal;
    std::string settingsPath = "settings.json";

private:
    static DataSaver* dataSaver;
};
