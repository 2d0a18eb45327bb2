/*
 * Holds the demo as one text of commands, one per line, played in order; each wait-scene or
 * wait-shown line holds back the taps that need that scene or panel.
 */
#include "content/demo/DemoTour.h"

namespace content {

// The text is built on the first call and the reference stays good until the program exits.
const std::string& DemoTourScript() {
    // Everything between the raw string's delimiters is script, so a C++ comment in there would
    // become part of it. The sandbox stay is tied to kDemoAdDelaySeconds, 20: a longer delay needs
    // a longer wait before BackButton, or AdTimerPanel does not show.
    static const std::string script = R"(# Start-up, then the tutorial on a first run
print "== start-up"
wait-scene 4
wait 1.5
print "== tutorial: walk, jump, put a crate down with the tool book, then back to the main menu"
joystick 0 0.5 0.5
wait 2.2
screenshot shots/demo/1-tutorial.png
tap JumpButton
joystick 0 1 1.5
wait 0.3
tap OpenBlocksMenu
wait 2
tap Item15
wait 0.5
tap BlocksMenuExit
wait 0.5
tap ShootButton
wait 1
tap BackButton
wait-scene 1
wait 0.5
screenshot shots/demo/2-main-menu.png
print "== main menu: open sandbox map 1"
tap SandboxButton
wait 0.3
screenshot shots/demo/3-map-picker.png
tap SandboxMap0
wait-scene 2
wait 1.5
screenshot shots/demo/4-sandbox.png
print "== sandbox: walk around until an interstitial is due, then leave"
joystick 0.5 1 3
wait 17
tap BackButton
wait-shown AdTimerPanel
wait 0.5
screenshot shots/demo/5-ad-countdown.png
wait-shown AdCloseButton
screenshot shots/demo/6-ad.png
tap AdCloseButton
wait-scene 1
wait 0.5
print "== main menu: open mission 1"
tap MissionsButton
wait 0.3
tap Mission0
wait-scene 3
wait 1.5
screenshot shots/demo/7-mission.png
print "== mission: run to the finish"
joystick 0 1 7
wait-shown WinMenu
wait 1
screenshot shots/demo/8-win.png
print "== win screen: restart the mission, then back to the main menu"
tap RestartButton
wait 1
expect-scene 3
tap BackButton
wait-scene 1
wait 0.5
print "== the tour is over; screenshots are in shots/demo"
quit
)";
    return script;
}

} // namespace content
