/*
 * Answers what the menu needs to know about saved progress and records a finished level. The state
 * lives in Prefs rather than in the class. "RobbedHouses" decides the continue button and its
 * text, "CompletedLevel" the scene that button loads, and "LevelNumber" the open slots, so
 * changing one leaves the answers drawn from the others as they were.
 */
#include "game/state/Progress.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "game/state/Keys.h"

namespace game {

using engine::Prefs;

std::string Progress::dayText(long long number) { return "Day # " + std::to_string(number); }

int Progress::continueScene() {
    const int stored = Prefs::getInt(keys::CompletedLevel, keys::CompletedLevelDefault);
    // recordLevelCompleted sets no upper limit of 15, so a stored 16 loads scene 15 here, and a
    // negative value loads the menu.
    return std::clamp(stored, MenuScene, LastContinueScene);
}

bool Progress::gameCompleted() {
    const int houses = Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault);
    return houses == FinalHouse || houses == LastDay;
}

bool Progress::continueEnabled() {
    const int houses = Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault);
    return houses > 0 && !gameCompleted();
}

std::string Progress::continueText() {
    const int houses = Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault);
    if (gameCompleted()) return "Game Completed";
    if (houses > 0) return dayText(static_cast<long long>(houses) + 1);  // no wrap at the 32-bit limit
    return "";
}

bool Progress::levelSlotLocked(int slot) {
    return slot > Prefs::getInt(keys::LevelNumber, keys::LevelNumberDefault);
}

bool Progress::unlockNextLevel(int buildIndex) {
    const int unlocked = Prefs::getInt(keys::LevelNumber, keys::LevelNumberDefault);
    // Compared in 64 bits so that + 1 cannot overflow at the largest int. With 3 unlocked only
    // index 4 passes; 2 or 6 changes nothing.
    if (static_cast<long long>(buildIndex) != static_cast<long long>(unlocked) + 1) return false;
    Prefs::setInt(keys::LevelNumber, buildIndex);
    return true;
}

void Progress::recordLevelCompleted(int buildIndex, int xpAward) {
    Prefs::addInt(keys::XP, xpAward, keys::XPDefault);
    // Keeps the highest index: finishing level 3 with 7 stored leaves 7, while "XP" and
    // "CompletedLevel" are still added to.
    if (Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault) < buildIndex)
        Prefs::setInt(keys::RobbedHouses, buildIndex);
    Prefs::addInt(keys::CompletedLevel, 1, keys::CompletedLevelDefault);
}

void Progress::newGame() {
    Prefs::setInt(keys::CompletedLevel, 1);
    Prefs::setInt(keys::RobbedHouses, 0);
}

void Progress::eraseAll() { Prefs::deleteAll(); }

}  // namespace game
