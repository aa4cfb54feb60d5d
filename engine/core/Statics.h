#pragma once
// One reset point for class-wide values (instances, flags that outlive scenes). A class registers
// its reset once with a static Statics::Registration; tests call Statics::resetAll() between cases.
#include <functional>

namespace engine {

class Statics {
public:
    struct Registration {
        explicit Registration(std::function<void()> reset) { Statics::add(std::move(reset)); }
    };
    static void add(std::function<void()> reset);
    static void resetAll();
};

}  // namespace engine
