/*
 * Finds or adds the RawImage in Awake, then shifts its uvRect by frame time; speed 0.1 with
 * direction 1 covers a tenth of the texture per second.
 */
#include "game/ui/ImageScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ImageScroller::Awake() {
    _image = GetComponent<engine::RawImage>();
    if (!_image)
        _image = &gameObject().AddComponent<engine::RawImage>();
}

void ImageScroller::Update() {
    if (!_image)
        return;
    const float dt = engine::Time::deltaTime();
    auto& uv = _image->uvRect;
    uv.x -= _xDirection * _scrollSpeed * dt;
    uv.y += _yDirection * _scrollSpeed * dt;
}
