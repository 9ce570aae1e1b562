#include "platform/window/UiAtlas.h"

namespace window {

UiAtlas::~UiAtlas() {
  if (baking_.valid()) baking_.wait();
}

std::unique_ptr<UiAtlas> UiAtlas::StartBaking() {
  std::unique_ptr<UiAtlas> a(new UiAtlas);
#ifdef __EMSCRIPTEN__  // no threads in the page: the bake runs when the atlas is first asked for
  a->baking_ = std::async(std::launch::deferred, &UiAtlas::Bake, a.get());
#else
  a->baking_ = std::async(std::launch::async, &UiAtlas::Bake, a.get());
#endif
  return a;
}

void UiAtlas::Bake() {
  fonts_.Load(atlas_);
  shapes_.AddTo(atlas_);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas_.GetTexDataAsAlpha8(&pixels, &w, &h);  // builds the atlas
  shapes_.Paint(atlas_);
  atlas_.GetTexDataAsRGBA32(&pixels, &w, &h);  // as the UI layer uploads it
}

ImFontAtlas& UiAtlas::atlas() {
  if (baking_.valid()) baking_.get();
  return atlas_;
}

}  // namespace window
