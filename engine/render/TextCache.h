#pragma once
// Text for the canvas: DejaVu Sans (regular and bold) through SDL2_ttf, one texture per line of
// text, size and weight, made on first use and dropped after a few seconds unused. Colour is a
// tint at draw time, so one texture serves every colour. Line layouts (wrapping at a width and at
// '\n') are cached the same way. Textures need a current GL context; measuring does not.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextCache {
public:
    struct Line {
        std::uint32_t texture = 0;  // 0 for an empty line
        int width = 0;
        int height = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Finds the fonts; false (with a message) when there is none, and text is then left out.
    bool init(std::string& error);
    bool ready() const;

    int lineHeight(int px, bool bold);
    int measure(std::string_view utf8, int px, bool bold);
    // The lines of `text`: broken at '\n' and, between words, where a line would pass maxWidth.
    const std::vector<std::string>& layout(std::string_view text, int px, bool bold, float maxWidth);
    Line line(std::string_view utf8, int px, bool bold);

    // Call once per frame: forgets what was not used lately.
    void endFrame();
    std::size_t textureCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
