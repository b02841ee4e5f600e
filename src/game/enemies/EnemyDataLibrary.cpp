/*
 * Caches enemy tuning records by full path and checks that a record holds what its reader needs.
 * Find loads a file at its first request and keeps the outcome, good or bad, in a static map;
 * later calls get the same pointer or the same error text. ReadField builds on Find and Authored
 * to turn problems into faults at the component's "data" field.
 */
#include "game/enemies/EnemyDataLibrary.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/enemies/EnemyDataLoader.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/services/Log.h"

namespace {

// A failed load keeps its entry too, so the file is not read again and each later user gets the
// same errors.
struct Entry {
    std::unique_ptr<EnemyData> data;  // null when the file has faults
    std::string error;
    std::vector<std::string> authored;
};

// By full path, so a test that moves the content root never gets another root's record.
std::map<std::string, Entry>& Records() {
    static std::map<std::string, Entry> records;
    return records;
}

}  // namespace

const EnemyData* EnemyDataLibrary::Find(const std::string& relPath, std::string* error) {
    const std::string full = sb::ContentPath(relPath);
    // `added` is true only for a path not seen before, which is what limits loading to once.
    auto [it, added] = Records().try_emplace(full);
    Entry& entry = it->second;
    if (added) {
        auto data = std::make_unique<EnemyData>();
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        if (LoadEnemyData(full, *data, errors, warnings, &entry.authored)) {
            entry.data = std::move(data);
        }
        for (const std::string& w : warnings) {
            sb::Log::Write("warning: " + w);
        }
        for (const std::string& e : errors) {
            entry.error += (entry.error.empty() ? "" : "\n") + e;
        }
    }
    if (!entry.data && error) {
        *error = entry.error;
    }
    return entry.data.get();
}

bool EnemyDataLibrary::Authored(const std::string& relPath, const std::string& key) {
    // Besides testing the record, this makes sure the entry exists, so at() below cannot throw.
    if (!Find(relPath)) {
        return false;
    }
    const Entry& entry = Records().at(sb::ContentPath(relPath));
    return std::find(entry.authored.begin(), entry.authored.end(), key) != entry.authored.end();
}

void EnemyDataLibrary::ReadField(sb::Fields& fields, const std::string& reader,
                                 const std::vector<std::string>& required, const EnemyData*& out,
                                 std::string& path) {
    if (!fields.Get("data", path)) {
        return;
    }
    std::string error;
    // On failure this sets `out` to null, replacing any earlier record.
    out = Find(path, &error);
    const std::string place = fields.Place("data");
    if (!out) {
        fields.ErrorAt(place, "enemy data \"" + path + "\" cannot be used: " + error);
        return;
    }
    // A field the brain reads but the record leaves out would silently be 0.
    for (const std::string& key : required) {
        if (!Authored(path, key)) {
            fields.ErrorAt(place, "enemy data \"" + path + "\" has no \"" + key + "\", which " +
                                      reader + " reads");
        }
    }
}

void EnemyDataLibrary::Clear() {
    // Destroys the records, so pointers handed out by Find must not be used afterwards.
    Records().clear();
}
