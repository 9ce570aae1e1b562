/*
 * Draws several index ranges with one call when the extension was enabled, and otherwise with a
 * loop that draws the same ranges in the same order.
 */
#include <emscripten/html5.h>

#include <epoxy/gl.h>

namespace webgl {
namespace {

// Emscripten's entry for the extension's call (the desktop name is defined away).
extern "C" void glMultiDrawElementsWEBGL(GLenum mode, const GLsizei* counts, GLenum type,
                                         const void* const* offsets, GLsizei drawCount);

// Stays false until EnableMultiDraw succeeds, so draws before that take the loop.
bool multiDraw = false;

}  // namespace

bool EnableMultiDraw() {
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
  // With no current context the handle is 0, and the extension is not asked for.
  multiDraw = context && emscripten_webgl_enable_extension(context, "WEBGL_multi_draw");
  return multiDraw;
}

void MultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets,
                       GLsizei drawCount) {
  if (multiDraw) {
    glMultiDrawElementsWEBGL(mode, counts, type, offsets, drawCount);
    return;
  }
  for (GLsizei i = 0; i < drawCount; ++i) glDrawElements(mode, counts[i], type, offsets[i]);
}

}  // namespace webgl
