#pragma once
#include "engine/core/DateTime.h"

#include <cstdint>

namespace Items {

// The saved form of one item's unlock state, one object of the "StorageItems" array.
struct DataItem {
    int32_t uniqueId = 0;
    bool isOpened = false;
    // A temporary unlock was running when the record was written.
    bool isTemporaryOpened = false;
    // Start of the last temporary unlock; the zero date when there never was one.
    engine::DateTime temporaryOpenDate;
    // Minutes of the running temporary unlock, 0 when none.
    int32_t openDuration = 0;

    friend bool operator==(const DataItem& a, const DataItem& b) {
        return a.uniqueId == b.uniqueId && a.isOpened == b.isOpened &&
               a.isTemporaryOpened == b.isTemporaryOpened && a.temporaryOpenDate == b.temporaryOpenDate &&
               a.temporaryOpenDate.kind() == b.temporaryOpenDate.kind() && a.openDuration == b.openDuration;
    }
};

} // namespace Items
