/*
 * Turns the numbers of an enemy kind into a wired object tree: the body with its collider, agent
 * and animator, then the sword, shield and over-head canvas beneath it. The Enemy component is
 * where the parts meet, since the helpers hand back or store what they make and the pointers end
 * up in its fields. That fixes the order: the animator comes before the shield that points at it,
 * the Enemy before the canvas code that fills it in, and the sword before the collision handler
 * that shares it. Heights follow the kind's body, while the sword's length and the shield's size
 * are the same for every kind.
 */
#include "scenes/battle/enemy_builder.h"

#include <string>
#include <utility>

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "player/weapon_collision_handler.h"
#include "presentation/damage_number.h"
#include "presentation/overhead_plate.h"
#include "presentation/progress_bar.h"
#include "presentation/ui_face_camera.h"

namespace dh {

namespace {

constexpr Color kSteel = Color::FromBytes(190, 190, 200, 255);
constexpr Color kWood = Color::FromBytes(120, 80, 40, 255);
constexpr Color kBarBack = Color::FromBytes(20, 20, 20, 200);
constexpr Color kHealthColour = Color::FromBytes(200, 40, 40, 255);
constexpr Color kStaminaColour = Color::FromBytes(230, 190, 40, 255);
constexpr Color kWarnColour = Color::FromBytes(255, 60, 30, 255);
constexpr Color kLabelColour = Color::FromBytes(236, 236, 228, 255);
constexpr Color kLabelPlate = Color::FromBytes(12, 12, 16, 150);

// The blade lies along the enemy's forward axis at chest height; with the strikes' lunge its tip
// reaches the far edge of the attack range.
constexpr float kSwordRadius = 0.12f, kSwordLength = 2.0f, kSwordReachCenter = 1.1f;
// Used for both the drawn box and its trigger volume, so the two cannot drift apart.
constexpr Vec3 kShieldSize{0.9f, 1.2f, 0.25f};
// Over-head interface: canvas units are centimetres as built; the crowd layout then sizes each
// plate for the screen. From the bottom: the health bar, the state label on its plate, the sign.
constexpr float kCanvasScale = 0.01f;
constexpr float kCanvasAboveHead = 0.35f;
// Measured from the canvas origin with y upwards. At the built scale 50 units are half a world
// unit, so the warning sign starts 0.5 above the health bar.
constexpr Vec2 kHealthBarPlace{0, 0}, kStaminaBarPlace{0, -14}, kStatePlace{0, 20}, kWarnPlace{0, 50};
constexpr Vec2 kStatePlateSize{104, 21};
constexpr float kStateFontSize = 17, kWarnFontSize = 46;
constexpr Vec2 kDamagePlace{70, 6}, kDamageFaceOffset{-1.5f, 1.5f};

// Common start of the fixed over-head pieces: a child with a placed rect, to which the caller adds
// the graphic it needs. Sizes are canvas units, so a 100 by 12 bar is built 1 by 0.12 in the
// world.
SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

// The dim back and the ProgressBar share one object, and the coloured fill is a child stretched
// over it. BuildOverhead relies on this: it finds the back on the bar's own object, the fill
// through the bar's pointer, and hides both by switching off that one object.
ProgressBar& Bar(World& world, SceneObject& canvas, std::string name, Vec2 position, Color colour) {
    SceneObject& o = Element(world, canvas, std::move(name), position, {100, 12});
    Image& back = o.AddComponent<Image>();
    back.color = kBarBack;
    // Over-head graphics are for display only, so they are kept out of raycasts and do not catch
    // touches meant for the controls.
    back.raycastTarget = false;
    SceneObject& fillObject = world.CreateObject("Fill", &o);
    fillObject.AddComponent<RectTransform>().Stretch();
    Image& fill = fillObject.AddComponent<Image>();
    fill.color = colour;
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    ProgressBar& bar = o.AddComponent<ProgressBar>();
    bar.bar = &fill;
    return bar;
}

// The box is 160 by 40 whatever the text or font size, so a larger font or longer text needs
// checking against it.
TextLabel& Label(World& world, SceneObject& canvas, std::string name, Vec2 position, std::string text,
                 float fontSize, Color colour) {
    TextLabel& label = Element(world, canvas, std::move(name), position, {160, 40}).AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

// A damage indicator: a copy per blow beside the health bar, whose number rises and fades.
SceneTemplate DamageIndicator() {
    // The lambda captures nothing, so the template stays usable long after the enemy is built.
    // Each run makes a fresh object under the parent it is given.
    return {"Damage Indicator", [](World& world, SceneObject* parent) -> SceneObject& {
                SceneObject& o = world.CreateObject("Damage Indicator", parent);
                RectTransform& rt = o.AddComponent<RectTransform>();
                rt.sizeDelta = {60, 30};
                rt.anchoredPosition = kDamagePlace;
                TextLabel& label = o.AddComponent<TextLabel>();
                label.text = "-";
                label.fontSize = 28;
                label.color = kHealthColour;
                label.raycastTarget = false;
                // The number's face, over the indicator's own label (its shadow once shown).
                SceneObject& faceObject = world.CreateObject("Face", &o);
                RectTransform& faceRect = faceObject.AddComponent<RectTransform>();
                // Stretched to the indicator's rect and then shifted 1.5 units left and up, which
                // leaves the label underneath showing at the lower right.
                faceRect.Stretch();
                faceRect.anchoredPosition = kDamageFaceOffset;
                faceObject.AddComponent<TextLabel>().raycastTarget = false;
                o.AddComponent<DamageNumber>();
                return o;
            }};
}

// Fills in the Enemy's over-head fields as it goes. The Enemy and the OverheadPlate point at the
// same health bar and state label, so replacing either piece means updating both.
void BuildOverhead(World& world, SceneObject& body, Enemy& enemy, float height) {
    SceneObject& canvasObject = world.CreateObject("Canvas", &body);
    // The body's origin is at its feet, so the height plus the gap clears the head: a body 1.8
    // high puts the canvas at 2.15.
    canvasObject.transform().SetLocalPosition({0, height + kCanvasAboveHead, 0});
    canvasObject.transform().SetLocalScale(Vec3::One() * kCanvasScale);
    canvasObject.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    canvasObject.AddComponent<UIFaceCamera>();

    enemy.canvas = ObjectRef(&canvasObject);
    ProgressBar& health = Bar(world, canvasObject, "Health Bar", kHealthBarPlace, kHealthColour);
    enemy.healthBar = &health;
    // Nothing ever fills the enemy's stamina bar: hidden, so a full yellow bar does not sit under
    // the health bar and over the body once it has fallen.
    ProgressBar& stamina = Bar(world, canvasObject, "Stamina Bar", kStaminaBarPlace, kStaminaColour);
    stamina.gameObject().SetActive(false);
    enemy.staminaBar = &stamina;
    // A dim plate behind the label keeps it legible over any floor.
    Image& plate =
        Element(world, canvasObject, "State Plate", kStatePlace, kStatePlateSize).AddComponent<Image>();
    plate.color = kLabelPlate;
    plate.raycastTarget = false;
    // Made after its plate and at the same place, so that the text lies over the plate. It stays
    // empty until a state is written to it.
    TextLabel& state = Label(world, canvasObject, "State", kStatePlace, "", kStateFontSize, kLabelColour);
    enemy.stateText = &state;
    SceneObject& warn =
        Label(world, canvasObject, "Attack Warning", kWarnPlace, "!", kWarnFontSize, kWarnColour)
            .gameObject();
    // Hidden through its object, which is why the Enemy is given the object and not the label.
    warn.SetActive(false);
    enemy.attackWarnSign = ObjectRef(&warn);
    // An empty element: it draws nothing and only marks a position, the same one the indicator
    // template starts from.
    enemy.healthDeductionUIPos =
        ObjectRef(&Element(world, canvasObject, "Damage Place", kDamagePlace, {10, 10}));
    // A template rather than an object, so no number exists until a blow makes a copy.
    enemy.healthDeductionUI = DamageIndicator();

    // Comes last because it takes pointers to pieces made above. The stamina bar and the warning
    // sign are not handed to it.
    OverheadPlate& layout = canvasObject.AddComponent<OverheadPlate>();
    layout.canvas = canvasObject.GetComponent<Canvas>();
    layout.barBack = health.gameObject().GetComponent<Image>();
    layout.barFill = health.bar;
    layout.label = &state;
    layout.labelPlate = &plate;
}

// The "Sword" object carries the trigger and the Weapon, and the "Blade" child is only the drawn
// box. Both are centred 1.1 ahead with a length of 2, so the blade runs from 0.1 to 2.1 in front
// of the sword's origin.
Weapon& BuildSword(World& world, SceneObject& body, const EnemyKind& kind) {
    SceneObject& sword = world.CreateObject("Sword", &body);
    sword.SetTag("Weapon");
    sword.transform().SetLocalPosition({0.35f, kind.bodyHeight * 0.6f, 0});
    SceneObject& blade = world.CreateObject("Blade", &sword);
    blade.transform().SetLocalPosition({0, 0, kSwordReachCenter});
    Material steel;
    steel.SetColor(kSteel);
    blade.AddComponent<MeshRenderer>(PrimitiveMesh::Box, Vec3{0.06f, 0.06f, kSwordLength}, std::move(steel));
    CapsuleCollider& col = sword.AddComponent<CapsuleCollider>();
    col.isTrigger = true;
    col.direction = CapsuleAxis::Z;
    col.center = {0, 0, kSwordReachCenter};
    col.radius = kSwordRadius;
    col.height = kSwordLength;
    col.SetEnabled(false);  // the strikes switch it on
    Weapon& weapon = sword.AddComponent<Weapon>();
    weapon.possesion = Possesion::Enemy;
    weapon.col = &col;
    weapon.damageAmount = kind.swordDamage;
    weapon.weaponCooldownTime = kind.swordCooldown;
    return weapon;
}

// The animator must be the one on the same enemy's body, because the shield keeps its address.
Shield& BuildShield(World& world, SceneObject& body, const EnemyKind& kind, Animator& anim) {
    SceneObject& shieldObject = world.CreateObject("Shield", &body);
    // Half the diameter plus 0.1 puts the shield against the body's front. For a diameter of 1 the
    // centre is at 0.6 and the box, 0.25 thick, spans 0.475 to 0.725, so no gap shows between
    // them.
    shieldObject.transform().SetLocalPosition(
        {-0.1f, kind.bodyHeight * 0.5f, kind.bodyDiameter * 0.5f + 0.1f});
    Material wood;
    wood.SetColor(kWood);
    shieldObject.AddComponent<MeshRenderer>(PrimitiveMesh::Box, kShieldSize, std::move(wood));
    BoxCollider& col = shieldObject.AddComponent<BoxCollider>();
    col.isTrigger = true;
    col.size = kShieldSize;
    col.SetEnabled(false);  // raised only while defending
    Shield& shield = shieldObject.AddComponent<Shield>();
    shield.possesion = Possesion::Enemy;
    shield.characterAnimator = &anim;
    shield.col = &col;
    return shield;
}

}  // namespace

SceneObject& BuildEnemy(World& world, SceneObject* parent, const EnemyKind& kind) {
    // Lives until the function returns, so the batch closes over a finished tree with its pointers
    // set. Anything created above this line would fall outside it.
    World::CreationBatch batch(world);
    SceneObject& body = world.CreateObject(kind.name, parent);
    body.SetTag("Enemy");

    SceneObject& look = world.CreateObject("Body", &body);
    // The drawn capsule is centred on its object, so it is raised by half its height to stand on
    // the floor. The collider below gets the same lift through its centre: 0.9 for a body 1.8
    // high.
    look.transform().SetLocalPosition({0, kind.bodyHeight * 0.5f, 0});
    Material skin;
    skin.SetColor(kind.bodyColor);
    look.AddComponent<MeshRenderer>(
        PrimitiveMesh::Capsule, Vec3{kind.bodyDiameter, kind.bodyHeight, kind.bodyDiameter}, std::move(skin));

    // The body the player's sword strikes and the foot kicks; it stands on the floor.
    CapsuleCollider& hitBody = body.AddComponent<CapsuleCollider>();
    hitBody.center = {0, kind.bodyHeight * 0.5f, 0};
    hitBody.radius = kind.bodyDiameter / 2;
    hitBody.height = kind.bodyHeight;

    NavMeshAgent& agent = body.AddComponent<NavMeshAgent>();
    // Only the starting speed: the Enemy receives the agent together with both the walk and the
    // run speed.
    agent.speed = kind.runSpeed;
    agent.radius = kind.bodyDiameter / 2;
    agent.stoppingDistance = kEnemyStoppingDistance;
    agent.updateRotation = false;  // the enemy turns itself towards the player

    // Every kind uses the same animation resource; kinds differ in their numbers, not in their
    // graph.
    Animator& anim = body.AddComponent<Animator>(std::string(kEnemyAnimationResource));
    body.AddComponent<AudioSource>();

    Enemy& enemy = body.AddComponent<Enemy>();
    enemy.maxHealth = kind.maxHealth;
    enemy.walkSpeed = kind.walkSpeed;
    enemy.runSpeed = kind.runSpeed;
    // Plain pointers to components of this same tree, so they rely on components keeping their
    // addresses while more are added.
    enemy.agent = &agent;
    enemy.weapon = &BuildSword(world, body, kind);
    enemy.shield = &BuildShield(world, body, kind, anim);
    BuildOverhead(world, body, enemy, kind.bodyHeight);

    // After the Enemy: it takes the Enemy's sword when it starts.
    body.AddComponent<WeaponCollisionHandler>().weapon = enemy.weapon;
    return body;
}

}  // namespace dh
