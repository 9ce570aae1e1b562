/*
 * Uploads a game texture as an OpenGL texture and hands out the same copy until its pixels change.
 * Get looks entries up by texture address and wrap mode, so a texture used both ways has two
 * copies, and Average reads the mean colour that Get stored with the repeating one. Everything
 * here calls OpenGL directly, so a context must be current, in the destructor and Purge too.
 */
#include "platform/window/TextureCache.h"

#include "platform/window/MipChain.h"

namespace window {

GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    // Level 0 is already uploaded, so the first reduced image goes to level 1. OpenGL samples a
    // mipmapped texture only if its levels go on down to 1x1.
    int level = 0;
    for (const MipChain::Level& m : MipChain::Below(width, height, rgba)) {
      glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, m.width, m.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, m.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return id;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // The upload leaves this texture bound, so the filter calls below apply to it.
  white_ = UploadTexture(1, 1, white, true, false);
  // The cheapest sampling there is, for the untextured surfaces that read it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<render::Texture>& texture, Wrap wrap) {
  if (!texture) return white_;
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  if (pixels.empty()) return white_;
  // A missing key makes an entry with id 0 and no source, which counts as stale and so gets
  // uploaded below.
  Entry& e = entries_[{texture.get(), wrap}];
  const bool stale = e.source.lock() != texture;  // a new texture at a reused address
  if (e.id && !stale && e.revision == texture->revision()) return e.id;
  // The old id dies here, so callers should ask again each time instead of keeping one.
  if (e.id) glDeleteTextures(1, &e.id);
  e.source = texture;
  e.revision = texture->revision();
  ++uploads_;
  e.id =
      UploadTexture(texture->width(), texture->height(), pixels.data(), wrap == Wrap::Repeat, true);
  double sum[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < pixels.size(); ++i) sum[i % 4] += pixels[i];
  // Two pixels with red 255 and 0 sum to 255, and n is 510, so the mean red is 0.5.
  const double n = 255.0 * (pixels.size() / 4);
  e.average = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
               static_cast<float>(sum[2] / n), static_cast<float>(sum[3] / n)};
  return e.id;
}

render::Color TextureCache::Average(const std::shared_ptr<render::Texture>& texture) {
  // Get runs first so that the entry exists and is current. Its default wrap is Repeat, the key
  // read on the next line.
  if (!texture || Get(texture) == white_) return render::Color::white;
  return entries_[{texture.get(), Wrap::Repeat}].average;
}

void TextureCache::Purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace window
