#pragma once
// The whole-run services keep one static instance: the first copy claims it and its object survives scene
// loads; a later copy (a scene holding one loaded again) destroys its own object.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// True when `self` became the instance now; false for the instance itself and for a copy.
template <class T> bool ClaimPersistentInstance(engine::Ref<T>& instance, T& self) {
    if (T* live = instance.get()) {
        if (live != &self)
            engine::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(self.gameObject());
    return true;
}
