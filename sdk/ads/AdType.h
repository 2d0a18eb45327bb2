#pragma once
// The two kinds of full-screen ad the mediation manager loads and shows.
namespace sdk {

enum class AdType { Interstitial, Rewarded };

} // namespace sdk
