/*
 * Holds the table that turns a named entry of a house description into objects of the scene. A
 * kind pairs its name with a function that reads the entry's fields from a HouseThing, adds checks
 * of its own, and calls a builder once ready() agrees. Reading comes before that test, so one bad
 * field does not keep the later ones from being read and checked. Entries also share state through
 * the site: a wall records its openings there, and the door closers look up doors there, so those
 * doors must come above them. The table is made on the first call of HouseKinds::all(), and find()
 * and names() work on that same table.
 */
#include "scenes/kit/HouseKinds.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "scenes/kit/Doors.h"
#include "scenes/kit/Furniture.h"
#include "scenes/kit/House.h"
#include "scenes/kit/HouseThing.h"
#include "scenes/kit/ItemCatalog.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/OfferZone.h"
#include "scenes/kit/Outdoors.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Scenery.h"
#include "game/levels/Level_cleared.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3_Manager.h"
#include "game/levels/Level4_manager.h"
#include "game/levels/Level5_manager.h"
#include "game/levels/Level6_manager.h"
#include "game/levels/Level7_manager.h"
#include "game/levels/Level8_Manager.h"
#include "game/levels/Level9_Manager.h"
#include "game/levels/Level10_manager.h"
#include "game/levels/Level11_manager.h"
#include "game/levels/Level12_manager.h"
#include "game/levels/Level13_Manager.h"
#include "game/levels/Level14_manager.h"
#include "game/levels/Level15_manager.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/Street.h"
#include "scenes/kit/Valuables.h"
#include "scenes/kit/WatcherKinds.h"
#include "scenes/kit/SoundCaptions.h"

