/*
 * Keeps callbacks under method names and calls the matching ones in the order they were
 * registered, with a warning if none match.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationEvents::Register(std::string method, std::function<void()> call, const Component* owner) {
    // An empty function is dropped here, because invoking one in Call would throw.
    if (!call)
        return;
    _receivers.push_back({std::move(method), std::move(call), owner ? owner->lifeToken() : nullptr});
}

void AnimationEvents::Call(std::string_view method, std::string_view who) const {
    // Copied first: a receiver may register more receivers while this runs.
    std::vector<std::function<void()>> calls;
    for (const auto& r : _receivers)
        if (r.method == method && (!r.owner || r.owner->alive))
            calls.push_back(r.call);
    if (calls.empty()) {
        Log::Warning("Animation event '{}' on '{}' has no receiver", method, who);
        return;
    }
    for (auto& call : calls)
        call();
}

} // namespace engine
