#include "game/world/StopPoint.h"
