#pragma once
// What is wrong with a house file, every problem at once, each as "FILE:LINE: message".
#include <string>
#include <vector>

namespace scenes::kit {

struct HouseProblem {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;  // "practice.toml:12: message"
};

class HouseProblems {
public:
    explicit HouseProblems(std::string file) : file_(std::move(file)) {}

    void add(int line, std::string message);
    const std::string& file() const { return file_; }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    // In the order of the file's lines (problems of one line in the order found).
    std::vector<HouseProblem> sorted() const;
    // Every problem, one per line.
    std::string text() const;

private:
    std::string file_;
    std::vector<HouseProblem> list_;
};

}  // namespace scenes::kit
