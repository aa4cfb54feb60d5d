// The window mode: one SDL window, one main loop (WindowLoop), driven by the host: a loop here on
// the desktop, the page's animation frames in a browser.
#include <memory>

#include "app/AppOptions.h"
#include "app/window/WindowLoop.h"
#include "engine/core/HostSystem.h"

int runWindow(const AppOptions& options) {
    auto loop = std::make_shared<WindowLoop>(options);
    if (!loop->open()) return 1;
    engine::HostSystem::runMainLoop([loop] { return loop->frame(); });
    return loop->finish();
}
