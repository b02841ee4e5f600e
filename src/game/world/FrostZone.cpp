/*
 * Loads the authored freeze time that applies on touch.
 */
#include "game/world/FrostZone.h"

#include "platform/content/Fields.h"

void FrostZone::Read(sb::Fields& fields) {
    fields.Get("frostDuration", frostDuration);
}
