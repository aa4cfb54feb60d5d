/*
 * Converts reflected values to and from text and finds members by name. The parsers return nullopt
 * unless the whole input was used, which lets a setter refuse bad text without touching its field.
 * The lookups are linear searches that return the first match.
 */
#include "engine/core/Reflection.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine {
namespace reflect_detail {

std::string toText(bool v) { return v ? "true" : "false"; }
std::string toText(int v) { return std::to_string(v); }
std::string toText(double v) {
    // Whole numbers print without decimals, so 3.0 gives "3". The 1e15 limit keeps the cast to
    // long long in range.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    // Six significant digits: 0.1234567 becomes "0.123457", so text does not always read back to
    // the exact value.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
std::string toText(float v) { return toText(static_cast<double>(v)); }
std::string toText(const Vec3& v) { return toText(v.x) + " " + toText(v.y) + " " + toText(v.z); }

std::optional<bool> parseBool(std::string_view s) {
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "12a" stops before the end and a number too large for int sets ec, so both are refused.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> parseDouble(std::string_view s) {
    if (s.empty() || s.size() > 64) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string t(s);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Refuses trailing text, "nan", "inf" and overflow such as "1e999".
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Vec3> parseVec3(std::string_view s) {
    Vec3 out{};
    for (int i = 0; i < 3; ++i) {
        while (!s.empty() && (s.front() == ' ' || s.front() == ',')) s.remove_prefix(1);
        auto end = s.find_first_of(" ,");
        // Without a further separator, end is npos and the rest is taken. For "1 2" the third
        // round parses an empty text and fails.
        auto v = parseDouble(s.substr(0, end));
        if (!v) return std::nullopt;
        out[i] = static_cast<float>(*v);
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    }
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // A fourth number or other leftover text makes the whole value invalid.
    if (!s.empty()) return std::nullopt;
    return out;
}

std::string describeObject(const Object* o) {
    if (!o) return "null";
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->name();
    // A component is shown by the name of the object it sits on.
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().name();
    return "object";
}

Object* pickTarget(GameObject* object, bool (*accepts)(Object*)) {
    // The object comes first, so a reference that accepts a GameObject gets it and not one of its
    // components.
    if (accepts(object)) return object;
    for (const auto& c : object->components())
        if (accepts(c.get())) return c.get();
    return nullptr;
}

}  // namespace reflect_detail

const FieldAccess* Reflection::findField(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationAccess* Reflection::findOperation(std::string_view name) const {
    for (const auto& o : operations)
        if (o.name == name) return &o;
    return nullptr;
}

}  // namespace engine
