#pragma once

#include "movement/character/Character.h"
#include "movement/triggers/StoredTriggerT.h"

// A volume that keeps the characters inside it.
class CharacterTrigger : public StoredTriggerT<Character> {};
