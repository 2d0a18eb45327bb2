#pragma once
// Drives every tween of an Engine once per frame, after the frame update, on scaled or unscaled time.
// The app adds it at start-up; Tweens adds one on first use when it is missing.
#include "engine/core/EngineSystem.h"

#include <memory>
#include <random>
#include <vector>

namespace engine {

namespace detail {
class TweenCore;
}

class TweenSystem : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The current Engine's system (added when missing); null with no Engine.
    static TweenSystem* Current();

    void AfterUpdate() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills every live tween on the target; returns how many.
    int Kill(const void* target, bool complete);
    bool IsTweening(const void* target) const;
    int activeCount() const;
    // Source of shake paths; fixed seed, so runs repeat.
    std::minstd_rand& random() { return _random; }

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    // Tweens started during a frame's advance wait here until the next frame.
    std::vector<std::shared_ptr<detail::TweenCore>> _started;
    std::minstd_rand _random{20240607u};
};

} // namespace engine
