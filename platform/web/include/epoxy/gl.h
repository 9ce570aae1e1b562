#pragma once
// The browser's OpenGL: WebGL 2, which is OpenGL ES 3.0. The renderer includes
// <epoxy/gl.h> as on the desktop; in the web build this header stands in for it.
#include <GLES3/gl3.h>

namespace webgl {

// glMultiDrawElements is not core WebGL 2: it draws through the WEBGL_multi_draw
// extension where the browser has it, and as one glDrawElements per range where not.
void MultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets,
                       GLsizei drawCount);
// Turns the extension on for the current context; false when the browser lacks it.
bool EnableMultiDraw();

}  // namespace webgl

#define glMultiDrawElements ::webgl::MultiDrawElements
