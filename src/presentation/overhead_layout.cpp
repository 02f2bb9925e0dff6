#include "presentation/overhead_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/effect_layer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "presentation/game_ui_manager.h"
#include "presentation/overhead_plate.h"

namespace dh {

namespace {

// The part of a plate that must stay clear, in canvas units about the canvas's origin: the health
// bar and the state label above it, and while it shows the warning sign above both.
constexpr Rect kPlateUnits{-58, -9, 116, 42};
constexpr float kWarnTopUnits = 76;
// Draw orders: the battle screen's canvases are 0 and up; plates go below them, nearer ones on top.
constexpr int kAttackerOrder = -1, kNearestOrder = -2;
constexpr float kNearestDepth = 0.3f;  // metres in front of the camera; nearer plates are left alone
constexpr float kRingLift = 0.02f;     // over the floor, under every fighter's feet
constexpr float kScreenMargin = 4;     // pixels a moved plate keeps from the screen's edges

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

Rect Moved(Rect r, Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

}  // namespace

void OverheadLayout::Awake() {
    entries_.reserve(256);
    placed_.reserve(256);
    edges_.reserve(256);
    plates_.reserve(256);
    keys_.reserve(256);
    order_.reserve(256);
    hud_.reserve(32);
    keptHud_.reserve(32);
}

void OverheadLayout::Edges::reserve(size_t n) {
    for (std::vector<float>* v : {&x0, &x1, &y0, &y1}) v->reserve((n + kBlock - 1) / kBlock * kBlock);
}

void OverheadLayout::Edges::resize(size_t n) {
    // Past the count: a rectangle that ends before it begins, which no test finds overlapping.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const size_t whole = (n + kBlock - 1) / kBlock * kBlock;
    count = n;
    for (std::vector<float>* v : {&x0, &y0}) {
        v->resize(whole);
        std::fill(v->begin() + static_cast<ptrdiff_t>(n), v->end(), kInf);
    }
    for (std::vector<float>* v : {&x1, &y1}) {
        v->resize(whole);
        std::fill(v->begin() + static_cast<ptrdiff_t>(n), v->end(), -kInf);
    }
}

void OverheadLayout::Edges::Add(const Rect& r) {
    const size_t at = count;
    if (at == x0.size()) resize(at + 1);  // a block more, of edges that overlap nothing
    count = at + 1;
    x0[at] = r.xMin();
    x1[at] = r.xMax();
    y0[at] = r.yMin();
    y1[at] = r.yMax();
}

const OverheadLayout::Placed* OverheadLayout::FirstCovered(const Rect& rect) const {
    // Overlap(rect, placed) over the edges worked out once per placed plate. A crowd's plate is
    // tested against up to a few hundred nearer ones several times over, and most are clear of
    // it: four at a time are tested whole, without a branch per plate (which a crowd's scattered
    // hits make a guess the processor often gets wrong), and a block is looked into only when it
    // has a hit. The same comparisons either way, so the same first plate.
    using Floats = float __attribute__((vector_size(16)));
    using Masks = int32_t __attribute__((vector_size(16)));
    constexpr size_t kLanes = 4;
    static_assert(Edges::kBlock == 2 * kLanes);
    const float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
    const Floats qx0{x0, x0, x0, x0}, qx1{x1, x1, x1, x1}, qy0{y0, y0, y0, y0}, qy1{y1, y1, y1, y1};
    const float *px0 = edges_.x0.data(), *px1 = edges_.x1.data(), *py0 = edges_.y0.data(),
                *py1 = edges_.y1.data();
    auto load = [](const float* at) {
        Floats v;
        std::memcpy(&v, at, sizeof v);
        return v;
    };
    auto lanes = [&](size_t i) -> Masks {
        return (qx0 < load(px1 + i)) & (load(px0 + i) < qx1) & (qy0 < load(py1 + i)) & (load(py0 + i) < qy1);
    };
    for (size_t i = 0; i < edges_.size(); i += Edges::kBlock) {
        const Masks low = lanes(i), high = lanes(i + kLanes);
        const Masks hits = low | high;
        uint64_t half[2];
        std::memcpy(half, &hits, sizeof half);
        if ((half[0] | half[1]) == 0) continue;
        for (size_t j = 0; j < kLanes; ++j)
            if (low[j]) return &placed_[i + j];
        for (size_t j = 0; j < kLanes; ++j)
            if (high[j]) return &placed_[i + kLanes + j];
    }
    return nullptr;
}

void OverheadLayout::GatherHud(Vec2 screen) {
    hud_.clear();
    const GameUIManager* ui = GameUIManager::Instance(world());
    const SceneObject* panel = ui ? ui->gameplayPanel.Get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return;
    // The panel's chain is placed once for all its children.
    const UiPlacement above = PlaceObject(*panel, screen);
    for (const SceneObject* child : panel->children())
        if (child->activeInHierarchy() && hud_.size() < hud_.capacity())
            hud_.push_back(PlaceChild(above, *child, screen).SurfaceRect());
}

size_t OverheadLayout::FirstChanged(Vec2 screen) const {
    static_assert(sizeof(Key) == 20 * sizeof(float), "a key is compared bit for bit: no padding");
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the exact bits, as placed from
    // The camera's axes turn a plate's shift on the screen into one in the world: a turn that
    // happened to leave a plate's own numbers as they were would still move it.
    if (std::memcmp(&screen, &keptScreen_, sizeof screen) != 0 ||
        std::memcmp(&right_, &keptRight_, sizeof right_) != 0 ||
        std::memcmp(&up_, &keptUp_, sizeof up_) != 0 ||
        std::memcmp(&feel.overhead, &keptLook_, sizeof keptLook_) != 0 || hud_.size() != keptHud_.size() ||
        std::memcmp(hud_.data(), keptHud_.data(), hud_.size() * sizeof(Rect)) != 0)
        return 0;
    size_t k = 0;
    while (k < order_.size() && k < keys_.size() &&
           std::memcmp(&entries_[order_[k].entry].key, &keys_[k], sizeof(Key)) == 0)
        ++k;
    // NOLINTEND(bugprone-suspicious-memory-comparison)
    return k;
}

void OverheadLayout::Forget() {
    placed_.clear();
    edges_.resize(0);
    keys_.clear();
}

void OverheadLayout::OnDestroy() {
    if (EffectLayer* layer = EffectLayer::Find(world())) layer->ClearRings();
}

void OverheadLayout::ShowAttackRing(const Enemy* attacker) {
    EffectLayer* layer = attacker || EffectLayer::Find(world()) ? &EffectLayer::Of(world()) : nullptr;
    if (!layer) return;
    layer->ClearRings();
    if (!attacker || !feel.attackRing.enabled) return;
    const auto& ring = feel.attackRing;
    Color colour = ring.colour;
    const float beat = std::sin(static_cast<float>(world().time().unscaledTime()) * ring.pulse * 2 * kPi);
    colour.a *= 0.75f + 0.25f * beat;
    layer->AddRing(
        {attacker->transform().position() + Vec3::Up() * kRingLift, ring.radius, ring.width, colour});
}

void OverheadLayout::LateUpdate() {
    EnemyManager* roster = EnemyManager::Instance(world());
    const Camera* camera = Camera::main(world());
    const Vec2 screen = UiSystem::Of(world()).screenSize();
    if (!roster || !camera || screen.x <= 0 || screen.y <= 0) {
        Forget();
        ShowAttackRing(nullptr);
        return;
    }
    // The game's camera pose, not the shaken view: plates hold still while the picture shakes.
    const Transform& eye = camera->transform();
    const Vec3 eyeAt = eye.position();
    const Quat toView = eye.rotation().Inverse();
    up_ = eye.up();
    right_ = eye.right();
    const float tanHalf = std::tan(camera->viewFieldOfView() * 0.5f * kDegToRad);
    const float aspect = screen.x / screen.y;
    const float shortSide = std::min(screen.x, screen.y);
    const auto& look = feel.overhead;

    entries_.clear();
    const Enemy* attacker = nullptr;
    if (plates_.size() < roster->enemies.size()) plates_.resize(roster->enemies.size());
    for (size_t k = 0; k < roster->enemies.size(); ++k) {
        Enemy* enemy = roster->enemies[k].Get();
        // A crowd larger than the layout takes is still looked through for its attacker, but the
        // plates past the full list are not worked out only to be passed over.
        const bool full = entries_.size() == entries_.capacity();
        if (full && enemy && !enemy->isAttacking) continue;
        SceneObject* canvasObject = enemy ? enemy->canvas.Get() : nullptr;
        if (!canvasObject) continue;
        // The plate found last time, while it is still on this enemy's canvas: a component
        // search per enemy and frame is most of what a small crowd's layout costs.
        OverheadPlate* plate = plates_[k].Get();
        if (!plate || &plate->gameObject() != canvasObject) {
            plate = canvasObject->GetComponent<OverheadPlate>();
            plates_[k] = Ref<OverheadPlate>(plate);
        }
        if (!plate) continue;
        if (enemy->isAttacking) attacker = enemy;
        if (full) continue;
        // The plate hangs from the enemy's body as built: one walk up gives both the feet and
        // the pose its place is stored against.
        Key key{};
        key.holderRotation = Quat::Identity();
        key.holderScale = Vec3::One();
        Vec3 feet;
        const SceneObject* holder = canvasObject->parent();
        if (holder) holder->transform().GetWorldPose(feet, key.holderRotation, key.holderScale);
        if (holder != &enemy->gameObject()) feet = enemy->transform().position();
        key.anchor = feet + Vec3::Up() * plate->restHeight();
        const Vec3 local = toView * (key.anchor - eyeAt);
        if (local.z < kNearestDepth) continue;
        key.plate = plate->id();
        key.depth = local.z;
        key.screenX = (local.x / (local.z * tanHalf * aspect) * 0.5f + 0.5f) * screen.x;
        key.screenY = (local.y / (local.z * tanHalf) * 0.5f + 0.5f) * screen.y;
        key.metresPerPixel = 2 * local.z * tanHalf / screen.y;
        const float byDistance =
            std::clamp(std::sqrt(look.referenceDistance / local.z), look.farScale, look.nearScale);
        key.pixelsPerUnit = look.barShare * shortSide / 100 * byDistance;
        const SceneObject* sign = enemy->attackWarnSign.Get();
        key.top = sign && sign->activeSelf() ? kWarnTopUnits : kPlateUnits.yMax();
        entries_.push_back({enemy, plate, key});
    }
    order_.clear();
    for (Entry& e : entries_) {
        e.key.attacker = e.enemy == attacker ? 1 : 0;
        order_.push_back({e.key.depth, static_cast<uint32_t>(order_.size())});
    }
    // Nearest first. The entries stay where they are and their numbers, each with its depth, are
    // sorted instead: the same comparisons give the same order, with less to move and to read.
    std::sort(order_.begin(), order_.end(),
              [](const Ranked& a, const Ranked& b) { return a.depth < b.depth; });
    GatherHud(screen);

    // The plates up to the first whose inputs changed stay as they are; the rest are placed again
    // over them, nearest first.
    const size_t first = FirstChanged(screen);
    placed_.resize(first);
    edges_.resize(first);
    keys_.resize(order_.size());
    for (size_t i = first; i < order_.size(); ++i) {
        const Entry& e = entries_[order_[i].entry];
        Place(e, i, screen);
        keys_[i] = e.key;
    }
    keptHud_.assign(hud_.begin(), hud_.end());
    keptScreen_ = screen;
    keptRight_ = right_;
    keptUp_ = up_;
    keptLook_ = look;
    ShowAttackRing(attacker);
}

void OverheadLayout::Place(const Entry& e, size_t rank, Vec2 screen) {
    const auto& look = feel.overhead;
    const Key& key = e.key;
    const float u = key.pixelsPerUnit;
    const Rect base{key.screenX + kPlateUnits.x * u, key.screenY + kPlateUnits.y * u, kPlateUnits.width * u,
                    (key.top - kPlateUnits.y) * u};
    // Move the plate off whichever nearer one it covers, a few times at most: up over it, or
    // beside it, whichever is the shorter way and leaves it clear and on the screen. What the
    // chosen way covers is what the next try starts from, and in the end whether it is faded.
    Vec2 shift{0, 0};
    const Placed* covered = FirstCovered(base);
    for (int tries = 0; covered && tries < look.stackTries; ++tries) {
        const Rect at = Moved(base, shift);
        const Rect& c = covered->rect;
        const Vec2 ways[3] = {shift + Vec2{0, c.yMax() + look.gap - at.yMin()},
                              shift + Vec2{c.xMin() - look.gap - at.xMax(), 0},
                              shift + Vec2{c.xMax() + look.gap - at.xMin(), 0}};
        const Vec2* best = nullptr;
        const Placed* bestCovers = nullptr;
        for (const Vec2& way : ways) {
            const Rect moved = Moved(base, way);
            if (moved.xMin() < kScreenMargin || moved.xMax() > screen.x - kScreenMargin ||
                moved.yMax() > screen.y - kScreenMargin)
                continue;  // half off the screen reads worse than faded
            const bool bestClear = best && !bestCovers;
            const bool shorter =
                best && way.x * way.x + way.y * way.y < best->x * best->x + best->y * best->y;
            // A way no shorter than a clear one found already cannot be taken, whatever it covers.
            if (bestClear && !shorter) continue;
            const Placed* covers = FirstCovered(moved);
            const bool clear = !covers;
            if (!best || (clear && !bestClear) || (clear == bestClear && shorter)) {
                best = &way;
                bestCovers = covers;
            }
        }
        if (!best) break;
        shift = *best;
        covered = bestCovers;
    }
    const Rect rect = Moved(base, shift);
    bool faded = covered != nullptr;
    for (const Rect& h : hud_) faded = faded || Overlap(rect, h);

    OverheadPlate& plate = *e.plate;
    plate.SetAlpha(faded ? look.fadedAlpha : 1.0f);
    plate.transform().SetPosition(key.anchor + (right_ * shift.x + up_ * shift.y) * key.metresPerPixel);
    plate.transform().SetLocalScale(Vec3::One() * (u * key.metresPerPixel));
    if (Canvas* canvas = plate.canvas.Get())
        canvas->sortingOrder = key.attacker ? kAttackerOrder : kNearestOrder - static_cast<int>(rank);
    placed_.push_back({&plate, rect, faded});
    edges_.Add(rect);
}

}  // namespace dh
