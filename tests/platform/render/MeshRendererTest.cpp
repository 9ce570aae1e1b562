// Renderers: material slots, swaps through a working copy, and copies of objects.
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "support/Recorder.h"

using render::Material;
using render::MeshRenderer;

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

Materials Numbered(const std::string& prefix, int n) {
  Materials out;
  for (int i = 0; i < n; ++i) out.push_back(Material::Create(prefix + std::to_string(i)));
  return out;
}

class Renderers : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  MeshRenderer* body = h.engine.CreateObject("TankerBody")->AddComponent<MeshRenderer>();
};

TEST_F(Renderers, ASlotPutThroughAWorkingCopyChangesThatSlotOnly) {
  const Materials scene = Numbered("body", 11);
  body->materials = scene;
  const auto paint = Material::Create("Tex3");

  Materials mats = body->materials;  // the game's working copy
  mats[10] = paint;
  EXPECT_EQ(body->materials[10], scene[10]) << "the copy is not the renderer's list";
  body->materials = mats;

  for (int i = 0; i < 10; ++i) EXPECT_EQ(body->materials[i], scene[i]) << "slot " << i;
  EXPECT_EQ(body->materials[10], paint);
}

TEST_F(Renderers, SlotZeroIsTheMaterial) {
  EXPECT_EQ(body->material(), nullptr);
  const auto red = Material::Create("red");
  body->SetMaterial(red);
  ASSERT_EQ(body->materials.size(), 1u);
  EXPECT_EQ(body->material(), red);

  body->materials = Numbered("m", 3);
  const auto blue = Material::Create("blue");
  body->SetMaterial(blue);
  EXPECT_EQ(body->materials.size(), 3u);
  EXPECT_EQ(body->materials[0], blue);
  EXPECT_EQ(body->materials[1]->name, "m1");
}

TEST_F(Renderers, AMissingSlotNamesTheObject) {
  body->materials = Numbered("m", 2);
  try {
    body->MaterialAt(10);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "the renderer of \"TankerBody\" has 2 material slots, not slot 10");
  }
}

TEST_F(Renderers, ACopiedObjectSharesTheAssetsButNotTheList) {
  body->materials = Numbered("m", 2);
  body->castShadows = false;
  engine::GameObject* copy = h.engine.Instantiate(body->gameObject());
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->materials, body->materials);
  EXPECT_FALSE(copied->castShadows);

  copied->SetMaterial(Material::Create("other"));
  EXPECT_EQ(body->material()->name, "m0");
}

TEST_F(Renderers, TheNameTablePrintsTheMaterialsByName) {
  body->materials = Numbered("roadMat", 2);
  const auto* field = body->Type().FindField("materials");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->print(*body), "[roadMat0, roadMat1]");
}

}  // namespace
