#pragma once
// --stand: puts the player somewhere in the scene just loaded and starts the day there, so a
// screenshot can show a house from inside.
#include <string>

// Closes the objective screen when it shows, then puts the object named "Player" at `where`: the
// name of an object of the scene (its position, facing its way) or "X,Y,Z,YAW" (YAW 0 faces +Z).
// False, with `error` saying why, when there is no player or `where` names nothing.
bool standPlayer(const std::string& where, std::string& error);
