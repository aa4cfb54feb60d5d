#pragma once
// The saved-state store as the game sees it: static reads and writes on the store in use.
// The app (or a test) chooses the store with use(); until then, and after use(nullptr), a
// process-wide in-memory store answers, so nothing ever reads through a null store.
#include <string>
#include <string_view>

#include "engine/store/Store.h"

namespace engine {

class Prefs {
public:
    // Non-owning: the caller keeps `store` alive while it is in use. nullptr goes back to the
    // process-wide in-memory store.
    static void use(Store* store);
    static Store& current();

    static int getInt(std::string_view key, int def = 0);
    static std::string getString(std::string_view key, std::string_view def = "");
    static bool hasKey(std::string_view key);
    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    // Adds `delta` to the integer at `key` (read with `def` when absent), saturating at the
    // 32-bit limits instead of wrapping: counters such as cash never overflow.
    static void addInt(std::string_view key, int delta, int def = 0);
};

}  // namespace engine
