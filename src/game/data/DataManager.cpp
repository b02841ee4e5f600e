#include "game/data/DataManager.h"

#include <vector>

#include "game/data/DataSaver.h"
#include "game/data/SettingsLoader.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

DataManager* DataManager::instance = nullptr;
Settings DataManager::setting;
Data DataManager::data;
DataSaver* DataManager::dataSaver = nullptr;

void DataManager::Read(sb::Fields& fields) {
    fields.Get("settings", settingsPath);
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    const std::string path = sb::ContentPath(settingsPath);
    if (!LoadSettings(path, settingLocal, errors, warnings)) {
        for (const std::string& e : errors) {
            fields.Error(e);
        }
    }
    for (const std::string& w : warnings) {
        fields.Warning(w);
    }
}

void DataManager::Awake() {
    instance = this;
    Init();
}

void DataManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        dataSaver = nullptr;
    }
}

void DataManager::Init() {
    setting = settingLocal;
    data = Data{};
    dataSaver = gameObject()->GetComponent<DataSaver>();
    if (!dataSaver) {
        sb::Log::Write("DataManager on " + gameObject()->name + " has no DataSaver beside it");
    }
    // An unreadable file leaves the empty record in place for this run, without first-start
    // values; the file itself has been set aside, so the player's bytes are not lost.
    if (!LoadData() || data.isFirstStartComplete) {
        return;
    }
    data.isFirstStartComplete = true;
    data.souls = setting.startSoulCount;
    data.maxLVL = 0;
    data.sound = 1;
    data.music = 1;
    SaveData();
}

bool DataManager::SaveData() {
    return dataSaver && dataSaver->Save(data);
}

bool DataManager::LoadData() {
    if (!dataSaver) {
        return true;
    }
    bool unreadable = false;
    if (std::optional<Data> read = dataSaver->Load(&unreadable)) {
        data = *read;
    }
    return !unreadable;
}
