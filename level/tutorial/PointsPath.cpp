/*
 * Stores points and the lengths between them, then finds a place by walking those lengths. The
 * order is ClearPath, AddPoint for each point, CalculateDistances, then sampling.
 */
#include "level/tutorial/PointsPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

PointsPath::PointsPath(int capacity) {
    _points.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    _distances.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void PointsPath::ClearPath() {
    _points.clear();
    _distances.clear();
    _totalDistance = 0.0f;
}

void PointsPath::AddPoint(const glm::vec3& point) {
    _points.push_back(point);
}

void PointsPath::CalculateDistances() {
    if (_points.size() < 2) return;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const float length = glm::length(_points[i] - _points[i - 1]);
        _distances.push_back(length);
        _totalDistance += length;
    }
}

bool PointsPath::SamplePointByDistance(float distance, glm::vec3& position, glm::vec3& direction) const {
    float sum = 0.0f;
    // Only segments whose both points still exist count (the lengths may outlive a cleared point list).
    const std::size_t segments = std::min(_distances.size(), _points.empty() ? 0 : _points.size() - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const float length = _distances[i];
        sum += length;
        // With segments of 4 and 6, distance 7 passes the first and lands in the second at t = (7
        // - 4) / 6 = 0.5. The clamp holds a negative distance at the first point.
        if (distance <= sum) {
            const float t =
                length > 0.0f ? std::clamp((distance - (sum - length)) / length, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 a = _points[i];
            const glm::vec3 b = _points[i + 1];
            position = a + (b - a) * t;
            direction = length < 0.00001f ? glm::vec3(0.0f) : (b - a) / length;
            return true;
        }
    }
    // A single point has no segment, so any distance yields that point and false. With no points
    // at all `position` keeps what the caller put in it.
    if (!_points.empty()) position = distance < 0.0f ? _points.front() : _points.back();
    direction = glm::vec3(0.0f, 1.0f, 0.0f);
    return false;
}
