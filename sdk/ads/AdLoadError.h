#pragma once
// Why an ad failed to load; AdManager::LoadErrorMessage gives the readable text.
namespace sdk {

enum class AdLoadError { NoFill = 1, NetworkError = 2, Timeout = 3, InternalError = 4 };

} // namespace sdk
