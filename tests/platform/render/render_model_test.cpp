/*
 * Checks the data a renderer draws from: mesh names, material properties and the per-object
 * material copy. The first two tests need no world; the last builds one, because visibility
 * follows the scene object.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_mesh.h"

namespace dh {
namespace {

TEST(PrimitiveMesh, EveryNameRoundTripsAndOthersAreRejected) {
    for (auto mesh : {PrimitiveMesh::Plane, PrimitiveMesh::Box, PrimitiveMesh::Capsule, PrimitiveMesh::Sphere,
                      PrimitiveMesh::Cylinder})
        EXPECT_EQ(PrimitiveMeshFromName(PrimitiveMeshName(mesh)), mesh);
    // Matching is exact: case, trailing spaces and near synonyms all count as unknown.
    for (const char* bad : {"", "Box", "cube", "plane "}) EXPECT_FALSE(PrimitiveMeshFromName(bad)) << bad;
}

TEST(Material, PropertiesAreSetReplacedAndKeptApart) {
    Material m;
    // An unset colour is reported as absent by FindColor, while color() falls back to white.
    EXPECT_FALSE(m.FindColor("_Color"));
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(m.mainTexture(), "");

    m.SetColor({0.5f, 0.25f, 0, 1});
    m.SetColor("_EmissionColor", {1, 0, 0, 1});
    m.SetColor("_Color", {0, 0, 1, 1});  // replaces, not appends
    m.SetMainTexture("ground/sand");
    // SetMainTexture and SetColor without a name write "_MainTex" and "_Color", so these named
    // calls overwrite them. That leaves two colours and one texture in the counts below.
    m.SetTexture("_MainTex", "ground/stone");

    EXPECT_EQ(m.GetColor("_Color"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.colors().size(), 2u);
    EXPECT_EQ(m.GetTexture("_MainTex"), "ground/stone");
    EXPECT_EQ(m.textures().size(), 1u);
}

TEST(MeshRenderer, EachRendererOwnsItsMaterialAndHidesWithItsObject) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    SceneObject& a = world.CreateObject("A");
    SceneObject& b = world.CreateObject("B");
    Material shared;
    shared.SetColor({1, 0, 0, 1});
    auto& ra = a.AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Vec3{10, 0, 10}, shared);
    auto& rb = b.AddComponent<MeshRenderer>(PrimitiveMesh::Sphere, Vec3{1, 1, 1}, shared);

    // Changing one renderer's copy must leave the other red, though both came from the same
    // material.
    ra.material.SetColor({0, 1, 0, 1});
    EXPECT_EQ(rb.material.color(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(rb.visible());
    b.SetActive(false);
    EXPECT_FALSE(rb.visible());
}

}  // namespace
}  // namespace dh
