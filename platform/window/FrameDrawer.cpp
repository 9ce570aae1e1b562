/*
 * Owns the ImGui context and draws each frame in layers within it. Draw feeds ImGui the size, time
 * and mouse, renders the scene through scaled_, queues the canvases and the overlay as ImGui draw
 * data, and submits that data last, over the scene. The scene renderer's textures are shared with
 * the UI drawer, which fixes the order in which the two are built and released.
 */
#include "platform/window/FrameDrawer.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <iostream>

#include "platform/render/RenderQuality.h"
#include "platform/window/Palette.h"
#include "platform/window/WidgetPainter.h"
#include "platform/window/WindowError.h"

namespace window {
namespace {

#ifdef TRELVANE_GLES
constexpr char kImGuiGlsl[] = "#version 300 es";
#else
constexpr char kImGuiGlsl[] = "#version 330 core";
#endif

// A negative alpha keeps the colour's own; V(c, 0.45f) replaces it.
ImVec4 V(const render::Color& c, float a = -1) {
  return {c.r, c.g, c.b, a < 0 ? c.a : a};
}

// The overlay in the game's colours, so even the debug view looks of a piece.
void Style() {
  // GetStyle belongs to the current context, so this runs after CreateContext.
  ImGuiStyle& s = ImGui::GetStyle();
  s.WindowRounding = 10;
  s.FrameRounding = 6;
  s.GrabRounding = 6;
  s.WindowPadding = {12, 10};
  s.WindowBorderSize = 0;
  ImVec4* c = s.Colors;
  c[ImGuiCol_WindowBg] = V(palette::kOverlay);
  c[ImGuiCol_ChildBg] = {0, 0, 0, 0};
  c[ImGuiCol_TitleBg] = V(palette::kPanel, 1);
  c[ImGuiCol_TitleBgActive] = V(palette::kSecondary, 1);
  c[ImGuiCol_Header] = V(palette::kSecondary, 0.45f);
  c[ImGuiCol_HeaderHovered] = V(palette::kSecondary, 0.7f);
  c[ImGuiCol_HeaderActive] = V(palette::kSecondary, 0.9f);
  c[ImGuiCol_PlotLines] = V(palette::kAction, 1);
  c[ImGuiCol_Separator] = {1, 1, 1, 0.15f};
  c[ImGuiCol_Text] = V(palette::kText, 0.95f);
}

}  // namespace

FrameDrawer::FrameDrawer(std::unique_ptr<UiAtlas> atlas)
    : atlas_(atlas ? std::move(atlas) : UiAtlas::StartBaking()) {
  IMGUI_CHECKVERSION();
  // A context given an atlas does not own it, so destroying the context leaves the fonts to
  // atlas_.
  context_ = ImGui::CreateContext(&atlas_->atlas());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the overlay is saved between runs
  io.LogFilename = nullptr;
  const FontSet& fonts = atlas_->fonts();
  if (fonts.fallback()) std::cerr << "trelvane: " << fonts.problem() << "\n";
  io.FontDefault = fonts.Pick(15.0f, false);
  Style();
  if (!ImGui_ImplOpenGL3_Init(kImGuiGlsl)) {
    // The destructor does not run when a constructor throws, so the context is destroyed here by
    // hand.
    ImGui::DestroyContext(context_);
    throw WindowError("the UI layer cannot start on this OpenGL context");
  }
  scene_ = std::make_unique<SceneRenderer>();
  ui_ = std::make_unique<UiDrawer>(*atlas_, scene_->textures());
}

FrameDrawer::~FrameDrawer() {
  // The UI drawer goes before the scene whose textures it was given, and both go before the ImGui
  // backend shuts down.
  ui_.reset();
  scene_.reset();
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

bool FrameDrawer::overlayWantsMouse() const {
  // ImGui updates WantCaptureMouse in NewFrame, so between frames this answers for the last one
  // drawn.
  return overlay_.visible() && ImGui::GetIO().WantCaptureMouse;
}

void FrameDrawer::FeedMouse(const engine::InputState& in, int height) {
  ImGuiIO& io = ImGui::GetIO();
  // The engine measures y from the bottom, ImGui from the top: in a window 720 high, y = 700
  // becomes 20.
  io.MousePos = {in.mousePosition.x, height - in.mousePosition.y};
  io.MouseDown[0] = in.mouseDown;
  io.MouseWheel = in.mouseWheel;
}

void FrameDrawer::Draw(engine::Engine& e, const PointerDispatcher& pointers, int width, int height,
                       double dt) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(std::max(width, 1)),
                    static_cast<float>(std::max(height, 1))};
  // ImGui needs a time step above zero, so two draws at nearly the same instant still pass 0.00001
  // s.
  io.DeltaTime = static_cast<float>(dt > 1e-5 ? dt : 1e-5);
  FeedMouse(e.input(), height);
  ImGui_ImplOpenGL3_NewFrame();
  if (!fontsUploaded_) {
    // This must follow the backend's first NewFrame, which builds the font texture from these
    // pixels.
    io.Fonts->ClearTexData();  // the atlas lives on in the GPU copy
    fontsUploaded_ = true;
  }
  ImGui::NewFrame();
  // Only the scene uses this size; the canvases and the overlay below keep the window's full width
  // and height.
  int sceneWidth = width, sceneHeight = height;
  scaled_.Begin(width, height, render::RenderQuality::Current().renderScale, sceneWidth,
                sceneHeight);
  scene_->Draw(e, sceneWidth, sceneHeight);
  scaled_.End();
  // The background list lies beneath all ImGui windows, so the overlay covers the game's UI. The
  // UI is drawn first so that widgetsDrawn() counts this frame.
  ui_->Draw(*ImGui::GetBackgroundDrawList(), e, pointers, width, height);
  overlay_.Draw(e, scene_->stats(), ui_->widgetsDrawn());
  ImGui::Render();
  glViewport(0, 0, width, height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace window
