#pragma once
// Searches ordered at fixed points of the neighbour's patrol. Each frame, with i the index of the
// waypoint he heads for: i in the set list while the script's alternation flag is false orders a
// search and sets the flag; i in the clear list while it is true orders one and clears it. Since i
// stays the same while he walks to one waypoint, each point fires at most once per approach, and
// only when the flag is as its list needs: with 11, 23, 29 / 6, 18 and the flag false at first, his
// first lap searches at 11, 18 and 23, later laps at 6, 11, 18 and 23.
#include <initializer_list>
#include <vector>

namespace game {

class Neighbour_controller;
class Searching_forPlayer;

class SearchPoints {
public:
    SearchPoints(std::initializer_list<int> setList, std::initializer_list<int> clearList)
        : set_(setList), clear_(clearList) {}

    // One frame, the set list tested first; true when it ordered a search.
    bool update(const Neighbour_controller& neighbour, Searching_forPlayer& search, bool& flag) const;
    // Whether `index` is one of the points of either list.
    bool isPoint(int index) const;

private:
    static bool contains(const std::vector<int>& list, int index);
    std::vector<int> set_;
    std::vector<int> clear_;
};

}  // namespace game
