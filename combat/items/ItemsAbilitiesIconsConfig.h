#pragma once

// Icons of item abilities.
class ItemsAbilitiesIconsConfig {};
