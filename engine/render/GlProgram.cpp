/*
 * Compiles a vertex and a fragment shader, links them into one GL program and looks up its
 * uniforms by name. A build replaces the current program only once linking has succeeded, so a
 * failed rebuild leaves the old program and its cached locations usable.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/core/HostSystem.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {

// Returns 0 on failure, a name GL gives no shader, with the log in error. The lengths are passed
// because a string_view need not end in a zero byte.
GLuint compile(GLenum kind, std::string_view source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const std::string& prefix = HostSystem::shaderPrefix();
    const char* text[2] = {prefix.data(), source.data()};
    const GLint length[2] = {static_cast<GLint>(prefix.size()), static_cast<GLint>(source.size())};
    glShaderSource(s, 2, text, length);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
        // The log length counts the closing zero and is 0 without a log; one byte at least keeps
        // data() a valid empty string.
        std::vector<char> log(static_cast<std::size_t>(n > 1 ? n : 1), '\0');
        glGetShaderInfoLog(s, n, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &n);
        std::vector<char> log(static_cast<std::size_t>(n > 1 ? n : 1), '\0');
        glGetProgramInfoLog(p, n, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    // Locations belong to one linked program, so the old ones must go.
    uniforms_.clear();
    return true;
}

void GlProgram::use() const { glUseProgram(program_); }

// A missing name is cached too, as -1, which glUniform calls ignore.
int GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine
