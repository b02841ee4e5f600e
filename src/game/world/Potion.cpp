#include "game/world/Potion.h"

#include "platform/Fields.h"

void Potion::Read(sb::Fields& fields) {
    fields.Get("duration", duration);
}
