#pragma once
// The known name closest to a mistyped one, for "did you mean" hints: the smallest edit distance
// (letters inserted, removed, changed or swapped, case ignored), and only when it is close enough
// to be a likely slip (about a third of the longer name, at least one letter).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scenes::kit {

std::optional<std::string> nearestName(std::string_view typed, std::span<const std::string_view> known);
std::optional<std::string> nearestName(std::string_view typed, std::span<const std::string> known);
// " (did you mean "x"?)", or nothing.
std::string didYouMean(std::string_view typed, std::span<const std::string_view> known);
std::string didYouMean(std::string_view typed, std::span<const std::string> known);

}  // namespace scenes::kit
