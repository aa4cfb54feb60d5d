/*
 * Reads one TOML table field by field, checking each value and turning it into a type the builders
 * use. A value that fails its check goes to the problem list shared through site_, sets bad_ and
 * is replaced by a default, so reading can go on. Lookups leave their key in read_, which finish()
 * compares with the table's keys, so finish() has to come after the last read. Names are collected
 * in the checking pass, while openings become geometry and objects are looked up only in the
 * building pass.
 */
#include "scenes/kit/HouseThing.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/kit/NearestName.h"
#include "scenes/kit/PaletteNames.h"

namespace scenes::kit {

using engine::Vec2;
using engine::Vec3;

namespace {

// Coordinates in the house frame: far enough for a street and a skyline, near enough that a typo
// of a digit is caught.
constexpr float kReach = 1000.0f;
constexpr float kMaxHeight = 100.0f;

// Accepts whole numbers too, so a file may say 2 for 2.0. TOML allows inf and nan; both are turned
// down here, since a nan would slip through range checks of the form v < lo || v > hi.
std::optional<double> numberOf(const toml::node& n) {
    if (const auto* d = n.as_floating_point()) return std::isfinite(d->get()) ? std::optional(d->get()) : std::nullopt;
    if (const auto* i = n.as_integer()) return static_cast<double>(i->get());
    return std::nullopt;
}

// A value as it reads in a message.
std::string shown(const toml::node& n) {
    if (const auto* s = n.as_string()) {
        std::string t = s->get();
        if (t.size() > 40) t = t.substr(0, 40) + "...";
        return "\"" + t + "\"";
    }
    if (const auto v = numberOf(n)) return fmt::format("{}", *v);
    if (const auto* b = n.as_boolean()) return b->get() ? "true" : "false";
    if (n.is_table()) return "a table";
    if (n.is_array()) return "a list";
    return "a date";
}

// Numbers of an array of exactly `count` numbers.
std::optional<std::vector<float>> numbers(const toml::node& n, std::size_t count) {
    const auto* a = n.as_array();
    if (!a || a->size() != count) return std::nullopt;
    std::vector<float> out;
    for (const toml::node& e : *a) {
        const auto v = numberOf(e);
        // One bad element fails the whole list. The bound of 1e6 only keeps absurd values out of
        // the float; callers apply their own ranges afterwards.
        if (!v || std::abs(*v) > 1e6) return std::nullopt;
        out.push_back(static_cast<float>(*v));
    }
    return out;
}

std::optional<engine::Color> hexColor(std::string_view s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    unsigned v = 0;
    for (char c : s.substr(1)) {
        // Makes room for the next digit, four bits each: for a colour starting #1a, v is 1 after
        // the first digit and 0x1a = 26 after the second.
        v <<= 4;
        if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
        else return std::nullopt;
    }
    return engine::Color::rgb(v);
}

}  // namespace

// Keeps references to the table and the site, so both must outlive this object. The table's first
// line becomes line_, where problems without a field of their own are reported.
HouseThing::HouseThing(const toml::table& table, HouseSite& site, std::string what, int storey,
                       engine::GameObject* parent)
    : table_(table), site_(site), what_(std::move(what)), groupStorey_(storey), parent_(parent),
      line_(static_cast<int>(table.source().begin.line)) {}

int HouseThing::lineOf(const toml::node* node) const {
    if (node && node->source().begin.line > 0) return static_cast<int>(node->source().begin.line);
    return line_;
}

// The key is noted before the lookup, present or not: a field the builder asked for and did not
// get is what finish() can suggest for a misspelt one.
const toml::node* HouseThing::find(std::string_view key) {
    read_.insert(std::string(key));
    return table_.get(key);
}

const toml::node* HouseThing::raw(std::string_view key) { return find(key); }

// Looks the key up in table_ directly, not through find(), so reporting a problem does not count
// as reading the field. An empty or absent key gives the thing's line.
void HouseThing::problem(std::string_view key, std::string message) {
    bad_ = true;
    site_.problems.add(lineOf(key.empty() ? nullptr : table_.get(key)), std::move(message));
}

// A key of the table that is not in read_ is unknown. If the builder asked for height and the file
// says heigth, the latter is reported here, with the asked-for keys as candidates for the
// suggestion.
void HouseThing::finish() {
    std::vector<std::string> asked(read_.begin(), read_.end());
    for (auto&& [key, node] : table_) {
        if (read_.contains(key.str())) continue;
        site_.problems.add(lineOf(&node), fmt::format("unknown field \"{}\" for {}{}", key.str(), what_,
                                                      didYouMean(key.str(), std::span<const std::string>(asked))));
        bad_ = true;
    }
}

bool HouseThing::needHouse() {
    if (site_.houseStands) return true;
    problem("", fmt::format("{} is part of a house: put the [house] section above it", what_));
    return false;
}

bool HouseThing::needStreet() {
    if (site_.streetStands) return true;
    problem("", fmt::format("{} drives on the street: put it in the [street] section", what_));
    return false;
}

// ---- names and places ---------------------------------------------------------------------

std::string HouseThing::name(std::string_view fallback) {
    const toml::node* n = find("name");
    std::string out(fallback);
    if (n) {
        const auto* s = n->as_string();
        // The slash is kept out because object() takes paths such as Name/Child, where it
        // separates the levels. A rejected name returns the fallback and is not entered in names.
        if (!s || s->get().empty() || s->get().size() > 80 || s->get().find('/') != std::string::npos) {
            problem("name", fmt::format("name of {} must be a text of 1 to 80 characters without \"/\", found {}", what_,
                                        shown(*n)));
            return out;
        }
        out = s->get();
    }
    // Only an empty fallback can lead here, which is how name() without an argument makes the
    // field required.
    if (out.empty()) {
        problem("", fmt::format("{} needs a name", what_));
        return out;
    }
    // Names are entered in the checking pass only; the building pass reads the same things again
    // and would find their names already taken.
    if (!site_.building) {
        const int line = lineOf(n);
        auto [it, fresh] = site_.names.emplace(out, line);
        if (!fresh) problem("name", fmt::format("two objects named \"{}\" (the other is on line {})", out, it->second));
    }
    return out;
}

std::string HouseThing::name() { return name(""); }

int HouseThing::storey() {
    const toml::node* n = find("storey");
    if (!n) return groupStorey_;
    const auto* i = n->as_integer();
    // One past the last storey is allowed, for things on top of the house: with 2 storeys, lift
    // 0.5 and storeyHeight 3, storey 3 has its floor at 0.5 + 2 * 3 = 6.5.
    const int top = site_.storeys + 1;
    if (!i || i->get() < 0 || i->get() > top) {
        problem("storey", fmt::format("storey must be a whole number from 0 (the ground outside) to {} (the top of the house), found {}",
                                      top, shown(*n)));
        return groupStorey_;
    }
    return static_cast<int>(i->get());
}

float HouseThing::floorY() { return site_.floorY(storey()); }

// Adds its problems straight to the list instead of through problem(), because the node may be an
// element of a list and should be reported on its own line.
std::optional<Vec3> HouseThing::place(const toml::node& node, int storey, std::string_view key) {
    const auto* a = node.as_array();
    std::optional<std::vector<float>> v;
    if (a && a->size() == 2) v = numbers(node, 2);
    else if (a && a->size() == 3) v = numbers(node, 3);
    if (!v) {
        bad_ = true;
        site_.problems.add(lineOf(&node), fmt::format("{} of {} must be [x, z] or [x, height, z] in metres, found {}", key,
                                                      what_, shown(node)));
        return std::nullopt;
    }
    // back() is z in both forms: [4, -2] gives x 4, z -2 and height 0, while [4, 1.5, -2] gives
    // the same x and z with height 1.5 above the storey's floor.
    const float x = (*v)[0], z = v->back(), h = v->size() == 3 ? (*v)[1] : 0.0f;
    if (std::abs(x) > kReach || std::abs(z) > kReach || std::abs(h) > kMaxHeight) {
        bad_ = true;
        site_.problems.add(lineOf(&node), fmt::format("{} of {} is out of range: x and z within {} m, heights within {} m", key,
                                                      what_, kReach, kMaxHeight));
        return std::nullopt;
    }
    return Vec3(x, site_.floorY(storey) + h, z);
}

std::optional<Vec3> HouseThing::atIfGiven(std::string_view key) {
    // Read even when the place turns out to be absent, so that finish() does not call a storey
    // field unknown.
    const int s = storey();
    const toml::node* n = find(key);
    if (!n) return std::nullopt;
    return place(*n, s, key);
}

Vec3 HouseThing::at(std::string_view key) {
    // atIfGiven() returns nothing both for a missing field and for a malformed one, and has
    // already reported the latter. Asking the table first keeps that second case to one problem.
    const bool known = table_.contains(key);
    const auto v = atIfGiven(key);
    if (!known) problem("", fmt::format("{} needs \"{}\", its place: [x, z] or [x, height, z]", what_, key));
    return v.value_or(Vec3(0, 0, 0));
}

// Bad entries are reported and left out, so the result can be shorter than atLeast, even empty.
// bad_ is set whenever that happens, so builders should rely on the length only after ready().
std::vector<Vec3> HouseThing::points(std::string_view key, std::size_t atLeast) {
    const int s = storey();
    std::vector<Vec3> out;
    const toml::node* n = find(key);
    const auto* a = n ? n->as_array() : nullptr;
    if (!a || a->size() < atLeast) {
        problem(n ? key : "", fmt::format("{} of {} must be a list of at least {} places", key, what_, atLeast));
        return out;
    }
    for (const toml::node& e : *a) {
        int pointStorey = s;
        const toml::node* where = &e;
        // An entry may be a table with its own storey. Its keys do not enter read_, so finish()
        // cannot check them and the loop below does it.
        if (const auto* t = e.as_table()) {
            where = t->get("at");
            const toml::node* st = t->get("storey");
            for (auto&& [k, v] : *t)
                if (k.str() != "at" && k.str() != "storey") {
                    bad_ = true;
                    site_.problems.add(lineOf(&v), fmt::format("unknown field \"{}\" in a place of {} (a place has \"at\" and \"storey\")",
                                                               k.str(), key));
                }
            if (st) {
                const auto* i = st->as_integer();
                if (!i || i->get() < 0 || i->get() > site_.storeys + 1) {
                    bad_ = true;
                    site_.problems.add(lineOf(st), fmt::format("storey of a place of {} must be from 0 to {}", key, site_.storeys + 1));
                } else {
                    pointStorey = static_cast<int>(i->get());
                }
            }
            if (!where) {
                bad_ = true;
                site_.problems.add(lineOf(&e), fmt::format("a place of {} needs \"at\"", key));
                continue;
            }
        }
        if (auto p = place(*where, pointStorey, key)) out.push_back(*p);
    }
    return out;
}

float HouseThing::yaw(float fallback) { return number("yaw", fallback, -360.0f, 360.0f); }

Vec2 HouseThing::point(std::string_view key) {
    const toml::node* n = find(key);
    const auto v = n ? numbers(*n, 2) : std::nullopt;
    if (!v || std::abs((*v)[0]) > kReach || std::abs((*v)[1]) > kReach) {
        problem(n ? key : "", fmt::format("{} of {} must be [x, z] in metres (within {} m){}", key, what_, kReach,
                                          n ? ", found " + shown(*n) : std::string(", and is missing")));
        return {0, 0};
    }
    return {(*v)[0], (*v)[1]};
}

std::optional<House::Area> HouseThing::areaIfGiven(std::string_view key) {
    const toml::node* n = find(key);
    if (!n) return std::nullopt;
    const auto v = numbers(*n, 4);
    // Elements 0 and 2 are the x bounds, 1 and 3 the z bounds. The strict order rules out areas
    // without width or depth: [2, 0, 2, 5] fails because 2 >= 2.
    if (!v || (*v)[0] >= (*v)[2] || (*v)[1] >= (*v)[3] || std::abs((*v)[0]) > kReach || std::abs((*v)[2]) > kReach ||
        std::abs((*v)[1]) > kReach || std::abs((*v)[3]) > kReach) {
        problem(key, fmt::format("{} of {} must be [x0, z0, x1, z1] with x0 < x1 and z0 < z1, found {}", key, what_, shown(*n)));
        return std::nullopt;
    }
    return House::Area{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

House::Area HouseThing::area(std::string_view key) {
    const bool known = table_.contains(key);
    const auto a = areaIfGiven(key);
    if (!known) problem("", fmt::format("{} needs \"{}\": [x0, z0, x1, z1]", what_, key));
    return a.value_or(House::Area{0, 0, 1, 1});
}

// Stores the declaration, not the returned geometry, so doors is filled in both passes, even while
// opening() still returns an empty value. A second door with the same name replaces the first
// entry.
WallOpening HouseThing::doorway(const std::string& door, std::string_view key) {
    const WallOpening at = opening(key);
    if (const auto* n = table_.get(key); n && n->as_string())
        if (const auto it = site_.openings.find(n->as_string()->get()); it != site_.openings.end()) site_.doors[door] = it->second;
    return at;
}

WallOpening HouseThing::opening(std::string_view key) {
    const toml::node* n = find(key);
    const auto* s = n ? n->as_string() : nullptr;
    if (!s) {
        problem(n ? key : "", fmt::format("{} of {} must name a wall's opening, \"Wall_name.opening_name\"", key, what_));
        return {};
    }
    const auto it = site_.openings.find(s->get());
    if (it == site_.openings.end()) {
        std::vector<std::string> known;
        for (const auto& [k, v] : site_.openings) known.push_back(k);
        problem(key, fmt::format("there is no opening \"{}\" in the walls above this line{}", s->get(),
                                 didYouMean(s->get(), std::span<const std::string>(known))));
        return {};
    }
    // The checking pass stops here: the reference has been found, and the geometry can only come
    // from a house that is being built.
    if (!site_.building || !site_.house) return {};
    const HouseSite::Opening& o = it->second;
    return site_.house->opening(o.from, o.to, o.storey, o.cut);
}

// ---- values ---------------------------------------------------------------------------------

float HouseThing::number(std::string_view key, float fallback, float lo, float hi) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto v = numberOf(*n);
    if (!v || *v < lo || *v > hi) {
        problem(key, fmt::format("{} of {} must be a number from {} to {}, found {}", key, what_, lo, hi, shown(*n)));
        return fallback;
    }
    return static_cast<float>(*v);
}

float HouseThing::number(std::string_view key, float lo, float hi) {
    if (!table_.contains(key)) {
        // find() is not called on this path, so the key is noted by hand; otherwise finish() could
        // not suggest this very field for a misspelling of it.
        read_.insert(std::string(key));
        problem("", fmt::format("{} needs \"{}\", a number from {} to {}", what_, key, lo, hi));
        return lo;
    }
    return number(key, lo, lo, hi);
}

int HouseThing::whole(std::string_view key, int fallback, int lo, int hi) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    // as_integer() does not convert, so 2.0 is turned down. The range is checked on the 64-bit
    // value, before the cast to int.
    const auto* i = n->as_integer();
    if (!i || i->get() < lo || i->get() > hi) {
        problem(key, fmt::format("{} of {} must be a whole number from {} to {}, found {}", key, what_, lo, hi, shown(*n)));
        return fallback;
    }
    return static_cast<int>(i->get());
}

bool HouseThing::flag(std::string_view key, bool fallback) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto* b = n->as_boolean();
    if (!b) {
        problem(key, fmt::format("{} of {} must be true or false, found {}", key, what_, shown(*n)));
        return fallback;
    }
    return b->get();
}

