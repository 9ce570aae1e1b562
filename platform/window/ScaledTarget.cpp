/*
 * Renders the scene into a smaller offscreen framebuffer and blits it up to the window. Begin
 * picks the size and binds the target, the caller draws at the size handed back, and End stretches
 * the colour over framebuffer 0. active_ links the two calls: when Begin chooses full size, End
 * does nothing.
 */
#include "platform/window/ScaledTarget.h"

#include <algorithm>
#include <cmath>

namespace window {

ScaledTarget::~ScaledTarget() {
  Release();
}

// Zeroing the names and sizes makes a second call harmless and forces the next scaled Begin to
// build new buffers. The deletes need the GL context current.
void ScaledTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void ScaledTarget::Begin(int width, int height, float scale, int& drawWidth, int& drawHeight) {
  windowWidth_ = width;
  windowHeight_ = height;
  active_ = scale < 0.999f && width > 1 && height > 1;
  if (!active_) {
    drawWidth = width;
    drawHeight = height;
    return;
  }
  // A scale of 0.1 is raised to 0.25, so a 1280x720 window never draws below 320x180.
  const float s = std::clamp(scale, 0.25f, 1.0f);
  drawWidth = std::max(1, static_cast<int>(std::lround(width * s)));
  drawHeight = std::max(1, static_cast<int>(std::lround(height * s)));
  // The buffers are kept while the size stays the same, so only a changed window or scale pays for
  // new ones.
  if (drawWidth != width_ || drawHeight != height_) {
    Release();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, drawWidth, drawHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, drawWidth, drawHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = drawWidth;
    height_ = drawHeight;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Not to be had here: the scene draws at full size instead.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Release();
      active_ = false;
      drawWidth = width;
      drawHeight = height;
      return;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void ScaledTarget::End() {
  if (!active_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At half size or less each pixel is simply doubled: a filtered blit of the whole window costs
  // a software renderer a good share of the frame that the smaller scene saved.
  const bool doubled = width_ * 2 <= windowWidth_ + 1 && height_ * 2 <= windowHeight_ + 1;
  // The + 1 in the test allows for rounding: a window 1281 wide at half scale draws 641, and 1282
  // <= 1282 still counts as doubled.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    doubled ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  active_ = false;
}

}  // namespace window
