#include "engine/anim/TweenSystem.h"

#include "engine/anim/TweenCore.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenSystem::~TweenSystem() {
    // Handles may outlive the engine: they must read as finished, not call into freed objects.
    for (auto& t : _tweens)
        t->Kill(false);
    for (auto& t : _started)
        t->Kill(false);
}

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::currentOrNull();
    if (!engine)
        return nullptr;
    if (auto* system = engine->GetSystem<TweenSystem>())
        return system;
    return &engine->AddSystem<TweenSystem>();
}

void TweenSystem::AfterUpdate() {
    for (auto& t : _started)
        _tweens.push_back(std::move(t));
    _started.clear();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // By index and by copy: callbacks may start tweens (into _started) or kill any of these.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        auto tween = _tweens[i];
        tween->Advance(tween->unscaled ? unscaled : scaled);
    }
    std::erase_if(_tweens, [](const auto& t) { return !t->alive(); });
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    _started.push_back(std::move(tween));
}

int TweenSystem::Kill(const void* target, bool complete) {
    if (!target)
        return 0;
    // Gather first: completion callbacks may add or kill tweens while this runs.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (auto* list : {&_tweens, &_started})
        for (auto& t : *list)
            if (t->target == target && t->alive())
                hits.push_back(t);
    for (auto& t : hits)
        t->Kill(complete);
    return static_cast<int>(hits.size());
}

bool TweenSystem::IsTweening(const void* target) const {
    if (!target)
        return false;
    for (auto* list : {&_tweens, &_started})
        for (auto& t : *list)
            if (t->target == target && t->alive())
                return true;
    return false;
}

int TweenSystem::activeCount() const {
    auto live = [](const auto& t) {
        return t->alive();
    };
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                            std::count_if(_started.begin(), _started.end(), live));
}

} // namespace engine
