/*
 * Polls the damager and turns a hit into cut requests for the base Cutter, which reports each
 * finished cut to OnCreated. There the pieces are moved apart, and the layer of the target's root
 * decides whether KillCharacter runs or the whole object is destroyed.
 */
#include "game/sandbox/KatanaCut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/slicing/CutTarget.h"
#include "kit/character/AutoDestroy.h"
#include "kit/character/Health.h"
#include "kit/weapons/MeleeDamager.h"

#include <algorithm>

void KatanaCut::Update() {
    Cutter::Update();
    if (_nextCutTime > 0) {
        // The frame that brings the cooldown to 0 still returns, so the next cut can start one
        // frame later at the earliest.
        _nextCutTime = std::max(0.0f, _nextCutTime - engine::Time::deltaTime());
        return;
    }
    if (_damager && _damager->hit()) {
        _nextCutTime = _cutDelay;
        Cut();
    }
}

void KatanaCut::Cut() {
    const engine::Vector3 point = transform().position();
    const engine::Vector3 normal = transform().forward();
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // The distance is taken to the root's position, not its surface: a long object whose root
        // lies 2 units away is skipped even if the blade touches it.
        if (!root->activeInHierarchy() ||
            engine::Vector3::Distance(root->transform().position(), point) > kCutRadius)
            continue;
        // Each target under the root gets its own request with the same plane, so OnCreated runs
        // per target, not per root.
        for (auto* target : root->GetComponentsInChildren<engine::CutTarget>())
            Request({target,
                     point,
                     normal,
                     {},
                     [this](const engine::CutInfo& info, const engine::CreationData& data) {
                         OnCreated(info, data);
                     },
                     {}});
    }
}

void KatanaCut::OnCreated(const engine::CutInfo& info, const engine::CreationData& creationData) {
    MovePiecesApart(info, creationData, separation);
    engine::CutTarget* target = info.target.get();
    if (!target)
        return; // removed by an earlier callback: its pieces stay
    engine::GameObject* root = target->root.get();
    // The layer number becomes one bit of the mask: layer 3 gives 8, which matches a mask of 8 or
    // 12.
    if (root && (_characterLayer & (1 << root->layer()))) {
        KillCharacter(*target, *root, creationData);
        return;
    }
    target->transform().SetPosition({0, -10000, 0});
    engine::Destroy(root ? root : &target->gameObject());
}

void KatanaCut::KillCharacter(engine::CutTarget& target, engine::GameObject& root,
                              const engine::CreationData& creationData) {
    engine::Destroy(&target); // the character cannot be cut again
    auto* health = root.GetComponent<kit::Health>();
    if (!health) {
        engine::Log::Warning("Cut character {0} has no health; it is not killed", root.name());
        return;
    }
    // Set before the damage below, so the delay is already 0 when death is handled.
    if (auto* autoDestroy = health->GetComponent<kit::AutoDestroy>())
        autoDestroy->delay = 0;
    else
        engine::Log::Warning("Cut character {0} has no auto-destroy; its body stays", root.name());
    // One more than what is left, so 80 health takes 81 damage.
    health->DoDamage(health->currentHealth + 1, {0, 0, 0}, nullptr);

    RestoreImportedScale(creationData, root.name());
}

void KatanaCut::RestoreImportedScale(const engine::CreationData& creationData, const std::string& character) {
    engine::GameObject* first =
        creationData.createdObjects.empty() ? nullptr : creationData.createdObjects[0];
    if (!first || first->transform().childCount() == 0) {
        engine::Log::Warning("Cut character {0} has no piece with a child; piece scales left as created",
                             character);
        return;
    }
    // The first piece decides for all of them, and the comparison is exact: 99.9 leaves every
    // scale alone.
    if (first->transform().GetChild(0)->localScale().x != 100)
        return;
    // A piece at scale 100 ends at 1. Running this twice on the same pieces would shrink them
    // again.
    for (auto* piece : creationData.createdObjects)
        if (piece)
            piece->transform().SetLocalScale(piece->transform().localScale() / 100);
}
