#include "game/sandbox/PropTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"

PropTimer::PropTimer(float seconds, std::string objectName)
    : _seconds(seconds), _objectName(std::move(objectName)) {}

void PropTimer::Start() {
    StartRoutine(GoOut());
}

engine::Routine PropTimer::GoOut() {
    co_await engine::WaitForSeconds{_seconds};
    // The routine stops with its component, so this one still exists here.
    if (auto* shown = engine::GameObject::Find(_objectName))
        shown->SetActive(false);
    else
        engine::Log::Warning("{0}: no active object named \"{1}\" to hide", gameObject().name(), _objectName);
    // The prop is frozen and its thrust stopped even when there was nothing to hide.
    if (rig)
        rig->SetIsKinematic(true);
    if (cf)
        cf->SetEnabled(false);
}
