/*
 * Drives coroutines and delayed named calls from a once-per-frame pass. An awaitable schedules
 * nothing by itself: it writes its wait and its handle into the entry that current_ points to, and
 * runDue later checks that wait against the clocks and resumes the stored leaf. Nested routines
 * share one entry, whose leaf moves to the inner routine and back out when that finishes, while
 * top stays the outermost coroutine. Stopping only marks an entry; its coroutine is destroyed at
 * the end of runDue or in clear.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The entry being resumed at this moment, null between resumes; static because the awaitables hold
// no scheduler.
RoutineScheduler::Entry* RoutineScheduler::current_ = nullptr;

// ---- coroutine plumbing ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // The awaiting routine continues at once, in the same frame. The leaf has to move first, or
    // its next resume would target the finished inner coroutine.
    if (auto next = h.promise().continuation) {
        RoutineScheduler::setLeaf(next);
        return next;
    }
    // A top routine has nobody to continue, so control falls back to resume(), which then finds it
    // done.
    return std::noop_coroutine();
}

// Returning normally lets the coroutine reach its final suspend, so a routine awaiting this one
// carries on as if it had finished.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine ended by an unknown exception");
    }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    // Set before the inner routine starts, since it may run to its end without a single wait and
    // needs the way back by then.
    h_.promise().continuation = parent;
    RoutineScheduler::setLeaf(h_);
    return h_;
}

void GameSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::recordWait({WaitKind::GameTime, Time::time(), seconds, Time::frameCount(), {}}, h);
}
void RealSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::recordWait({WaitKind::RealTime, Time::unscaledTime(), seconds, Time::frameCount(), {}}, h);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::recordWait({WaitKind::Frame, 0, 0, Time::frameCount(), {}}, h);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::recordWait({WaitKind::Until, 0, 0, Time::frameCount(), condition}, h);
}

void RoutineScheduler::recordWait(WaitState wait, std::coroutine_handle<> h) {
    // Without a current entry nothing keeps the handle, so the wait can't be timed or resumed.
    if (!current_) {
        Log::error("a routine waited outside the scheduler; start it with startRoutine");
        return;
    }
    current_->wait = std::move(wait);
    current_->leaf = h;
}

void RoutineScheduler::setLeaf(std::coroutine_handle<> h) {
    if (current_) current_->leaf = h;
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineId RoutineScheduler::start(Component& host, Routine routine) {
    Routine::Handle h = routine.release();
    // An empty routine yields id 0, which no entry has because ids count from 1.
    if (!h) return 0;
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->host = Ref<Component>(host);
    e->hostObject = Ref<GameObject>(host.gameObject());
    // Comparing this count later also catches a host that was switched off and on again between
    // two passes and looks active.
    e->hostEpoch = host.gameObject().deactivations();
    e->top = h;
    e->leaf = h;
    // The entry lives on the heap, so this reference survives growth of entries_ when the routine
    // starts further ones.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    resume(ref);  // runs at once up to its first wait
    return ref.id;
}

void RoutineScheduler::resume(Entry& e) {
    // Resumes nest when a routine starts another; the outer entry must be current again afterwards
    // so its own next wait lands in the right place.
    Entry* saved = current_;
    current_ = &e;
    e.wait = {};
    e.leaf.resume();
    current_ = saved;
    // Asks top, not leaf: an inner routine ending doesn't end the entry.
    if (e.top.done()) e.finished = true;
}

bool RoutineScheduler::hostGone(const Entry& e) const {
    const GameObject* g = e.hostObject.get();
    return !e.host || !g || g->deactivations() != e.hostEpoch || !g->activeInHierarchy();
}

bool RoutineScheduler::due(const Entry& e) const {
    const auto frame = Time::frameCount();
    // Keeps a wait from ending in the frame it began in, even with zero or negative seconds.
    if (frame <= e.wait.frame) return false;
    switch (e.wait.kind) {
        // The tolerance absorbs rounding: from start 1.0 with 0.5 seconds, a clock of 1.4999999999
        // already counts as due.
        case WaitKind::GameTime: return Time::time() - e.wait.start >= e.wait.seconds - 1e-9;
        case WaitKind::RealTime: return Time::unscaledTime() - e.wait.start >= e.wait.seconds - 1e-9;
        case WaitKind::Frame: return true;
        case WaitKind::Until: return !e.wait.until || e.wait.until();
        case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::destroy(Entry& e) {
    // Destroys inner routines too, as they are held by the awaiting coroutine; leaf is only
    // borrowed. The null top is what runDue erases by.
    if (e.top) e.top.destroy();
    e.top = {};
    e.leaf = {};
}

// Only marks, so a routine may stop itself while its coroutine is still running.
void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->dead = true;
}

void RoutineScheduler::stopAll(const Component& host) {
    for (auto& e : entries_)
        if (e->host.get() == &host) e->dead = true;
}

bool RoutineScheduler::running(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->dead && !e->finished && !hostGone(*e);
    return false;
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e->dead && !e->finished && !hostGone(*e)) ++n;
    return n;
}

void RoutineScheduler::invoke(Component& host, std::string operation, double gameSeconds) {
    invocations_.push_back({Ref<Component>(host), std::move(operation), Time::time() + gameSeconds, Time::frameCount(), false});
}

// An empty operation matches each pending call of the host.
void RoutineScheduler::cancelInvoke(const Component& host, std::string_view operation) {
    for (auto& i : invocations_)
        if (i.host.get() == &host && (operation.empty() || i.operation == operation)) i.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Component& host, std::string_view operation) const {
    for (auto& i : invocations_)
        if (!i.cancelled && i.host.get() == &host && (operation.empty() || i.operation == operation)) return true;
    return false;
}

void RoutineScheduler::runDue() {
    // Delayed calls first, in the order they were asked for.
    const double now = Time::time();
    const auto frame = Time::frameCount();
    // Calls added by an operation lie beyond this count and wait for a later pass.
    const std::size_t n = invocations_.size();
    for (std::size_t i = 0; i < n && i < invocations_.size(); ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled || !inv.host) {
            inv.cancelled = true;
            continue;
        }
        if (frame <= inv.frame || now < inv.due - 1e-9) continue;
        // Marked before the call, so the operation sees itself as no longer pending and may ask
        // for itself again. Host and name are copied out because new calls can reallocate
        // invocations_ and leave inv dangling.
        inv.cancelled = true;
        Component* host = inv.host.get();
        const std::string op = inv.operation;
        if (!host->callOperation(op))
            Log::warn("delayed call: " + std::string(host->typeName()) + " has no operation " + op);
    }
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });

    // Then routines, in the order they were started.
    const std::size_t m = entries_.size();
    for (std::size_t i = 0; i < m && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.finished) continue;
        if (hostGone(e)) {
            e.dead = true;
            continue;
        }
        if (due(e)) resume(e);
    }
    for (auto& e : entries_)
        if (e->dead || e->finished || hostGone(*e)) {
            // A coroutine can't be destroyed from within itself; the current entry keeps its top
            // and stays for a later pass.
            if (e.get() != current_) destroy(*e);
        }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->top; });
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) destroy(*e);
    entries_.clear();
    invocations_.clear();
}

}  // namespace engine
