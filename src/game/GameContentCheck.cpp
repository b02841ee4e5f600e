/*
 * Loads the tuning, player, language and enemy files under a content root and turns what is wrong
 * with them into text lines plus a count of faults. CheckGameContent runs the parts one after
 * another, and a part that fails does not stop the next, so one run gathers the faults of them
 * all. Errors raise the count, while warnings go into the same lines without counting.
 * CheckLanguageFile adds to the caller's counter through a reference.
 */
#include "game/GameContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "game/data/LangManager.h"
#include "game/data/Settings.h"
#include "game/data/SettingsLoader.h"
#include "game/enemies/EnemyDataLoader.h"
#include "game/enemies/ShooterContentCheck.h"
#include "game/player/PlayerDataLoader.h"
#include "platform/content/ContentJson.h"
#include "platform/content/XmlDocument.h"
#include "platform/services/Files.h"

namespace fs = std::filesystem;

namespace {

// A language file as the loader reads it: the first node is the container and each of its
// child elements whose name is a key fills that text. A key missing from the file leaves its
// text blank in that language; an element whose name is no key fills nothing.
void CheckLanguageFile(const std::string& root, const std::string& asset,
                       std::vector<std::string>& lines, int& faults) {
    auto fault = [&](const std::string& place, const std::string& message) {
        lines.push_back("error: " + asset + ": " + (place.empty() ? "" : place + ": ") + message);
        ++faults;
    };
    std::string error;
    std::optional<std::string> text = sb::Files::ReadAll(fs::path(root) / asset, &error);
    if (!text) {
        fault("", error);
        return;
    }
    sb::XmlDocument doc;
    if (!doc.Parse(*text, &error)) {
        fault("", error);
        return;
    }
    const sb::XmlNode container = doc.FirstNode();
    if (!container.IsElement()) {
        fault("",
              "the file must begin with its container element: whatever stands in front "
              "of it (a declaration, a comment) leaves every text unloaded");
        return;
    }
    const std::vector<std::string> keys = LangManager::Keys();
    std::set<std::string> found;
    // Text and comments between the elements are passed over. Each element is then tested as a
    // known name first, so an unknown name given twice is an error both times and never reaches
    // the duplicate warning.
    for (const sb::XmlNode& node : container.ChildNodes()) {
        if (!node.IsElement()) {
            continue;
        }
        const std::string name = node.Name();
        const sb::TextPosition at = sb::PositionInText(*text, node.Offset());
        const std::string place =
            "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
        // Sign keys are accepted here but are not part of the keys list, so the last loop does not
        // demand them: a language file may leave them out.
        if (std::find(keys.begin(), keys.end(), name) == keys.end() &&
            !LangManager::IsSignKey(name)) {
            fault(place, "<" + name + "> is not a text key of the game, so it fills nothing");
        } else if (!found.insert(name).second) {
            lines.push_back("warning: " + asset + ": " + place + ": <" + name +
                            "> is given twice; the later one is shown");
        }
    }
    // Runs over the keys, not over what was found, so each absent text gets its own line and
    // counts as one fault.
    for (const std::string& key : keys) {
        if (!found.count(key)) {
            fault(key, "missing: this text stays blank in this language");
        }
    }
}

}  // namespace

// Returns 0 when there are no errors, even if warnings were added. The lines are appended to
// whatever the caller already holds.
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
    // The clip slots are looked at only after a successful load, since a failed one would leave
    // slots without meaningful values to check.
    if (!LoadSettings(settingsPath, settings, errors, warnings)) {
        for (const std::string& e : errors) {
            fault(e);
        }
    } else {
        for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
            const std::string& clip = settings.*slot.path;
            // The empty case has to come first: joining an empty name to the root gives the root
            // directory itself, which exists and would pass as a sound file.
            if (clip.empty()) {
                fault("settings.json: " + std::string(slot.name) + ": the clip slot is empty");
            } else if (!fs::exists(fs::path(root) / clip)) {
                fault("settings.json: " + std::string(slot.name) + ": no sound file " + clip);
            }
        }
    }
    // Without this, errors from the settings would be reported a second time if the player data
    // fails too. The warnings are kept, because those of both loads are written out together
    // below.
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
        CheckLanguageFile(root, asset, lines, faults);
    }
    // Every enemy kind's tuning record, also those no template names yet.
    const fs::path enemies = fs::path(root) / "enemies";
    // Iterating over a directory that does not exist would throw, so a content root without
    // enemies/ skips this part and adds no fault.
    if (fs::is_directory(enemies)) {
        std::vector<fs::path> records;
        for (const fs::directory_entry& entry : fs::directory_iterator(enemies)) {
            if (entry.path().extension() == ".json") {
                records.push_back(entry.path());
            }
        }
        // Directory iteration has no promised order; sorting makes the report come out the same on
        // every machine.
        std::sort(records.begin(), records.end());
        for (const fs::path& record : records) {
            // The record and its message lists are made anew for each file, so nothing from one
            // enemy carries over to the next.
            EnemyData data;
            std::vector<std::string> recordErrors;
            std::vector<std::string> recordWarnings;
            if (LoadEnemyData(record, data, recordErrors, recordWarnings) &&
                !data.projectileName.empty()) {
                // The pool check gets the lines itself and returns its own count, so its result is
                // added directly instead of going through fault. An empty projectile name means
                // there is no pool to look for.
                faults += CheckShooterPool(root, "enemies/" + record.filename().string(),
                                           data.projectileName, lines);
            }
            for (const std::string& e : recordErrors) {
                fault(e);
            }
            for (const std::string& w : recordWarnings) {
                lines.push_back("warning: " + w);
            }
        }
    }
    return faults;
}
