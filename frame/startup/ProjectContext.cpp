/*
 * Publishes the latest constructed context through a file-local pointer, which Current and Exists
 * read without needing an instance.
 */
#include "frame/startup/ProjectContext.h"

#include <stdexcept>

namespace {
ProjectContext* current = nullptr;
}

ProjectContext::ProjectContext() : _container(std::make_unique<eng::Container>()) {
    current = this;
}

ProjectContext::~ProjectContext() {
    // Destroying an older context must not unregister a newer one that has replaced it.
    if (current == this) {
        current = nullptr;
    }
}

eng::Container& ProjectContext::Current() {
    if (current == nullptr) {
        throw std::logic_error("The application container is not built yet");
    }
    return current->GetContainer();
}

bool ProjectContext::Exists() {
    return current != nullptr;
}
