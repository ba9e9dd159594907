#pragma once

namespace eng {

/// Implemented by objects that a Container initialises after it is built (bindings made with
/// BindInterfacesAndSelfTo only), in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Called once, after every binding of the container has been made and the eager ones created.
    virtual void Initialize() = 0;
};

}  // namespace eng
