/*
 * Runs each delayed call as a coroutine that owns its copy of the function and suspends until the
 * wait is over.
 */
#include "sdk/MainLoopDelay.h"

#include "engine/core/Routine.h"

namespace sdk {

namespace {
engine::Routine FramesThenCall(int frames, std::function<void()> call) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    call();
}

engine::Routine SecondsThenCall(float seconds, std::function<void()> call) {
    co_await engine::WaitForSecondsRealtime{seconds};
    call();
}
} // namespace

void MainLoopDelay::AfterFrames(int frames, std::function<void()> call) {
    // A count below 1 becomes 1, since with 0 the loop would not suspend before the call.
    engine::StartTask(FramesThenCall(frames < 1 ? 1 : frames, std::move(call)));
}

void MainLoopDelay::AfterRealSeconds(float seconds, std::function<void()> call) {
    engine::StartTask(SecondsThenCall(seconds, std::move(call)));
}

} // namespace sdk
