/*
 * Fills the potion's duration from its authored field.
 */
#include "game/world/Potion.h"

#include "platform/content/Fields.h"

void Potion::Read(sb::Fields& fields) {
    fields.Get("duration", duration);
}
