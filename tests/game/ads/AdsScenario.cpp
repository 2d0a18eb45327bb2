/*
 * Builds the ad services as a scene, starts them on a headless engine and lets a test play frames
 * until a condition holds. The constructor only prepares the configuration and registers the
 * scenes, so a test can still change `config` or `remoteAdDelay` until StartUp applies them.
 * StartUp then subscribes the fixture to the wrapper's events, where RewardRequester objects join
 * it as further listeners.
 */
#include "AdsScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <fstream>

namespace {
void BuildServices() {
    engine::GameObject::Create("Analytics").AddComponent<GameAnalitycs>();
    auto& adObject = engine::GameObject::Create("AdMediation");
    auto& mediation = adObject.AddComponent<AdMediation>();
    auto& canvasObject = engine::GameObject::Create("AdsCanvas", &adObject.transform());
    auto& temporary = engine::GameObject::Create("TemporaryPanel", &canvasObject.transform());
    auto& side = engine::GameObject::Create("TemporarySidePanel", &canvasObject.transform());
    auto& timer = engine::GameObject::Create("AdTimerPanel", &canvasObject.transform());
    auto& canvas = canvasObject.AddComponent<AdsCanvas>();
    canvas.SetPanels(&temporary, &side, &timer);
    mediation.SetCanvas(&canvas);
}
} // namespace

AdsScenario::AdsScenario() {
    engine::Log::SetEchoToStderr(false);
    config.dataFolder = folder;
    config.adPresenter = screen;
    engine::SceneManager::Register(0, "Startup", BuildServices);
    engine::SceneManager::Register(1, "MainMenu", BuildServices);
}

AdsScenario::~AdsScenario() {
    // Puts an empty configuration back so that the next test does not inherit this one's folder,
    // screen or mode.
    sdk::SdkConfig::Use({});
}

void AdsScenario::StartUp() {
    // The text goes in unquoted, so 30 becomes a JSON number. The file must exist before the scene
    // loads, because the services are created there.
    if (remoteAdDelay)
        std::ofstream(folder / "remote-config.json") << R"({"ad_delay": )" << *remoteAdDelay << "}";
    sdk::SdkConfig::Use(config);
    engine.LoadSceneNow(0);
    // A failed ASSERT leaves only StartUp, not the calling test; the subscriptions below need the
    // instance this waits for.
    ASSERT_TRUE(RunUntil([] { return AdMediation::instance() && AdMediation::instance()->isInited(); }, 5));
    ads().onWatchRewardAdd.Add(this, "", [this] { heard.push_back("watch reward"); });
    ads().onCloseRewardAdd.Add(this, "", [this] { heard.push_back("close reward"); });
    ads().onCloseInterstitialAdd.Add(this, "", [this] { heard.push_back("close interstitial"); });
}

bool AdsScenario::RunUntil(const std::function<bool()>& done, float seconds) {
    // Counted at 60 frames a second, so 5 seconds are at most 300 frames; a condition that already
    // holds plays none.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (done())
            return true;
        engine.RunFrames(1);
    }
    return done();
}

int AdsScenario::LinesStartingWith(std::string_view prefix) const {
    int count = 0;
    for (auto& line : log.lines)
        count += line.starts_with(prefix);
    return count;
}

void RewardRequester::Request() {
    auto& ads = *AdMediation::instance();
    // Both handlers stay subscribed even when the request is refused, so another requester's ad
    // can reach them.
    ads.onWatchRewardAdd.Add(this, &RewardRequester::OnReward);
    ads.onCloseRewardAdd.Add(this, &RewardRequester::OnClose);
    ads.TryShowReward();
}

void RewardRequester::OnReward() {
    AdMediation::instance()->onWatchRewardAdd.Remove(this, &RewardRequester::OnReward);
    ++rewards;
    journal->push_back(name() + " rewarded");
}

void RewardRequester::OnClose() {
    auto& ads = *AdMediation::instance();
    ads.onCloseRewardAdd.Remove(this, &RewardRequester::OnClose);
    // An unchanged count means this ad gave no reward, so OnReward has not run and its
    // subscription must be dropped here.
    if (rewards == rewardsAtLastClose)
        ads.onWatchRewardAdd.Remove(this, &RewardRequester::OnReward);
    rewardsAtLastClose = rewards;
    journal->push_back(name() + " closed");
}

void RewardRequester::OnDestroy() {
    if (auto* ads = AdMediation::instance()) {
        ads->onWatchRewardAdd.Remove(this, &RewardRequester::OnReward);
        ads->onCloseRewardAdd.Remove(this, &RewardRequester::OnClose);
    }
}

RewardRequester& MakeRequester(const std::string& name, std::vector<std::string>& journal) {
    auto& requester = engine::GameObject::Create(name).AddComponent<RewardRequester>();
    requester.journal = &journal;
    return requester;
}
