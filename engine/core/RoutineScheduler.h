#pragma once
// Runs the routines and the delayed calls by name of every component, in the order they were
// started, once per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId start(Component& host, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& host);
    bool running(RoutineId id) const;
    std::size_t count() const;

    void invoke(Component& host, std::string operation, double gameSeconds);
    void cancelInvoke(const Component& host, std::string_view operation = {});
    bool isInvoking(const Component& host, std::string_view operation = {}) const;

    // Frame phase: delayed calls that are due, then routines that are due.
    void runDue();
    void clear();

    // Used by the awaitables while a routine runs.
    static void recordWait(WaitState wait, std::coroutine_handle<> h);
    static void setLeaf(std::coroutine_handle<> h);

private:
    struct Entry {
        RoutineId id = 0;
        Ref<Component> host;
        Ref<GameObject> hostObject;
        std::uint64_t hostEpoch = 0;
        Routine::Handle top;
        std::coroutine_handle<> leaf;
        WaitState wait;
        bool dead = false;
        bool finished = false;
    };
    struct Invocation {
        Ref<Component> host;
        std::string operation;
        double due = 0;
        std::int64_t frame = 0;
        bool cancelled = false;
    };
    bool hostGone(const Entry& e) const;
    bool due(const Entry& e) const;
    void resume(Entry& e);
    void destroy(Entry& e);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Invocation> invocations_;
    RoutineId nextId_ = 1;
    static Entry* current_;
};

}  // namespace engine
