#include "game/items/StorageItem.h"

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

#include <algorithm>
#include <limits>

namespace Items {

namespace {
using engine::TimeSpan;

TimeSpan MinutesSpan(int32_t minutes) {
    return TimeSpan::FromTicks(static_cast<int64_t>(minutes) * TimeSpan::TicksPerMinute);
}
} // namespace

StorageItem::StorageItem(const DataItem& data)
    : _uniqueId(data.uniqueId), _isTemporaryOpened(data.isTemporaryOpened), _isOpened(data.isOpened),
      _temporaryOpenDate(data.temporaryOpenDate), _openDuration(data.openDuration) {}

bool StorageItem::isOpened() {
    UpdateTemporaryState();
    return _isOpened || _isTemporaryOpened || _isOpenedForScene;
}

int StorageItem::GetOpenDuration() {
    UpdateTemporaryState();
    if (!_isTemporaryOpened)
        return 0;
    // The start is never in the future here, so the rest never exceeds the full length.
    const TimeSpan left = MinutesSpan(_openDuration) - (engine::UtcClock::Now() - _temporaryOpenDate);
    const int64_t seconds = left.ticks() / TimeSpan::TicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

void StorageItem::Open() {
    if (_isOpened)
        engine::Log::Info("Item already opened {0}", _uniqueId);
    _isOpened = true;
    UpdateTemporaryState();
}

void StorageItem::OpenForScene() {
    if (_isOpened)
        engine::Log::Info("Item already opened {0}", _uniqueId);
    _isOpenedForScene = true;
}

void StorageItem::OpenTemporary(int openDuration) {
    if (_isOpened) {
        engine::Log::Info("Item already opened {0}", _uniqueId);
        return;
    }
    UpdateTemporaryState();
    if (_isTemporaryOpened) {
        // Extends from the old start; saturates rather than wrapping on absurd totals.
        const int64_t sum = static_cast<int64_t>(_openDuration) + openDuration;
        _openDuration = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max()));
        return;
    }
    _isTemporaryOpened = true;
    _openDuration = openDuration;
    _temporaryOpenDate = engine::UtcClock::Now();
}

DataItem StorageItem::GetData() const {
    return DataItem{_uniqueId, _isOpened, _isTemporaryOpened, _temporaryOpenDate, _openDuration};
}

void StorageItem::UpdateTemporaryState() {
    if (!_isTemporaryOpened)
        return;
    const engine::DateTime now = engine::UtcClock::Now();
    // A clock set back before the start: the unlock counts as started now, so it never runs longer than
    // its full length.
    if (_temporaryOpenDate > now)
        _temporaryOpenDate = now;
    const TimeSpan elapsed = now - _temporaryOpenDate;
    if (elapsed >= MinutesSpan(_openDuration) || _isOpened) {
        _isTemporaryOpened = false;
        _openDuration = 0;
    }
}

} // namespace Items
