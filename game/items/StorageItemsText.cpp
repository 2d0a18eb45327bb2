/*
 * Lays out unlock records as JSON text by hand and reads them back through nlohmann's parser. Read
 * first judges the text as a whole, then hands the array's objects to ReadRecord, which fills a
 * DataItem or names the bad key. Bad input comes back as messages in the result rather than as
 * exceptions or log lines, so the caller decides what to do about it.
 */
#include "game/items/StorageItemsText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace Items::DataManagement {

namespace {
using nlohmann::json;

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// Takes whole numbers within int32_t: 5.0 is a float to the parser and 2147483648 is one too
// large, so both answer empty.
std::optional<int32_t> ReadInt32(const json& value) {
    // Must come before the signed test, which unsigned values pass too: 18446744073709551615 read
    // as int64_t would turn into -1 and look in range.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    return std::nullopt;
}

// Reads one record into `item`; answers the name of the first key with a bad value, or empty.
std::string ReadRecord(const json& record, DataItem& item) {
    for (const auto& [key, value] : record.items()) {
        if (key == "uniqueId" || key == "openDuration") {
            const auto number = ReadInt32(value);
            if (!number)
                return key;
            (key == "uniqueId" ? item.uniqueId : item.openDuration) = *number;
        } else if (key == "isOpened" || key == "isTemporaryOpened") {
            if (!value.is_boolean())
                return key;
            (key == "isOpened" ? item.isOpened : item.isTemporaryOpened) = value.get<bool>();
        } else if (key == "temporaryOpenDate") {
            const auto date = value.is_string()
                                  ? engine::DateTime::ParseIso(value.get_ref<const std::string&>())
                                  : std::nullopt;
            if (!date)
                return key;
            item.temporaryOpenDate = *date;
        }
    }
    return {};
}
} // namespace

std::string StorageItemsText::Write(const std::vector<DataItem>& items) {
    if (items.empty())
        return "[]";
    std::string text = "[";
    // The comma goes in front of a record, not behind it, so the last one leaves no trailing
    // comma, which the parser would refuse. Doubled braces are how fmt prints a single one.
    for (size_t i = 0; i < items.size(); ++i) {
        const DataItem& item = items[i];
        text +=
            fmt::format("{}\n  {{\n"
                        "    \"uniqueId\": {},\n"
                        "    \"isOpened\": {},\n"
                        "    \"isTemporaryOpened\": {},\n"
                        "    \"temporaryOpenDate\": \"{}\",\n"
                        "    \"openDuration\": {}\n"
                        "  }}",
                        i == 0 ? "" : ",", item.uniqueId, Bool(item.isOpened), Bool(item.isTemporaryOpened),
                        item.temporaryOpenDate.ToIsoString(), item.openDuration);
    }
    return text + "\n]";
}

StorageItemsText::ReadResult StorageItemsText::Read(std::string_view text) {
    ReadResult result;
    // With false as the last argument, a syntax error gives a discarded value instead of a throw.
    const json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        result.error = parsed.is_discarded() ? "not JSON" : "not an array";
        return result;
    }
    result.valid = true;
    for (size_t i = 0; i < parsed.size(); ++i) {
        const json& record = parsed[i];
        if (!record.is_object()) {
            result.skipped.push_back(fmt::format("Stored item {} is not an object, skipped", i));
            continue;
        }
        // A fresh record for each element, so values read before a bad key never reach the next
        // one.
        DataItem item;
        if (std::string badKey = ReadRecord(record, item); !badKey.empty()) {
            result.skipped.push_back(fmt::format("Stored item {} has a bad \"{}\", skipped", i, badKey));
            continue;
        }
        // ReadRecord sees just the keys that are present, so a missing id has to be caught here,
        // or the record would go in under DataItem's initial id.
        if (!record.contains("uniqueId")) {
            result.skipped.push_back(fmt::format("Stored item {} has no uniqueId, skipped", i));
            continue;
        }
        result.items.push_back(item);
    }
    return result;
}

} // namespace Items::DataManagement
