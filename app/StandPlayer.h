#pragma once
// --stand: puts the player somewhere in the scene just loaded and starts the day there, so a
// screenshot can show a house from inside.
#include <array>
#include <string>

// Closes the objective screen when it shows, then puts the object named "Player" at X,Y,Z facing
// YAW. False, with `error` saying why, when the scene has no player.
bool standPlayer(const std::array<float, 4>& where, std::string& error);
