// The drawn effects' store: sparks fly, fall and go when their time is up; a full pool gives its
// oldest slots to new sparks; rings are set afresh and a full list keeps the first ones.

#include <gtest/gtest.h>

#include "platform/render/effect_layer.h"

namespace dh {
namespace {

Spark SparkLiving(float life, Vec3 velocity = {}) {
    Spark s;
    s.life = life;
    s.velocity = velocity;
    return s;
}

TEST(EffectLayer, SparksFlyFallAndGoWhenTheirTimeIsUp) {
    EffectLayer layer;
    layer.gravity = 10;
    layer.EmitSpark(SparkLiving(0.25f, {2, 0, 0}));
    layer.EmitSpark(SparkLiving(0.1f));
    layer.EmitSpark(SparkLiving(0));  // no life: never shown
    ASSERT_EQ(layer.sparks().size(), 2u);

    layer.Advance(0.05f);
    ASSERT_EQ(layer.sparks().size(), 2u);
    const Spark& flying = layer.sparks()[0].life > 0.2f ? layer.sparks()[0] : layer.sparks()[1];
    EXPECT_NEAR(flying.position.x, 0.1f, 1e-5f);
    EXPECT_LT(flying.velocity.y, 0) << "falls";

    layer.Advance(0.06f);
    ASSERT_EQ(layer.sparks().size(), 1u) << "the short one is gone";
    EXPECT_FLOAT_EQ(layer.sparks()[0].life, 0.25f);
    layer.Advance(0);  // a zero frame ages nothing
    layer.Advance(0.2f);
    EXPECT_TRUE(layer.sparks().empty());
}

TEST(EffectLayer, AFullPoolReplacesItsOldestSparksInTurn) {
    EffectLayer layer;
    for (size_t i = 0; i < EffectLayer::kMaxSparks; ++i)
        layer.EmitSpark(SparkLiving(1.0f + static_cast<float>(i)));
    layer.EmitSpark(SparkLiving(0.5f));
    layer.EmitSpark(SparkLiving(0.6f));
    ASSERT_EQ(layer.sparks().size(), EffectLayer::kMaxSparks);
    EXPECT_FLOAT_EQ(layer.sparks()[0].life, 0.5f);
    EXPECT_FLOAT_EQ(layer.sparks()[1].life, 0.6f);
    EXPECT_FLOAT_EQ(layer.sparks()[2].life, 3.0f);
}

TEST(EffectLayer, RingsAreSetAfreshAndAFullListKeepsTheFirst) {
    EffectLayer layer;
    for (size_t i = 0; i < EffectLayer::kMaxRings + 2; ++i)
        layer.AddRing({{static_cast<float>(i), 0, 0}, 1, 0.1f, {}});
    ASSERT_EQ(layer.rings().size(), EffectLayer::kMaxRings);
    EXPECT_FLOAT_EQ(layer.rings().back().centre.x, static_cast<float>(EffectLayer::kMaxRings - 1));
    layer.ClearRings();
    EXPECT_TRUE(layer.rings().empty());
}

}  // namespace
}  // namespace dh
