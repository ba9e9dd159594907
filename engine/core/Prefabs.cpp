/*
 * Keeps named builder functions and runs them on request to make object trees. Builders and kept
 * template objects sit in one registry per application. Both InstantiateLike and Template end in
 * Instantiate, which looks the builder up, turns its failures into a logged null, and marks the
 * root with the template's name; InstantiateLike later reads that mark to find the builder again.
 */
#include "engine/core/Prefabs.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

constexpr const char* TEMPLATES_ROOT = "[Templates]";

Prefabs::Registry& R() {
    return Application::System<Prefabs::Registry>();
}

// The active scene's inactive holder of template objects.
Transform* TemplatesRoot() {
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->IsAlive() && !root->IsDestroyRequested() && root->GetName() == TEMPLATES_ROOT)
            return &root->GetTransform();
    GameObject* holder = GameObject::Create(TEMPLATES_ROOT);
    // Inactive before anything is built under it, so components added to templates do not wake.
    holder->SetActive(false);
    return &holder->GetTransform();
}

}  // namespace

void Prefabs::Register(std::string name, Builder builder) {
    // Drops the kept template object, so the next Template call uses the new builder. This must
    // precede the move of name below.
    R().Templates.erase(name);
    R().Builders[std::move(name)] = std::move(builder);
}

bool Prefabs::IsRegistered(std::string_view name) {
    return R().Builders.find(name) != R().Builders.end();
}

GameObject* Prefabs::Instantiate(std::string_view name, Container& container, Transform* parent) {
    auto it = R().Builders.find(name);
    if (it == R().Builders.end()) {
        Log::Error("Prefabs: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    // A copy: the builder may register templates while it runs.
    const Builder builder = it->second;
    GameObject* root = nullptr;
    try {
        root = builder(container, parent);
    } catch (const std::exception& e) {
        Log::Error("Prefabs: template '" + std::string(name) + "' failed to build: " + e.what());
        return nullptr;
    }
    if (!root) {
        Log::Error("Prefabs: template '" + std::string(name) + "' built nothing");
        return nullptr;
    }
    // A root can already carry a mark when the builder made it through another template; the outer
    // name then wins.
    if (auto* mark = root->GetComponent<Prefab>())
        mark->TemplateName = std::string(name);
    else
        root->AddComponent<Prefab>(std::string(name));
    return root;
}

GameObject* Prefabs::InstantiateLike(const GameObject& original, Container& container, Transform* parent) {
    const auto* mark = original.GetComponent<Prefab>();
    if (!mark) {
        Log::Error("Prefabs: '" + original.GetName() + "' was not built from a template");
        return nullptr;
    }
    return Instantiate(mark->TemplateName, container, parent);
}

GameObject* Prefabs::Template(std::string_view name, Container& container, Transform* holder) {
    if (holder) return Instantiate(name, container, holder);
    auto found = R().Templates.find(name);
    // The Ref reads null once the object is destroyed, for example with its scene, and the
    // template is then built again.
    if (found != R().Templates.end() && found->second) return found->second.Get();
    GameObject* object = Instantiate(name, container, TemplatesRoot());
    // A failed build is not kept, so the next request tries again.
    if (object) R().Templates[std::string(name)] = object;
    return object;
}

void Prefabs::LogMissingComponent(std::string_view name, const std::string& type) {
    Log::Error("Prefabs: template '" + std::string(name) + "' has no " + type + " on its root");
}

}  // namespace eng