namespace scenes::kit {

using engine::Vec2;
using engine::Vec3;
namespace fur = furniture;
namespace out = outdoors;
namespace val = valuables;

namespace {

// Ranges of the common values, metres unless said.
constexpr float kSmall = 0.01f;   // the smallest size of anything
// Upper limit for the sides of a block, the two ends of a fence's gap and the sides of a flower
// bed. Kinds with tighter needs write their own limits at the field.
constexpr float kLarge = 200.0f;  // the largest
// Upper limit for the height of a wall and of a tree.
constexpr float kTall = 20.0f;    // the tallest piece

// A piece of furniture that stands on the floor at `at`, turned by `yaw`, and has no other field.
template <auto Builder>
HouseKind standing(std::string_view kind) {
    // The builder is a template argument, so the lambda captures nothing and each builder gets a
    // function of its own. A builder fits here only if it can be called with scene, name, parent,
    // place and yaw, in that order; one that needs another value goes through standingWith() or a
    // lambda written out in the table.
    return {kind, [](HouseThing& t) {
                const std::string name = t.name();
                const Vec3 at = t.at();
                const float yaw = t.yaw();
                if (t.ready()) Builder(t.scene(), name, t.parent(), at, yaw);
            }};
}

// The same with one more number (a width or a height) that has a default.
template <auto Builder>
HouseKind standingWith(std::string_view kind, std::string_view field, float fallback, float lo, float hi) {
    // The lambda keeps `field` as a view, not as a copy of the text, so the field name must live
    // as long as the table; the string literals passed below do. The number goes to the builder as
    // its last argument. For "crate" that means: read "size", take 0.7 when it is absent, with
    // limits 0.2 and 3.
    return {kind, [field, fallback, lo, hi](HouseThing& t) {
                const std::string name = t.name();
                const Vec3 at = t.at();
                const float yaw = t.yaw();
                const float v = t.number(field, fallback, lo, hi);
                if (t.ready()) Builder(t.scene(), name, t.parent(), at, yaw, v);
            }};
}

// A valuable of the catalogue: "Jewel box" is the kind "jewel_box".
std::string kindName(std::string_view catalogueName) {
    std::string k;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold. Only spaces become underscores; other characters are just
    // lowered, so "Jewel box" goes J to j, space to _, and ends as "jewel_box".
    for (char c : catalogueName) k += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The position in this list is the value of the offer: the "offer" kind casts the index straight
// to OfferZone::Offer. The order must therefore follow that enum, and a new name needs the same
// place in both. "key", for example, is index 1.
constexpr std::array<std::string_view, 7> kOffers = {"eat", "key", "case", "banana", "explosive", "rope", "tie"};
// A vehicle on the street, driving its loop (east in the house-side lane, round past the end of
// the stretch, west in the far lane) from `start_at` metres along it, or round `path` (places on
// the ground outside, at least two) when given.
template <auto Builder>
HouseKind vehicle(std::string_view kind) {
    // Hangs the vehicle under the street's own root and not under the entry's parent. The street
    // pointer is dereferenced only after ready() has passed, which is why the early return stands
    // before that line.
    return {kind, [](HouseThing& t) {
                t.needStreet();
                const std::string name = t.name();
                const float speed = t.number("speed", 0.5f, 40.0f);
                const float startAt = t.number("start_at", 0.0f, 0.0f, 10'000.0f);
                std::vector<Vec3> path;
                // raw() only asks whether the key is there, so a missing path is no problem and
                // leaves the vector empty. A path that is given must hold at least two places.
                if (t.raw("path")) path = t.points("path", 2);
                if (!t.ready()) return;
                const Street& st = *t.site().street;
                // An empty path stands for "not given" and selects the street's loop, begun at
                // `start_at`; with start_at = 30 that is st.loop(30). When a path is given,
                // start_at is still read against its limits but has no effect on the route.
                Builder(t.scene(), name, st.root, path.empty() ? st.loop(startAt) : path, speed);
            }};
}

// A mover of the sky or the park on its loop: `path` (places, at least two), `speed`, `color`.
template <class Build>
HouseKind mover(std::string_view kind, engine::Color fallback, Build build) {
    // Unlike the two templates for furniture, this one does not ask ready() before it calls
    // `build`. The callable must do so itself, because it may still have fields of its own to
    // read, as the dinosaur does with its height. `build` is captured by value, so the table owns
    // its copy.
    return {kind, [fallback, build](HouseThing& t) {
                const std::string name = t.name();
                const std::vector<Vec3> path = t.points("path", 2);
                const float speed = t.number("speed", 0.1f, 60.0f);
                const engine::Color color = t.color("color", fallback);
                build(t, name, path, speed, color);
            }};
}

// The index in this list is the case number in addScript(), so both must be changed together and
// in the same order. "Level5_manager" is index 3 and case 3 adds game::Level5_manager. The names
// are spelled like the classes, with their mix of "Manager" and "manager".
constexpr std::array<std::string_view, 14> kScripts = {
    "Level2",         "Level3_Manager",  "Level4_manager",  "Level5_manager",  "Level6_manager",
    "Level7_manager", "Level8_Manager",  "Level9_Manager",  "Level10_manager", "Level11_manager",
    "Level12_manager", "Level13_Manager", "Level14_manager", "Level15_manager"};

// Components are added by type, so an index known only at run time has to be mapped to a class by
// hand. Indices run from 0 to 13, one for each name in kScripts; any other value, such as the -1
// that stands for no choice, adds nothing.
void addScript(engine::GameObject& g, int script) {
    switch (script) {
        case 0: g.addComponent<game::Level2>(); break;
        case 1: g.addComponent<game::Level3_Manager>(); break;
        case 2: g.addComponent<game::Level4_manager>(); break;
        case 3: g.addComponent<game::Level5_manager>(); break;
        case 4: g.addComponent<game::Level6_manager>(); break;
        case 5: g.addComponent<game::Level7_manager>(); break;
        case 6: g.addComponent<game::Level8_Manager>(); break;
        case 7: g.addComponent<game::Level9_Manager>(); break;
        case 8: g.addComponent<game::Level10_manager>(); break;
        case 9: g.addComponent<game::Level11_manager>(); break;
        case 10: g.addComponent<game::Level12_manager>(); break;
        case 11: g.addComponent<game::Level13_Manager>(); break;
        case 12: g.addComponent<game::Level14_manager>(); break;
        case 13: g.addComponent<game::Level15_manager>(); break;
        default: break;
    }
}

// A door's frame round its doorway, "<door>_frame", when the door asks for one.
void frameFor(HouseThing& t, const std::string& door, const WallOpening& at, bool frame) {
    // Asks ready() itself because the door kinds call it outside their own test. It builds through
    // house(), so a caller has to call needHouse() first, as the inner and the lockable door do. A
    // door "kitchen" gets a frame named "kitchen_frame".
    if (frame && t.ready()) t.house().doorFrame(door + "_frame", at);
}

// Puts the table together in three parts: the kinds written out here, one kind for each valuable
// of the catalogue, then the watchers. The order matters only when two kinds share a name, since
// find() returns the first match and the later one could not be reached by name.
std::vector<HouseKind> makeKinds() {
    std::vector<HouseKind> k = {
        // ---- the shell (in [house]) -------------------------------------------------------
        {"floor", [](HouseThing& t) {
             // Stated before the fields are read, as for the other kinds that build through
             // t.house(); house() itself is called only after ready() has passed.
             t.needHouse();
             const std::string name = t.name();
             const House::Area area = t.area("area");
             const int storey = t.storey();
             const engine::Color color = t.color("color");
             const auto hole = t.areaIfGiven("hole");
             // The builder takes the hole as a pointer, null for a slab without one. It points
             // into the local optional, so it is valid only for the length of this call.
             if (t.ready()) t.house().floor(name, area, storey, color, hole ? &*hole : nullptr);
         }},
        {"wall", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             const int storey = t.storey();
             const engine::Color color = t.color("color");
             // A height of 0, the default, is not a flat wall but stands for the full storey; the
             // check of the openings below replaces it by the storey height in the same way.
             const float height = t.number("height", 0.0f, 0.0f, kTall);
             // The length of the wall is also the upper limit for `from` and `to` of its openings,
             // which are measured from the wall's start.
             const float length = glm::length(to - from);
             // The second component of these points is the house's z. The comparison is exact: (0,
             // 0) to (4, 0) passes because z is equal, while (0, 0) to (4, 0.1) differs in both
             // and is reported, however small the slant.
             if (from.x != to.x && from.y != to.y) t.problem("to", fmt::format("wall \"{}\" must run along x or along z", name));
             std::vector<House::Opening> cuts;
             if (const toml::node* n = t.raw("openings")) {
                 const auto* table = n->as_table();
                 if (!table) t.problem("openings", "openings of a wall must be a table: { name = [from, to, bottom, top], ... }");
                 // An opening may reach no higher than the wall itself: the given height, or the
                 // storey's when none is given. With storeys of 3 m and height 1.2, the limit is
                 // 1.2.
                 const float top = height > 0 ? height : t.site().storeyHeight;
                 if (table)
                 for (auto&& [key, v] : *table) {
                     const auto* a = v.as_array();
                     std::array<float, 4> f{};
                     // From here on `ok` guards each further step: the array is indexed only when
                     // it has exactly four elements, and the loop stops at the first value that is
                     // not a finite number.
                     bool ok = a && a->size() == 4;
                     for (std::size_t i = 0; ok && i < 4; ++i) {
                         // Read as double so that whole numbers in the file, such as 1, are taken
                         // as well as 1.0.
                         const auto d = (*a)[i].value<double>();
                         ok = d && std::isfinite(*d);
                         if (ok) f[i] = static_cast<float>(*d);
                     }
                     // Written as the conditions that must hold, in the order from, to, bottom,
                     // top. On a 4 m wall in a 3 m storey, [1, 2, 0, 2.2] passes, and [3.5, 4.5,
                     // 0, 2.2] fails because 4.5 is past the end. The 0.0001 m of slack lets an
                     // opening that ends exactly at the wall's end or top survive float rounding,
                     // since the length comes from a square root.
                     ok = ok && f[0] >= 0 && f[0] < f[1] && f[1] <= length + 1e-4f && f[2] >= 0 && f[2] < f[3] && f[3] <= top + 1e-4f;
                     if (!ok) {
                         // Added to the site's problems directly, with the line of this opening's
                         // own value, so that the message points at the faulty opening among
                         // several in the table.
                         t.site().problems.add(static_cast<int>(v.source().begin.line),
                                               fmt::format("opening \"{}\" of wall \"{}\" must be [from, to, bottom, top]: metres along "
                                                           "the wall (0 to {}) and above its floor (0 to {}), from < to, bottom < top",
                                                           key.str(), name, length, top));
                         // The message did not go through t.problem(), so the entry has to be
                         // marked as bad separately. The loop then goes on to the next opening,
                         // which lets several faulty ones be reported in one pass.
                         t.spoil();
                         continue;
                     }
                     const House::Opening cut{f[0], f[1], f[2], f[3]};
                     cuts.push_back(cut);
                     // Recorded under "wall.opening", so the cut-out "entry" of a wall "front"
                     // becomes "front.entry". The wall's ends and storey are stored with the cut
                     // because House::opening() needs all of them to find the place in the world.
                     // This happens before the ready() test, so a good opening is known to the
                     // site even if the wall itself is not built.
                     t.site().openings[name + "." + std::string(key.str())] = {from, to, storey, cut};
                 }
             }
             if (t.ready()) t.house().wall(name, from, to, storey, color, cuts, height);
         }},
        {"window", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const WallOpening at = t.opening("opening");
             if (t.ready()) t.house().window(name, at);
         }},
        {"shutters", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const WallOpening at = t.opening("opening");
             const bool across = t.flag("across", false);
             const engine::Color color = t.color("color");
             if (t.ready()) t.house().shutters(name, at, across, color);
         }},
        {"stairs", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const Vec2 foot = t.point("foot");
             // The default climbs toward larger z, away from the front wall.
             const Vec2 up = t.pair("up", {0, 1}, -1, 1);
             const float width = t.number("width", 1.0f, 0.5f, 5.0f);
             // Given only its limits and no default, unlike the width: the length of the flight
             // has no value that would suit any house. It may be 1 to 20 m.
             const float run = t.number("run", 1.0f, 20.0f);
             const int storey = t.storey();
             // Two tests are needed together. The sum of the absolute values must be 1, which
             // refuses [0.5, 0] and [0, 0], but [0.5, 0.5] also sums to 1 and is caught only by
             // the second test, that one component is exactly 0. What is left is a unit step along
             // x or z, as House::stairs() requires.
             if (std::abs(std::abs(up.x) + std::abs(up.y) - 1.0f) > 1e-4f || (up.x != 0 && up.y != 0))
                 t.problem("up", "up of stairs must be [1, 0], [-1, 0], [0, 1] or [0, -1]");
             // The flight ends on the next storey's floor, so the top storey cannot be its start:
             // in a house of two storeys only storey 1 is accepted.
             if (storey < 1 || storey >= t.site().storeys) t.problem("storey", fmt::format("stairs \"{}\" must start on a storey with one above it", name));
             if (t.ready()) t.house().stairs(name, foot, up, width, run, storey);
         }},
        {"railing", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             const int storey = t.storey();
             if (t.ready()) t.house().railing(name, from, to, storey);
         }},
        {"roof", [](HouseThing& t) {
             t.needHouse();
             // The roof reads no name, because House::roof() takes none.
             const House::Area area = t.area("area");
             const int storey = t.storey();
             const float rise = t.number("rise", 0.2f, 10.0f);
             const float overhang = t.number("overhang", 0.3f, 0.0f, 2.0f);
             const engine::Color color = t.color("color", palette::terracotta);
             const engine::Color gable = t.color("gable", palette::cream);
             if (t.ready()) t.house().roof(area, storey, rise, overhang, color, gable);
         }},
        {"floor_marker", [](HouseThing& t) {
             t.needHouse();
             const int storey = t.storey();
             const House::Area area = t.area("area");
             const float margin = t.number("margin", 0.0f, 0.0f, 5.0f);
             // The marker's name is made from the storey's number, and storeys of a house count
             // from 1, so 0 and negative numbers have no marker.
             if (storey < 1) t.problem("storey", "a floor marker belongs to a storey of the house (1 or more)");
             if (t.ready()) t.house().floorMarker(storey, area, margin);
         }},
        {"block", [](HouseThing& t) {
             // Builds through the scene and the entry's parent and not through the house, so it
             // does not call needHouse().
             const std::string name = t.name();
             const Vec3 at = t.at();
             // The lower limit is half of kSmall, 0.005 m, so that sheets of 5 mm can be made. One
             // pair of limits serves all three sides.
             const Vec3 size = t.triple("size", kSmall * 0.5f, kLarge);
             const engine::Color color = t.color("color");
             const bool solid = t.flag("solid", true);
             if (t.ready()) block(t.scene(), name, t.parent(), at, size, color, solid);
         }},

