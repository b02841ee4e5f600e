#include "game/data/DataManager.h"

#include <utility>
#include <vector>

#include "game/data/DataSaver.h"
#include "game/data/SettingsLoader.h"
#include "game/ui/SaveAlert.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

DataManager* DataManager::instance = nullptr;
Settings DataManager::setting;
Data DataManager::data;
DataSaver* DataManager::dataSaver = nullptr;
std::string DataManager::saveFault;
uint64_t DataManager::outcomesSeen = 0;
std::function<void()> DataManager::stopped;
bool DataManager::alertPending = false;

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

void DataManager::Update() {
    if (instance != this || !dataSaver) {
        return;
    }
    if (alertPending) {
        alertPending = false;
        SaveAlert::Show(world(), saveFault);
    }
    if (dataSaver->WritesFinished() != outcomesSeen) {
        TakeOutcome();
    }
}

void DataManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        dataSaver = nullptr;
        stopped = nullptr;  // it belonged to the scene that goes
    }
}

void DataManager::Init() {
    setting = settingLocal;
    data = Data{};
    saveFault.clear();
    stopped = nullptr;
    alertPending = false;
    dataSaver = gameObject()->GetComponent<DataSaver>();
    if (!dataSaver) {
        sb::Log::Write("DataManager on " + gameObject()->name + " has no DataSaver beside it");
    }
    // An unreadable file leaves the empty record in place for this run, without first-start
    // values; the file itself has been set aside (or, where that failed, is left in place and
    // nothing is saved over it), so the player's bytes are not lost.
    const bool readable = LoadData();
    if (dataSaver) {
        outcomesSeen = dataSaver->WritesFinished();
        if (dataSaver->Blocked()) {
            // Told at the manager's first frame, when the scene and its texts are all there.
            saveFault = dataSaver->Fault();
            alertPending = true;
        }
    }
    if (!readable || data.isFirstStartComplete) {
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
    if (!dataSaver) {
        return false;
    }
    const bool queued = dataSaver->Save(data);
    return queued && saveFault.empty();
}

bool DataManager::SaveDataNow(std::function<void()> again) {
    if (!dataSaver) {
        return false;
    }
    const bool saved = dataSaver->SaveAndWait(data);
    TakeOutcome();
    if (!saved) {
        stopped = std::move(again);
        // Closed earlier over the same fault, the alert must open again: something stopped.
        if (instance) {
            SaveAlert::Show(instance->world(), dataSaver->Fault());
        }
    }
    return saved;
}

bool DataManager::RetrySave() {
    if (!dataSaver) {
        return false;
    }
    if (dataSaver->Blocked()) {
        // Whatever stood in the way may be gone or readable now; a record read from the file
        // is the player's progress and comes before the one this run started empty.
        bool unreadable = false;
        if (std::optional<Data> read = dataSaver->Load(&unreadable)) {
            data = *read;
        }
    }
    const bool saved = dataSaver->SaveAndWait(data);
    TakeOutcome();
    if (saved && stopped) {
        std::function<void()> again = std::move(stopped);
        stopped = nullptr;
        again();
    }
    return saved;
}

void DataManager::TakeOutcome() {
    if (!dataSaver) {
        return;
    }
    outcomesSeen = dataSaver->WritesFinished();
    const std::string fault = dataSaver->Fault();
    if (fault == saveFault) {
        return;
    }
    saveFault = fault;
    if (!instance) {
        return;
    }
    if (fault.empty()) {
        SaveAlert::Hide();
        return;
    }
    sb::Log::Write(fault);
    SaveAlert::Show(instance->world(), fault);
}

SaveTrouble DataManager::Trouble() {
    return dataSaver ? dataSaver->Trouble() : SaveTrouble::none;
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
