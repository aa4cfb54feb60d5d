#pragma once
// One thing of a house file (a table with a `kind`, or a section such as [day]) as its builder
// reads it. Every read checks the value: a missing required field, a wrong type, a value out of
// range, an unknown palette colour or choice, a reference to an object or opening that does not
// exist, each becomes a problem with the value's line, and the read returns a safe default so
// reading goes on. A builder reads all its fields first and then builds only when ready():
//
//   {"plant", [](HouseThing& t) {
//        const std::string name = t.name();
//        const engine::Vec3 at = t.at();
//        const float height = t.number("height", 1.1f, 0.2f, 4.0f);
//        if (t.ready()) furniture::plant(t.scene(), name, t.parent(), at, height);
//    }},
//
// Fields the builder never asked for are reported by finish() as unknown, with the nearest field
// it did ask for.
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "engine/core/Math.h"
#include "scenes/kit/House.h"
#include "scenes/kit/HouseSite.h"
#include "scenes/kit/WallOpening.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

class LevelRig;
class Street;

class HouseThing {
public:
    // `what` names the thing in messages ("a sofa", "[day]"); `storey` is the group's storey,
    // which the thing's own `storey` field overrides when it reads storey().
    HouseThing(const toml::table& table, HouseSite& site, std::string what, int storey, engine::GameObject* parent);

    int line() const { return line_; }
    const std::string& what() const { return what_; }

    // ---- names and places -------------------------------------------------------------------
    // The object's name ("name", required), unique in the file.
    std::string name();
    // The same, `fallback` when the file gives none.
    std::string name(std::string_view fallback);
    // The storey ("storey", else the group's): 0 is the ground outside.
    int storey();
    // World height of the floor of storey().
    float floorY();
    // A place in the house frame on storey(): [x, z] on its floor, or [x, height, z].
    engine::Vec3 at(std::string_view key = "at");
    std::optional<engine::Vec3> atIfGiven(std::string_view key);
    // A list of such places, each [x, z], [x, height, z] or { at = [...], storey = n }.
    std::vector<engine::Vec3> points(std::string_view key, std::size_t atLeast = 1);
    // Turn about the vertical, degrees ("yaw", default 0).
    float yaw(float fallback = 0.0f);
    // A point in the plan [x, z] (required).
    engine::Vec2 point(std::string_view key);
    // An area of the plan [x0, z0, x1, z1] with x0 < x1 and z0 < z1 (required, or optional).
    House::Area area(std::string_view key);
    std::optional<House::Area> areaIfGiven(std::string_view key);
    // A wall opening declared by a wall: "Wall_name.opening_name" (required).
    WallOpening opening(std::string_view key);
    // The same for a door, remembered by the door's name for what refers to it later.
    WallOpening doorway(const std::string& door, std::string_view key);

    // ---- values -------------------------------------------------------------------------
    float number(std::string_view key, float lo, float hi);  // required
    float number(std::string_view key, float fallback, float lo, float hi);
    int whole(std::string_view key, int fallback, int lo, int hi);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string fallback, std::size_t maxLength = 400);
    std::string text(std::string_view key, std::size_t maxLength = 400);  // required
    // [a, b] and [a, b, c] of numbers each within [lo, hi].
    engine::Vec2 pair(std::string_view key, engine::Vec2 fallback, float lo, float hi);
    engine::Vec3 triple(std::string_view key, engine::Vec3 fallback, float lo, float hi);
    engine::Vec3 triple(std::string_view key, float lo, float hi);  // required
    // A palette name ("oak") or "#rrggbb".
    engine::Color color(std::string_view key, engine::Color fallback);
    engine::Color color(std::string_view key);  // required
    // One of `options` by name; the index of the one given, `fallback` when none is.
    int choice(std::string_view key, std::span<const std::string_view> options, int fallback);
    // An object by path ("Name" or "Name/Child"), null when not given. While only checking it is
    // always null (the scene is not built); while building, a path that finds nothing is a problem.
    engine::GameObject* object(std::string_view key, bool required);
    // Marks a field as used by the caller (it reads the node itself).
    const toml::node* raw(std::string_view key);

    // For kinds that are part of the house's shell or stand on the street: false, with a
    // problem, when the file has no such section above the thing.
    bool needHouse();
    bool needStreet();

    // ---- building -----------------------------------------------------------------------
    // True when the house is being built and nothing read so far was wrong.
    bool ready() const { return site_.building && !bad_; }
    bool building() const { return site_.building; }
    engine::Scene& scene() const { return *site_.scene; }
    engine::GameObject* parent() const { return parent_; }
    House& house() const { return *site_.house; }
    LevelRig& level() const { return *site_.level; }
    HouseSite& site() const { return site_; }
    // A problem of this thing, at the line of `key`'s value (the thing's line when not given).
    void problem(std::string_view key, std::string message);
    // Marks the thing as not to be built (its problem already reported elsewhere).
    void spoil() { bad_ = true; }
    // Reports the fields no read asked for.
    void finish();

private:
    const toml::node* find(std::string_view key);
    int lineOf(const toml::node* node) const;
    std::optional<engine::Vec3> place(const toml::node& node, int storey, std::string_view key);

    const toml::table& table_;
    HouseSite& site_;
    std::string what_;
    int groupStorey_;
    engine::GameObject* parent_;
    int line_;
    bool bad_ = false;
    std::set<std::string, std::less<>> read_;
};

}  // namespace scenes::kit
