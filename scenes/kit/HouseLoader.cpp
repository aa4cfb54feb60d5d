/*
 * Turns the TOML text of a house file into scene objects by walking one parsed table twice. run()
 * turns away text that is too large, too deeply keyed or unparsable, then sends a Pass over the
 * table without a scene, just to gather problems. If there are none and the caller gave a scene, a
 * second Pass over the same table builds. Each Pass takes the house heights, the day and the light
 * first, the other sections in file order, and [set] at the end. HouseSite carries what the
 * sections share: the scene, the level, house and street built so far, and the problem list.
 */
#include "scenes/kit/HouseLoader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/config/Settings.h"
#include "engine/config/TomlKeys.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "game/levels/Assist.h"
#include "scenes/kit/House.h"
#include "scenes/kit/HouseKinds.h"
#include "scenes/kit/HouseSite.h"
#include "scenes/kit/HouseThing.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/NearestName.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/Street.h"

namespace scenes::kit {

namespace {

// Used just to suggest a name for a misspelt section. The dispatch itself is in Pass::run(), so a
// new section needs both an entry here and a branch there.
constexpr std::array<std::string_view, 7> kSections = {"day", "light", "house", "street", "outside", "room", "set"};

int lineOf(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

// The entries of a table in the order they appear in the file.
std::vector<std::pair<std::string_view, const toml::node*>> inFileOrder(const toml::table& table) {
    std::vector<std::pair<std::string_view, const toml::node*>> out;
    for (auto&& [key, node] : table) out.emplace_back(key.str(), &node);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto& pa = a.second->source().begin;
        const auto& pb = b.second->source().begin;
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return out;
}

// A [[section]]'s tables, or one problem when it is not an array of tables.
std::vector<const toml::table*> tablesOf(HouseSite& site, std::string_view section, const toml::node& node) {
    std::vector<const toml::table*> out;
    const auto* list = node.as_array();
    if (list)
        for (const toml::node& e : *list)
            if (const auto* t = e.as_table()) out.push_back(t);
    // One entry that is not a table refuses the whole section: [{...}, 3] collects 1 table out of
    // 2 entries. An empty array passes and gives no tables, with no problem added.
    if (!list || out.size() != list->size()) {
        site.problems.add(lineOf(node), fmt::format("\"{}\" must be written [[{}]]: a list of tables", section, section));
        return {};
    }
    return out;
}

// One walk over the parsed file, made for a single call of run(). It owns the rig, the house and
// the street it builds and hands the site plain pointers to them, so those pointers are good only
// while the Pass lives. The parsed table is held by reference and must outlive it too.
class Pass {
public:
    Pass(HouseSite& site, const toml::table& root) : site_(site), root_(root) {}

    void run() {
        readShellFrame();
        readDay();
        readLight();
        // From here on the order in the file counts: a [[room]] relies on the [house] above it
        // having been handled already.
        for (const auto& [key, node] : inFileOrder(root_)) {
            // The day and the light were read above, wherever they stand in the file, and [set]
            // waits until the objects it names exist.
            if (key == "day" || key == "light" || key == "set") continue;
            if (key == "house") house(*node);
            else if (key == "street") street(*node);
            else if (key == "outside" || key == "room") groups(key, *node);
            else if (const HouseKind* kind = HouseKinds::find(key)) {
                // A kind can be a section of its own: two [[sofa]] tables make two calls of
                // thing(), both on storey 1 and without a parent.
                for (const toml::table* t : tablesOf(site_, key, *node)) thing(*kind, *t, 1, nullptr);
            } else {
                std::vector<std::string_view> known(kSections.begin(), kSections.end());
                for (std::string_view k : HouseKinds::names()) known.push_back(k);
                site_.problems.add(lineOf(*node), fmt::format("unknown section \"{}\"{}", key, didYouMean(key, known)));
            }
        }
        if (const toml::node* set = root_.get("set")) values(*set);
        // The assist scales what the file has set, so it comes last.
        if (site_.building && site_.level && engine::Settings::current().assist) {
            game::Assist::apply(*site_.scene);
            if (site_.level->hud.assistBadge) site_.level->hud.assistBadge->setActive(true);
        }
    }

private:
    const toml::table* section(std::string_view key, bool required) {
        const toml::node* n = root_.get(key);
        if (!n) {
            if (required) site_.problems.add(1, fmt::format("a house file needs a [{}] section", key));
            return nullptr;
        }
        const auto* t = n->as_table();
        if (!t) site_.problems.add(lineOf(*n), fmt::format("\"{}\" must be a section, [{}]", key, key));
        return t;
    }

    // The heights of the house frame, read first: every place of the file depends on them.
    void readShellFrame() {
        const toml::table* h = section("house", false);
        if (!h) return;
        // There is no finish() on this reader, because it takes only three of the section's keys.
        // house() goes through the section again, reads the rest and finishes it.
        HouseThing t(*h, site_, "[house]", 1, nullptr);
        site_.lift = t.number("lift", 0.0f, 0.0f, 2.0f);
        site_.storeyHeight = t.number("storey_height", 3.0f, 2.2f, 6.0f);
        site_.storeys = t.whole("storeys", 1, 1, 6);
    }

    // The one section a file must have. site_.level is set only when the rig is really built,
    // which is why run() tests it before touching the badge.
    void readDay() {
        const toml::table* d = section("day", true);
        if (!d) return;
        HouseThing t(*d, site_, "[day]", 0, nullptr);
        LevelRig::Setup setup;
        setup.objective = t.text("objective", 1000);
        setup.title = t.text("title", std::string(), 40);
        setup.start = t.at("start");
        setup.yaw = t.number("heading", 0.0f, -360.0f, 360.0f);
        setup.timerSeconds = t.number("timer", 0.0f, 0.0f, 3600.0f);
        setup.targetCash = t.whole("cash_target", 100, 0, 10'000'000);
        setup.xpReward = t.whole("xp", 25, 0, 1'000'000);
        setup.mainDoorOpens = t.flag("main_door_opens", true);
        setup.peekFirst = t.flag("peek_first", false);
        setup.nightVision = t.flag("night_vision", false);
        t.finish();
        if (t.ready()) {
            rig_ = LevelRig::build(*site_.scene, setup);
            site_.level = &*rig_;
        }
    }

    void readLight() {
        const toml::table* l = section("light", false);
        if (!l) return;
        HouseThing t(*l, site_, "[light]", 0, nullptr);
        engine::RenderSettings look;
        // When building, keys left out of [light] keep what the scene already has. The checking
        // pass has no scene, so there the defaults of RenderSettings stand in.
        if (site_.scene) look = site_.scene->renderSettings();
        const engine::Vec3 sun = t.triple("sun_direction", look.sunDirection, -1.0f, 1.0f);
        // The length test keeps a vector such as (0, 0, 0) from reaching normalize(), which would
        // divide by zero. A level sun, with y = 0, is refused as well. (0.5, -0.5, 0) passes and
        // becomes about (0.707, -0.707, 0).
        if (glm::length(sun) < 0.01f || sun.y >= 0) t.problem("sun_direction", "sun_direction must point downwards (its y below 0)");
        look.sunDirection = glm::normalize(sun);
        look.sun = t.color("sun", look.sun);
        look.sunIntensity = t.number("sun_intensity", look.sunIntensity, 0.0f, 4.0f);
        look.ambient = t.color("ambient", look.ambient);
        look.sky = t.color("sky", look.sky);
        look.fog = t.color("fog", look.fog);
        look.fogDensity = t.number("fog_density", look.fogDensity, 0.0f, 1.0f);
        t.finish();
        // The struct is written back whole. It started as a copy of the scene's settings, so
        // fields that [light] has no key for come through unchanged.
        if (t.ready()) site_.scene->renderSettings() = look;
    }

    void house(const toml::node& node) {
        const auto* h = node.as_table();
        if (!h) return;  // reported by readShellFrame's section()
        HouseThing t(*h, site_, "[house]", 1, nullptr);
        const std::string name = t.name();
        // The values of these three were taken by readShellFrame(), so here the keys are read and
        // the results dropped.
        t.raw("lift");
        t.raw("storey_height");
        t.raw("storeys");
        const toml::node* list = t.raw("things");
        t.finish();
        // Set in the checking pass too, where no House is made, so that groups() can judge the
        // order of the sections without a scene.
        site_.houseStands = true;
        if (t.ready()) {
            // The lift becomes the height of the house's origin: lift = 0.5 puts it at (0, 0.5,
            // 0).
            house_.emplace(*site_.scene, name, engine::Vec3(0, site_.lift, 0), site_.storeyHeight);
            site_.house = &*house_;
        }
        // The list is walked even when no house was built, with a null parent, so that the
        // checking pass finds the problems inside it.
        if (list) things(*list, site_.house ? &site_.house->root() : nullptr, 1);
    }

    void street(const toml::node& node) {
        const auto* s = node.as_table();
        if (!s) {
            site_.problems.add(lineOf(node), "\"street\" must be a section, [street]");
            return;
        }
        HouseThing t(*s, site_, "[street]", 0, nullptr);
        // A reference, not a copy: the plan is filled in on the site itself, so it can be read
        // there in both passes. Its present values serve as the fallbacks for missing keys.
        Street::Plan& plan = site_.streetPlan;
        plan.x0 = t.number("from_x", plan.x0, -1000.0f, 1000.0f);
        plan.x1 = t.number("to_x", plan.x1, -1000.0f, 1000.0f);
        plan.kerb = t.number("kerb", plan.kerb, -1000.0f, 1000.0f);
        plan.roadWidth = t.number("road_width", plan.roadWidth, 3.0f, 30.0f);
        plan.pavement = t.number("pavement", plan.pavement, 0.5f, 10.0f);
        plan.crossingX = t.number("crossing_x", plan.crossingX, -1000.0f, 1000.0f);
        plan.crossingWidth = t.number("crossing_width", plan.crossingWidth, 1.0f, 10.0f);
        static constexpr std::array<std::string_view, 2> kSides = {"+z", "-z"};
        // choice() gives an index into kSides: "+z" is 0 and makes this true, "-z" is 1 and makes
        // it false. Reordering kSides would flip the meaning.
        plan.housesTowardPlusZ = t.choice("houses", kSides, 0) == 0;
        // Equal ends are refused too: from 20 to 20 is a street with no length.
        if (plan.x0 >= plan.x1) t.problem("to_x", "the street must run from from_x to a larger to_x");
        const toml::node* list = t.raw("things");
        t.finish();
        if (t.ready()) {
            street_ = Street::build(*site_.scene, plan);
            site_.street = &*street_;
        }
        site_.streetStands = true;
        if (list) things(*list, site_.street ? site_.street->root : nullptr, 0);
    }

    // Handles both kinds of group. Every table gets an object of its own as the parent of its
    // things; a room's object hangs under the house root, an outside one has no parent. The reader
    // starts from storey 1 for a room and 0 for outside, and the storey it returns is passed on to
    // the things.
    void groups(std::string_view key, const toml::node& node) {
        const bool room = key == "room";
        for (const toml::table* g : tablesOf(site_, key, node)) {
            HouseThing t(*g, site_, room ? "a [[room]]" : "an [[outside]] group", room ? 1 : 0, nullptr);
            const std::string name = t.name();
            const int storey = t.storey();
            const toml::node* list = t.raw("things");
            t.finish();
            // This also guards the use of site_.house just below: a file with a room above its
            // house is stopped by the checking pass, so the building pass does not get here
            // without a house.
            if (room && !site_.houseStands) t.problem("", "a [[room]] stands in the house: put the [house] section above it");
            engine::GameObject* parent = nullptr;
            if (t.ready()) parent = &group(*site_.scene, name, room ? &site_.house->root() : nullptr);
            if (list) things(*list, parent, storey);
        }
    }

    // Places the entries of a "things" list under one parent and storey. A bad entry is reported
    // and skipped and the loop goes on, so one run shows the problems of the whole list.
    void things(const toml::node& node, engine::GameObject* parent, int storey) {
        const auto* list = node.as_array();
        if (!list) {
            site_.problems.add(lineOf(node), "things must be a list: things = [ { kind = \"...\", ... }, ... ]");
            return;
        }
        for (const toml::node& e : *list) {
            const auto* t = e.as_table();
            if (!t) {
                site_.problems.add(lineOf(e), "each thing must be a table: { kind = \"...\", ... }");
                continue;
            }
            const toml::node* kindNode = t->get("kind");
            const auto* kindName = kindNode ? kindNode->as_string() : nullptr;
            if (!kindName) {
                site_.problems.add(lineOf(e), "a thing needs \"kind\", the name of what it is (\"sofa\", \"wall\", \"vase\", ...)");
                continue;
            }
            const HouseKind* kind = HouseKinds::find(kindName->get());
            if (!kind) {
                const auto known = HouseKinds::names();
                site_.problems.add(lineOf(*kindNode), fmt::format("unknown kind \"{}\"{}", kindName->get(),
                                                                  didYouMean(kindName->get(), known)));
                continue;
            }
            thing(*kind, *t, storey, parent);
        }
    }

    // Shared by entries of a "things" list and by top-level kind sections, which need no "kind"
    // key. finish() has to follow kind.build(), because the build function is what reads the
    // kind's own fields.
    void thing(const HouseKind& kind, const toml::table& table, int storey, engine::GameObject* parent) {
        HouseThing t(table, site_, "\"" + std::string(kind.name) + "\"", storey, parent);
        t.raw("kind");
        kind.build(t);
        t.finish();
    }

    // [set]: "Object/Component.field" = value, after everything else is built.
    void values(const toml::node& node) {
        const auto* set = node.as_table();
        if (!set) {
            site_.problems.add(lineOf(node), "\"set\" must be a section, [set]");
            return;
        }
        for (const auto& [key, value] : inFileOrder(*set)) {
            // The key is split from the right: at the last dot, then at the last slash before it.
            // "Hall/Lamp/Light.intensity" has its dot at 15 and slash at 9, giving object
            // "Hall/Lamp", component "Light" and field "intensity". The object path may therefore
            // contain slashes and dots itself.
            const auto dot = key.rfind('.');
            const auto slash = key.rfind('/', dot);
            // Each of the three parts must be non-empty, so "Lamp.on", "/Light.on", "Lamp/.on" and
            // "Lamp/Light." are all refused. A missing dot is caught here as well, before the
            // substr() calls below use its position.
            if (dot == std::string_view::npos || dot == 0 || dot + 1 == key.size() || slash == std::string_view::npos ||
                slash == 0 || slash + 1 == dot) {
                site_.problems.add(lineOf(*value), fmt::format("\"{}\" is not \"Object/Component.field\"", key));
                continue;
            }
            // The checking pass stops at the shape of the key, since whether the object exists can
            // be seen only in a built scene.
            if (site_.building) apply(key.substr(0, slash), key.substr(slash + 1, dot - slash - 1), key.substr(dot + 1), *value);
        }
    }

    // Finds the object, then its component, then the field, and stops with a problem at the first
    // one missing. It uses site_.scene without a test, so it may be called only while building.
    void apply(std::string_view objectPath, std::string_view type, std::string_view fieldName, const toml::node& value) {
        const int line = lineOf(value);
        engine::GameObject* object = site_.scene->findPath(objectPath);
        if (!object) {
            site_.problems.add(line, fmt::format("[set]: there is no object \"{}\"", objectPath));
            return;
        }
        engine::Component* component = object->componentByTypeName(type);
        if (!component) {
            std::vector<std::string> types;
            for (const auto& c : object->components()) types.emplace_back(c->typeName());
            site_.problems.add(line, fmt::format("[set]: \"{}\" has no component {}{}", objectPath, type,
                                                 didYouMean(type, std::span<const std::string>(types))));
            return;
        }
        const engine::Reflection reflection = component->reflection();
        const engine::FieldAccess* field = reflection.findField(fieldName);
        if (!field) {
            std::vector<std::string> names;
            for (const auto& f : reflection.fields) names.push_back(f.name);
            site_.problems.add(line, fmt::format("[set]: {} has no field \"{}\"{}", type, fieldName,
                                                 didYouMean(fieldName, std::span<const std::string>(names))));
            return;
        }
        // A reference cannot be set from text: the value must be a string that findPath() resolves
        // to an object, and setObject() then decides whether that object suits the field.
        if (field->kind == "ref") {
            const auto* path = value.as_string();
            engine::GameObject* target = path ? site_.scene->findPath(path->get()) : nullptr;
            if (!target) {
                site_.problems.add(line, path ? fmt::format("[set]: {}.{}: there is no object \"{}\"", type, fieldName, path->get())
                                              : fmt::format("[set]: {}.{} is a reference: give the object's name or path", type, fieldName));
            } else if (!field->setObject(target)) {
                site_.problems.add(line, fmt::format("[set]: {}.{}: \"{}\" has no component of the kind this field refers to", type,
                                                     fieldName, path->get()));
            }
            return;
        }
        // Other fields are set through text, whatever the TOML type: true becomes "true" and [0.5,
        // 0.25, 1.5] becomes "0.5 0.25 1.5". A value with no text form here, such as a date or a
        // table, leaves this empty and is reported below.
        std::optional<std::string> text;
        if (const auto* b = value.as_boolean()) text = b->get() ? "true" : "false";
        else if (const auto* i = value.as_integer()) text = std::to_string(i->get());
        else if (const auto* d = value.as_floating_point()) text = fmt::format("{}", d->get());
        else if (const auto* s = value.as_string()) text = s->get();
        else if (const auto* a = value.as_array()) {
            std::string joined;
            // Only arrays of 3 or 4 numbers count. Two numbers, or a string among them, leave text
            // empty.
            bool ok = a->size() == 3 || a->size() == 4;
            for (const toml::node& e : *a) {
                const auto v = e.value<double>();
                ok = ok && v.has_value();
                if (v) joined += (joined.empty() ? "" : " ") + fmt::format("{}", *v);
            }
            if (ok) text = joined;
        }
        // A field may have no setter at all, so this is tested before set is called.
        if (!field->set) {
            site_.problems.add(line, fmt::format("[set]: {}.{} ({}) cannot be set from a house file", type, fieldName, field->kind));
        } else if (!text || !field->set(*text)) {
            site_.problems.add(line, fmt::format("[set]: {}.{} takes a {} value", type, fieldName, field->kind));
        }
    }

    HouseSite& site_;
    const toml::table& root_;
    // Empty until their sections are built. The site points into them, so they must not be reset
    // or filled again during a pass.
    std::optional<LevelRig> rig_;
    std::optional<House> house_;
    std::optional<Street> street_;
};

// A null scene asks for the check alone. Both passes add to the same problem list, which is what
// the caller gets back.
HouseProblems run(engine::Scene* scene, std::string_view text, const std::string& fileName) {
    HouseProblems problems(fileName);
    if (text.size() > HouseLoader::kMaxFileSize) {
        problems.add(1, fmt::format("the file is larger than {} bytes", HouseLoader::kMaxFileSize));
        return problems;
    }
    // Works on the raw text and comes before the parser, so toml::parse() is not given a key with
    // too many parts.
    if (engine::TomlKeys::tooDeep(text)) {
        problems.add(1, fmt::format("a key has more than {} parts", engine::TomlKeys::kMaxParts));
        return problems;
    }
#if TOML_EXCEPTIONS
    // toml++ either throws or returns a result, depending on this macro. Both branches leave a
    // table called root for the passes below, and a syntax error ends the run with that single
    // problem.
    toml::table root;
    try {
        root = toml::parse(text, fileName);
    } catch (const toml::parse_error& e) {
        problems.add(static_cast<int>(e.source().begin.line), std::string(e.description()));
        return problems;
    }
#else
    toml::parse_result result = toml::parse(text, fileName);
    if (!result) {
        problems.add(static_cast<int>(result.error().source().begin.line), std::string(result.error().description()));
        return problems;
    }
    const toml::table& root = result.table();
#endif
    {
        // The inner scope drops the checking site, so the building pass starts from a fresh one
        // and works out heights, street plan and flags again. Only the problems carry over.
        HouseSite checking(problems);
        Pass(checking, root).run();
    }
    if (!problems.empty() || !scene) return problems;
    HouseSite building(problems);
    // The flag and the scene belong together: [set] and the assist look at the flag and then use
    // the scene.
    building.building = true;
    building.scene = scene;
    Pass(building, root).run();
    return problems;
}

}  // namespace

HouseProblems HouseLoader::build(engine::Scene& scene, std::string_view text, const std::string& fileName) {
    return run(&scene, text, fileName);
}

HouseProblems HouseLoader::check(std::string_view text, const std::string& fileName) { return run(nullptr, text, fileName); }

HouseProblems HouseLoader::buildFile(engine::Scene& scene, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A file of exactly 1 << 20 = 1048576 bytes is still accepted. run() applies the same limit to
    // the text actually read, which covers a file that grew in between.
    if (ec || size > kMaxFileSize) {
        HouseProblems p(name);
        p.add(0, ec ? "cannot read the file: " + ec.message() : fmt::format("the file is larger than {} bytes", kMaxFileSize));
        return p;
    }
    // Binary mode hands the parser the bytes as they are on disk, without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file whose size could be read but which could not be opened: the stream is then
    // failed without being at its end.
    if (!in && !in.eof()) {
        HouseProblems p(name);
        p.add(0, "cannot read the file");
        return p;
    }
    return build(scene, text, name);
}

}  // namespace scenes::kit
