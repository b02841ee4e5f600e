#include "game/GameContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "game/data/LangManager.h"
#include "game/data/Settings.h"
#include "game/data/SettingsLoader.h"
#include "game/enemies/EnemyDataLoader.h"
#include "game/enemies/ShooterContentCheck.h"
#include "game/player/PlayerDataLoader.h"
#include "platform/services/Files.h"

namespace fs = std::filesystem;

int CheckGameContent(const std::string& root, std::vector<std::string>& lines) {
    int faults = 0;
    auto fault = [&](const std::string& line) {
        lines.push_back("error: " + line);
        ++faults;
    };

    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    const fs::path settingsPath = fs::path(root) / "settings.json";
    if (!LoadSettings(settingsPath, settings, errors, warnings)) {
        for (const std::string& e : errors) {
            fault(e);
        }
    } else {
        for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
            const std::string& clip = settings.*slot.path;
            if (clip.empty()) {
                fault("settings.json: " + std::string(slot.name) + ": the clip slot is empty");
            } else if (!fs::exists(fs::path(root) / clip)) {
                fault("settings.json: " + std::string(slot.name) + ": no sound file " + clip);
            }
        }
    }
    errors.clear();
    PlayerData player;
    if (!LoadPlayerData(fs::path(root) / "player.json", player, errors, warnings)) {
        for (const std::string& e : errors) {
            fault(e);
        }
    }
    for (const std::string& w : warnings) {
        lines.push_back("warning: " + w);
    }

    for (const char* asset : {"lang/ru.xml", "lang/en.xml"}) {
        const fs::path path = fs::path(root) / asset;
        std::string error;
        std::optional<std::string> text = sb::Files::ReadAll(path, &error);
        if (!text) {
            fault(error);
            continue;
        }
        // Loading fills the shared text tables; the check only needs to know it parses.
        if (!LangManager::LoadFromText(*text, &error)) {
            fault(std::string(asset) + ": " + error);
        }
    }
    // Every enemy kind's tuning record, also those no template names yet.
    const fs::path enemies = fs::path(root) / "enemies";
    if (fs::is_directory(enemies)) {
        std::vector<fs::path> records;
        for (const fs::directory_entry& entry : fs::directory_iterator(enemies)) {
            if (entry.path().extension() == ".json") {
                records.push_back(entry.path());
            }
        }
        std::sort(records.begin(), records.end());
        for (const fs::path& record : records) {
            EnemyData data;
            std::vector<std::string> recordErrors;
            std::vector<std::string> recordWarnings;
            LoadEnemyData(record, data, recordErrors, recordWarnings);
            for (const std::string& e : recordErrors) {
                fault(e);
            }
            for (const std::string& w : recordWarnings) {
                lines.push_back("warning: " + w);
            }
        }
    }
    faults += CheckShooterContent(root, lines);
    return faults;
}
