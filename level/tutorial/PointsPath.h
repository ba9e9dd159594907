#pragma once

#include <glm/vec3.hpp>
#include <vector>

// A polyline with its segment lengths, sampled by the distance walked along it.
class PointsPath {
public:
    explicit PointsPath(int capacity);

    void ClearPath();
    void AddPoint(const glm::vec3& point);
    // Appends the length of every segment to what the list holds (callers clear first); nothing with
    // fewer than two points.
    void CalculateDistances();
    // The point `distance` along the path and its segment's direction (zero on a segment shorter than
    // 0.00001). Past either end: the first point (negative distance) or the last one, direction up, false.
    bool SamplePointByDistance(float distance, glm::vec3& position, glm::vec3& direction) const;

    float TotalDistance() const { return _totalDistance; }
    int PointsCount() const { return static_cast<int>(_points.size()); }

private:
    std::vector<glm::vec3> _points;
    std::vector<float> _distances;
    float _totalDistance = 0.0f;
};
