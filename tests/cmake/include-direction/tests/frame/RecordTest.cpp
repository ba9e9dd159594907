#include "combat/items/Item.h"
#include "support/Anything.h"
