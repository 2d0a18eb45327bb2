/*
 * Creates the manager from the installed configuration, starts its loads and schedules the
 * listener.
 */
#include "sdk/ads/AdManagerBuilder.h"

#include "sdk/MainLoopDelay.h"
#include "sdk/SdkConfig.h"
#include "sdk/ads/AdManager.h"

namespace sdk {

AdManagerBuilder&
AdManagerBuilder::WithCompletionListener(std::function<void(const AdConfiguration&)> listener) {
    _listener = std::move(listener);
    return *this;
}

std::shared_ptr<AdManager> AdManagerBuilder::Build() {
    const auto& config = SdkConfig::Current();
    auto manager = std::make_shared<AdManager>(AdNetworkSettings::Load(config), config.adPresenter);
    // Cannot move into the constructor: the load timers need weak_from_this, which is empty until
    // a shared_ptr owns the manager.
    manager->StartLoading();
    if (_listener)
        MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames,
                                   [listener = _listener] { listener(AdConfiguration{}); });
    return manager;
}

} // namespace sdk
