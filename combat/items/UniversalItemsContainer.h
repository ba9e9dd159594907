#pragma once

// Every item of the game.
class UniversalItemsContainer {};
