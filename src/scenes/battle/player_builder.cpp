/*
 * Builds a battle character as a tree of objects and wraps that work in templates that can be run
 * later. PlayerTemplates gathers the data of each skin into a blueprint, PlayerTemplate keeps the
 * blueprint inside a callable, and running the callable goes to BuildPlayer. There the root gets
 * its components first; four helpers then add the child objects and link them to what the root
 * already carries. The sword, shield and foot colliders start disabled, and sizes and offsets come
 * from the blueprint's tuning.
 */
#include "scenes/battle/player_builder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "economy/shop_catalogue.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "player/combo_controller.h"
#include "player/combo_state_callbacks.h"
#include "player/kick.h"
#include "player/kick_event_relay.h"
#include "player/player.h"
#include "player/player_state_trace.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "player/weapon_collision_handler.h"

namespace dh {

namespace {

constexpr Color kSteel = Color::FromBytes(190, 195, 205, 255);
constexpr Color kShieldWood = Color::FromBytes(120, 80, 45, 255);

Material Look(Color colour) {
    Material m;
    m.SetColor(colour);
    return m;
}

// Entry i of the blueprint becomes the child "Weapon i", counted from 0, so two entries give
// "Weapon 0" and "Weapon 1". The swords share one place and one size from the tuning and differ
// only in name and weapon data. An empty list still leaves the parent object, just without
// children.
void BuildWeapons(World& world, SceneObject& root, Player& player, const PlayerBlueprint& bp) {
    SceneObject& parent = world.CreateObject("Weapons", &root);
    player.weaponsParent = ObjectRef(&parent);
    const PlayerTuning& t = bp.tuning;
    for (size_t i = 0; i < bp.weapons.size(); ++i) {
        SceneObject& sword = world.CreateObject("Weapon " + std::to_string(i), &parent);
        sword.SetTag("Weapon");
        sword.transform().SetLocalPosition(t.swordCenter);
        CapsuleCollider& col = sword.AddComponent<CapsuleCollider>();
        col.isTrigger = true;
        col.radius = t.swordRadius;
        col.height = t.swordLength;
        // The capsule lies along local Z, the axis that also gets swordLength in the mesh below.
        // Change the two together, or the drawn blade and the hitting one point different ways.
        col.direction = CapsuleAxis::Z;
        col.SetEnabled(false);  // the attack animations switch it on
        Weapon& weapon = sword.AddComponent<Weapon>();
        weapon.possesion = Possesion::Player;
        weapon.weaponData = bp.weapons[i];
        weapon.col = &col;
        sword.AddComponent<MeshRenderer>(PrimitiveMesh::Box,
                                         Vec3{t.swordRadius, t.swordRadius, t.swordLength}, Look(kSteel));
    }
}

// One tuning size feeds both the trigger box and the mesh, so the two change together. The root's
// animator must exist before this runs, because the shield keeps a pointer to it.
void BuildShield(World& world, SceneObject& root, Player& player, Animator& anim, const PlayerTuning& t) {
    SceneObject& o = world.CreateObject("Shield", &root);
    o.transform().SetLocalPosition(t.shieldCenter);
    BoxCollider& col = o.AddComponent<BoxCollider>();
    col.isTrigger = true;
    col.size = t.shieldSize;
    col.SetEnabled(false);  // up only while defending
    Shield& shield = o.AddComponent<Shield>();
    shield.possesion = Possesion::Player;
    shield.characterAnimator = &anim;
    shield.col = &col;
    player.shield = &shield;
    o.AddComponent<MeshRenderer>(PrimitiveMesh::Box, t.shieldSize, Look(kShieldWood));
}

void BuildFoot(World& world, SceneObject& root, KickEventRelay& relay, const PlayerTuning& t) {
    SceneObject& o = world.CreateObject("Foot", &root);
    o.SetTag("Foot");
    o.transform().SetLocalPosition(t.footCenter);
    SphereCollider& col = o.AddComponent<SphereCollider>();
    col.isTrigger = true;
    col.radius = t.footRadius;
    col.SetEnabled(false);  // the kick animation switches it on
    Kick& kick = o.AddComponent<Kick>();
    kick.col = &col;
    // The relay sits on the root and the kick on this child; this pointer is the link between
    // them, so the relay has to be added before the foot is built.
    relay.kick = &kick;
}

// Markers evenly round the character, the first straight ahead.
void BuildEnemySlots(World& world, SceneObject& root, Player& player, const PlayerTuning& t) {
    SceneObject& parent = world.CreateObject("Enemy Slots", &root);
    // The count must not be negative: the cast would turn -1 into an enormous reserve. Zero leaves
    // the list empty and the parent without slots.
    player.enemyPositions.reserve(static_cast<size_t>(t.enemySlotCount));
    for (int32_t i = 0; i < t.enemySlotCount; ++i) {
        // Sine goes to x and cosine to z, so angle 0 is straight along +z. With 4 slots at radius
        // 2 the places are about (0, 2), (2, 0), (0, -2) and (-2, 0) in x and z.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(t.enemySlotCount);
        SceneObject& slot = world.CreateObject("Slot " + std::to_string(i), &parent);
        slot.transform().SetLocalPosition(
            {std::sin(angle) * t.enemySlotRadius, 0, std::cos(angle) * t.enemySlotRadius});
        player.enemyPositions.push_back({ObjectRef(&slot), false});
    }
}

}  // namespace

// Pointers and references to components are kept while further components and children are added,
// so this relies on a component's address staying the same once it is made.
SceneObject& BuildPlayer(World& world, SceneObject* parent, const PlayerBlueprint& bp) {
    const PlayerTuning& t = bp.tuning;
    SceneObject& root = world.CreateObject("Player", parent);
    root.SetTag("Player");

    // Start order: Player chooses the sword before WeaponCollisionHandler takes it.
    Player& player = root.AddComponent<Player>();
    player.characterData = bp.character;
    player.staminaCost = t.staminaCost;
    player.walkSpeed = t.walkSpeed;
    player.rotateSpeed = t.rotateSpeed;
    player.attackTime = t.attackTime;

    ComboController& combo = root.AddComponent<ComboController>();
    Animator& anim = root.AddComponent<Animator>(kPlayerAnimatorResource);
    // The combo is added ahead of the animator to keep the start order, so its pointer can be
    // filled only now.
    combo.anim = &anim;
    AttachComboStateCallbacks(anim, &combo);

    root.AddComponent<WeaponCollisionHandler>();
    KickEventRelay& relay = root.AddComponent<KickEventRelay>();

    // The movement capsule and the hit volume have the same shape, so a blade enters both in the
    // same physics step (the sword counts that as one blow).
    CharacterController& mover = root.AddComponent<CharacterController>();
    // Half the height lifts the capsule so that the root's origin is at the feet: a body 1.8 high
    // is centred at 0.9 and reaches from 0 to 1.8.
    mover.center = {0, t.bodyHeight / 2, 0};
    mover.radius = t.bodyRadius;
    mover.height = t.bodyHeight;
    CapsuleCollider& body = root.AddComponent<CapsuleCollider>();
    body.center = mover.center;
    body.radius = t.bodyRadius;
    body.height = t.bodyHeight;

    root.AddComponent<AudioSource>();
    root.AddComponent<PlayerStateTrace>().anim = &anim;
    // The mesh takes full widths, hence the doubled radius: 0.4 gives a body 0.8 wide.
    root.AddComponent<MeshRenderer>(PrimitiveMesh::Capsule,
                                    Vec3{2 * t.bodyRadius, t.bodyHeight, 2 * t.bodyRadius},
                                    Look(bp.skin.color.ToColor()));

    // The helpers come last because they fill in fields of the player and the relay, and the
    // shield needs the animator.
    BuildWeapons(world, root, player, bp);
    BuildShield(world, root, player, anim, t);
    BuildFoot(world, root, relay, t);
    BuildEnemySlots(world, root, player, t);
    return root;
}

SceneTemplate PlayerTemplate(PlayerBlueprint blueprint) {
    // The name is put together before the blueprint is moved into the callable, which would leave
    // skin.name unspecified. The callable owns its blueprint and only reads it, so repeated runs
    // build from the same data.
    std::string name = "Player " + blueprint.skin.name;
    return {std::move(name), [bp = std::move(blueprint)](World& world, SceneObject* parent) -> SceneObject& {
                return BuildPlayer(world, parent, bp);
            }};
}

std::vector<SceneTemplate> PlayerTemplates(World& world) {
    AssetLibrary& assets = world.assets();
    const BattleSetup& setup = assets.Get<BattleSetup>(kBattleSetupResource);
    const ShopCatalogue& catalogue = ShopCatalogue::Of(world);
    const PlayerTuning& tuning = assets.Get<PlayerTuning>(kPlayerTuningResource);
    std::vector<SceneTemplate> templates;
    templates.reserve(setup.playerSkins.size());
    // The number of skins decides the number of templates. With 3 skins and 2 catalogue
    // characters, the third template keeps a default CharacterData instead of reading past the
    // end.
    for (size_t i = 0; i < setup.playerSkins.size(); ++i) {
        PlayerBlueprint bp;
        bp.skin = setup.playerSkins[i];
        // Skin i of the battle is skin i of the catalogue (checked by the content tests).
        if (i < catalogue.characterData.size()) bp.character = catalogue.characterData[i];
        bp.weapons = catalogue.weaponsData;
        bp.tuning = tuning;
        templates.push_back(PlayerTemplate(std::move(bp)));
    }
    return templates;
}

}  // namespace dh
