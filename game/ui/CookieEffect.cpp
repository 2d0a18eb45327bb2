/*
 * Picks a random start point on enable, derives the flight from it, then moves and fades the
 * picture every frame until its alpha reaches 0.
 */
#include "game/ui/CookieEffect.h"

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace {
constexpr float kZeroLength = 1e-5f;
}

void CookieEffect::OnEnable() {
    const float x = engine::Random::Range(_spawnRange.x, _spawnRange.y);
    const float y = engine::Random::Range(_spawnRange.x, _spawnRange.y);
    const float z = engine::Random::Range(_spawnRange.x, _spawnRange.y);
    engine::Vector3 start{x, y, z};
    transform().SetLocalPosition(start);
    engine::Vector3 direction =
        start.magnitude() > kZeroLength ? start / start.magnitude() : engine::Vector3{};
    // Normalized again after z is dropped, so the random speed alone sets the step length: start
    // (3, 4, 0) gives (0.6, 0.8), at speed 5 a step of (3, 4). A near-zero length gives a zero
    // direction, and the picture fades in place.
    engine::Vector2 flat{direction.x, direction.y};
    flat = flat.magnitude() > kZeroLength ? flat / flat.magnitude() : engine::Vector2{};
    _moveDirection = flat * engine::Random::Range(_speedRange.x, _speedRange.y);
    _fadeColor = _image ? _image->color : engine::Color::white();
}

void CookieEffect::Update() {
    // A distance per frame, on purpose not scaled by the frame time.
    transform().Translate({_moveDirection.x, _moveDirection.y, 0});
    const float alpha =
        engine::Mathf::MoveTowards(_fadeColor.a, 0.0f, _fadeSpeed * engine::Time::deltaTime());
    _fadeColor.a = alpha;
    if (_image)
        _image->color = {_fadeColor.r, _fadeColor.g, _fadeColor.b, alpha};
    // MoveTowards stops exactly on its target, so the equality is reached.
    if (alpha == 0.0f)
        engine::Destroy(gameObject());
}
