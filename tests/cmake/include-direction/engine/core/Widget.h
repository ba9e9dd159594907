#pragma once

#include <vector>

#include "frame/save/Record.h"
