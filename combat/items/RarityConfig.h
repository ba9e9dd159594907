#pragma once

// Item rarities.
class RarityConfig {};
