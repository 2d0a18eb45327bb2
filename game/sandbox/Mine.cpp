#include "game/sandbox/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace {
// Seconds until the blast instance is removed.
constexpr float kBlastLifetime = 5;
} // namespace

void Mine::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger()) // our solid plate went into someone else's zone, not something into our trigger
        return;
    if (other.GetComponent<Mine>())
        return;
    if (auto* parent = other.transform().parent(); parent && parent->gameObject().GetComponent<Mine>())
        return;
    if (_exploded)
        return;
    _exploded = true;
    if (_explosionTemplate) {
        if (auto* blast = engine::Instantiate(*_explosionTemplate, transform().position(),
                                              engine::Quaternion::identity()))
            engine::Destroy(blast, kBlastLifetime);
    }
    engine::Destroy(gameObject());
}
