/*
 * Names the outcomes of the analytics dependency check and turns each into text.
 */
#pragma once
// What the analytics SDK's dependency check reports.
#include <string_view>

namespace sdk {

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

inline std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::Missing:
        return "Missing";
    case DependencyStatus::Outdated:
        return "Outdated";
    case DependencyStatus::Disabled:
        return "Disabled";
    }
    // Reached only by a value outside the enum; each enumerator has its own case above.
    return "Unknown";
}

} // namespace sdk
