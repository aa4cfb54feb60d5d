#pragma once
// The simulation behind the two advert services (UnitAdService, PlacementAdService), and the
// controls that tests, scenario scripts and the window use.
//
// An advert shown by either service is an advert break: it runs for advertSeconds() of real time
// (settings adverts.seconds unless set here) and then finishes; skip() ends it early as skipped
// (the window's skip button). What the next advert reports can be decided beforehand with
// nextOutcome(), once:
//   Finished     the break runs its full time and reports a finished video (the default)
//   Skipped      the break is skipped at once
//   Failed       no break: the showing fails
//   Unavailable  no video is there: the next readiness check of the placement-based service says
//                no (that check uses it up), and until then the unit-based video reads not loaded
// Videos are never there while settings adverts.available is false; loads fail while the network
// is not reachable (Device::networkReachable()).
//
// Events and finish reports never run inside the call that caused them: they are queued and
// delivered by update(), which an AdsSystem of the kept scene calls once a frame after the kept
// objects' LateUpdate (the services install it when first used). Delivery is on real time, so
// adverts run on while the game is paused.
#include <optional>
#include <string_view>

namespace engine {

class AdsControl {
public:
    enum class Outcome { Finished, Skipped, Failed, Unavailable };

    static void nextOutcome(Outcome outcome);
    static std::optional<Outcome> pendingOutcome();
    // "finished", "skipped", "failed", "unavailable".
    static std::optional<Outcome> outcomeFromName(std::string_view name);

    // Length of an advert break in real seconds, 0..120.
    static float advertSeconds();
    static void setAdvertSeconds(float seconds);

    // Whether the placement-based service counts as supported on this device (true unless set).
    static void setPlacementSupported(bool supported);

    // For the window's "Advert" overlay.
    static bool breakShowing();
    static float breakRemaining();  // real seconds left, 0 when none shows
    static void skip();
    // The player taps the advert: the unit-based video reports leaving the application.
    static void clickThrough();

    // Ends the break when due and delivers the queued events. Once a frame.
    static void update();
    // Makes sure the per-frame runner exists in the kept scene.
    static void ensureRunner();
};

}  // namespace engine
