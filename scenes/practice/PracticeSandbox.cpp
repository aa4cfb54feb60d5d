/*
 * Swaps the current store for an in-memory copy on Awake and puts the former one back on OnDestroy
 * or destruction, whichever comes first.
 */
#include "scenes/practice/PracticeSandbox.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"

namespace scenes {

PracticeSandbox::~PracticeSandbox() { restore(); }

void PracticeSandbox::Awake() {
    previous_ = &engine::Prefs::current();
    sandbox_ = previous_->copyInMemory();
    engine::Prefs::use(sandbox_.get());
    engine::Log::info("practice house: playing on a copy of the saved state; nothing booked here is kept");
}

void PracticeSandbox::OnDestroy() { restore(); }

void PracticeSandbox::restore() {
    // A second call finds sandbox_ empty and changes nothing.
    if (sandbox_ && &engine::Prefs::current() == sandbox_.get()) engine::Prefs::use(previous_);
    sandbox_.reset();
}

}  // namespace scenes
