#pragma once
// A background whose repeating picture scrolls endlessly: each frame the raw image's texture rectangle
// moves by the speed times the directions (positive x moves it left, positive y up). Never wrapped back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

class ImageScroller : public engine::Behaviour {
public:
    // Scene data: texture units per second (0..10) and the two direction factors (-1..1).
    float _scrollSpeed = 0.1f;
    float _xDirection = 1.0f;
    float _yDirection = 1.0f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RawImage> _image;
};
