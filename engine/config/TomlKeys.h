#pragma once
// How deep the dotted keys of a TOML text go, told by a plain scan before any TOML reader sees
// it: the reader nests one level per key part, so a key of tens of thousands of parts
// ([a.a.a...], [[a.a...]], a.a...=1, or inside an inline table) would exhaust its stack.
#include <string_view>

namespace engine {

class TomlKeys {
public:
    // More parts than any file of ours needs (settings use two, house files a few).
    static constexpr int kMaxParts = 16;

    // The most parts of any one dotted key, skipping strings and comments; counting stops once
    // past `limit`, and any size of text costs one pass.
    static int deepest(std::string_view text, int limit);
    // True when some key has more than kMaxParts parts.
    static bool tooDeep(std::string_view text);
};

}  // namespace engine
