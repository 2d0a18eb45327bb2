#pragma once
// Builds the ad mediation manager. The SDK's own configuration (manager id, networks, test mode) applies;
// the completion listener receives it on the main loop a few frames after Build.
#include "sdk/ads/AdConfiguration.h"

#include <functional>
#include <memory>

namespace sdk {

class AdManager;

class AdManagerBuilder {
public:
    AdManagerBuilder& WithCompletionListener(std::function<void(const AdConfiguration&)> listener);
    // A new manager that starts loading one ad of each type at once.
    std::shared_ptr<AdManager> Build();

private:
    std::function<void(const AdConfiguration&)> _listener;
};

} // namespace sdk
