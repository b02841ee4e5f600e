#pragma once

#include <optional>
#include <string>

#include "game/data/Data.h"
#include "platform/scene/Component.h"

// Why saves do not reach the storage, as the player is told.
enum class SaveTrouble { none, noSpace, readOnly, unreadable, other };

// Reads and writes the save file "data.bin" in the player's data directory. The file holds a
// two-element list: the save record and an empty slot. The record is encoded on the game
// thread and written by the engine's writer thread, so a save costs the game no disk time.
class DataSaver : public sb::Component {
public:
    const char* TypeName() const override { return "DataSaver"; }

    // Hands the record to the writer thread; false (and a log line) when saving is refused
    // because something that must not be written over stands where the file goes.
    bool Save(const Data& record);
    // Saves and waits for the write; false when it failed.
    bool SaveAndWait(const Data& record);
    // The record in the file, or nothing when there is no file or it could not be read (logged;
    // an unreadable file is first set aside beside itself so its bytes are kept).
    // `unreadable` (when given) tells a broken file apart from no file.
    std::optional<Data> Load(bool* unreadable = nullptr);
    // Deletes the file when it exists.
    void ClearSave();

    // Why saves do not reach the disk now: the writer's last failure, or what stops saving
    // altogether; "" while saving works.
    std::string Fault() const;
    // What kind of trouble that is, for the player.
    SaveTrouble Trouble() const;
    // True while saving is refused (see Save).
    bool Blocked() const { return !blocked_.empty(); }
    // How many writes have finished, to notice a new outcome cheaply.
    uint64_t WritesFinished() const;

private:
    std::string blocked_;
};
