/*
 * Places a local pose under a parent: position goes through the parent's whole transform, while
 * rotation and scale are each combined with the parent's own.
 */
#include "movement/animations/LocalTransformData.h"

#include "engine/core/Transform.h"
#include "movement/utils/MathExtensions.h"
#include "movement/utils/VectorExtensions.h"

glm::vec3 LocalTransformData::ToWorldPosition(const eng::Transform& parent) const {
    return parent.TransformPoint(Position);
}

LocalTransformData LocalTransformData::ToWorldData(const eng::Transform& parent) const {
    return {ToWorldPosition(parent), MathExtensions::LocalToWorldRotation(Rotation, parent),
            VectorExtensions::Scale(parent.GetLossyScale(), Scale)};
}
