/*
 * Gives components their shortcuts to the owning object and to the engine's routine scheduler.
 * Routines and delayed calls are registered with this component as owner, which is how they are
 * later found, stopped or cancelled. Queries and bulk cancels do nothing or answer false when no
 * engine exists.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine {

// The object pointer is still null in a component's constructor, so this and the lookups below
// must not be used there.
Transform& Component::transform() const {
    return _gameObject->transform();
}
const std::string& Component::name() const {
    return _gameObject->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object could never stop the routine by deactivation; like a template's component, it
    // runs none.
    if (!_gameObject->activeInHierarchy()) {
        Log::Warning("Routine not started: {0} is not active", name());
        // The empty handle tests false, and StopRoutine ignores it.
        return {};
    }
    return detail::Internals().routines().Start(std::move(routine), this);
}
void Component::StopRoutine(RoutineHandle handle) {
    if (handle)
        detail::Internals().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    if (auto* e = Engine::currentOrNull())
        detail::EngineAccess(*e).routines().StopOwned(this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    auto e = detail::Internals();
    // Stored as an absolute game time: called at 10 s with a delay of 2.5, it is due at 12.5.
    e.routines().AddInvoke(this, std::move(name), e.time().time + delaySeconds, std::move(call));
}
bool Component::IsInvoking(std::string_view name) const {
    auto* e = Engine::currentOrNull();
    // An empty name means "any call" to the scheduler, as the overload below uses it, so it is
    // refused here.
    return e && !name.empty() && detail::EngineAccess(*e).routines().IsInvoking(this, name);
}
bool Component::IsInvoking() const {
    auto* e = Engine::currentOrNull();
    return e && detail::EngineAccess(*e).routines().IsInvoking(this, {});
}
void Component::CancelInvoke(std::string_view name) {
    // Without the empty-name test, a blank name would cancel every delayed call of this component.
    if (auto* e = Engine::currentOrNull(); e && !name.empty())
        detail::EngineAccess(*e).routines().CancelInvoke(this, name);
}
void Component::CancelInvoke() {
    if (auto* e = Engine::currentOrNull())
        detail::EngineAccess(*e).routines().CancelInvoke(this, {});
}

void StartTask(Routine routine) {
    // A null owner ties the routine to no component, so StopAllRoutines on a component does not
    // reach it.
    detail::Internals().routines().Start(std::move(routine), nullptr);
}

} // namespace engine
