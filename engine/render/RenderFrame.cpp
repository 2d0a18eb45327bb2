/*
 * Empties what the last frame gathered while the outer vectors keep their capacity; size,
 * matrices, camera position and ambient stay.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

void RenderFrame::Reset() {
    hasCamera = false;
    clearColor = Color::black();
    sun = {};
    sky = {};
    pointLights.clear();
    batches.clear();
    outlines.clear();
    lineTriangles.clear();
    particleTriangles.clear();
    objectCount = 0;
    culledCount = 0;
}

} // namespace engine
