#pragma once
// The root of a UI tree. A screen canvas covers the screen and scales its 1920x1080 reference layout to the
// screen size (blending between width and height matching); canvases draw in sortingOrder, higher on top,
// and equal orders in the order they were enabled. A world-space canvas sits in the 3D scene (health bars):
// its rectangle is its own size in canvas units, placed by its Transform; it takes no pointer input.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    // A root object with a RectTransform and a Canvas.
    static Canvas& Create(std::string name, int sortingOrder = 0,
                          RenderMode mode = RenderMode::ScreenSpaceOverlay);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vector2 referenceResolution{1920, 1080};
    // 0 matches the reference width, 1 the height; values between blend on a log scale.
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas pixel (1 for world-space canvases).
    float scaleFactor() const;
    // The canvas' size in canvas pixels: the screen divided by the scale.
    Vector2 canvasSize() const;
    RectTransform* rectTransform() const;
    // True when no canvas is above this one.
    bool isRootCanvas() const;

    // Enabled root canvases in drawing order (lowest first). Input goes to them in reverse.
    static std::vector<Canvas*> RootsInDrawOrder();

    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    long _enableSerial = 0;
};

} // namespace engine
