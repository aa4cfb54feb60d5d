#pragma once
// The OpenGL entry points: libepoxy on the desktop (3.3 core), the ES 3.0 headers in a browser
// (WebGL 2). The renderer uses only what both offer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// The version of the current context as major * 10 + minor.
inline int contextVersion() {
#ifdef __EMSCRIPTEN__
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
#else
    return epoxy_gl_version();
#endif
}

// glClearDepth takes a double on the desktop; ES has only the float form.
inline void clearDepth(float depth) {
#ifdef __EMSCRIPTEN__
    glClearDepthf(depth);
#else
    glClearDepth(depth);
#endif
}

}  // namespace engine::gl
