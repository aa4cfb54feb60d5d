/*
 * Scores a typed name against each known one with an edit-distance table and keeps the closest
 * within a limit that grows with length. The public overloads differ only in the element type of
 * the list; they forward to the nearest and hint templates, so both kinds follow the same rules.
 */
#include "scenes/kit/NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace scenes::kit {

namespace {

// std::tolower is undefined for negative values other than EOF, and a plain char may be negative,
// hence the cast to unsigned first.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Optimal string alignment distance (Damerau-Levenshtein without repeated edits of one span).
std::size_t distance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size(), m = b.size();
    // d[i][j] is the cost of turning the first i letters of a into the first j of b; the row and
    // column at 0 are pure insertions and deletions.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours cost one edit: "ab" against "ba" takes d[0][0] + 1 = 1, where
            // the single-letter edits give 2.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

template <class S>
std::optional<std::string> nearest(std::string_view typed, std::span<const S> known) {
    // Names of any length are compared, but a hint is only worth giving for a plausible slip.
    if (typed.empty() || typed.size() > 200) return std::nullopt;
    std::optional<std::string> best;
    std::size_t bestDistance = 0;
    for (const S& k : known) {
        const std::string_view name = k;
        const std::size_t dist = distance(typed, name);
        // Whole-number division: a longer name of 4 letters allows (4 + 1) / 3 = 1 edit, one of 7
        // allows 2 and one of 8 allows 3. The max keeps 1 for a single letter, where the division
        // gives 0.
        const std::size_t allowed = std::max<std::size_t>(1, (std::max(typed.size(), name.size()) + 1) / 3);
        if (dist > allowed) continue;
        // Strictly less, so on a tie the name earlier in the list wins.
        if (!best || dist < bestDistance) {
            best = std::string(name);
            bestDistance = dist;
        }
    }
    return best;
}

template <class S>
std::string hint(std::string_view typed, std::span<const S> known) {
    const auto n = nearest(typed, known);
    return n ? " (did you mean \"" + *n + "\"?)" : std::string();
}

}  // namespace

std::optional<std::string> nearestName(std::string_view typed, std::span<const std::string_view> known) {
    return nearest(typed, known);
}
std::optional<std::string> nearestName(std::string_view typed, std::span<const std::string> known) {
    return nearest(typed, known);
}
std::string didYouMean(std::string_view typed, std::span<const std::string_view> known) { return hint(typed, known); }
std::string didYouMean(std::string_view typed, std::span<const std::string> known) { return hint(typed, known); }

}  // namespace scenes::kit
