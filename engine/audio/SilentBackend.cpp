/*
 * Counts the voices it is handed and lets them go.
 */
#include "engine/audio/SilentBackend.h"

namespace engine {

void SilentBackend::submit(std::vector<Voice> voices, float) { lastCount_ = voices.size(); }

}  // namespace engine
