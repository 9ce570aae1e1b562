/*
 * Holds one process-wide quality object, built with its defaults on first use.
 */
#include "platform/render/RenderQuality.h"

namespace render {

RenderQuality& RenderQuality::Current() {
  static RenderQuality quality;
  return quality;
}

}  // namespace render
