#pragma once
// Methods that clip events call by name. A name may have several receivers, called in the order added;
// a receiver registered with an owner component is skipped once that component is destroyed.
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class AnimationEvents {
public:
    void Register(std::string method, std::function<void()> call, const Component* owner = nullptr);
    // Calls every live receiver of `method`; logs when there is none. `who` names the player in the log.
    void Call(std::string_view method, std::string_view who) const;

private:
    struct Receiver {
        std::string method;
        std::function<void()> call;
        LifeTokenPtr owner; // null: lives as long as the player
    };
    std::vector<Receiver> _receivers;
};

} // namespace engine
