#pragma once
// What one scenario command reports: done, a failed expectation (what it expected, what it
// found), or an error in the script itself (unknown name, bad syntax).
#include <string>

namespace engine {

struct ScenarioStatus {
    enum class Kind { Ok, Failed, Error };
    Kind kind = Kind::Ok;
    std::string expected;
    std::string found;
    std::string error;

    static ScenarioStatus ok() { return {}; }
    static ScenarioStatus failed(std::string expected, std::string found) {
        return {Kind::Failed, std::move(expected), std::move(found), {}};
    }
    static ScenarioStatus fail(std::string message) { return {Kind::Error, {}, {}, std::move(message)}; }
    bool isOk() const { return kind == Kind::Ok; }
};

}  // namespace engine
