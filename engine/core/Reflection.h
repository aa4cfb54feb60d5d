/*
 * Turns a component's members into accessors that are found by name and exchange values as text. A
 * Reflector is given the members one by one, picks the conversion from each type at compile time,
 * and appends a FieldAccess or OperationAccess to the caller's vectors. Field accessors hold raw
 * pointers into the component, so the gathered lists must not be used after it is gone. A type
 * without a matching branch stops the build.
 */
#pragma once
// Reflection of a component's public fields and operations by name. Every game component lists
// them once in reflect(); the scenario runner, the inspector, button bindings and delayed calls by
// name all go through it.
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

namespace reflect_detail {
std::string toText(bool v);
std::string toText(int v);
std::string toText(float v);
std::string toText(double v);
std::string toText(const Vec3& v);
// Accepts exactly "true", "false", "1" and "0"; other spellings give nullopt.
std::optional<bool> parseBool(std::string_view s);
std::optional<int> parseInt(std::string_view s);
std::optional<double> parseDouble(std::string_view s);
// Three numbers separated by spaces or commas, such as "1 2.5 -3" or "1,2.5,-3".
std::optional<Vec3> parseVec3(std::string_view s);
std::string describeObject(const Object* o);  // object name, or "null"
// The object itself, or else its first component, that `accepts` takes; null when none does.
Object* pickTarget(GameObject* object, bool (*accepts)(Object*));
}  // namespace reflect_detail

// Access to one member with its C++ type hidden. A set that returns false has left the member as
// it was.
struct FieldAccess {
    std::string name;
    // "color" and "asset" occur as well, and enums report "int".
    std::string kind;  // "bool", "int", "float", "text", "vec3", "ref", "list"
    std::function<std::string()> get;
    std::function<bool(std::string_view)> set;  // empty when read-only
    // References only: points the reference at that object, or at its component of the field's
    // type (null clears it). False, and nothing changed, when the object has no such component.
    std::function<bool(GameObject*)> setObject;
};

// One callable action of a component, with its argument passed as text.
struct OperationAccess {
    std::string name;
    // Either 0 or 1, as operation() rejects longer parameter lists at compile time.
    int arity = 0;
    // With arity 0 the arguments are ignored and the result is true.
    std::function<bool(std::span<const std::string>)> call;  // false when the arguments do not parse
};

// Collects accessors into two vectors that it borrows from the caller.
class Reflector {
public:
    // Either pointer may be null. Calls for that list then return at once, so a caller can gather
    // only fields or only operations.
    Reflector(std::vector<FieldAccess>* fields, std::vector<OperationAccess>* operations)
        : fields_(fields), operations_(operations) {}

    // Keeps the address of `value` for later reads and writes, so pass a member and not a local
    // variable.
    template <class T>
    void field(std::string_view name, T& value);

    // `fn` must be an object with a single operator() that is not a template, such as a lambda
    // with explicit parameter types, because fn_traits takes that operator's address. A copy of it
    // lives in the accessor, and so must whatever it captures by reference.
    template <class F>
    void operation(std::string_view name, F&& fn);
    // A read-only value worked out when read (bool, int, float or text).
    template <class G>
    void computed(std::string_view name, G&& getter);

private:
    // Works on the decayed type, so an operation taking const std::string& is parsed as
    // std::string.
    template <class A>
    static std::optional<std::decay_t<A>> parseArg(const std::string& s);

    std::vector<FieldAccess>* fields_;
    std::vector<OperationAccess>* operations_;
};

// Everything a component exposes, gathered on demand.
struct Reflection {
    std::vector<FieldAccess> fields;
    std::vector<OperationAccess> operations;
    // The result points into `fields`: it becomes invalid when that vector grows or this
    // Reflection is destroyed. Null when the name is unknown.
    const FieldAccess* findField(std::string_view name) const;
    const OperationAccess* findOperation(std::string_view name) const;
};

