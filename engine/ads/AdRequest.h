#pragma once
// What a load of the unit-based advert service asks for: test devices, targeting and extras.
// The simulated service keeps the last request so that callers can be checked.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AdGender { Unknown, Male, Female };

struct AdDate {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const AdDate&, const AdDate&) = default;
};

struct AdRequest {
    static constexpr const char* kSimulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    std::optional<AdDate> birthday;
    std::optional<bool> childDirected;
    std::vector<std::pair<std::string, std::string>> extras;

    AdRequest& addTestDevice(std::string id) {
        testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequest& addKeyword(std::string k) {
        keywords.push_back(std::move(k));
        return *this;
    }
    AdRequest& setGender(AdGender g) {
        gender = g;
        return *this;
    }
    AdRequest& setBirthday(int year, int month, int day) {
        birthday = AdDate{year, month, day};
        return *this;
    }
    AdRequest& tagForChildDirectedTreatment(bool on) {
        childDirected = on;
        return *this;
    }
    AdRequest& addExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
};

}  // namespace engine
