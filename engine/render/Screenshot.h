#pragma once
// Writing a frame to a PNG file.
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // `rgba`: width x height pixels, top row first. False with a message when it cannot be written.
    static bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                         std::string& error);
};

}  // namespace engine
