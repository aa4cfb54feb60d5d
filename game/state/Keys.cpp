/*
 * Builds the numbered keys by appending the index to a fixed prefix.
 */
#include "game/state/Keys.h"

namespace game::keys {

std::string item(int index) { return std::string(ItemPrefix) + std::to_string(index); }

std::string shopItem(int index) { return std::string(ShopItemPrefix) + std::to_string(index); }

}  // namespace game::keys
