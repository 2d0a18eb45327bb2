/*
 * Routes preferences through one process-wide pointer.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

namespace {
PrefStore* current = nullptr;

// Created on first use; its values outlast a switch to another store.
MemoryPrefStore& Fallback() {
    static MemoryPrefStore store;
    return store;
}
} // namespace

void Prefs::SetStore(PrefStore* store) {
    current = store;
}

PrefStore& Prefs::Store() {
    return current ? *current : Fallback();
}

void Prefs::Detach(PrefStore* store) {
    // Destroying a store that is not current changes nothing.
    if (current == store)
        current = nullptr;
}

} // namespace engine
