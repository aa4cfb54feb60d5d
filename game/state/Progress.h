#pragma once
// Level numbering over the saved progress keys: which scene the continue button loads, what the
// continue button shows, which level slots are open, the bookkeeping of a completed level and the
// two resets. Scene 0 is the menu; a level's number is its build index.
#include <string>

namespace game {

class Progress {
public:
    static constexpr int MenuScene = 0;
    static constexpr int FinalHouse = 10;         // "RobbedHouses" at which the game is complete
    static constexpr int LastDay = 15;            // the last day: clearing it completes the game too
    static constexpr int LastContinueScene = LastDay;  // the continue target is clamped to 0..15
    static constexpr int DefaultXpAward = 25;     // experience for a cleared day unless the scene sets another

    // "Day # " followed by the number in plain decimal: dayText(5) is "Day # 5".
    static std::string dayText(long long number);

    // The scene the continue button loads: "CompletedLevel" (default 1) clamped to 0..15, the days
    // there are (a clamp at 11 would send a player past day 11 back to it under a later day's name).
    static int continueScene();
    // "RobbedHouses" is exactly 10, or the last day (15): there is no day after it to go on to.
    static bool gameCompleted();
    // The continue button is enabled for any positive "RobbedHouses" unless the game is complete.
    static bool continueEnabled();
    // "Game Completed" once the game is complete, "Day # " + (houses + 1) for any other positive
    // count, and the empty text when no house has been robbed yet.
    static std::string continueText();

    // Level slot i (0 first) of the levels screen is locked when i > "LevelNumber".
    static bool levelSlotLocked(int slot);
    // Leaving a cleared level for the levels screen: "LevelNumber" + 1 only when the level's
    // build index is "LevelNumber" + 1. True when it rose.
    static bool unlockNextLevel(int buildIndex);

    // A level's cash target reached, in this order: "XP" += xpAward; "RobbedHouses" := buildIndex
    // when greater than the stored value; "CompletedLevel" := stored (default 1) + 1. Sums
    // saturate instead of wrapping.
    static void recordLevelCompleted(int buildIndex, int xpAward);

    // New game: "CompletedLevel" := 1 and "RobbedHouses" := 0, nothing else.
    static void newGame();
    // Erase-all: every key removed; every read returns its default afterwards.
    static void eraseAll();
};

}  // namespace game
