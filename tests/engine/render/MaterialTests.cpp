/*
 * Checks which material a MeshRenderer really draws with. Renderers that were given the same
 * sharedMaterial draw with that one object until material() is called on one of them, which gives
 * that renderer an instance of its own. The tests write a colour through one path and read it back
 * with drawnMaterial(), or from the batches of a rendered frame, to show who is affected.
 */
#include "RenderTestScene.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"

using namespace engine;
using engine::test::RenderScene;

using MaterialInstancing = RenderScene;

TEST_F(MaterialInstancing, SettingOneObjectsColourLeavesTheOthersOfItsTemplateAlone) {
    static const auto shared = Material::Create(Color::white(), "Neon");
    Template::Register("NeonBlock", [](GameObject& root) {
        auto& renderer = root.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Primitive(PrimitiveType::Box);
        renderer.sharedMaterial = shared;
    });
    auto* first = Instantiate(*Template::Get("NeonBlock"))->GetComponent<MeshRenderer>();
    auto* second = Instantiate(*Template::Get("NeonBlock"))->GetComponent<MeshRenderer>();
    ASSERT_EQ(first->sharedMaterial, second->sharedMaterial) << "shared by default";

    // Calling material() is what splits first off. The write lands in its new instance, so both
    // second and the registered template stay white.
    first->material().color = Color::red();
    EXPECT_EQ(first->drawnMaterial().color, Color::red());
    EXPECT_EQ(second->drawnMaterial().color, Color::white());
    EXPECT_EQ(shared->color, Color::white()) << "the template's material is untouched";
    EXPECT_TRUE(first->hasInstancedMaterial());
    EXPECT_FALSE(second->hasInstancedMaterial());

    // The address is kept to tell a reused instance from a new one, which comparing colours could
    // not show.
    Material* instance = &first->material();
    first->material().color = Color::green();
    EXPECT_EQ(&first->material(), instance) << "the instance is made once";
    EXPECT_EQ(first->drawnMaterial().color, Color::green());
}

TEST_F(MaterialInstancing, WritingTheSharedMaterialChangesEveryUserAndANewSharedMaterialIsInstancedAgain) {
    auto shared = Material::Create(Color::white());
    auto& a = AddBox({0, 0, 0}, shared);
    auto& b = AddBox({1, 0, 0}, shared);
    a.sharedMaterial->color = Color::blue();
    EXPECT_EQ(b.drawnMaterial().color, Color::blue());

    a.material().color = Color::red();
    // Assigning a new sharedMaterial drops the red instance. The next material() call instances
    // the yellow one, and b keeps drawing the blue it shares.
    a.sharedMaterial = Material::Create(Color::yellow());
    a.material().color = Color::cyan();
    EXPECT_EQ(a.drawnMaterial().color, Color::cyan());
    EXPECT_EQ(b.drawnMaterial().color, Color::blue());
}

TEST_F(MaterialInstancing, InstancedColoursStillDrawInOneBatchPerMesh) {
    AddCamera();
    auto shared = Material::Create(Color::white());
    for (int i = 0; i < 5; ++i)
        AddBox({float(i), 0, 0}, shared).material().color = Color{0.1f * i, 0, 0, 1};
    engine.RunFrames(1);
    ASSERT_EQ(render.lastFrame().batches.size(), 1u);
    auto& instances = render.lastFrame().batches[0].instances;
    ASSERT_EQ(instances.size(), 5u);
    // Box 3 was given 0.1 * 3 = 0.3 red, so the colour travels per instance and does not split the
    // batch.
    EXPECT_FLOAT_EQ(instances[3].color[0], 0.3f);
    EXPECT_EQ(render.drawCalls(), 1);
}
