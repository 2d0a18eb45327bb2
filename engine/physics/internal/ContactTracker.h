#pragma once
// Turns the touching pairs of each step into enter / stay / exit reactions. Pairs are kept in collider
// registration order, so reactions come in the same order every run. Internal to engine/physics.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

class btCollisionDispatcher;

namespace engine {
class Collider;
}

namespace engine::physics_detail {

class ContactTracker {
public:
    // Reads the step's contact manifolds and calls the reactions.
    void Update(btCollisionDispatcher& dispatcher);
    // Drops the pairs of a collider that leaves the world (no exit is reported for them).
    void Forget(const Collider* collider);
    int pairCount() const { return static_cast<int>(_pairs.size()); }

private:
    struct Pair {
        unsigned idA = 0, idB = 0;
        Ref<Collider> a, b;
        Collider* rawA = nullptr; // while gathering, before the handles are taken
        Collider* rawB = nullptr;
        bool trigger = false;
        Vector3 point;
        Vector3 normal; // from b towards a
    };
    enum class Phase { Enter, Stay, Exit };
    void Gather(btCollisionDispatcher& dispatcher);
    static void Report(const Pair& pair, Phase phase);
    std::vector<Pair> _pairs;   // touching after the last step
    std::vector<Pair> _scratch; // this step's pairs while they are gathered
};

} // namespace engine::physics_detail
