#pragma once
// The layout rectangle of a UI element, relative to its parent's rectangle. The anchors pick a point or
// stretch of the parent (0..1 on each axis); anchoredPosition places the pivot relative to that anchor
// reference point; sizeDelta is the size beyond the anchors' stretch. Scale comes from the Transform's
// local scale and applies about the pivot. Units are canvas pixels (the 1920x1080 reference); under a
// world-space canvas they are canvas units, which the canvas' Transform (scale included) maps to metres.
// The Transform's local position is kept equal to the pivot's place in the parent, so code that reads or
// tweens local positions sees UI elements where they are drawn.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

#include <array>
#include <string>

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // Where a rectangle sits in canvas space: canvas point = origin + scale * local point, and the local
    // rectangle spans [-pivot * size, (1 - pivot) * size].
    struct Space {
        Vector2 origin;
        Vector2 scale{1, 1};
        Vector2 size;
        Vector2 pivot{0.5f, 0.5f};
        Rect WorldRect() const;
    };

    // A new UI object with a RectTransform, under `parent` when given.
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Fill the parent: anchors at its corners, no extra size, centred.
    void Stretch();
    // Anchored at one point of the parent with a fixed size.
    void SetAnchor(Vector2 anchor, Vector2 size, Vector2 position = {});

    // Unscaled size in this element's own units (what a layout gives it).
    Vector2 size() const { return Compute().size; }
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The element's rectangle in canvas pixels (scales of it and its parents below the canvas applied).
    Rect rect() const { return Compute().WorldRect(); }
    // The same in screen pixels: canvas pixels times the canvas scale (world-space canvases: canvas units).
    Rect screenRect() const;
    // The rectangle's corners bottom-left, top-left, top-right, bottom-right: in world space under a
    // world-space canvas (placed, turned and scaled by the canvas' Transform), else screen pixels at z 0.
    std::array<Vector3, 4> worldCorners() const;

    RectTransform* parentRect() const;
    // The outermost canvas above (or on) this element; null when it is not under a canvas.
    Canvas* rootCanvas() const;

    Space Compute() const;
    // One step down the tree, from the parent's space (layout and drawing walk the tree this way).
    Space ComputeIn(const Space& parent) const;
    // The space of a rectangle with no RectTransform parent (a canvas, or a loose element).
    Space RootSpace() const;
    // Adopts an outside change of the Transform's local position into anchoredPosition, then writes the
    // pivot's place back into the local position.
    void Sync(const Space& parent);

private:
    Vector2 PivotInParent(const Space& parent) const;
    Vector2 _writtenLocal; // the local position this element last wrote, to notice outside moves
};

} // namespace engine
