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
    // Reads the step's contact manifolds and calls the reactions. Only pairs with a listening side are
    // tracked (a component overriding some contact reaction on a side's object or its body's object).
    void Update(btCollisionDispatcher& dispatcher);
    // Before a step: when some object gained contact reactions since the last step, the pairs it now
    // hears of that touched in the last step are taken in, so a listener added during a contact gets
    // stay, not enter.
    void CatchUp(btCollisionDispatcher& dispatcher);
    // Drops the pairs of a collider that leaves the world (no exit is reported for them). Constant time:
    // the pairs go before the next report, so emptying a big world stays linear.
    void Forget(const Collider* collider);
    int pairCount() {
        DropForgotten();
        return static_cast<int>(_pairs.size());
    }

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
    void DropForgotten();
    static void Deliver(const Pair& pair, Phase phase);
    std::vector<Pair> _pairs;                // touching after the last step
    std::vector<Pair> _scratch;              // this step's pairs while they are gathered
    std::vector<Report> _reports;            // kept between steps for its capacity
    std::vector<const Collider*> _forgotten; // left the world since the last report
    unsigned _listenersSeen = 0;             // GameObject::contactListenersVersion() at the last step
};

} // namespace engine::physics_detail
