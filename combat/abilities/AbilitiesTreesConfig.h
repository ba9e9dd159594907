#pragma once

// Card texts of every ability kind and level.
class AbilitiesTreesConfig {};
