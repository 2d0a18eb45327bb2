// Feeds any bytes to the "StorageItems" reader: it must never crash, and whatever it accepts must write and
// read back to the same records and the same bytes.
#include "game/items/StorageItemsText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using Items::DataManagement::StorageItemsText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = StorageItemsText::Read(text);
    if (!read.valid)
        return 0;
    const std::string written = StorageItemsText::Write(read.items);
    const auto again = StorageItemsText::Read(written);
    if (!again.valid || again.items != read.items || !again.skipped.empty())
        __builtin_trap();
    if (StorageItemsText::Write(again.items) != written)
        __builtin_trap();
    return 0;
}
