#pragma once

// Icons of the talents.
class TalentIconsConfig {};
