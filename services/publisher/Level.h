#pragma once

#include <string>

#include "engine/sdk/publisher/PublisherServices.h"
#include "services/publisher/ILevel.h"

namespace Vorland::SabelSDK {

// One level record of the publisher analytics; one exists per number for the rest of the process.
class Level : public ILevel {
public:
    explicit Level(eng::publisher::CoreLevel* core) : _core(core) {}
    const std::string& LevelNumber() const { return _core->LevelNumber; }
    const std::string& LevelIdentifier() const { return _core->LevelIdentifier; }
    void ProgressionStart() override { _core->ProgressionStart(); }
    void ProgressionComplete() override { _core->ProgressionComplete(); }
    void ProgressionFailed() override { _core->ProgressionFailed(); }

private:
    eng::publisher::CoreLevel* _core;
};

}  // namespace Vorland::SabelSDK
