/*
 * Turns strings into wrapped lines and into single-channel textures, and keeps both between
 * frames. layout() splits a text by measuring its words; line() rasterises one line and uploads
 * it; both consult their map before doing any work. Each hit or new entry is stamped with the
 * frame counter, which endFrame() advances and then uses to evict old entries. init() has to
 * succeed before a font can be opened; until then widths are 0 and lines have texture 0. The cache
 * owns the textures, so a returned Line is good only until endFrame() drops its entry.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/HostSystem.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {

constexpr int kMinPx = 4;
constexpr int kMaxPx = 400;
constexpr std::int64_t kKeepFrames = 180;
// Only endFrame() looks at this count, so a single frame can go past it.
constexpr std::size_t kMaxTextures = 1500;
constexpr std::size_t kMaxTextBytes = 4000;

std::string firstExisting(const std::vector<std::filesystem::path>& paths) {
    std::error_code ec;
    for (const auto& p : paths)
        if (std::filesystem::exists(p, ec)) return p.string();
    return {};
}

// Builds the map key with the text last, so a '|' inside the text cannot be confused with the
// separator: "Play" at 20 pixels bold becomes "20b|Play".
std::string key(std::string_view text, int px, bool bold) {
    std::string k;
    k.reserve(text.size() + 8);
    k += std::to_string(px);
    k += bold ? 'b' : 'r';
    k += '|';
    k += text;
    return k;
}

}  // namespace

struct TextCache::Impl {
    std::string regularPath, boldPath;
    bool ttfStarted = false;
    // Fonts by clamped size and weight. A null entry records a failed open.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Tex {
        Line line;
        std::int64_t used = 0;
    };
    struct Lay {
        std::vector<std::string> lines;
        std::int64_t used = 0;
    };
    std::unordered_map<std::string, Tex> textures;
    std::unordered_map<std::string, Lay> layouts;
    std::int64_t frame = 0;

    // Needs the GL context still current for the textures. Fonts are closed before TTF_Quit, since
    // the library must be running to close them.
    ~Impl() {
        for (auto& [k, t] : textures)
            if (t.line.texture) glDeleteTextures(1, &t.line.texture);
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
        if (ttfStarted) TTF_Quit();
    }

    TTF_Font* font(int px, bool bold) {
        if (!ttfStarted) return nullptr;
        // Clamping before the lookup lets sizes 1 and 4 share one font.
        px = std::clamp(px, kMinPx, kMaxPx);
        auto it = fonts.find({px, bold});
        if (it != fonts.end()) return it->second;
        const std::string& path = bold && !boldPath.empty() ? boldPath : regularPath;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // Stored even when null, so a font that fails to open is not tried again on each call.
        fonts[{px, bold}] = f;
        return f;
    }
};

TextCache::TextCache() : impl_(std::make_unique<Impl>()) {}
TextCache::~TextCache() = default;

bool TextCache::init(std::string& error) {
    Impl& m = *impl_;
    m.regularPath = firstExisting(HostSystem::fontFiles(false));
    m.boldPath = firstExisting(HostSystem::fontFiles(true));
    if (m.regularPath.empty()) m.regularPath = m.boldPath;
    if (m.regularPath.empty()) {
        error = "the DejaVu Sans font is not installed (fonts-dejavu-core); texts are left out";
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError() + "; texts are left out";
        return false;
    }
    // font() returns null while this is false, so it has to be set before the trial open below and
    // taken back if that fails.
    m.ttfStarted = true;
    if (!m.font(20, false)) {
        error = "cannot open " + m.regularPath + ": " + TTF_GetError() + "; texts are left out";
        m.ttfStarted = false;
        TTF_Quit();
        return false;
    }
    return true;
}

bool TextCache::ready() const { return impl_->ttfStarted; }

// Without a font the pixel size stands in for the line height, so callers still get a usable
// spacing.
int TextCache::lineHeight(int px, bool bold) {
    TTF_Font* f = impl_->font(px, bold);
    return f ? TTF_FontLineSkip(f) : px;
}

int TextCache::measure(std::string_view utf8, int px, bool bold) {
    TTF_Font* f = impl_->font(px, bold);
    if (!f || utf8.empty()) return 0;
    // The copy supplies the terminating zero that SDL_ttf needs and a string_view lacks.
    const std::string s(utf8.substr(0, kMaxTextBytes));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The reference points into the cache. Later insertions do not move it, but endFrame() may erase
// the entry, so don't hold it across frames.
const std::vector<std::string>& TextCache::layout(std::string_view text, int px, bool bold, float maxWidth) {
    Impl& m = *impl_;
    text = text.substr(0, kMaxTextBytes);
    // Zero, negative and huge widths all mean no wrapping. The fraction is cut off, so 300.2 and
    // 300.9 share one cached layout.
    const int limit = maxWidth > 0 && maxWidth < 1e6f ? static_cast<int>(maxWidth) : 1 << 30;
    std::string k = key(text, px, bold);
    k += '|';
    k += std::to_string(limit);
    auto it = m.layouts.find(k);
    if (it != m.layouts.end()) {
        it->second.used = m.frame;
        return it->second.lines;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test is <= so that an empty text still yields one empty line, and "a\n" yields "a" and
    // then "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Greedy word wrap; a single word wider than the limit stays whole.
        std::string current;
        std::size_t i = 0;
        while (i < para.size()) {
            std::size_t j = para.find(' ', i);
            if (j == std::string_view::npos) j = para.size();
            std::string word(para.substr(i, j - i));
            std::string trial = current.empty() ? word : current + " " + word;
            // The whole trial line is measured, not the sum of its words, so spaces and kerning
            // count. With no font the width is 0 and only '\n' breaks lines.
            if (!current.empty() && measure(trial, px, bold) > limit) {
                lines.push_back(current);
                current = word;
            } else {
                current = std::move(trial);
            }
            i = j + 1;
            if (j == para.size()) break;
        }
        lines.push_back(current);
        if (end == text.size()) break;
        start = end + 1;
    }
    auto& slot = m.layouts[k];
    slot.lines = std::move(lines);
    slot.used = m.frame;
    return slot.lines;
}

TextCache::Line TextCache::line(std::string_view utf8, int px, bool bold) {
    Impl& m = *impl_;
    if (utf8.empty()) return {};
    utf8 = utf8.substr(0, kMaxTextBytes);
    const std::string k = key(utf8, px, bold);
    auto it = m.textures.find(k);
    if (it != m.textures.end()) {
        it->second.used = m.frame;
        return it->second.line;
    }
    Line out;
    if (TTF_Font* f = m.font(px, bold)) {
        const std::string s(utf8);
        // Rendered in white because only the alpha is kept; the colour comes from the tint at draw
        // time.
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (surf) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surf);
            if (argb) {
                const int w = argb->w, h = argb->h;
                std::vector<unsigned char> alpha(static_cast<std::size_t>(w) * h);
                SDL_LockSurface(argb);
                for (int y = 0; y < h; ++y) {
                    // Rows are stepped by pitch, which may be larger than four bytes times the
                    // width.
                    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                             static_cast<std::size_t>(y) * argb->pitch);
                    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned char>(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
                GLuint tex = 0;
                glGenTextures(1, &tex);
                glBindTexture(GL_TEXTURE_2D, tex);
                // The alpha rows are packed without padding. With the default alignment of 4, a
                // 5-pixel-wide line would be read as 8 bytes a row and come out skewed.
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                // The default minifying filter expects mipmaps, and without them the texture would
                // be incomplete.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                out = {tex, w, h};
            }
        }
    }
    // A failed render is stored as well, with texture 0, so it is not repeated every frame.
    m.textures[k] = {out, m.frame};
    return out;
}

void TextCache::endFrame() {
    Impl& m = *impl_;
    ++m.frame;
    // Sweeps every 60th frame, or at once when there are too many textures. An entry last used at
    // frame 10 survives the sweep at 180 (age 170) and goes at 240 (age 230).
    if (m.frame % 60 != 0 && m.textures.size() < kMaxTextures) return;
    // The counter has already advanced, so something used in the frame just ended has age 1. Under
    // pressure, a limit of 2 keeps what the last two frames used.
    const std::int64_t keep = m.textures.size() >= kMaxTextures ? 2 : kKeepFrames;
    for (auto it = m.textures.begin(); it != m.textures.end();) {
        if (m.frame - it->second.used > keep) {
            if (it->second.line.texture) glDeleteTextures(1, &it->second.line.texture);
            it = m.textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m.layouts.begin(); it != m.layouts.end();)
        it = m.frame - it->second.used > kKeepFrames ? m.layouts.erase(it) : std::next(it);
}

std::size_t TextCache::textureCount() const { return impl_->textures.size(); }

}  // namespace engine
