/*
 * Keeps a shared list of enabled canvases, which OnEnable joins and OnDisable and the destructor
 * leave. RootsInDrawOrder filters and sorts that list afresh on each call, so changes to
 * sortingOrder or parents show up the next time it is asked for. Scaling is likewise computed on
 * demand from the current screen size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

long NextSerial() {
    static long serial = 0;
    return ++serial;
}

} // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder, RenderMode mode) {
    GameObject& go = GameObject::Create(std::move(name));
    go.AddComponent<RectTransform>();
    auto& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.renderMode = mode;
    return canvas;
}

float Canvas::scaleFactor() const {
    // World-space canvases and unusable reference sizes stay unscaled, which also keeps zero out
    // of the divisions and logarithms.
    if (renderMode != RenderMode::ScreenSpaceOverlay || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1.0f;
    Vector2 screen = Input::screenSize;
    if (screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // Blending logarithms makes doubling and halving cancel out. A 3840x1080 screen against
    // 1920x1080 gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::canvasSize() const {
    float s = scaleFactor();
    return {Input::screenSize.x / s, Input::screenSize.y / s};
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    return true;
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled())
        if (c->isRootCanvas())
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->_enableSerial < b->_enableSerial;
    });
    return roots;
}

void Canvas::OnEnable() {
    // Each enabling takes a new serial, so a canvas enabled again moves above others of equal
    // order.
    _enableSerial = NextSerial();
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

// Also on teardown paths that skip OnDisable, so the list never holds a freed canvas.
Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

} // namespace engine
