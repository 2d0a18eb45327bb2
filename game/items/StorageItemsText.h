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
        // False when the text is not a JSON array of item records; `error` then says why.
        bool valid = false;
        std::string error;
        std::vector<DataItem> items;
        // One line per record skipped for lack of a "uniqueId".
        std::vector<std::string> skipped;
    };

    // Two-space indent, one key per line, keys in record order, ints as ints, dates as ISO 8601.
    static std::string Write(const std::vector<DataItem>& items);
    // Takes what Write writes; extra keys are ignored, missing keys other than "uniqueId" take the
    // never-set values, a known key of the wrong type makes the whole text invalid.
    static ReadResult Read(std::string_view text);
};

} // namespace Items::DataManagement
