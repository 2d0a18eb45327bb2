#pragma once
// Keeps the suspended routines and delayed calls of an Engine and resumes them at their points of the
// frame. Routines owned by a component are stopped with it; free tasks run until they return.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; returns a handle while the routine is still waiting.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    // Routines only: delayed calls survive deactivation and are cancelled on their own.
    void StopOwned(const Component* owner);

    void AddInvoke(Component* owner, std::string name, double at, std::function<void()> call);
    bool IsInvoking(const Component* owner, std::string_view name) const; // empty name: any
    void CancelInvoke(const Component* owner, std::string_view name);     // empty name: all

    // At the frame update: next-frame, timed and condition waits; then due delayed calls.
    // The clock of the frame that begins; waits begun during this frame resume in a later one.
    void BeginFrame(long frame, double scaledTime, double realTime);
    void ResumeFrame();
    void ResumeEndOfFrame();
    int waitingCount() const;

private:
    struct Entry {
        int id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        LifeTokenPtr ownerToken;
        RoutineWait wait;
        double resumeAt = 0;
        long suspendedFrame = 0;
        long armedPoint = 0;
        bool running = false;
        bool stopped = false;
    };
    struct Invoke {
        const Component* owner;
        LifeTokenPtr ownerToken;
        std::string name;
        double at;
        std::function<void()> call;
        bool cancelled = false;
    };
    void Step(Entry& entry);
    void Arm(Entry& entry);
    void Sweep();
    bool OwnerGone(const Entry& entry) const {
        return entry.owner && (!entry.ownerToken || !entry.ownerToken->alive);
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Invoke>> _invokes;
    int _nextId = 1;
    long _frame = 0;
    long _endOfFramePoint = 0;
    double _scaledTime = 0, _realTime = 0;
};

} // namespace engine
