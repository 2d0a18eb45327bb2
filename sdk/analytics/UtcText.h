#pragma once
// ISO 8601 UTC text with milliseconds ("2024-05-01T12:30:05.250Z") for time stamps in the SDK files.
#include <chrono>
#include <string>

namespace sdk {

std::string UtcText(std::chrono::system_clock::time_point time);

} // namespace sdk
