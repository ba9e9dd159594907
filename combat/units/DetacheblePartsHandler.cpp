/*
 * Converts each part's health fraction into a fixed threshold at setup, then compares every later
 * health value with those thresholds. A part that is reached is marked as gone, launched and given
 * its sound.
 */
#include "combat/units/DetacheblePartsHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "frame/audio/AudioManager.h"

void DetacheblePartsHandler::Initialize(int maxHealth, eng::Transform* playerTrans) {
    _playerTrans = playerTrans;
    // Cleared so that a repeated setup does not list the parts twice.
    _detachablePartsCollection.clear();
    for (const DetachablePartConmfig& config : _detachablePartsConfig) {
        // A fraction of 0.5 with 200 maximum health gives a threshold of 100: the part stays at
        // 101 and leaves at 100.
        _detachablePartsCollection.push_back(
            {config.PercentsHealthLeftToDetachPart * static_cast<float>(maxHealth), true,
             config.DetachablePart, config.RemovePartSound});
        if (DetachableEnemyPart* part = config.DetachablePart.Get()) part->HideDetachableModel();
    }
}

void DetacheblePartsHandler::CheckForDetachableElements(int currenctHealth) {
    for (EnemyDetachablePartsCollection& entry : _detachablePartsCollection) {
        if (!entry.IsPartAttached || entry.EnemyHpLeftMinToDetachPart < static_cast<float>(currenctHealth))
            continue;
        // Marks the part as gone so that later hits do not launch it again. One large hit can
        // release several parts in the same loop.
        entry.IsPartAttached = false;
        glm::vec3 direction(0.0f);
        if (eng::Transform* player = _playerTrans.Get()) {
            const glm::vec3 offset = GetTransform().GetPosition() - player->GetPosition();
            // Normalizing a zero-length offset would give invalid numbers, so a hero at the same
            // spot, like a missing hero, leaves a straight upward launch.
            if (glm::length(offset) >= 0.00001f) direction = glm::normalize(offset);
        }
        direction.y = 1.0f;
        if (DetachableEnemyPart* part = entry.DetachablePart.Get()) part->LaunchPart(direction);
        if (entry.RemovePartSound) AudioManager::Instance()->PlaySound(entry.RemovePartSound);
    }
}
