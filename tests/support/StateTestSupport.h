#pragma once
// Shared set-up of the game-state tests: an in-memory preference store, a pinned clock and small catalogues.
#include "engine/core/DateTime.h"
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/items/ItemHandler.h"

#include <vector>

namespace state_test {

inline const engine::DateTime kStart(2025, 1, 1, 10, 0, 0, engine::DateTimeKind::Utc);

// Routes Prefs to a fresh memory store for the scope of a test.
struct MemoryPrefs {
    MemoryPrefs() { engine::Prefs::SetStore(&store); }
    ~MemoryPrefs() { engine::Prefs::SetStore(nullptr); }
    engine::MemoryPrefStore store;
};

// A catalogue whose entry i is open by default when openByDefault[i] holds.
inline Items::ItemHandler Catalogue(std::vector<bool> openByDefault) {
    std::vector<Items::HandlerItem> items;
    for (bool open : openByDefault)
        items.push_back({open, Items::ItemType::spawnObject, nullptr});
    return Items::ItemHandler(std::move(items));
}

// Pinned clock, quiet stderr and a log capture: the usual frame of a state test.
struct StateTest {
    StateTest() { engine::Log::SetEchoToStderr(false); }
    ~StateTest() { engine::Log::SetEchoToStderr(true); }
    MemoryPrefs prefs;
    engine::FixedUtcClock clock{kStart};
    engine::LogCapture log;
};

} // namespace state_test
