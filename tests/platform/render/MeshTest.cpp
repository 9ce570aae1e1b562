// The mesh builders: sound geometry, outward winding, and the stated size.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Mesh.h"

using engine::Vec3;
using render::Mesh;

namespace {

struct BuilderCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  Vec3 size;    // of the bounds
  bool convex;  // every face looks away from the centre
};

class MeshBuilders : public testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilders, AreValidAndAsLargeAsAsked) {
  auto m = GetParam().build();
  ASSERT_NO_THROW(m->Validate());
  EXPECT_GT(m->triangleCount(), 0u);
  const Vec3 size = m->bounds().size();
  EXPECT_NEAR(size.x, GetParam().size.x, 1e-4);
  EXPECT_NEAR(size.y, GetParam().size.y, 1e-4);
  EXPECT_NEAR(size.z, GetParam().size.z, 1e-4);
  EXPECT_NEAR(glm::length(m->bounds().center()), 0.0f, 1e-4);
}

TEST_P(MeshBuilders, WindFacesOutwardWithFlatUnitNormals) {
  auto m = GetParam().build();
  for (std::size_t i = 0; i < m->indices.size(); i += 3) {
    SCOPED_TRACE("triangle " + std::to_string(i / 3));
    const auto a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
    const Vec3 pa = m->positions[a], pb = m->positions[b], pc = m->positions[c];
    const Vec3 face = glm::cross(pb - pa, pc - pa);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate";
    for (auto v : {a, b, c}) {
      EXPECT_NEAR(glm::length(m->normals[v]), 1.0f, 1e-4);
      EXPECT_GT(glm::dot(m->normals[v], face), 0.0f) << "normal against the winding";
    }
    if (GetParam().convex) {
      EXPECT_GT(glm::dot(face, (pa + pb + pc) / 3.0f), 0.0f) << "faces inward";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, MeshBuilders,
    testing::Values(
        BuilderCase{"Box",
                    [] {
                      return Mesh::Box("box", {2, 1, 4});
                    },
                    {2, 1, 4},
                    true},
        BuilderCase{"Plane", [] { return Mesh::Plane("plane", 6, 3, 4); }, {6, 0, 3}, false},
        BuilderCase{"Cylinder", [] { return Mesh::Cylinder("can", 0.5f, 2, 8); }, {1, 2, 1}, true},
        BuilderCase{"Sphere", [] { return Mesh::Sphere("ball", 1, 8, 4); }, {2, 2, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, PlaneFacesUpAndSharesItsGrid) {
  auto m = Mesh::Plane("ground", 10, 10, 3);
  EXPECT_EQ(m->vertexCount(), 16u);
  EXPECT_EQ(m->triangleCount(), 18u);
  for (const Vec3& n : m->normals) EXPECT_EQ(n, Vec3(0, 1, 0));
}

TEST(Mesh, RecalculatedNormalsOfAFlatSheetPointUp) {
  auto m = Mesh::Plane("sheet", 2, 2, 2);
  m->normals.clear();
  m->RecalculateNormals();
  ASSERT_EQ(m->normals.size(), m->positions.size());
  for (const Vec3& n : m->normals) {
    EXPECT_NEAR(n.y, 1.0f, 1e-5);
  }
}

TEST(Mesh, ValidateNamesTheMeshAndTheFault) {
  struct Case {
    const char* what;
    std::function<void(Mesh&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"index past the end", [](Mesh& m) { m.indices[4] = 99; },
       "mesh \"box\": index 4 is 99, past its 24 vertices"},
      {"broken triangle", [](Mesh& m) { m.indices.pop_back(); },
       "mesh \"box\": 35 indices do not make whole triangles"},
      {"short uv list", [](Mesh& m) { m.uvs.pop_back(); },
       "mesh \"box\": has 23 uvs for 24 vertices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = Mesh::Box("box");
    c.spoil(*m);
    try {
      m->Validate();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Mesh, BuildersRefuseImpossibleSizes) {
  EXPECT_THROW(Mesh::Box("b", {1, 0, 1}), std::invalid_argument);
  EXPECT_THROW(Mesh::Cylinder("c", 1, 1, 2), std::invalid_argument);
  EXPECT_THROW(Mesh::Sphere("s", 1, 8, 1), std::invalid_argument);
  EXPECT_THROW(Mesh::Plane("p", 1, 1, 0), std::invalid_argument);
}

}  // namespace
