/*
 * Holds one notice for the whole process, without a lock; each post replaces the text before it.
 */
#include "engine/store/PlayerNotice.h"

namespace engine {
namespace {
struct NoticeState {
    std::string text;
    std::uint64_t serial = 0;
};
NoticeState& state() {
    static NoticeState s;
    return s;
}
}  // namespace

void PlayerNotice::post(std::string_view text) {
    state().text = std::string(text);
    ++state().serial;
}
const std::string& PlayerNotice::text() { return state().text; }
std::uint64_t PlayerNotice::serial() { return state().serial; }
// Resets the serial too, so the next post is number 1 again.
void PlayerNotice::clear() { state() = NoticeState{}; }

}  // namespace engine