std::string HouseThing::text(std::string_view key, std::string fallback, std::size_t maxLength) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto* s = n->as_string();
    // size() counts bytes, so letters outside ASCII use up more than one. An overlong text is
    // reported by its length instead of being quoted.
    if (!s || s->get().size() > maxLength) {
        problem(key, fmt::format("{} of {} must be a text of at most {} characters, found {}", key, what_, maxLength,
                                 s ? fmt::format("{} characters", s->get().size()) : shown(*n)));
        return fallback;
    }
    return s->get();
}

std::string HouseThing::text(std::string_view key, std::size_t maxLength) {
    if (!table_.contains(key)) {
        read_.insert(std::string(key));
        problem("", fmt::format("{} needs \"{}\", a text", what_, key));
        return {};
    }
    return text(key, std::string(), maxLength);
}

Vec2 HouseThing::pair(std::string_view key, Vec2 fallback, float lo, float hi) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto v = numbers(*n, 2);
    if (!v || (*v)[0] < lo || (*v)[0] > hi || (*v)[1] < lo || (*v)[1] > hi) {
        problem(key, fmt::format("{} of {} must be two numbers from {} to {}, found {}", key, what_, lo, hi, shown(*n)));
        return fallback;
    }
    return {(*v)[0], (*v)[1]};
}

