/*
 * Forwards each static call to the store that current() picks at that moment, so use() takes
 * effect from the next call and carries no values over.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {
Store* chosen = nullptr;

// Built on first need; its values outlast a spell with another store and are read again after
// use(nullptr).
Store& fallback() {
    static const std::unique_ptr<Store> store = Store::inMemory();
    return *store;
}
}  // namespace

void Prefs::use(Store* store) { chosen = store; }
Store& Prefs::current() { return chosen ? *chosen : fallback(); }

int Prefs::getInt(std::string_view key, int def) { return current().getInt(key, def); }
std::string Prefs::getString(std::string_view key, std::string_view def) { return current().getString(key, def); }
bool Prefs::hasKey(std::string_view key) { return current().hasKey(key); }
void Prefs::setInt(std::string_view key, int value) { current().setInt(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { current().setString(key, value); }
void Prefs::deleteKey(std::string_view key) { current().deleteKey(key); }
void Prefs::deleteAll() { current().deleteAll(); }

// A key holding text also reads as `def`: with def 10 and delta 5 it becomes the integer 15.
void Prefs::addInt(std::string_view key, int delta, int def) {
    current().setInt(key, math::saturatingAdd(current().getInt(key, def), delta));
}

}  // namespace engine