        // ---- doors and windows in wall openings -------------------------------------------
        {"main_door", [](HouseThing& t) {
             const std::string name = t.name();
             const WallOpening at = t.doorway(name, "opening");
             const bool across = t.flag("swing_across", true);
             const engine::Color color = t.color("color", palette::uiBlue);
             // `hidden`: a second front door in the same doorway, for a script to show in place of
             // the first (the door shown shut behind the player).
             const bool hidden = t.flag("hidden", false);
             if (!t.ready()) return;
             // The porch goes on the street's side; with no level rig, on the side the leaf does
             // not swing to.
             const engine::Vec3 street = t.site().level ? t.site().level->start : at.bottom + (across ? -at.across : at.across);
             // A hidden door is built in full and only switched off, so a script can show it later
             // by making it active.
             doors::main(t.scene(), name, t.parent(), at, across, color, street).setActive(!hidden);
         }},
        {"inner_door", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const WallOpening at = t.doorway(name, "opening");
             const bool across = t.flag("swing_across", true);
             const engine::Color color = t.color("color", palette::oak);
             const bool frame = t.flag("frame", true);
             // false: a plain leaf the open-door probe passes over, until a script makes it a door.
             const bool openable = t.flag("openable", true);
             if (t.ready()) {
                 // The leaf is built the same way whether it opens or not. Only its layer differs
                 // afterwards, so a script can turn it into a working door without building
                 // anything.
                 engine::GameObject& leaf = doors::inner(t.scene(), name, t.parent(), at, across, color);
                 if (!openable) leaf.setLayer(game::layers::Plain);
             }
             frameFor(t, name, at, frame);
         }},
        {"lockable_door", [](HouseThing& t) {
             t.needHouse();
             const std::string name = t.name();
             const WallOpening at = t.doorway(name, "opening");
             const bool across = t.flag("swing_across", true);
             const bool locked = t.flag("locked", false);
             const engine::Color color = t.color("color", palette::walnut);
             const bool frame = t.flag("frame", true);
             if (t.ready()) doors::lockable(t.scene(), name, t.parent(), at, across, locked, color);
             frameFor(t, name, at, frame);
         }},
        {"peek_window", [](HouseThing& t) {
             const std::string name = t.name();
             const WallOpening at = t.opening("opening");
             const bool insideAcross = t.flag("inside_across", true);
             if (t.ready()) doors::peekPoint(t.scene(), name, t.parent(), at, insideAcross);
         }},
        // The four closing volumes "Door0" ... "Door03" in the group "close_colliders", in the
        // order given: past = [[door, distance], ...], each a slab `distance` metres past the
        // door's doorway (negative: on the other side of its wall).
        {"door_closers", [](HouseThing& t) {
             t.needHouse();
             // One slot for each closing volume. Slot i is filled from entry i of the list, so the
             // order in the file decides which of the four volumes stands at which door.
             std::array<doors::Slab, 4> slabs{};
             const toml::node* n = t.raw("past");
             const auto* list = n ? n->as_array() : nullptr;
             const float depth = t.number("depth", 0.3f, 0.05f, 3.0f);
             if (!list || list->size() != 4) {
                 // With no "past" at all there is no key to blame, so the message gets an empty
                 // one; a list of the wrong kind or length is reported under "past".
                 t.problem(n ? "past" : "", "door closers need past = [[\"door\", metres], ...]: four doors built above");
                 // Leaves at once, because the loop below indexes four entries without looking at
                 // the size again.
                 return;
             }
             for (std::size_t i = 0; i < 4; ++i) {
                 const auto* pair = (*list)[i].as_array();
                 // The size is tested before either element is touched. A wrong type gives an
                 // empty optional, so a badly formed pair ends in the same message as a missing
                 // value.
                 const auto door = pair && pair->size() == 2 ? (*pair)[0].value<std::string>() : std::nullopt;
                 const auto distance = pair && pair->size() == 2 ? (*pair)[1].value<double>() : std::nullopt;
                 // Only the size of the distance is limited. The sign is left as it is because it
                 // chooses the side of the wall: both 0.5 and -0.5 pass, 12 does not.
                 if (!door || !distance || std::abs(*distance) > 10.0) {
                     t.problem("past", "each entry of past must be [\"door\", metres] with at most 10 m");
                     continue;
                 }
                 // Finds only doors the site already knows when this entry is read, so the door
                 // closers must stand below their four doors.
                 const auto it = t.site().doors.find(*door);
                 if (it == t.site().doors.end()) {
                     t.problem("past", fmt::format("there is no door \"{}\" above this line", *door));
                     continue;
                 }
                 // Tested inside the loop, so that after a problem the remaining entries are still
                 // checked while the house is no longer asked for places.
                 if (t.ready()) {
                     const HouseSite::Opening& o = it->second;
                     // The doorway's place in the world is worked out anew from the wall's ends,
                     // the storey and the cut that were stored with the door, then moved sideways
                     // by the distance.
                     slabs[i] = doors::besideDoorway(t.house().opening(o.from, o.to, o.storey, o.cut),
                                                     static_cast<float>(*distance), depth);
                 }
             }
             if (t.ready()) doors::closeColliders(t.scene(), t.parent(), slabs);
         }},

        // ---- outside ------------------------------------------------------------------------
        {"ground", [](HouseThing& t) {
             const House::Area a = t.area("area");
             const engine::Color color = t.color("color", palette::grass);
             if (t.ready()) out::ground(t.scene(), t.parent(), a.x0, a.z0, a.x1, a.z1, color);
         }},
        {"plate", [](HouseThing& t) {
             const std::string name = t.name();
             const House::Area a = t.area("area");
             const engine::Color color = t.color("color");
             const float lift = t.number("lift", 0.01f, 0.0f, 0.5f);
             if (t.ready()) out::plate(t.scene(), name, t.parent(), a.x0, a.z0, a.x1, a.z1, color, lift);
         }},
        {"garden_path", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             const float width = t.number("width", 1.0f, 0.3f, 5.0f);
             if (t.ready()) out::gardenPath(t.scene(), name, t.parent(), from, to, width);
         }},
        {"picket_fence", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             // The default [0, 0] begins and ends at the same spot and so leaves no gap. That is
             // why the check below allows from = to and refuses only a gap that runs backwards,
             // such as [3, 2].
             const Vec2 gap = t.pair("gap", {0, 0}, 0, kLarge);
             if (gap.x > gap.y) t.problem("gap", "gap of a fence must be [from, to] with from <= to");
             if (t.ready()) out::picketFence(t.scene(), name, t.parent(), from, to, gap.x, gap.y);
         }},
        {"hedge", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             const float height = t.number("height", 1.1f, 0.2f, 5.0f);
             if (t.ready()) out::hedge(t.scene(), name, t.parent(), from, to, height);
         }},
        {"flower_bed", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const Vec2 size = t.pair("size", {2.0f, 1.0f}, kSmall, kLarge);
             if (t.ready()) out::flowerBed(t.scene(), name, t.parent(), at, size);
         }},
        {"tree", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float height = t.number("height", 4.5f, 1.0f, kTall);
             if (t.ready()) out::tree(t.scene(), name, t.parent(), at, height);
         }},
        {"bush", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float size = t.number("size", 0.9f, 0.2f, 5.0f);
             if (t.ready()) out::bush(t.scene(), name, t.parent(), at, size);
         }},
        standing<out::letterbox>("letterbox"),
        standing<out::bench>("bench"),
        {"backdrop_house", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const Vec2 size = t.pair("size", {10.0f, 8.0f}, 1.0f, 100.0f);
             const float height = t.number("height", 6.0f, 2.0f, 50.0f);
             const engine::Color walls = t.color("walls", palette::cream);
             const engine::Color roof = t.color("roof", palette::terracotta);
             if (t.ready()) out::backdropHouse(t.scene(), name, t.parent(), at, size, height, walls, roof);
         }},

        // ---- the street's vehicles (in [street]) -------------------------------------------
        vehicle<Street::bus>("bus"),
        vehicle<Street::tukTuk>("tuk_tuk"),

        // ---- scenery that moves ---------------------------------------------------------------
        // A plane flying its loop over the houses (places high above the ground outside).
        mover("plane", palette::uiRed,
              [](HouseThing& t, const std::string& name, const std::vector<Vec3>& path, float speed, engine::Color color) {
                  if (t.ready()) plane(t.scene(), name, t.parent(), path, speed, color);
              }),
        // A dinosaur walking its loop in the park, `height` metres tall.
        mover("dinosaur", palette::jade,
              [](HouseThing& t, const std::string& name, const std::vector<Vec3>& path, float speed, engine::Color color) {
                  // Read here and not in mover(), since only this mover has a height. It must come
                  // before the ready() test to be checked along with the other fields.
                  const float height = t.number("height", 4.0f, 1.0f, 20.0f);
                  if (t.ready()) dinosaur(t.scene(), name, t.parent(), path, speed, height, color);
              }),
        // A footbridge from `from` to `to` ([x, z]), `rise` metres high in its middle.
        {"footbridge", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec2 from = t.point("from");
             const Vec2 to = t.point("to");
             const float rise = t.number("rise", 1.0f, 0.1f, 5.0f);
             if (t.ready()) footbridge(t.scene(), name, t.parent(), from, to, rise);
         }},
        // A figure of the household that stands, lies or sits where it is put (asleep, a child,
        // reading): `at` (its feet; lying, the middle of its body; seated, the seat's front edge),
        // `yaw`, `height` 1.8, `lying`, `seated`, `shirt`.
        {"figure", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const float height = t.number("height", 1.8f, 0.5f, 3.0f);
             const bool lying = t.flag("lying", false);
             const bool seated = t.flag("seated", false);
             // The choice below looks at `seated` first and seatedFigure() has no argument for
             // lying, so a figure with both set would lose `lying` without a word; it is reported
             // instead.
             if (lying && seated) t.problem("seated", "a figure lies or sits, not both");
             const engine::Color shirt = t.color("shirt", palette::uiBlue);
             const bool hidden = t.flag("hidden", false);
             if (!t.ready()) return;
             engine::GameObject& g = seated ? seatedFigure(t.scene(), name, t.parent(), at, yaw, height, shirt)
                                            : figure(t.scene(), name, t.parent(), at, yaw, height, lying, shirt);
             if (hidden) g.setActive(false);
         }},
        // What the day is cleared by looking at (tagged "Clear_object"; the cleared flow's
        // clear_collider): `at` its middle, `yaw`, `hidden` (true: shown by whatever arms the look).
        {"clear_object", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             // True by default, while `hidden` of a door, a figure or a key defaults to false. An
             // entry that should be visible from the start has to say hidden = false.
             const bool hidden = t.flag("hidden", true);
             if (!t.ready()) return;
             engine::GameObject& g = parcel(t.scene(), name, t.parent(), at, yaw, hidden);
             // The cleared flow may be absent from the level, in which case the parcel is built
             // but nothing refers to it. It holds a single pointer, so with several such entries
             // the one built last is the one it uses.
             if (game::Level_cleared* cleared = t.level().cleared) cleared->clear_collider = &g;
         }},
        // The day's level script on an object of its own (`name`, "Level_script"): `script`, the
        // class ("Level2", "Level3_Manager", ... "Level15_manager"), switched on unless `enabled`
        // is false (a script that a scenario switches on). Its references and values are set in
        // [set], by the object's name: "Level_script/Level3_Manager.Neighbour_Controls".
        {"level_script", [](HouseThing& t) {
             const std::string name = t.name("Level_script");
             const int script = t.choice("script", kScripts, -1);
             // Reports only a missing key. The fallback -1 lies outside the list, so it cannot be
             // mistaken for "Level2" at index 0, and testing raw() as well keeps this message from
             // appearing for a script that is given but not found.
             if (script < 0 && !t.raw("script")) t.problem("", "a level_script needs \"script\", the class of the day's script");
             const bool enabled = t.flag("enabled", true);
             // The place is optional because a script needs none. It matters once there are
             // sounds: their sources sit on this object and are spatial, so they are heard from
             // here, by default from the origin of the object's parent.
             const engine::Vec3 at = t.atIfGiven("at").value_or(engine::Vec3{});
             // `sounds`: looping sources on the script's own object, in order; the first plays from
             // the start, the others wait switched off until the script switches them on. With
             // `sounds_wait`, every one waits switched off and plays once when switched on (a door
             // that slams at the end of the day).
             std::vector<std::string> sounds;
             if (const toml::node* n = t.raw("sounds")) {
                 const auto* list = n->as_array();
                 if (!list || list->size() > 8) t.problem("sounds", "sounds must be a list of at most 8 clip names");
                 else
                     for (const toml::node& e : *list) {
                         // The clip is looked up now, while the entry can still be reported, so
                         // that the names fetched further down are known ones. A bad name does not
                         // stop the loop; the rest of the list is checked too.
                         const auto clip = e.value<std::string>();
                         if (!clip || !engine::AudioLibrary::has(*clip)) t.problem("sounds", "each of sounds must name a known clip");
                         else sounds.push_back(*clip);
                     }
             }
             const bool wait = t.flag("sounds_wait", false);
             if (!t.ready()) return;
             engine::GameObject& g = group(t.scene(), name, t.parent(), at);
             addScript(g, script);
             // Must run before the audio sources are added. At this point it reaches the script
             // but not the sounds, which follow their own rule below; moved after them, it would
             // switch on the sources that have to wait, or switch off the first one along with the
             // script.
             for (const auto& c : g.components()) c->setEnabled(enabled);
             for (std::size_t i = 0; i < sounds.size(); ++i) {
                 auto& a = g.addComponent<engine::AudioSource>();
                 a.clip = engine::AudioLibrary::get(sounds[i]);
                 // Looping and waiting exclude each other: with `sounds_wait` a clip plays through
                 // once, without it the clip repeats until it is switched off.
                 a.loop = !wait;
                 // Set for the waiting sources too, so that a script has only to enable a source
                 // and need not start it as well.
                 a.playOnAwake = true;
                 a.spatial = true;
                 a.caption = SoundCaptions::forClip(sounds[i]);
                 // For two sounds without `sounds_wait`, the first is on and the second off. With
                 // it both are off, the first included.
                 a.setEnabled(i == 0 && !wait);
             }
         }},
        // An empty object at `at`, shown unless `shown` is false: a stand-in for what a script shows,
        // hides or turns into a door where the house has nothing of its own for it.
        {"stand_in", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const bool shown = t.flag("shown", true);
             // The empty object is made in either case and `shown` only sets whether it is active,
             // so a script's reference to it has something to point at even while it is hidden.
             if (t.ready()) group(t.scene(), name, t.parent(), at).setActive(shown);
         }},
        // A place to look at the house from (`at` on its storey's floor, `yaw`): an empty object
        // that `tiptoe --stand NAME` puts the player on, for screenshots.
        {"viewpoint", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             if (t.ready()) group(t.scene(), name, t.parent(), at, yaw);
         }},
        // A spinning shine over a key object: `at` its middle, `size` across, facing `yaw`.
        {"shine", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const float size = t.number("size", 0.7f, 0.1f, 5.0f);
             const engine::Color color = t.color("color", palette::gold);
             if (t.ready()) shine(t.scene(), name, t.parent(), at, yaw, size, color);
         }},

        // ---- furniture ----------------------------------------------------------------------
        {"table", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const Vec2 top = t.pair("top", {1.4f, 0.8f}, 0.2f, 5.0f);
             const float height = t.number("height", 0.76f, 0.2f, 2.0f);
             if (t.ready()) fur::table(t.scene(), name, t.parent(), at, yaw, top, height);
         }},
        standing<fur::chair>("chair"),
        standingWith<fur::bed>("bed", "width", 1.5f, 0.7f, 3.0f),
        standingWith<fur::sofa>("sofa", "width", 2.1f, 0.8f, 5.0f),
        standing<fur::armchair>("armchair"),
        {"bookcase", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const float width = t.number("width", 1.2f, 0.3f, 5.0f);
             const float height = t.number("height", 1.9f, 0.5f, 3.0f);
             if (t.ready()) fur::bookcase(t.scene(), name, t.parent(), at, yaw, width, height);
         }},
        {"wall_shelf", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const float width = t.number("width", 1.0f, 0.2f, 5.0f);
             const float height = t.number("height", 1.45f, 0.2f, 3.0f);
             if (t.ready()) fur::wallShelf(t.scene(), name, t.parent(), at, yaw, width, height);
         }},
        {"sideboard", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             // One pair of limits, 0.1 to 5 m, holds for all three sides, which is why they are
             // wide for any single one.
             const Vec3 size = t.triple("size", {1.6f, 0.8f, 0.5f}, 0.1f, 5.0f);
             if (t.ready()) fur::sideboard(t.scene(), name, t.parent(), at, yaw, size);
         }},
        {"plinth", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float height = t.number("height", 1.3f, 0.1f, 3.0f);
             if (t.ready()) fur::plinth(t.scene(), name, t.parent(), at, height);
         }},
        standing<fur::fridge>("fridge"),
        standingWith<fur::kitchenCounter>("kitchen_counter", "width", 2.4f, 0.5f, 8.0f),
        standing<fur::television>("television"),
        {"floor_lamp", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) fur::floorLamp(t.scene(), name, t.parent(), at);
         }},
        // `at` is the lamp's place under the ceiling: [x, height, z].
        {"ceiling_lamp", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) fur::ceilingLamp(t.scene(), name, t.parent(), at);
         }},
        {"plant", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float height = t.number("height", 1.1f, 0.2f, 4.0f);
             if (t.ready()) fur::plant(t.scene(), name, t.parent(), at, height);
         }},
        {"rug", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const Vec2 size = t.pair("size", {2.0f, 1.5f}, 0.2f, 20.0f);
             const engine::Color color = t.color("color", palette::rug);
             if (t.ready()) fur::rug(t.scene(), name, t.parent(), at, yaw, size, color);
         }},
        standingWith<fur::wardrobe>("wardrobe", "width", 1.4f, 0.5f, 4.0f),
        standing<fur::desk>("desk"),
        standingWith<fur::crate>("crate", "size", 0.7f, 0.2f, 3.0f),
        // `at` is the middle of the frame on its wall: [x, height, z].
        {"picture", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const Vec2 size = t.pair("size", {0.9f, 0.6f}, 0.1f, 5.0f);
             const engine::Color canvas = t.color("canvas", palette::sky);
             if (t.ready()) fur::picture(t.scene(), name, t.parent(), at, yaw, size, canvas);
         }},
        standing<fur::fireplace>("fireplace"),
        {"lamp", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float range = t.number("range", 7.0f, 0.5f, 50.0f);
             // May be 0, which gives a lamp without light that still exists under its name; the
             // range has to be at least 0.5 m.
             const float intensity = t.number("intensity", 1.0f, 0.0f, 10.0f);
             if (t.ready()) lamp(t.scene(), name, t.parent(), at, range, intensity);
         }},

        // ---- the day's objects --------------------------------------------------------------
        {"food", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) val::food(t.scene(), name, t.parent(), at);
         }},
        // `hidden`: the key turns up later (a day's script shows it).
        {"key", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             const bool hidden = t.flag("hidden", false);
             if (!t.ready()) return;
             engine::GameObject& key = val::key(t.scene(), name, t.parent(), at, yaw);
             // Switched off after it is built, so the script that shows it later finds a finished
             // object and only has to make it active.
             if (hidden) key.setActive(false);
         }},
        {"case", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const float yaw = t.yaw();
             if (t.ready()) val::caseBox(t.scene(), name, t.parent(), at, yaw);
         }},
        {"banana", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) val::banana(t.scene(), name, t.parent(), at);
         }},
        {"explosive", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) val::explosive(t.scene(), name, t.parent(), at);
         }},
        {"rope", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) val::rope(t.scene(), name, t.parent(), at);
         }},
        standing<val::trainingFigure>("training_figure"),
        {"oil_slick", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             if (t.ready()) val::oilSlick(t.scene(), name, t.parent(), at);
         }},
        {"sparkle", [](HouseThing& t) {
             const std::string name = t.name();
             const Vec3 at = t.at();
             const engine::Color color = t.color("color", palette::gold);
             if (t.ready()) sparkle(t.scene(), name, t.parent(), at, color);
         }},
        // An offer zone: a trigger box (`at` its middle, `size` its extent) round `subject` that
        // shows the offer's button while the player stands in it.
        {"offer", [](HouseThing& t) {
             const std::string name = t.name();
             // The index is the offer's number, cast to the enum when the zone is made. As with
             // the level script, -1 stands for no choice, and only a missing key gets the message
             // below, which lists the names of kOffers by hand and has to be kept in step with
             // them.
             const int offer = t.choice("offer", kOffers, -1);
             if (offer < 0 && !t.raw("offer")) t.problem("", "an offer needs \"offer\": eat, key, case, banana, explosive, rope or tie");
             const Vec3 at = t.at();
             const Vec3 size = t.triple("size", 0.2f, 20.0f);
             // The subject is asked for with true and the other two with false, in line with their
             // use: the zone takes the subject by reference, so it is dereferenced after ready(),
             // while marker and after are passed on as pointers and may be null.
             engine::GameObject* subject = t.object("subject", true);
             engine::GameObject* marker = t.object("marker", false);
             engine::GameObject* after = t.object("after", false);
             if (t.ready())
                 t.level().offer(static_cast<OfferZone::Offer>(offer), name, at, size, *subject, marker, after);
         }},
    };

    // The valuables of the catalogue, each a kind of its own ("vase", "jewel_box"): named after the
    // kind unless given a name, worth the kind's price unless given one. `at` is where the middle
    // of its base stands (hung kinds: the middle of the thing), [x, height, z].
    static std::array<std::string, ItemCatalog::kCount> names;  // the kinds' names outlive the table
    // The array is static and never grows, so its strings keep their address and the views stored
    // in the table stay valid. With strings local to this function, the names of these kinds would
    // dangle as soon as it returned.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ItemCatalog::Kind& item = ItemCatalog::all()[i];
        names[i] = kindName(item.name);
        // Copied out, so that the lambda holds a number and a view and no reference to the loop's
        // variables. The number, not the index i, is what the builder uses to pick the valuable.
        const int number = item.number;
        const std::string_view fallback = item.name;
        k.push_back({names[i], [number, fallback](HouseThing& t) {
                         // The default is the catalogue's own spelling, so an unnamed entry of the
                         // kind "jewel_box" makes an object called "Jewel box".
                         const std::string name = t.name(fallback);
                         const Vec3 at = t.at();
                         const float yaw = t.yaw();
                         // The default -1 lies outside the limits of 0 to 1,000,000, so the
                         // builder can tell "no price given" from a price of 0, which is allowed.
                         const int price = t.whole("price", -1, 0, 1'000'000);
                         // Passed besides the place because `at` may be well above the floor, on a
                         // table or a wall, and its height alone does not tell where the floor is.
                         const float floorY = t.floorY();
                         if (t.ready()) val::collectable(t.scene(), t.parent(), number, at, floorY, yaw, name, price);
                     }});
    }
    // The watchers and their closing volumes.
    for (HouseKind& w : WatcherKinds::all()) k.push_back(std::move(w));
    return k;
}

}  // namespace

// The table is a local static: it is built at the first call, once even if several threads arrive
// together, and is not changed afterwards. The span and the pointers that find() returns into it
// therefore stay good until the program ends.
std::span<const HouseKind> HouseKinds::all() {
    static const std::vector<HouseKind> kinds = makeKinds();
    return kinds;
}

// Goes through the table from the front and compares whole names, capitals included: "sofa" is
// found, "Sofa" is not. Returns null for an unknown name, so the caller has to test the result.
// The pointer belongs to the table and must not be deleted.
const HouseKind* HouseKinds::find(std::string_view name) {
    for (const HouseKind& k : all())
        if (k.name == name) return &k;
    return nullptr;
}

// Gives the names in the order of the table, in a new vector at each call. The elements are views
// of the kinds' own names and not copies of the text, so sorting or trimming the result does not
// touch the table.
std::vector<std::string_view> HouseKinds::names() {
    std::vector<std::string_view> out;
    for (const HouseKind& k : all()) out.push_back(k.name);
    return out;
}

}  // namespace scenes::kit
