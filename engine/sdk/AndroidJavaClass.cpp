#include "engine/sdk/AndroidJavaClass.h"

#include <map>

#include "engine/sdk/LunvioJavaStandIn.h"

namespace eng {

namespace {

std::map<std::string, std::shared_ptr<IJavaClassStandIn>>& Registry() {
    // The default entry is added once, on first use; after Unregister it returns only through
    // Register or RestoreDefaults.
    static std::map<std::string, std::shared_ptr<IJavaClassStandIn>> registry = [] {
        std::map<std::string, std::shared_ptr<IJavaClassStandIn>> defaults;
        defaults[LunvioJavaStandIn::CLASS_NAME] = std::make_shared<LunvioJavaStandIn>();
        return defaults;
    }();
    return registry;
}

}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string className) : _className(std::move(className)) {}

IJavaClassStandIn& AndroidJavaClass::Resolve() const {
    auto& registry = Registry();
    auto it = registry.find(_className);
    if (it == registry.end() || !it->second) {
        throw JavaException("java.lang.ClassNotFoundException: " + _className);
    }
    return *it->second;
}

void AndroidJavaClass::Register(const std::string& className, std::shared_ptr<IJavaClassStandIn> standIn) {
    Registry()[className] = std::move(standIn);
}

std::shared_ptr<IJavaClassStandIn> AndroidJavaClass::Find(const std::string& className) {
    auto& registry = Registry();
    auto it = registry.find(className);
    return it == registry.end() ? nullptr : it->second;
}

void AndroidJavaClass::Unregister(const std::string& className) {
    Registry().erase(className);
}

void AndroidJavaClass::RestoreDefaults() {
    Registry()[LunvioJavaStandIn::CLASS_NAME] = std::make_shared<LunvioJavaStandIn>();
}

}  // namespace eng
