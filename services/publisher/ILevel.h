#pragma once

namespace Vorland::SabelSDK {

// A publisher analytics level whose progression is reported.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual void ProgressionStart() = 0;
    virtual void ProgressionComplete() = 0;
    virtual void ProgressionFailed() = 0;
};

}  // namespace Vorland::SabelSDK
