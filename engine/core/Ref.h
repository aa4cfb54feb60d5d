#pragma once
// Ref<T>: a handle to a scene object or component that reads as empty once its target has been
// destroyed (at the end of the frame in which it was destroyed). Never keep raw pointers across
// frames; keep a Ref.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { assign(target); }
    Ref(T& target) { assign(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        assign(other.get());
    }

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    // True when the handle was set to something that has since been destroyed.
    bool expired() const { return token_ && !token_->alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void assign(T* target) {
        ptr_ = target;
        if (target) token_ = static_cast<const Object*>(target)->lifeToken();
        else token_.reset();
    }
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
