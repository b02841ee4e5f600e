#pragma once

#include <string>
#include <vector>

#include "game/enemies/EnemyData.h"

// The enemy tuning records by their path under content/ ("enemies/skeleton.json"), each read
// once and shared by every enemy that names it. A record with faults is not handed out.
namespace sb {
class Fields;
}

class EnemyDataLibrary {
public:
    // The record, or nullptr with every fault in `error` (one line each).
    static const EnemyData* Find(const std::string& relPath, std::string* error = nullptr);
    // Whether the record at `relPath` gives `key` itself rather than leaving it to its default.
    static bool Authored(const std::string& relPath, const std::string& key);
    // Reads a component's "data" field: the record it names, or a fault at that field when the
    // record cannot be used or leaves out one of the `required` fields `reader` reads. Leaves
    // `out` and `path` alone when the field is absent.
    static void ReadField(sb::Fields& fields, const std::string& reader,
                          const std::vector<std::string>& required, const EnemyData*& out,
                          std::string& path);
    // Forgets every record (tests that point the content root elsewhere).
    static void Clear();
};
