#pragma once
// An event of an advert service that handlers subscribe to. A handler may be tied to the life of
// a scene object or component: it is dropped once that is destroyed. Raising runs the handlers
// subscribed at that moment, in subscription order.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id subscribe(Handler handler) { return add(std::move(handler), {}); }
    Id subscribe(const Object& owner, Handler handler) { return add(std::move(handler), owner.lifeToken()); }
    void unsubscribe(Id id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
    void clear() { handlers_.clear(); }
    std::size_t count() const { return handlers_.size(); }

    void raise(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return e.owned && !e.owner.lock(); });
        const auto now = handlers_;
        for (const auto& e : now) {
            if (e.owned) {
                const auto token = e.owner.lock();
                if (!token || !token->alive) continue;
            }
            e.handler(args...);
        }
    }

private:
    struct Entry {
        Id id = 0;
        Handler handler;
        bool owned = false;
        std::weak_ptr<LifeToken> owner;
    };
    Id add(Handler handler, const std::shared_ptr<LifeToken>& owner) {
        if (!handler) return 0;
        const Id id = ++next_;
        Entry e;
        e.id = id;
        e.handler = std::move(handler);
        e.owned = owner != nullptr;
        e.owner = owner;
        handlers_.push_back(std::move(e));
        return id;
    }
    std::vector<Entry> handlers_;
    Id next_ = 0;
};

}  // namespace engine
