#pragma once
// The label of a collect zone: "{collected} / {target}", rewritten after each counted object. It serves the
// zone on its own object or its nearest parent; without one the label keeps its text.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Levels {

class CollectTrigger;

class CollectCounter : public engine::Behaviour {
public:
    // Level data.
    engine::Ref<engine::Text> _count;

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateUI();

    engine::Ref<CollectTrigger> _trigger;
};

} // namespace Levels
