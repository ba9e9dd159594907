#pragma once

#include "combat/items/Item.h"
#include "frame/save/Record.h"
