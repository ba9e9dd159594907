#pragma once

namespace eng {

class Container;

/// Makes a group of bindings into a container.
class Installer {
public:
    virtual ~Installer() = default;
    /// Adds this installer's bindings to `container`.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace eng
