/*
 * Keeps the list of running tweens and drives it from the application's frame. Add puts a tween in
 * the list and, on first use, hooks Update into the frame; Update advances the tweens, and Compact
 * then drops the dead ones and takes in those created meanwhile. Tween callbacks may call back
 * into the manager, so while _isUpdating is set nothing is removed from _tweens and new tweens
 * wait in _added. Kill, Pause, Play and KillAll work on copied pointers for the same reason.
 */
#include "engine/tween/TweenManager.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

TweenManager& TweenManager::Instance() {
    return Application::System<TweenManager>();
}

void TweenManager::EnsureFrameHook() {
    // The hooks own the token and only a weak reference is kept here, so a new application gets
    // hooks of its own. With no application the tween is still stored, and the next Add tries
    // again.
    if (!_hookToken.expired() || !Application::Exists()) return;
    Application& app = Application::Current();
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    app.AddPhaseHook(FramePhase::Tweens, PhaseOrder::Tweens,
                     [this, token] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    app.AddQuitHook([this, token] { KillAll(); });
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    EnsureFrameHook();
    if (_isUpdating) {
        _added.push_back(tween);
    } else {
        _tweens.push_back(tween);
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    _isUpdating = true;
    // Index loop: the vector is only appended to through _added while updating.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween->_isActive || tween->_isNested) continue;
        try {
            tween->Advance(tween->_isRealTime ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& error) {
            Log::Error(std::string("Tween callback failed: ") + error.what());
            tween->FinishKill();
        } catch (...) {
            Log::Error("Tween callback failed");
            tween->FinishKill();
        }
    }
    _isUpdating = false;
    Compact();
}

void TweenManager::Compact() {
    // Live tweens slide down over the gaps in order: with A dead and B, C live, B moves to slot 0,
    // C to slot 1, and the resize cuts the third slot.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenPtr& tween = _tweens[i];
        if (tween->_isNested) continue;  // its sequence owns it now
        if (!tween->_isActive) {
            tween->Release();
            continue;
        }
        if (kept != i) _tweens[kept] = std::move(tween);
        ++kept;
    }
    _tweens.resize(kept);
    for (auto& tween : _added) _tweens.push_back(std::move(tween));
    _added.clear();
}

template <typename F>
int TweenManager::ForTarget(const void* target, F&& action) {
    if (!target) return 0;
    // Snapshot: the action runs callbacks that may add or kill tweens.
    std::vector<TweenPtr> matches;
    for (const auto& list : {&_tweens, &_added}) {
        for (const auto& tween : *list) {
            if (tween->_isActive && !tween->_isNested && tween->_target == target) matches.push_back(tween);
        }
    }
    int count = 0;
    for (const auto& tween : matches) {
        // An earlier action's callback may have killed this match, so it is tested again and then
        // not counted.
        if (tween->_isActive && action(*tween)) ++count;
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    const int count = ForTarget(target, [complete](Tween& tween) {
        tween.Kill(complete);
        return true;
    });
    // Inside an update the loop still indexes _tweens, so the removal is left to the Compact at
    // its end.
    if (!_isUpdating) Compact();
    return count;
}

int TweenManager::Pause(const void* target) {
    return ForTarget(target, [](Tween& tween) {
        if (!tween._isPlaying) return false;
        tween.Pause();
        return true;
    });
}

int TweenManager::Play(const void* target) {
    return ForTarget(target, [](Tween& tween) {
        if (tween._isPlaying) return false;
        tween.Play();
        return true;
    });
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> all = _tweens;
    all.insert(all.end(), _added.begin(), _added.end());
    for (const auto& tween : all) {
        if (!tween->_isNested) tween->Kill(complete);
    }
    if (!_isUpdating) Compact();
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& list : {&_tweens, &_added}) {
        for (const auto& tween : *list) {
            if (tween->_isActive && !tween->_isNested) ++count;
        }
    }
    return count;
}

}  // namespace eng