Vec3 HouseThing::triple(std::string_view key, Vec3 fallback, float lo, float hi) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto v = numbers(*n, 3);
    // Starts false when the list was malformed, so the branch below catches wrong shape and wrong
    // range together.
    bool inRange = v.has_value();
    if (v)
        for (float x : *v) inRange = inRange && x >= lo && x <= hi;
    if (!inRange) {
        problem(key, fmt::format("{} of {} must be three numbers from {} to {}, found {}", key, what_, lo, hi, shown(*n)));
        return fallback;
    }
    return {(*v)[0], (*v)[1], (*v)[2]};
}

Vec3 HouseThing::triple(std::string_view key, float lo, float hi) {
    if (!table_.contains(key)) {
        read_.insert(std::string(key));
        problem("", fmt::format("{} needs \"{}\", three numbers from {} to {}", what_, key, lo, hi));
        return {lo, lo, lo};
    }
    return triple(key, {lo, lo, lo}, lo, hi);
}

engine::Color HouseThing::color(std::string_view key, engine::Color fallback) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    const auto* s = n->as_string();
    if (s) {
        if (const engine::Color* c = palette::byName(s->get())) return *c;
        if (const auto c = hexColor(s->get())) return *c;
    }
    std::vector<std::string_view> known;
    for (const auto& c : palette::named()) known.push_back(c.name);
    problem(key, fmt::format("{} of {} must be a palette colour (\"oak\", \"cream\", ...) or \"#rrggbb\", found {}{}", key, what_,
                             shown(*n), s ? didYouMean(s->get(), std::span<const std::string_view>(known)) : ""));
    return fallback;
}

