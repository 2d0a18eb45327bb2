#pragma once
// A small picture thrown out by a tap on the tap toy: it starts at a random place near its parent, flies
// away from the parent's centre a fixed distance per frame and fades out, then destroys itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"

class CookieEffect : public engine::Behaviour {
public:
    // Template data: the picture, the flight speed range (units per frame), the range of each start
    // coordinate (local to the parent) and the fading speed (alpha per second).
    engine::Ref<engine::Image> _image;
    engine::Vector2 _speedRange{5, 10};
    engine::Vector2 _spawnRange{-5, 5};
    float _fadeSpeed = 0.5f;

    engine::Vector2 moveDirection() const { return _moveDirection; }

    void OnEnable() override;
    void Update() override;

private:
    engine::Color _fadeColor;
    engine::Vector2 _moveDirection;
};
