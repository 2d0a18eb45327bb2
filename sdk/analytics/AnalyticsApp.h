#pragma once
// The analytics SDK's application object and its dependency check.
#include "sdk/analytics/DependencyStatus.h"

#include <functional>
#include <string>

namespace sdk {

class AnalyticsApp {
public:
    // Checks (and would repair) what the SDK needs to run; `done` gets the status on the main loop a few
    // frames later. The stand-in reports SdkConfig::analyticsDependencies.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static AnalyticsApp& DefaultInstance();

    const std::string& name() const { return _name; }

private:
    std::string _name = "default";
};

} // namespace sdk
