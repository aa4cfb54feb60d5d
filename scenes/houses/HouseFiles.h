#pragma once
// The house files of scenes/houses/, compiled into the binary: found by their name ("practice"
// for practice.toml) wherever the game runs from. The folder they were compiled from is known
// too, so that a house can be reloaded from its file while a designer edits it.
#include <filesystem>
#include <span>
#include <string_view>

#include "scenes/houses/EmbeddedFile.h"

namespace scenes {

class HouseFiles {
public:
    static std::span<const EmbeddedFile> all();
    // Null when there is no house file of that name.
    static const EmbeddedFile* find(std::string_view name);
    // The file a compiled-in house came from, when it still exists (empty otherwise).
    static std::filesystem::path sourceOf(std::string_view name);
};

}  // namespace scenes
