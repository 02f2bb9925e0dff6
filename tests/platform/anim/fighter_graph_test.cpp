// The fighter asset, played the way the combat code drives it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh {
namespace {

// Stands in for the combat components: records the events and books combo steps.
class CombatStub : public Component {
  public:
    explicit CombatStub(std::vector<std::string>& journal) : journal_(journal) {}
    void Start() override {
        anim_ = gameObject().GetComponent<Animator>();
        // The hook runs when a state that lists ResetVars is entered. Zeroing Attack there drops
        // whatever step was pending, which the fatal hit test relies on.
        auto endCombo = [](const Animator::StateContext& s) { s.animator.SetInteger("Attack", 0); };
        anim_->AddStateCallback("ResetVars", {.enter = endCombo}, this);
        // An empty set of hooks binds the name without doing anything on entry.
        anim_->AddStateCallback("ResetCombo", {}, this);
    }
    // Advances Attack while it is below booked, otherwise clears it. With booked at 2, the check
    // in Attack1 turns 1 into 2 and leads to Attack2; the check there finds 2 < 2 false and writes
    // 0, which leads back to Idle.
    void CheckCombo() {
        journal_.push_back("CheckCombo");
        int step = anim_->GetInteger("Attack");
        anim_->SetInteger("Attack", step < booked ? step + 1 : 0);
    }
    void EnableCollider() { journal_.push_back("EnableCollider"); }
    void DisableCollider() { journal_.push_back("DisableCollider"); }
    void EnableKickCollider() { journal_.push_back("EnableKickCollider"); }
    void DisableKickCollider() { journal_.push_back("DisableKickCollider"); }
    // The tests call none of these methods directly; the animation reaches them by the names in
    // this table. A renamed key would therefore break the journal, not the build.
    const OperationTable* Operations() const override {
        static const OperationTable table{
            {"CheckCombo", Op<&CombatStub::CheckCombo>},
            {"EnableCollider", Op<&CombatStub::EnableCollider>},
            {"DisableCollider", Op<&CombatStub::DisableCollider>},
            {"EnableKickCollider", Op<&CombatStub::EnableKickCollider>},
            {"DisableKickCollider", Op<&CombatStub::DisableKickCollider>},
        };
        return &table;
    }
    int booked = 0;

  private:
    std::vector<std::string>& journal_;
    // Null until Start has run, and CheckCombo dereferences it without a test.
    Animator* anim_ = nullptr;
};

// Members are built in declaration order, so log, prefs and assets must precede the world that
// takes them, and journal must precede the stub that binds to it.
struct FighterGraphTest : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{std::string(DUELHALL_SOURCE_DIR) + "/assets"};
    World world{{log, prefs, &assets}, 1};
    std::vector<std::string> journal;
    SceneObject& fighter = world.CreateObject("Player");
    Animator& anim = fighter.AddComponent<Animator>("anim/fighter");
    CombatStub& combat = fighter.AddComponent<CombatStub>(journal);

    // Frames of 1/60 s until the state is left or `seconds` pass.
    void PlayOut(const char* state, float seconds) {
        // Running out of time is not reported, so callers must check the state afterwards.
        for (float t = 0; t < seconds && anim.IsInState(0, state); t += 1.0f / 60.0f)
            world.Step(1.0f / 60.0f);
    }
};

TEST_F(FighterGraphTest, ATwoStepComboPlaysBothSwingsAndReturnsToIdle) {
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(anim.IsInState(0, "Idle"));
    combat.booked = 2;
    anim.SetInteger("Attack", 1);
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(anim.IsInState(0, "Attack1"));

    PlayOut("Attack1", 2);
    EXPECT_TRUE(anim.IsInState(0, "Attack2")) << "the check booked the next step";
    PlayOut("Attack2", 2);
    EXPECT_TRUE(anim.IsInState(0, "Idle"));
    EXPECT_EQ(journal, (std::vector<std::string>{"EnableCollider", "DisableCollider", "CheckCombo",
                                                 "EnableCollider", "DisableCollider", "CheckCombo"}));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(FighterGraphTest, AFatalHitEndsInDeathWhateverFollows) {
    combat.booked = 3;
    anim.SetInteger("Attack", 1);
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(anim.IsInState(0, "Attack1"));

    // Both triggers are set before one step, so they compete in the same frame and Death has to
    // win.
    anim.SetTrigger("Death");
    anim.SetTrigger("Hit");
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(anim.IsInState(0, "Death"));
    EXPECT_EQ(anim.GetInteger("Attack"), 0) << "entering a reaction ends the combo";
    anim.SetTrigger("Kick");
    anim.SetBool("Defense", true);
    for (int i = 0; i < 180; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(anim.IsInState(0, "Death"));
    // A time above 1 shows that Death played through during the 180 frames, 3 seconds, instead of
    // being restarted by the later inputs.
    EXPECT_GT(anim.NormalizedTime(0), 1.0f);
}

}  // namespace
}  // namespace dh
