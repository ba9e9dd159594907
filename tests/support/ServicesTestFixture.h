#pragma once

// The studio SDK ready on a headless application (see LunvioTestFixture.h), with the publisher SDK's
// object and the ad wrapper in place, as the start-up builds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/publisher/PublisherServices.h"
#include "engine/sdk/publisher/PublisherStandIns.h"
#include "services/ads/VorlandAdController.h"
#include "services/publisher/VorlandSDK.h"
#include "support/LunvioTestFixture.h"

namespace servicestest {

class ServicesTest : public lunviotest::LunvioTest {
protected:
    void SetUp() override {
        LunvioTest::SetUp();
        StartApp("");
        ASSERT_TRUE(RunUntilReady());
        eng::publisher::VorlandInternal::Reset();
        // A test may register its own advertisement service; the rest are the stand-ins.
        eng::publisher::VorlandInternal::Current().Advertisement = MakeAds();
        Vorland::SabelSDK::VorlandSDK::CreateMainObject();
        eng::GameObject::Create("VorlandAdController")->AddComponent<VorlandAdController>();
        eng::CallRecorder::Clear();
        _eventsBefore = plugin->Events().size();
    }

    void TearDown() override {
        LunvioTest::TearDown();
        eng::publisher::VorlandInternal::Reset();
    }

    virtual std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() {
        return std::make_shared<eng::publisher::AdvertisementStandIn>();
    }

    // Events handed to the studio plugin since the fixture was ready: name and parsed record.
    std::vector<std::pair<std::string, nlohmann::ordered_json>> StudioEvents() const {
        std::vector<std::pair<std::string, nlohmann::ordered_json>> out;
        const auto& events = plugin->Events();
        for (std::size_t i = _eventsBefore; i < events.size(); ++i) {
            out.emplace_back(events[i].EventName, nlohmann::ordered_json::parse(events[i].EventJson));
        }
        return out;
    }

    void ForgetStudioEvents() { _eventsBefore = plugin->Events().size(); }

private:
    std::size_t _eventsBefore = 0;
};

}  // namespace servicestest
