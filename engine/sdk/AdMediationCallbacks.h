#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/AdMediationTypes.h"

namespace eng {

/// The ad-mediation SDK's callback events (the desktop stand-in has no ad network of its own:
/// tests and the advertisement stand-in raise them). Subscribers run in the order they were added;
/// a subscriber may add or remove subscribers while one is raised (that takes effect next time).
/// Main thread only.
class AdMediationCallbacks {
public:
    /// One callback event with its subscribers.
    template <typename... Args>
    class Callback {
    public:
        using Handler = std::function<void(Args...)>;
        /// Adds a subscriber; returns an id for Remove.
        std::uint64_t Add(Handler handler) {
            _handlers.emplace_back(++_nextId, std::move(handler));
            return _nextId;
        }
        /// Removes a subscriber by id; unknown ids are ignored.
        void Remove(std::uint64_t id) {
            std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
        }
        /// Removes every subscriber.
        void Clear() { _handlers.clear(); }
        /// Number of subscribers.
        std::size_t Count() const { return _handlers.size(); }
        /// Calls every subscriber.
        void Invoke(Args... args) const {
            auto handlers = _handlers;
            for (const auto& entry : handlers) entry.second(args...);
        }

    private:
        std::vector<std::pair<std::uint64_t, Handler>> _handlers;
        std::uint64_t _nextId = 0;
    };

    using AdCallback = Callback<const std::string&, const AdMediationAdInfo&>;
    using FailCallback = Callback<const std::string&, const AdMediationErrorInfo&>;
    using RewardCallback = Callback<const std::string&, const std::string&, int, const AdMediationAdInfo&>;

    /// An interstitial loaded (ad unit id, ad).
    static AdCallback OnInterstitialLoaded;
    /// An interstitial failed to load (ad unit id, failure).
    static FailCallback OnInterstitialLoadFailed;
    /// An interstitial was displayed.
    static AdCallback OnInterstitialDisplayed;
    /// An interstitial's revenue was paid.
    static AdCallback OnInterstitialRevenuePaid;
    /// A rewarded ad loaded.
    static AdCallback OnRewardedLoaded;
    /// A rewarded ad failed to load.
    static FailCallback OnRewardedLoadFailed;
    /// A rewarded ad granted its reward (ad unit id, reward label, amount, ad).
    static RewardCallback OnRewardedReceivedReward;
    /// A rewarded ad's revenue was paid.
    static AdCallback OnRewardedRevenuePaid;
    /// A banner's revenue was paid.
    static AdCallback OnBannerRevenuePaid;
    /// A banner failed to load.
    static FailCallback OnBannerLoadFailed;

    /// Removes every subscriber of every callback (for tests).
    static void ClearAll();
};

}  // namespace eng
