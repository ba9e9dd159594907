#pragma once

#include <string>
#include <vector>

namespace eng {

class GameObject;

/// A loaded scene: its build index, name and root objects. Owned by the SceneManager.
class Scene {
public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Build index (-1 for the start-up scene and the scene of objects kept across loads).
    int GetBuildIndex() const { return _buildIndex; }
    /// The scene's name.
    const std::string& GetName() const { return _name; }
    /// True while the scene is loaded.
    bool IsLoaded() const { return _loaded; }
    /// The root objects, in order (includes objects whose destruction is pending).
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    /// Number of root objects.
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    int _buildIndex;
    std::string _name;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

}  // namespace eng
