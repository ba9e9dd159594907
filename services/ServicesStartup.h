#pragma once

namespace eng {
class Application;
}

// Start-up hooks of the services ring: the publisher SDK's object and the ad wrapper before the first
// scene loads; the rate-us module and the local notifications after it has loaded.
class ServicesStartup {
public:
    static void Register(eng::Application& app);
    static void BuildServiceObjects();
    static void AfterFirstSceneLoaded();
};
