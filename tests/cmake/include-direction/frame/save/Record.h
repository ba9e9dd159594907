#pragma once

#include "../../combat/items/Item.h"
#include "engine/core/Widget.h"
#include "frame/save/Record.h"