// These traits let field() recognise a whole template family, for example Ref of anything, where
// is_same_v could test only one exact type.
template <class>
struct is_ref : std::false_type {};
template <class U>
struct is_ref<Ref<U>> : std::true_type {};
template <class>
struct is_shared_ptr : std::false_type {};
template <class U>
struct is_shared_ptr<std::shared_ptr<U>> : std::true_type {};
template <class>
struct is_vector : std::false_type {};
template <class U, class A>
struct is_vector<std::vector<U, A>> : std::true_type {};

// Only the branch that matches T is compiled. That is why each one may use things its own type
// alone offers, such as size() on a vector or r, g, b and a on a Color.
template <class T>
void Reflector::field(std::string_view name, T& value) {
    if (!fields_) return;
    using namespace reflect_detail;
    FieldAccess f;
    f.name = std::string(name);
    T* p = &value;
    if constexpr (std::is_same_v<T, bool>) {
        f.kind = "bool";
        f.get = [p] { return toText(*p); };
        f.set = [p](std::string_view s) { auto v = parseBool(s); if (v) *p = *v; return v.has_value(); };
    } else if constexpr (std::is_same_v<T, int>) {
        f.kind = "int";
        f.get = [p] { return toText(*p); };
        f.set = [p](std::string_view s) { auto v = parseInt(s); if (v) *p = *v; return v.has_value(); };
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        f.kind = "float";
        f.get = [p] { return toText(*p); };
        f.set = [p](std::string_view s) { auto v = parseDouble(s); if (v) *p = static_cast<T>(*v); return v.has_value(); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        f.kind = "text";
        f.get = [p] { return *p; };
        // Any text is valid here, including an empty one, so this setter does not fail.
        f.set = [p](std::string_view s) { *p = std::string(s); return true; };
    } else if constexpr (std::is_same_v<T, Vec3>) {
        f.kind = "vec3";
        f.get = [p] { return toText(*p); };
        f.set = [p](std::string_view s) { auto v = parseVec3(s); if (v) *p = *v; return v.has_value(); };
    } else if constexpr (is_ref<T>::value) {
        // `set` stays empty for references: they are assigned through setObject and not from text.
        f.kind = "ref";
        f.get = [p] { return describeObject(p->get()); };
        f.setObject = [p](GameObject* object) {
            using U = typename T::element_type;
            if (!object) {
                *p = nullptr;
                return true;
            }
            // pickTarget takes a plain function pointer, so the lambda may not capture anything.
            // It returns an Object*, and the outer cast brings back U*; a null result stays null.
            U* target = dynamic_cast<U*>(pickTarget(object, [](Object* o) { return dynamic_cast<U*>(o) != nullptr; }));
            if (!target) return false;
            *p = target;
            return true;
        };
    } else if constexpr (is_vector<T>::value) {
        f.kind = "list";
        // Shows only the number of elements, so a vector of three entries reads "3". With no
        // setter, the list is read-only.
        f.get = [p] { return toText(static_cast<int>(p->size())); };
    } else if constexpr (std::is_same_v<T, Color>) {
        // "r g b a", each a float.
        f.kind = "color";
        f.get = [p] { return toText(p->r) + " " + toText(p->g) + " " + toText(p->b) + " " + toText(p->a); };
        f.set = [p](std::string_view s) {
            // All four numbers are parsed before the field is written, so "1 0 x 1" fails at the
            // third and leaves the old color in place.
            float v[4];
            for (float& x : v) {
                while (!s.empty() && (s.front() == ' ' || s.front() == ',')) s.remove_prefix(1);
                const auto end = s.find_first_of(" ,");
                const auto d = parseDouble(s.substr(0, end));
                if (!d) return false;
                x = static_cast<float>(*d);
                s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
            }
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            // A fifth number is refused.
            if (!s.empty()) return false;
            *p = Color{v[0], v[1], v[2], v[3]};
            return true;
        };
    } else if constexpr (is_shared_ptr<T>::value) {
        // A shared asset (clip, controller): read-only, shown by its name.
        f.kind = "asset";
        // The asset type needs a member `name` that converts to std::string.
        f.get = [p] { return *p ? std::string((*p)->name) : std::string("null"); };
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are read and written by their number, not by the name of the enumerator.
        f.kind = "int";
        f.get = [p] { return toText(static_cast<int>(*p)); };
        f.set = [p](std::string_view s) { auto v = parseInt(s); if (v) *p = static_cast<T>(*v); return v.has_value(); };
    } else {
        // The condition depends on T, so it is evaluated only when a type really reaches this
        // branch.
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
    fields_->push_back(std::move(f));
}

template <class G>
void Reflector::computed(std::string_view name, G&& getter) {
    if (!fields_) return;
    using R = std::decay_t<decltype(getter())>;
    FieldAccess f;
    f.name = std::string(name);
    if constexpr (std::is_same_v<R, bool>) f.kind = "bool";
    else if constexpr (std::is_same_v<R, int>) f.kind = "int";
    else if constexpr (std::is_floating_point_v<R>) f.kind = "float";
    else f.kind = "text";
    // The getter is stored in the closure and runs on each read, so the value is current.
    // `mutable` allows getters whose call operator is not const.
    f.get = [g = std::forward<G>(getter)]() mutable {
        // Strings pass through unchanged, as toText has no overload for them.
        if constexpr (std::is_same_v<R, std::string>) return g();
        else return reflect_detail::toText(g());
    };
    fields_->push_back(std::move(f));
}

template <class A>
std::optional<std::decay_t<A>> Reflector::parseArg(const std::string& s) {
    using D = std::decay_t<A>;
    using namespace reflect_detail;
    if constexpr (std::is_same_v<D, bool>) return parseBool(s);
    else if constexpr (std::is_same_v<D, int>) return parseInt(s);
    else if constexpr (std::is_same_v<D, float>) {
        auto v = parseDouble(s);
        // There is no float parser, so the value is read as a double and narrowed.
        return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
    } else if constexpr (std::is_same_v<D, std::string>) return s;
    else static_assert(sizeof(D) == 0, "this argument type cannot be reflected");
}

namespace reflect_detail {
// Finds the parameters of a callable object by passing the type of its operator() on to one of the
// two specializations below.
template <class F>
struct fn_traits : fn_traits<decltype(&std::decay_t<F>::operator())> {};
// Matches ordinary lambdas, whose call operator is const.
template <class C, class R, class... A>
struct fn_traits<R (C::*)(A...) const> {
    using args = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
};
// Matches lambdas declared mutable, whose call operator is not const.
template <class C, class R, class... A>
struct fn_traits<R (C::*)(A...)> {
    using args = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
};
}  // namespace reflect_detail

template <class F>
void Reflector::operation(std::string_view name, F&& fn) {
    if (!operations_) return;
    using traits = reflect_detail::fn_traits<F>;
    OperationAccess op;
    op.name = std::string(name);
    op.arity = traits::arity;
    if constexpr (traits::arity == 0) {
        op.call = [fn = std::forward<F>(fn)](std::span<const std::string>) mutable { fn(); return true; };
    } else {
        static_assert(traits::arity == 1, "operations take at most one argument");
        using A = std::tuple_element_t<0, typename traits::args>;
        op.call = [fn = std::forward<F>(fn)](std::span<const std::string> args) mutable {
            // Checked before args[0] is read, which would be out of range for an empty span.
            if (args.size() != 1) return false;
            auto v = parseArg<A>(args[0]);
            if (!v) return false;
            // Runs only after the argument has parsed. The return value of fn is dropped, so true
            // means that it was called, not that it had an effect.
            fn(*v);
            return true;
        };
    }
    operations_->push_back(std::move(op));
}

}  // namespace engine
