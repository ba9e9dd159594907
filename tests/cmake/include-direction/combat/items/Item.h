#pragma once

#include <menu/Menu.h>

#include "frame/save/Record.h"
