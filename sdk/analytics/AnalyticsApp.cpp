/*
 * Gives the analytics SDK's single application object, created on first use, and answers the
 * dependency check from the configuration.
 */
#include "sdk/analytics/AnalyticsApp.h"

#include "sdk/MainLoopDelay.h"
#include "sdk/SdkConfig.h"

namespace sdk {

void AnalyticsApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Read at the call, so a configuration change during the wait does not alter the answer.
    DependencyStatus status = SdkConfig::Current().analyticsDependencies;
    MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames, [done = std::move(done), status] {
        if (done)
            done(status);
    });
}

AnalyticsApp& AnalyticsApp::DefaultInstance() {
    static AnalyticsApp app;
    return app;
}

} // namespace sdk
