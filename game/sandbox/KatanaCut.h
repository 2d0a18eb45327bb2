#pragma once
// Sits on the katana's blade: when the blade's melee damager has hit something, every cuttable object
// whose root is within 1.5 units of the blade is cut along the plane through the blade across its
// forward axis, at most once per `_cutDelay`. Cut characters die at once (their pieces stay); cut props
// are replaced by their pieces.
#include "engine/core/Ref.h"
#include "engine/slicing/CreationData.h"
#include "engine/slicing/CutInfo.h"
#include "engine/slicing/Cutter.h"

#include <string>

namespace kit {
class MeleeDamager;
}

class KatanaCut : public engine::Cutter {
public:
    // Template data.
    int _characterLayer = 0; // layer mask: the layers whose objects count as characters
    engine::Ref<kit::MeleeDamager> _damager;
    float _cutDelay = 0.3f; // seconds of cooldown after a cut

    static constexpr float kCutRadius = 1.5f; // metres from the blade to a root that is cut

    float nextCutTime() const { return _nextCutTime; }

    // The base's step first (finished cuts reach OnCreated), then the cooldown or a new cut.
    void Update() override;

    // The scale rule for a cut character's pieces: when the first piece's first child has a local scale
    // whose x is exactly 100 (a model imported a hundredfold), every piece's local scale is divided by 100.
    // Pieces without a first child are logged and left as created.
    static void RestoreImportedScale(const engine::CreationData& creationData, const std::string& character);

private:
    void Cut();
    void OnCreated(const engine::CutInfo& info, const engine::CreationData& creationData);
    void KillCharacter(engine::CutTarget& target, engine::GameObject& root,
                       const engine::CreationData& creationData);

    float _nextCutTime = 0; // seconds of cooldown left; 0 when ready
};
