/*
 * Detaches a dying store from Prefs after its derived part is gone.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/prefs/Prefs.h"

namespace engine {

PrefStore::~PrefStore() {
    Prefs::Detach(this);
}

} // namespace engine
