#pragma once

#include <string>

#include "game/enemies/EnemyData.h"

// The enemy tuning records by their path under content/ ("enemies/skeleton.json"), each read
// once and shared by every enemy that names it. A record with faults is not handed out.
class EnemyDataLibrary {
public:
    // The record, or nullptr with every fault in `error` (one line each).
    static const EnemyData* Find(const std::string& relPath, std::string* error = nullptr);
    // Whether the record at `relPath` gives `key` itself rather than leaving it to its default.
    static bool Authored(const std::string& relPath, const std::string& key);
    // Forgets every record (tests that point the content root elsewhere).
    static void Clear();
};
