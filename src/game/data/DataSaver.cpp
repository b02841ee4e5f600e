/*
 * Links the live record to the file through the engine's background writer. Save encodes and
 * queues; Load and ClearSave first wait for queued writes, so they act on the newest file. The
 * only state kept here is blocked_, which Load sets or clears and which makes Save refuse; other
 * faults are asked of the writer by path.
 */
#include "game/data/DataSaver.h"

#include <cerrno>

#include "game/data/SaveCodec.h"
#include "game/data/SaveFile.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {
// Building the path in one place keeps the key given to Submit the same as the one LastOutcome is
// asked for.
SaveFile FileOf(sb::World& world) {
    return SaveFile(world.system().DataDirectory());
}
}  // namespace

bool DataSaver::Save(const Data& record) {
    SaveFile file = FileOf(world());
    if (Blocked()) {
        sb::Log::Once("save.blocked." + file.path().string(), "not saving: " + blocked_);
        return false;
    }
    // The lambda owns copies of the file and the encoded bytes, so later changes to the record, or
    // the end of this component, do not touch a queued write.
    world().system().Writer().Submit(file.path().string(), [file, bytes = EncodeSave(record)] {
        const SaveFile::Result r = file.Write(bytes);
        return sb::BackgroundWriter::Failure{r.message, r.error};
    });
    return true;
}

bool DataSaver::SaveAndWait(const Data& record) {
    if (!Save(record)) {
        return false;
    }
    world().system().Writer().Flush();
    return Fault().empty();
}

std::optional<Data> DataSaver::Load(bool* unreadable) {
    world().system().Writer().Flush();  // a save still on its way is part of the file
    SaveFile::LoadResult r = FileOf(world()).Load();
    if (unreadable) {
        *unreadable = r.status == SaveFile::LoadResult::Status::failed ||
                      r.status == SaveFile::LoadResult::Status::blocked;
    }
    // Cleared before the new result is looked at, so a retry that finds the obstacle gone allows
    // saving again.
    blocked_.clear();
    switch (r.status) {
        case SaveFile::LoadResult::Status::loaded:
            for (const std::string& note : r.notes) {
                sb::Log::Write(note);
            }
            return r.data;
        case SaveFile::LoadResult::Status::blocked:
            blocked_ = r.message;
            sb::Log::Write(r.message);
            return std::nullopt;
        case SaveFile::LoadResult::Status::failed:
            sb::Log::Write(r.message);
            return std::nullopt;
        case SaveFile::LoadResult::Status::none:
            break;
    }
    return std::nullopt;
}

void DataSaver::ClearSave() {
    // Without this wait a queued save could bring the file back after it was deleted.
    world().system().Writer().Flush();
    SaveFile::Result r = FileOf(world()).ClearSave();
    if (!r.ok) {
        sb::Log::Write(r.message);
    }
}

std::string DataSaver::Fault() const {
    // While blocked nothing is submitted, so the writer's last outcome would describe an older
    // write.
    if (Blocked()) {
        return blocked_;
    }
    sb::World& w = world();
    const sb::BackgroundWriter::Outcome outcome =
        w.system().Writer().LastOutcome(FileOf(w).path().string());
    return outcome.ok ? std::string() : outcome.message;
}

SaveTrouble DataSaver::Trouble() const {
    if (Blocked()) {
        return SaveTrouble::unreadable;
    }
    sb::World& w = world();
    const sb::BackgroundWriter::Outcome outcome =
        w.system().Writer().LastOutcome(FileOf(w).path().string());
    if (outcome.ok) {
        return SaveTrouble::none;
    }
    // The system error is reduced to what a player can act on: a full disk or quota, or a place
    // that may not be written.
    switch (outcome.error) {
        case ENOSPC:
        case EDQUOT:
            return SaveTrouble::noSpace;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveTrouble::readOnly;
        default:
            return SaveTrouble::other;
    }
}

uint64_t DataSaver::WritesFinished() const {
    return world().system().Writer().Finished();
}
