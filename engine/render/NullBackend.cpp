/*
 * Works out a frame's draw calls from its contents without drawing; Draw also counts the frame
 * itself, even one without a camera, which costs 0 calls.
 */
#include "engine/render/NullBackend.h"

namespace engine {

int NullBackend::Draw(const RenderFrame& frame) {
    ++_frames;
    return CountDrawCalls(frame);
}

int NullBackend::CountDrawCalls(const RenderFrame& frame) {
    if (!frame.hasCamera)
        return 0;
    int calls = frame.sky.present ? 1 : 0; // the backdrop gradient
    for (auto& batch : frame.batches) {
        calls += 1;
        // An opaque caster is drawn again into the shadow map, so it counts twice.
        if (frame.sun.shadows && batch.castShadows && !batch.blended)
            calls += 1;
    }
    calls += 2 * static_cast<int>(frame.outlines.size()); // stencil mask, then the widened hull
    calls += frame.lineTriangles.empty() ? 0 : 1;
    calls += frame.particleTriangles.empty() ? 0 : 1;
    return calls;
}

} // namespace engine
