/*
 * Collects problems in the order they are found and gives them out by line: text() goes through
 * sorted(), which orders a copy, so list_ keeps the order of discovery and add() may follow either
 * call.
 */
#include "scenes/kit/HouseProblems.h"

#include <algorithm>

namespace scenes::kit {

std::string HouseProblem::text() const { return file + ":" + std::to_string(line) + ": " + message; }

void HouseProblems::add(int line, std::string message) { list_.push_back({file_, line, std::move(message)}); }

std::vector<HouseProblem> HouseProblems::sorted() const {
    std::vector<HouseProblem> out = list_;
    std::stable_sort(out.begin(), out.end(), [](const HouseProblem& a, const HouseProblem& b) { return a.line < b.line; });
    return out;
}

std::string HouseProblems::text() const {
    std::string out;
    for (const HouseProblem& p : sorted()) out += p.text() + "\n";
    return out;
}

}  // namespace scenes::kit
