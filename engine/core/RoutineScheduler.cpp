/*
 * Runs coroutines from one wait to the next, along with named delayed calls. BeginFrame sets the
 * clocks that ResumeFrame and later waits measure against, and ResumeEndOfFrame serves the
 * end-of-frame waits separately. Step resumes a routine, collects the wait it posted through
 * SetPendingWait and lets Arm fix when it is due. Stopping marks an entry, Sweep destroys its
 * coroutine frame, and only the end of ResumeFrame erases entries, so indices and references hold
 * during the loops.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// The wait that the routine being stepped asked for; routines can start routines, hence a stack.
std::vector<RoutineWait*> pendingWaits;
} // namespace

void detail::SetPendingWait(RoutineWait wait) {
    // Goes to the innermost step; without a running step the wait is dropped.
    if (!pendingWaits.empty())
        *pendingWaits.back() = std::move(wait);
}

// A throwing routine ends there with a log line; the frame and every other routine go on.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing is the way to learn the type. Afterwards the coroutine reaches its final
        // suspend point, so Step sees it as done.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("A routine stopped on an exception: {0}", failure.what());
    } catch (...) {
        Log::Error("A routine stopped on an exception of unknown type");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : _entries)
        if (e->handle)
            e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    auto handle = routine.Release();
    if (!handle)
        return {};
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->handle = handle;
    entry->owner = owner;
    if (owner)
        entry->ownerToken = owner->lifeToken();
    // The entry lives on the heap, so this reference survives the vector growing when the routine
    // starts others.
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    // The routine runs up to its first wait before Start returns; one that finishes or is stopped
    // by then yields an empty handle.
    Step(ref);
    if (ref.stopped || !ref.handle)
        return {};
    return {ref.id};
}

void RoutineScheduler::Step(Entry& entry) {
    // A default wait means the next frame, which applies if the routine suspends without posting
    // one.
    RoutineWait wait;
    pendingWaits.push_back(&wait);
    // Keeps Sweep from destroying a coroutine that is still executing; a stop requested meanwhile
    // is honoured below.
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    pendingWaits.pop_back();
    if (entry.handle.done() || entry.stopped) {
        entry.handle.destroy();
        entry.handle = {};
        entry.stopped = true;
        return;
    }
    entry.wait = std::move(wait);
    Arm(entry);
}

void RoutineScheduler::Arm(Entry& entry) {
    entry.suspendedFrame = _frame;
    // Records how many end-of-frame points have begun, so ResumeEndOfFrame can tell older waits
    // from new ones.
    entry.armedPoint = _endOfFramePoint;
    if (entry.wait.kind == RoutineWait::Kind::ScaledSeconds)
        entry.resumeAt = _scaledTime + entry.wait.seconds;
    else if (entry.wait.kind == RoutineWait::Kind::RealSeconds)
        entry.resumeAt = _realTime + entry.wait.seconds;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : _entries)
        if (e->id == handle.id)
            e->stopped = true;
    Sweep();
}

void RoutineScheduler::StopOwned(const Component* owner) {
    if (!owner)
        return; // free tasks have no owner and are never stopped from outside
    for (auto& e : _entries)
        if (e->owner == owner)
            e->stopped = true;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine that stops itself while running is destroyed once its step returns.
    for (auto& e : _entries) {
        if (e->stopped && e->handle && !e->running) {
            e->handle.destroy();
            // Clearing the handle prevents a second destroy; the entry itself stays until
            // ResumeFrame erases it.
            e->handle = {};
        }
    }
}

void RoutineScheduler::AddInvoke(Component* owner, std::string name, double at, std::function<void()> call) {
    // owner must not be null, as its token is taken here; `at` is an absolute scaled time, not a
    // delay.
    _invokes.push_back(
        std::make_unique<Invoke>(Invoke{owner, owner->lifeToken(), std::move(name), at, std::move(call)}));
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const auto& i) {
        // An empty name matches every call of the owner.
        return !i->cancelled && i->owner == owner && (name.empty() || i->name == name);
    });
}

void RoutineScheduler::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& i : _invokes)
        if (i->owner == owner && (name.empty() || i->name == name))
            i->cancelled = true;
}

void RoutineScheduler::BeginFrame(long frame, double scaledTime, double realTime) {
    _frame = frame;
    _scaledTime = scaledTime;
    _realTime = realTime;
}

void RoutineScheduler::ResumeFrame() {
    const long frame = _frame;
    const double scaledTime = _scaledTime, realTime = _realTime;
    // Index loop: routines started while we resume are appended and wait for their own next point.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        // A routine that suspended in this frame waits for a later one: started in frame 7, it
        // resumes in frame 8 at the earliest.
        if (e.stopped || !e.handle || e.suspendedFrame >= frame)
            continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        bool due = false;
        switch (e.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            due = true;
            break;
        case RoutineWait::Kind::ScaledSeconds:
            due = scaledTime >= e.resumeAt;
            break;
        case RoutineWait::Kind::RealSeconds:
            due = realTime >= e.resumeAt;
            break;
        case RoutineWait::Kind::Until:
            // An empty condition counts as fulfilled.
            due = !e.wait.condition || e.wait.condition();
            break;
        case RoutineWait::Kind::EndOfFrame:
            break;
        }
        if (due)
            Step(*_entries[i]);
    }
    // Calls added by the calls below lie past this count and wait for the next pass.
    size_t invokeCount = _invokes.size();
    for (size_t i = 0; i < invokeCount; ++i) {
        Invoke& inv = *_invokes[i];
        if (inv.cancelled || inv.at > scaledTime)
            continue;
        // Marked before it runs, so the call may register itself again under the same name without
        // the new entry being affected.
        inv.cancelled = true;
        if (inv.ownerToken && inv.ownerToken->alive)
            inv.call();
    }
    Sweep();
    // Erasing waits until both loops are over, since it shifts the indices.
    std::erase_if(_entries, [](const auto& e) { return e->stopped && !e->handle; });
    std::erase_if(_invokes, [](const auto& i) { return i->cancelled; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the loop: a wait armed at 4 resumes at point 5, and if that routine waits
    // again it is armed at 5 and skipped until point 6.
    long point = ++_endOfFramePoint;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        // Only waits begun before this end-of-frame point; later ones belong to the next frame's end.
        if (e.stopped || !e.handle || e.wait.kind != RoutineWait::Kind::EndOfFrame || e.armedPoint >= point)
            continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        Step(e);
    }
    Sweep();
}

int RoutineScheduler::waitingCount() const {
    // Delayed calls are not included.
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->stopped; }));
}

} // namespace engine
