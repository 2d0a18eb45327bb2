#pragma once
// The shipped demo: a scripted tour through every scene, played by `pocket-sandbox --demo`.
#include <string>

namespace content {

const std::string& DemoTourScript();
// The demo's remote configuration: a short interstitial interval, so the sandbox exit ad shows.
constexpr int kDemoAdDelaySeconds = 20;

} // namespace content
