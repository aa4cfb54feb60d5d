#pragma once
// Characters of a typed-out text, as the objective screen and the objective-achieved card count
// them: UTF-8 code points, so a typing step never shows half a letter. Stray continuation bytes
// at the very start go with the first character, so the last step still shows every byte.
#include <string>

namespace game::typewriter {

// Number of characters of `text`.
int characterCount(const std::string& text);
// The first `count` characters of `text` (none for a count of 0 or less, all for one past the end).
std::string firstCharacters(const std::string& text, int count);

}  // namespace game::typewriter
