// Feeds any bytes to the packed 64-bit date reader (the stored "DailyMissionCoolDownEnd"): it must never
// crash, and an accepted value must write and read back to the same instant and kind.
#include "engine/core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using engine::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = DateTime::ParseBinaryText(text);
    if (!date)
        return 0;
    const auto again = DateTime::ParseBinaryText(date->ToBinaryText());
    if (!again || again->ticks() != date->ticks() || again->kind() != date->kind())
        __builtin_trap();
    const auto iso = DateTime::ParseIso(date->ToIsoString());
    if (!iso || iso->ticks() != date->ticks() || iso->kind() != date->kind())
        __builtin_trap();
    return 0;
}
