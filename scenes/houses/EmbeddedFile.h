#pragma once
// A data file compiled into the binary (see cmake/EmbedFiles.cmake): its stem and its bytes.
#include <string_view>

namespace scenes {

struct EmbeddedFile {
    std::string_view name;  // "practice" for practice.toml
    std::string_view text;
};

}  // namespace scenes
