#include "game/world/FrostZone.h"

#include "platform/Fields.h"

void FrostZone::Read(sb::Fields& fields) {
    fields.Get("frostDuration", frostDuration);
}
