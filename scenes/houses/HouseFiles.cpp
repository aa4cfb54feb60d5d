/*
 * Searches the embedded table by name, one entry after another, and leads a known name back to its
 * source file.
 */
#include "scenes/houses/HouseFiles.h"

#include <string>
#include <system_error>

namespace scenes {

extern const EmbeddedFile kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

std::span<const EmbeddedFile> HouseFiles::all() {
    return {kEmbeddedFiles, static_cast<std::size_t>(kEmbeddedFileCount)};
}

const EmbeddedFile* HouseFiles::find(std::string_view name) {
    for (const EmbeddedFile& f : all())
        if (f.name == name) return &f;
    return nullptr;
}

std::filesystem::path HouseFiles::sourceOf(std::string_view name) {
    // An unknown name stops here, before a path is made from it.
    if (!find(name)) return {};
    const std::filesystem::path file = std::filesystem::path(TIPTOE_HOUSES_DIR) / (std::string(name) + ".toml");
    // With an error code, a failed check does not throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

}  // namespace scenes
