#pragma once
// A linked GL shader program (vertex + fragment) with cached uniform locations. Needs a current
// GL context; the GL headers stay in the .cpp files.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Sources start after the version line: HostSystem::shaderPrefix() goes before each. False
    // with the compiler's message in `error`.
    bool build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    void use() const;
    int uniform(const char* name);
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
