/*
 * Checks a frame's size and file name, then hands its tightly packed RGBA rows to stb_image_write.
 */
#include "engine/render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                          std::string& error) {
    // Widening to size_t before multiplying keeps large sizes from overflowing an int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        error = "no frame to write";
        return false;
    }
    if (path.empty()) {
        error = "no file name for the screenshot";
        return false;
    }
    // Cleared so that an older error is not reported as the cause of this failure.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

}  // namespace engine
