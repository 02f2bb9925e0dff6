// Queries that walk the broad phase must answer exactly as a pass over every volume does, whatever
// the layout and whatever happened since the last fixed step: each layout is checked with many
// random rays, spheres and controller moves against the same world queried the plain way.

#include <random>
#include <vector>

#include "physics_fixture.h"

namespace dh::testing {
namespace {

struct Layout {
    const char* name;
    int volumes;
    // Where the i-th volume goes, from a uniform draw.
    Vec3 (*place)(int i, std::mt19937& rng);
};

float Uniform(std::mt19937& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

const Layout kLayouts[] = {
    {"arena", 400,
     [](int, std::mt19937& r) {
         return Vec3{Uniform(r, 0, 60), Uniform(r, 0, 2), Uniform(r, 0, 60)};
     }},
    {"far clusters", 300,
     [](int i, std::mt19937& r) {
         const float cx = i % 3 == 0 ? 0.0f : (i % 3 == 1 ? 800.0f : -500.0f);
         return Vec3{cx + Uniform(r, -8, 8), Uniform(r, 0, 2),
                     Uniform(r, -8, 8) + (i % 3 == 2 ? 900.0f : 0.0f)};
     }},
    // Every fourth volume is a sphere exactly like the one before it: ties go to the earlier one.
    {"crowd", 300,
     [](int i, std::mt19937& r) {
         static Vec3 last;
         if (i % 4 != 3) last = {Uniform(r, -4, 4), Uniform(r, 0, 1), Uniform(r, -4, 4)};
         return last;
     }},
    {"walls", 200,
     [](int, std::mt19937& r) {
         return Vec3{Uniform(r, -60, 60), 0, Uniform(r, -60, 60)};
     }},
    // Most at the middle, a tail strewn far beyond where the flat cells reach.
    {"beyond the flat area", 300,
     [](int i, std::mt19937& r) {
         const float spread = i % 5 == 0 ? 3000.0f : 20.0f;
         return Vec3{Uniform(r, -spread, spread), Uniform(r, -1, 3), Uniform(r, -spread, spread)};
     }},
};

struct GridQueries : PhysicsFixture {
    std::mt19937 rng{7};
    std::vector<SceneObject*> objects;
    std::vector<Collider*> grid, plain;

    void Build(const Layout& layout) {
        const std::string name = layout.name;
        for (int i = 0; i < layout.volumes; ++i) {
            SceneObject& o = Object("v" + std::to_string(i), layout.place(i, rng));
            o.transform().SetRotation(Quat::Euler(0, Uniform(rng, 0, 360), 0));
            const int kind = i % 5;
            if (name == "walls" && i % 20 == 0) {
                // Long thin walls among small volumes: too many cells for a box, kept apart.
                o.AddComponent<BoxCollider>().size = {Uniform(rng, 80, 200), 3, 0.4f};
            } else if (name == "crowd" && i % 4 >= 2) {
                Sphere(o, 0.8f, false);
            } else if (kind == 0) {
                o.AddComponent<BoxCollider>().size = {Uniform(rng, 0.3f, 3), Uniform(rng, 0.3f, 3),
                                                      Uniform(rng, 0.3f, 3)};
            } else if (kind == 1) {
                auto& c = o.AddComponent<CapsuleCollider>();
                c.center = {0, 1, 0};
                c.isTrigger = i % 2 == 0;
            } else if (kind == 2) {
                Sphere(o, Uniform(rng, 0.2f, 1.5f), i % 3 == 0);
            } else if (kind == 3) {
                // A controller that detects no collisions: out of contacts, but rays still meet it.
                auto& c = o.AddComponent<CharacterController>();
                c.center = {0, 1, 0};
                c.detectCollisions = i % 2 == 0;
            } else {
                // A second volume on the object before, and a child volume, so that moving or
                // switching off a parent counts too.
                Sphere(o, 0.4f, false);
                if (!objects.empty()) Sphere(*objects.back(), 0.3f, true);
                SceneObject& child = Object("c" + std::to_string(i), {0.5f, 0, 0}, &o);
                Sphere(child, 0.6f, i % 2 == 0);
            }
            objects.push_back(&o);
        }
    }

    // What changes between steps: switched off, destroyed, moved, new, an object gone inactive.
    void Disturb() {
        for (size_t i = 0; i < objects.size(); ++i) {
            SceneObject* o = objects[i];
            if (!o) continue;
            switch (rng() % 40) {
                case 0:
                    if (!o->components().empty()) o->components().back()->SetEnabled(false);
                    break;
                case 1:
                    world.Destroy(*o), objects[i] = nullptr;
                    break;
                case 2:
                    o->SetActive(false);
                    break;
                case 3:
                case 4:
                    o->transform().SetPosition(o->transform().position() +
                                               Vec3{Uniform(rng, -6, 6), 0, Uniform(rng, -6, 6)});
                    break;
                case 5:
                case 6: {
                    // Away and back: listed as moved, though where the grid has it.
                    const Vec3 at = o->transform().position();
                    o->transform().SetPosition(at + Vec3{1, 0, 0});
                    o->transform().SetPosition(at);
                    break;
                }
                case 7:
                    if (auto* sphere = o->GetComponent<SphereCollider>()) sphere->radius = sphere->radius + 3;
                    break;
                default:
                    break;
            }
        }
        for (int i = 0; i < 10; ++i) {
            SceneObject& o = Object(
                "new" + std::to_string(i),
                objects.front() ? objects.front()->transform().position() + Vec3{float(i), 0, 0} : Vec3{});
            Sphere(o, 1, i % 2 == 0);
        }
    }

    Vec3 SomeOrigin() {
        SceneObject* near = objects[rng() % objects.size()];
        const Vec3 at = near ? near->transform().position() : Vec3{};
        return at + Vec3{Uniform(rng, -5, 5), Uniform(rng, -1, 3), Uniform(rng, -5, 5)};
    }

    void ExpectSameAnswers(const char* layout, const char* when) {
        for (int q = 0; q < 300; ++q) {
            SCOPED_TRACE(std::string(layout) + ", " + when + ", query " + std::to_string(q));
            const Vec3 origin = SomeOrigin();
            Vec3 dir{Uniform(rng, -1, 1), Uniform(rng, -0.3f, 0.3f), Uniform(rng, -1, 1)};
            if (q % 10 == 0) dir = {0, -1, 0};  // straight down: one column
            if (q % 10 == 1) dir = {1, 0, 0};   // along a grid axis
            const float lengths[] = {0.5f, 4, 30, 2000, 1e7f};
            const float length = lengths[q % 5];

            RaycastHit a, b;
            physics.SetQueriesUseGrid(true);
            const bool hitA = physics.Raycast(origin, dir, length, a);
            physics.SetQueriesUseGrid(false);
            const bool hitB = physics.Raycast(origin, dir, length, b);
            ASSERT_EQ(hitA, hitB);
            if (hitA) {
                EXPECT_EQ(a.collider.Get(), b.collider.Get());
                EXPECT_EQ(a.distance, b.distance);
                EXPECT_EQ(a.normal, b.normal);
            }

            const float radius = q % 7 == 0 ? 40.0f : Uniform(rng, 0.1f, 4);
            physics.SetQueriesUseGrid(true);
            physics.OverlapSphere(origin, radius, grid);
            physics.SetQueriesUseGrid(false);
            physics.OverlapSphere(origin, radius, plain);
            EXPECT_EQ(grid, plain);
        }
    }

    // A controller's moves from the same places, sliding against the grid's obstacles and then
    // against every volume's.
    void ExpectSameMoves(const char* layout) {
        SceneObject& hero = Object("hero", SomeOrigin());
        auto& controller = hero.AddComponent<CharacterController>();
        controller.center = {0, 1, 0};
        for (int m = 0; m < 100; ++m) {
            SCOPED_TRACE(std::string(layout) + ", move " + std::to_string(m));
            const Vec3 start = SomeOrigin();
            const Vec3 motion{Uniform(rng, -3, 3), Uniform(rng, -0.5f, 0.5f), Uniform(rng, -3, 3)};
            physics.SetQueriesUseGrid(true);
            hero.transform().SetPosition(start);
            const CollisionFlags flagsA = controller.Move(motion);
            const Vec3 endA = hero.transform().position();
            physics.SetQueriesUseGrid(false);
            hero.transform().SetPosition(start);
            const CollisionFlags flagsB = controller.Move(motion);
            EXPECT_EQ(endA, hero.transform().position());
            EXPECT_EQ(flagsA, flagsB);
        }
        world.Destroy(hero);
    }
};

TEST_F(GridQueries, AnswerAsAPassOverEveryVolumeInEveryLayoutAndState) {
    for (const Layout& layout : kLayouts) {
        Build(layout);
        ExpectSameAnswers(layout.name, "before any step");
        FixedSteps();
        ExpectSameAnswers(layout.name, "placed");
        Disturb();
        ExpectSameAnswers(layout.name, "moved, switched and new since the step");
        ExpectSameMoves(layout.name);
        FixedSteps();
        ExpectSameAnswers(layout.name, "after the next step");
        ExpectSameMoves(layout.name);
        for (SceneObject* o : objects)
            if (o) world.Destroy(*o);
        objects.clear();
        FixedSteps();
    }
}

}  // namespace
}  // namespace dh::testing
