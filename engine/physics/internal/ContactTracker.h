#pragma once
// Turns the touching pairs of each step into enter / stay / exit reactions. Pairs are kept in collider
// registration order, so reactions come in the same order every run. Internal to engine/physics.
#include "engine/core/Vector3.h"

#include <cstdint>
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
    // Colliders are plain pointers: one that leaves the world is forgotten at once, and none is freed
    // before the end of the frame, so a pair never outlives its colliders.
    struct Pair {
        std::uint64_t key = 0; // registration ids of a (high half) and b (low half)
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point;
        Vector3 normal; // from b towards a
    };
    enum class Phase { Enter, Stay, Exit };
    struct Report {
        Pair pair;
        Phase phase;
    };
    void Gather(btCollisionDispatcher& dispatcher);
    static void Deliver(const Pair& pair, Phase phase);
    std::vector<Pair> _pairs;     // touching after the last step
    std::vector<Pair> _scratch;   // this step's pairs while they are gathered
    std::vector<Report> _reports; // kept between steps for its capacity
};

} // namespace engine::physics_detail
