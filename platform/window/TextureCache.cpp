#include "platform/window/TextureCache.h"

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
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mip level per fetch: half the cost of blending two on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return id;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = UploadTexture(1, 1, white, true, false);
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<render::Texture>& texture, Wrap wrap) {
  if (!texture) return white_;
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  if (pixels.empty()) return white_;
  Entry& e = entries_[{texture.get(), wrap}];
  const bool stale = e.source.lock() != texture;  // a new texture at a reused address
  if (e.id && !stale && e.pixels == pixels.data() && e.bytes == pixels.size()) return e.id;
  if (e.id) glDeleteTextures(1, &e.id);
  e.source = texture;
  e.pixels = pixels.data();
  e.bytes = pixels.size();
  e.id = UploadTexture(texture->width(), texture->height(), pixels.data(), wrap == Wrap::Repeat,
                       true);
  return e.id;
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
