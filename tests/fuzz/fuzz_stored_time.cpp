// The stored-time parser on any text: never crashes, and a text it accepts formats back to a
// text it accepts again, naming the same moment.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/StoredTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto when = engine::StoredTime::parse(text);
    if (!when) return 0;
    const std::string again = engine::StoredTime::format(*when);
    const auto reread = engine::StoredTime::parse(again);
    if (!reread || *reread != *when) std::abort();
    return 0;
}
