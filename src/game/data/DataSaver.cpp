#include "game/data/DataSaver.h"

#include "game/data/SaveFile.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {
SaveFile FileOf(sb::World& world) {
    return SaveFile(world.system().DataDirectory());
}
}  // namespace

bool DataSaver::Save(const Data& record) {
    SaveFile::Result r = FileOf(world()).Save(record);
    if (!r.ok) {
        sb::Log::Write(r.message);
    }
    return r.ok;
}

std::optional<Data> DataSaver::Load(bool* unreadable) {
    SaveFile::LoadResult r = FileOf(world()).Load();
    if (unreadable) {
        *unreadable = r.status == SaveFile::LoadResult::Status::failed;
    }
    switch (r.status) {
        case SaveFile::LoadResult::Status::loaded:
            return r.data;
        case SaveFile::LoadResult::Status::failed:
            sb::Log::Write(r.message);
            return std::nullopt;
        case SaveFile::LoadResult::Status::none:
            break;
    }
    return std::nullopt;
}

void DataSaver::ClearSave() {
    SaveFile::Result r = FileOf(world()).ClearSave();
    if (!r.ok) {
        sb::Log::Write(r.message);
    }
}
