/*
 * Keeps a ring of recent frame times and draws it with the scene's statistics, an object tree and
 * an inspector. RecordFrame fills the ring whether or not the overlay is visible, so the graph
 * already has history when it opens. Draw walks the root objects through Tree, where a click sets
 * selected_, and then shows Inspector for that object in a second window. Draw and its helpers
 * issue ImGui calls, so they belong between ImGui's NewFrame and Render.
 */
#include "platform/window/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace window {

void DebugOverlay::RecordFrame(double seconds) {
  frameMs_[next_] = static_cast<float>(seconds * 1000.0);
  // next_ is the slot to overwrite next, and therefore also the oldest sample once the ring is
  // full.
  next_ = (next_ + 1) % static_cast<int>(frameMs_.size());
  const double fps = seconds > 0 ? 1.0 / seconds : 0.0;
  // The first frame seeds the average directly; later ones move it by a twentieth. At 60 fps, one
  // frame at 20 fps gives 60 * 0.95 + 20 * 0.05 = 58.
  smoothedFps_ = smoothedFps_ == 0 ? fps : smoothedFps_ * 0.95 + fps * 0.05;
}

void DebugOverlay::Draw(engine::Engine& e, const SceneRenderer::Stats& scene, int widgets) {
  if (!visible_) return;
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
  ImGui::SetNextWindowPos({12, 12}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({340, 460}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug  (F3)", nullptr, flags)) {
    // The size is added before subtracting so the index cannot fall below zero: with next_ at 0 it
    // is 119, the newest sample.
    const float last = frameMs_[(next_ + frameMs_.size() - 1) % frameMs_.size()];
    const float worst = *std::max_element(frameMs_.begin(), frameMs_.end());
    // nth_element reorders its input, so it works on a copy and the ring keeps its time order for
    // the plot. Until 60 frames are recorded the median is one of the initial zeros, and the
    // plot's 17 ms minimum height applies.
    std::array<float, 120> sorted = frameMs_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float median = sorted[sorted.size() / 2];
    ImGui::Text("%.0f fps   frame %.2f ms   worst %.2f ms", smoothedFps_, last, worst);
    // Scaled to the usual frame, so one long one does not flatten the rest.
    ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()), next_, nullptr,
                     0.0f, std::max(median * 3.0f, 17.0f), {-1, 48});
    ImGui::Text("scene \"%s\"   frame %ld", e.activeSceneName().c_str(), e.frameCount());
    ImGui::Text("objects %zu   components %zu", e.objectCount(), e.componentCount());
    ImGui::Text("draws %d   triangles %ld   culled %d   widgets %d", scene.drawCalls,
                scene.triangles, scene.culled, widgets);
    ImGui::Text("time %.2f s   scale %.2f", e.time(), e.timeScale());
    ImGui::Separator();
    if (ImGui::BeginChild("objects", {0, 0}, false)) {
      for (engine::GameObject* root : e.Roots()) Tree(*root);
    }
    ImGui::EndChild();
  }
  // ImGui wants End for each Begin, even one that returned false for a collapsed window; the same
  // holds for EndChild above.
  ImGui::End();
  if (engine::GameObject* g = selected_.get()) {
    ImGui::SetNextWindowPos({364, 12}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 460}, ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Inspector", &open, flags)) Inspector(*g);
    ImGui::End();
    if (!open) selected_ = nullptr;
  }
}

void DebugOverlay::Tree(engine::GameObject& g) {
  const auto& kids = g.transform().children();
  ImGuiTreeNodeFlags f = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (kids.empty()) f |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &g) f |= ImGuiTreeNodeFlags_Selected;
  if (!g.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(140, 146, 160, 255));
  // The object's address is the node's ID, so objects with equal names still open and close
  // separately.
  const bool open = ImGui::TreeNodeEx(&g, f, "%s", g.name.c_str());
  if (!g.activeInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow only folds the node; a click elsewhere on the row selects it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &g;
  if (open) {
    for (engine::Transform* child : kids) Tree(child->gameObject());
    // TreePop pairs only with a node that reported open.
    ImGui::TreePop();
  }
}

void DebugOverlay::Inspector(engine::GameObject& g) {
  ImGui::Text("%s", g.name.c_str());
  ImGui::Text("tag %s   active %s (%s in hierarchy)", g.tag.c_str(), g.activeSelf() ? "yes" : "no",
              g.activeInHierarchy() ? "active" : "inactive");
  const engine::Vec3 p = g.transform().position(), r = g.transform().eulerAngles();
  ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
  ImGui::Text("rotation %.1f %.1f %.1f", r.x, r.y, r.z);
  for (const auto& c : g.components()) {
    if (!c->alive()) continue;
    const engine::TypeInfo& type = c->Type();
    // The title doubles as the header's ImGui ID, so a component that gets disabled counts as a
    // new header and starts open.
    const std::string title = type.name + (c->enabled() ? "" : "  (disabled)");
    if (!ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    if (type.fields.empty()) ImGui::TextDisabled("no fields in its name table");
    for (const engine::FieldInfo& f : type.fields) {
      ImGui::TextWrapped("%s = %s", f.name.c_str(), f.print(*c).c_str());
    }
  }
}

}  // namespace window
