#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/render/Texture.h"

namespace window {

// OpenGL copies of the game's textures, made on first use and dropped once the
// texture is gone. A texture's pixels are uploaded again when they change (its
// revision moves on), and only then.
class TextureCache {
 public:
  enum class Wrap { Repeat, Clamp };

  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Empty textures give the white one.
  GLuint Get(const std::shared_ptr<render::Texture>& texture, Wrap wrap = Wrap::Repeat);
  GLuint white() const { return white_; }
  // The mean colour of a texture's pixels (white for none), kept with its copy.
  render::Color Average(const std::shared_ptr<render::Texture>& texture);
  // Deletes the copies of textures that no longer exist.
  void Purge();
  std::size_t size() const { return entries_.size(); }
  // Textures sent to the GPU so far (first copies and fresh ones).
  long uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<render::Texture> source;
    GLuint id = 0;
    std::uint64_t revision = 0;
    render::Color average = render::Color::white;
  };
  std::map<std::pair<const render::Texture*, Wrap>, Entry> entries_;
  GLuint white_ = 0;
  long uploads_ = 0;
};

// Uploads RGBA8 pixels (rows bottom first) into a new texture with mipmaps.
GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps);

}  // namespace window
