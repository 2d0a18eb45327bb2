#pragma once
// The "StorageItems" text: an indented JSON array of item records. Pure text in, records out (no
// preference store, no log), so the reader can be fuzzed on its own.
#include "game/items/DataItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Items::DataManagement {

class StorageItemsText {
public:
    struct ReadResult {
        // False when the text is not a JSON array; `error` then says why and there are no items.
        bool valid = false;
        std::string error;
        // Every record that reads whole, in array order.
        std::vector<DataItem> items;
        // One line per record left out: not an object, no "uniqueId", or a known key of the wrong type.
        std::vector<std::string> skipped;
    };

    // Two-space indent, one key per line, keys in record order, ints as ints, dates as ISO 8601.
    static std::string Write(const std::vector<DataItem>& items);
    // Takes what Write writes, record by record: extra keys are ignored, missing keys other than
    // "uniqueId" take the never-set values, and a damaged record is skipped without losing the others.
    static ReadResult Read(std::string_view text);
};

} // namespace Items::DataManagement
