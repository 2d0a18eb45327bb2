/*
 * Keeps a text label in step with the zone's count by listening to its change event.
 */
#include "game/missions/CollectCounter.h"

#include "engine/ui/Text.h"
#include "game/missions/CollectTrigger.h"

#include <fmt/format.h>

namespace Levels {

void CollectCounter::Awake() {
    _trigger = GetComponentInParent<CollectTrigger>();
    if (!_trigger)
        return;
    _trigger->onChangeCount.Add(this, &CollectCounter::UpdateUI);
    // The event comes only after a counted object, so the opening text, such as "0 / 3", is
    // written here.
    UpdateUI();
}

void CollectCounter::OnDestroy() {
    if (_trigger)
        _trigger->onChangeCount.Remove(this, &CollectCounter::UpdateUI);
}

void CollectCounter::UpdateUI() {
    if (_count)
        _count->text = fmt::format("{0} / {1}", _trigger->currentCount(), _trigger->targetCount());
}

} // namespace Levels
