/*
 * Turns named entries of a house description into watchers and their gear. all() pairs each kind's
 * name with a function that reads its settings through the HouseThing, mostly with the rig's
 * Params as defaults, and then builds from them. Mistakes go to t.problem(), and nothing is built
 * unless t.ready() holds. Some kinds refer to things made elsewhere: closing volumes look up
 * doors, the neighbour a closers object, the throw counter a text.
 */
#include "scenes/kit/WatcherKinds.h"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "scenes/kit/CameraRig.h"
#include "scenes/kit/CatRig.h"
#include "scenes/kit/DogRig.h"
#include "scenes/kit/Doors.h"
#include "scenes/kit/HouseThing.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/NeighbourRig.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/ThrowCounterRig.h"

namespace scenes::kit {

using engine::Vec2;
using engine::Vec3;

namespace {

// Shared upper limit for the neighbour's found, turn and closeness distances.
constexpr float kFar = 200.0f;

// Default names by position in `past`; the limit of four entries keeps the index in range.
const char* const kCloserNames[4] = {"Door0", "Door01", "Door02", "Door03"};

// closing_volumes: group = "Name" (an object already built is added to, else a new group, switched
// off, is made), past = [["door", metres], ...] (one to four, named "Door0" to "Door03" in order,
// or ["door", metres, "Door01"] to name one).
void closingVolumes(HouseThing& t) {
    t.needHouse();
    const std::string groupName = t.text("group", 200);
    const float depth = t.number("depth", 0.3f, 0.05f, 3.0f);
    const toml::node* n = t.raw("past");
    const auto* list = n ? n->as_array() : nullptr;
    if (!list || list->empty() || list->size() > 4) {
        t.problem(n ? "past" : "", "closing volumes need past = [[\"door\", metres], ...]: one to four doors built above");
        return;
    }
    struct Volume {
        std::string name;
        doors::Slab slab;
    };
    std::vector<Volume> volumes;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto* entry = (*list)[i].as_array();
        // An entry that is no array counts as size 0, so it and short or mistyped ones all leave
        // empty optionals for the one check below.
        const std::size_t size = entry ? entry->size() : 0;
        const auto door = size >= 2 ? (*entry)[0].value<std::string>() : std::nullopt;
        const auto distance = size >= 2 ? (*entry)[1].value<double>() : std::nullopt;
        const auto named = size == 3 ? (*entry)[2].value<std::string>() : std::nullopt;
        // Distances from -10 to 10 pass. A third element must be a string: ["door", 1, 2] is
        // refused rather than given a default name.
        if (!door || !distance || std::abs(*distance) > 10.0 || size > 3 || (size == 3 && !named)) {
            t.problem("past", "each entry of past must be [\"door\", metres] (at most 10 m) or [\"door\", metres, \"Door0\"]");
            // Going on to the next entry reports the mistakes of the whole list in one pass.
            continue;
        }
        std::string name = named ? *named : kCloserNames[i];
        if (name != "Door0" && name != "Door01" && name != "Door02" && name != "Door03") {
            t.problem("past", fmt::format("a closing volume is named Door0, Door01, Door02 or Door03, not \"{}\"", name));
            continue;
        }
        const auto it = t.site().doors.find(*door);
        if (it == t.site().doors.end()) {
            t.problem("past", fmt::format("there is no door \"{}\" above this line", *door));
            continue;
        }
        // Geometry is worked out only while ready() holds; otherwise the loop just goes on
        // checking entries.
        if (t.ready()) {
            const HouseSite::Opening& o = it->second;
            volumes.push_back({name, doors::besideDoorway(t.house().opening(o.from, o.to, o.storey, o.cut),
                                                          static_cast<float>(*distance), depth)});
        }
    }
    // Nothing has been added to the scene before this point, so a faulty entry leaves no
    // half-built group.
    if (!t.ready()) return;
    engine::GameObject* group = t.scene().findPath(groupName);
    if (!group) {
        // `kit::` is needed because the local pointer `group` hides the function. A group found by
        // path keeps its active state; only a new one is switched off.
        group = &kit::group(t.scene(), groupName, t.parent());
        group->setActive(false);
    }
    for (const Volume& v : volumes) volume(t.scene(), v.name, group, v.slab.center, v.slab.size);
}

void neighbour(HouseThing& t) {
    NeighbourRig::Params p;
    p.name = t.name("Neighbour");
    p.floor = t.storey();
    p.route = t.points("waypoints");
    engine::GameObject* closers = t.object("closers", true);
    // Passing the field as its own fallback leaves the default in Params when the entry does not
    // set it.
    p.speed = t.number("speed", p.speed, 0.1f, 10.0f);
    p.followPath = t.flag("follow_path", p.followPath);
    p.onPhone = t.flag("on_phone", p.onPhone);
    p.phoneTalk = t.number("phone_talk", p.phoneTalk, 0.0f, 600.0f);
    p.opensDoors = t.flag("open_doors", p.opensDoors);
    p.punchedFor = t.number("punched_for", p.punchedFor, 0.0f, 60.0f);
    p.shown = t.flag("shown", p.shown);
    p.slippedFigure = t.flag("slipped_figure", p.slippedFigure);
    p.searchInterval = t.number("search_interval", p.searchInterval, 0.05f, 60.0f);
    p.foundDistance = t.number("found_distance", p.foundDistance, 0.0f, kFar);
    p.turnDistance = t.number("turn_distance", p.turnDistance, 0.0f, kFar);
    p.searchTime = t.number("search_time", p.searchTime, 0.0f, 600.0f);
    p.closenessSearches = t.flag("closeness_searches", p.closenessSearches);
    p.closeness = t.number("closeness", p.closeness, 0.0f, kFar);
    p.tieAfter = t.object("tie_after", false);
    p.tieBehind = t.number("tie_behind", p.tieBehind, 0.5f, 10.0f);
    // closers is dereferenced here, so the pointer is tested as well as ready().
    if (t.ready() && closers) NeighbourRig::build(t.scene(), t.parent(), t.level(), *closers, p);
}

void dog(HouseThing& t) {
    // Its turn triggers know it by this name.
    if (t.name("Dog") != "Dog") t.problem("name", "the dog is named \"Dog\": its turn triggers look for that name");
    DogRig::Params p;
    p.middle = t.at();
    p.heading = t.number("heading", 0.0f, -360.0f, 360.0f);
    p.beat = t.number("beat", p.beat, 1.0f, 100.0f);
    p.walkSpeed = t.number("walk_speed", p.walkSpeed, 0.1f, 10.0f);
    p.turnClip = t.number("turn_clip", p.turnClip, 0.05f, 10.0f);
    p.detection = t.triple("detect", p.detection, 0.1f, 20.0f);
    // The handler is set up only if handler_at is given; handler_size is not read without it.
    if (const auto handler = t.atIfGiven("handler_at")) {
        p.handler = true;
        p.handlerAt = *handler;
        p.handlerSize = t.pair("handler_size", p.handlerSize, 0.2f, 20.0f);
    }
    if (t.ready()) DogRig::build(t.scene(), t.parent(), t.level(), p);
}

void cat(HouseThing& t) {
    CatRig::Params p;
    p.name = t.name("Cat");
    p.route = t.points("waypoints");
    p.speed = t.number("speed", p.speed, 0.1f, 10.0f);
    p.isCat = t.flag("is_cat", p.isCat);
    if (t.ready()) CatRig::build(t.scene(), t.parent(), p);
}

void camera(HouseThing& t) {
    CameraRig::Params p;
    p.mount = t.at("at");
    const House::Area a = t.area("watch");
    // An area of x 2 to 6 and z 1 to 4 gives a middle of x = 4, z = 2.5 at floor height and a
    // patch of 4 by 3.
    p.watched = Vec3((a.x0 + a.x1) * 0.5f, t.floorY(), (a.z0 + a.z1) * 0.5f);
    p.patch = Vec2(a.x1 - a.x0, a.z1 - a.z0);
    if (t.ready()) CameraRig::build(t.scene(), t.parent(), p);
}

void throwCounter(HouseThing& t) {
    ThrowCounterRig::Params p;
    const House::Area a = t.area("area");
    // The middle is taken at floor level, not at half the height given in size.y.
    p.middle = Vec3((a.x0 + a.x1) * 0.5f, t.floorY(), (a.z0 + a.z1) * 0.5f);
    p.size = Vec3(a.x1 - a.x0, t.number("height", 3.0f, 0.2f, 20.0f), a.z1 - a.z0);
    p.objects = t.whole("count", 5, 0, 1000);
    engine::GameObject* text = t.object("text", false);
    // `true` also searches inactive children, needed because the counter may still be hidden when
    // it is looked up.
    if (text && !text->getComponentInChildren<engine::Text>(true))
        t.problem("text", fmt::format("\"{}\" shows no text", text->name()));
    if (!t.ready()) return;
    p.text = text ? text->getComponentInChildren<engine::Text>(true) : nullptr;
    if (text) text->setActive(true);  // named to show the count: the HUD's counter waits hidden
    ThrowCounterRig::build(t.scene(), t.parent(), p);
}

void throwable(HouseThing& t) {
    const std::string name = t.name();
    const Vec3 at = t.at();
    if (t.ready()) ThrowCounterRig::throwable(t.scene(), t.parent(), name, at);
}

}  // namespace

// The functions above are local to this source file, so a new kind can be reached from outside
// only by adding it to this list.
std::vector<HouseKind> WatcherKinds::all() {
    return {
        {"closing_volumes", closingVolumes},
        {"neighbour", neighbour},
        {"dog", dog},
        {"cat", cat},
        {"cctv_camera", camera},
        {"throw_counter", throwCounter},
        {"throwable", throwable},
    };
}

}  // namespace scenes::kit
