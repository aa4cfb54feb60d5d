#pragma once
// The names the game's components and the scenes that hold them must agree on, kept once: the
// layers the probes and the watchers read, the tags and object names they look for, and what a
// day's build index switches on. The house kit builds with these; the game tests against them.
#include <string_view>

namespace game {

namespace layers {
inline constexpr int Plain = 0;
inline constexpr int Throwable = 9;     // things to throw: the throw counter counts them, day 4's hit
inline constexpr int InnerDoor = 10;    // inner door leaves (opened by the open-door button)
inline constexpr int MainDoor = 11;     // the main door's leaf and frame
inline constexpr int Peek = 13;         // the glass of a peek window
inline constexpr int Collectable = 18;  // valuables (CollectableScript)
inline constexpr int LockableLeaf = 19; // the leaf of a lockable door, under its Door
}  // namespace layers

namespace tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Neighbour = "Neighbour";
inline constexpr std::string_view FloorNumber = "Floor_Number";  // floor markers "Floor_1" ...
inline constexpr std::string_view Banana = "Banana";
inline constexpr std::string_view Explosive = "Explosivee";
inline constexpr std::string_view Oil = "Oil";
inline constexpr std::string_view Bus = "Bus";
inline constexpr std::string_view TukTuk = "Tuk_Tuk";
}  // namespace tags

namespace objects {
inline constexpr std::string_view Player = "Player";             // the player's body
inline constexpr std::string_view Eyes = "Main Camera";          // his eyes, under the body
inline constexpr std::string_view CloseColliders = "close_colliders";
inline constexpr std::string_view FloorMarkerPrefix = "Floor_";  // + the storey

// The door-closing volumes "Door0", "Door01", "Door02", "Door03": their index, or -1.
constexpr int closerIndex(std::string_view name) {
    if (name == "Door0") return 0;
    if (name == "Door01") return 1;
    if (name == "Door02") return 2;
    if (name == "Door03") return 3;
    return -1;
}

// The storey a floor marker "Floor_1" ... "Floor_4" stands for, or 0.
constexpr int floorNumber(std::string_view name) {
    if (name == "Floor_1") return 1;
    if (name == "Floor_2") return 2;
    if (name == "Floor_3") return 3;
    if (name == "Floor_4") return 4;
    return 0;
}
}  // namespace objects

// What a day's build index switches on (0 is the menu, 1 to 15 the days).
namespace days {
inline constexpr int Menu = 0;
inline constexpr int ClearedByLook = 1;  // the neighbour's front door and the parcel
inline constexpr int Hit = 4;            // hit him with a throwable
inline constexpr int Level11 = 11;       // the level 11 script's probe
inline constexpr int Oil = 13;           // the banana lays an oil slick
constexpr bool isPickLock(int index) { return index == 3 || index == 5 || index == 10; }
constexpr bool isNight(int index) { return index == 6 || index == 8; }
constexpr bool isExplosion(int index) { return index == 8 || index == 13; }
constexpr bool hasTie(int index) { return index == 10; }
}  // namespace days

}  // namespace game
