#include "engine/render/NullBackend.h"

namespace engine {

int NullBackend::Draw(const RenderFrame& frame) {
    ++_frames;
    return CountDrawCalls(frame);
}

int NullBackend::CountDrawCalls(const RenderFrame& frame) {
    if (!frame.hasCamera)
        return 0;
    int calls = 0;
    for (auto& batch : frame.batches) {
        calls += 1;
        if (frame.sun.shadows && batch.castShadows && !batch.blended)
            calls += 1;
    }
    calls += static_cast<int>(frame.outlines.size());
    calls += frame.lineTriangles.empty() ? 0 : 1;
    calls += frame.particleTriangles.empty() ? 0 : 1;
    return calls;
}

} // namespace engine
