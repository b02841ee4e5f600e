#pragma once

#include <optional>

#include "game/data/Data.h"
#include "platform/scene/Component.h"

// Reads and writes the save file "data.bin" in the player's data directory. The file holds a
// two-element list: the save record and an empty slot.
class DataSaver : public sb::Component {
public:
    const char* TypeName() const override { return "DataSaver"; }

    // Writes the record; false (and a log line) when the file could not be written.
    bool Save(const Data& record);
    // The record in the file, or nothing when there is no file or it could not be read (logged;
    // an unreadable file is first set aside beside itself so its bytes are kept).
    // `unreadable` (when given) tells a broken file apart from no file.
    std::optional<Data> Load(bool* unreadable = nullptr);
    // Deletes the file when it exists.
    void ClearSave();
};