engine::Color HouseThing::color(std::string_view key) {
    if (!table_.contains(key)) {
        read_.insert(std::string(key));
        problem("", fmt::format("{} needs \"{}\", a palette colour or \"#rrggbb\"", what_, key));
        // Magenta comes with a problem that has set bad_, so a builder that waits for ready() does
        // not paint with it.
        return engine::Color::rgb(0xff00ff);
    }
    return color(key, engine::Color::rgb(0xff00ff));
}

// The result is an index into options, so the order in which the caller lists them carries the
// meaning. The match is exact, upper and lower case included.
int HouseThing::choice(std::string_view key, std::span<const std::string_view> options, int fallback) {
    const toml::node* n = find(key);
    if (!n) return fallback;
    if (const auto* s = n->as_string())
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i] == s->get()) return static_cast<int>(i);
    std::string list;
    for (std::string_view o : options) list += (list.empty() ? "\"" : ", \"") + std::string(o) + "\"";
    const auto* s = n->as_string();
    problem(key, fmt::format("{} of {} must be one of {}, found {}{}", key, what_, list, shown(*n),
                             s ? didYouMean(s->get(), options) : ""));
    return fallback;
}

engine::GameObject* HouseThing::object(std::string_view key, bool required) {
    const toml::node* n = find(key);
    if (!n) {
        if (required) problem("", fmt::format("{} needs \"{}\", the name or path of an object", what_, key));
        return nullptr;
    }
    const auto* s = n->as_string();
    if (!s || s->get().empty() || s->get().size() > 200) {
        problem(key, fmt::format("{} of {} must be the name or path (\"Name/Child\") of an object, found {}", key, what_, shown(*n)));
        return nullptr;
    }
    // While checking, a well-formed path yields null without a problem, so null does not prove
    // that the field was left out; builders should use the object only after ready().
    if (!site_.building || !site_.scene) return nullptr;
    engine::GameObject* g = site_.scene->findPath(s->get());
    if (!g) problem(key, fmt::format("{} of {}: there is no object \"{}\" (objects are looked for among those built above this line)",
                                     key, what_, s->get()));
    return g;
}

}  // namespace scenes::kit
