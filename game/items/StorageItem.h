#pragma once
#include "engine/core/DateTime.h"
#include "game/items/DataItem.h"

#include <cstdint>

namespace Items {

// One item's unlock state: for good, for the current scene, or for some minutes from a UTC start.
// Temporary unlocks run on the UTC clock; every state test first ends an unlock whose time is up.
class StorageItem {
public:
    explicit StorageItem(const DataItem& data);

    int32_t uniqueId() const { return _uniqueId; }
    bool isTemporaryOpened() const { return _isTemporaryOpened; }

    // Unlocked in any of the three ways, after refreshing the temporary state.
    bool isOpened();
    // Whole seconds left of the running temporary unlock (fraction cut off), 0 when none runs.
    int GetOpenDuration();

    void Open();
    void OpenForScene();
    // Starts an unlock of `openDuration` minutes, or extends a running one by that much.
    void OpenTemporary(int openDuration);

    // The saved fields as they are, without refreshing the temporary state first.
    DataItem GetData() const;

private:
    void UpdateTemporaryState();

    int32_t _uniqueId;
    bool _isTemporaryOpened;
    bool _isOpened;
    bool _isOpenedForScene = false;
    engine::DateTime _temporaryOpenDate;
    int32_t _openDuration;
};

} // namespace Items
