/*
 * Draws the world's UI by turning each listed graphic into pixel boxes, pies and glyphs in a
 * single batch. Draw first refreshes the baked pictures and the draw list, then finds each item's
 * box in pixels and its scale, and passes images to DrawImage and labels to DrawLabel. Screen
 * canvases arrive in pixels already, while world canvases are projected through the camera. Y
 * grows upwards throughout. A font must be set before a label is drawn, because DrawLabel reads it
 * from the batch.
 */
#include "platform/gl/gl_ui_pass.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/picture_library.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"

namespace dh::gl {

namespace {

constexpr float kPi = 3.14159265f;

// A control's look: pressed ones darken, ones that take no input fade to grey.
Color ControlTint(const Graphic& g, Color c) {
    // The graphic's own object is asked first, then its direct parent and no further, so a
    // button's caption takes the button's state.
    const Selectable* s = g.gameObject().GetComponent<Selectable>();
    if (!s) s = g.gameObject().parent() ? g.gameObject().parent()->GetComponent<Selectable>() : nullptr;
    if (!s) return c;
    if (!s->interactable) {
        // Halfway to grey, then darkened and faded: opaque red (1, 0, 0, 1) becomes (0.4, 0.1,
        // 0.1, 0.7). This is tested before the pressed state, so it wins over it.
        const float grey = (c.r + c.g + c.b) / 3;
        return {0.5f * (grey + c.r) * 0.6f, 0.5f * (grey + c.g) * 0.6f, 0.5f * (grey + c.b) * 0.6f,
                c.a * 0.7f};
    }
    if (s->pressed()) return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
    return c;
}

// The stick's circle and knob are round whatever picture they name.
bool PartOfJoystick(const Graphic& g) {
    const SceneObject& o = g.gameObject();
    if (o.GetComponent<Joystick>()) return true;
    // Any ancestor counts, so a knob nested several levels down is still found.
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<Joystick>()) return true;
    return false;
}

// The tags TextLabel::plainText drops (<b>, </color>, <#ff0000>), into a buffer kept between
// frames so labels with tags allocate nothing once it has grown.
void StripTags(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 1 < text.size()) {
            // Steps over the slash of a closing tag to the first character of its name.
            const size_t nameAt = text[i + 1] == '/' ? i + 2 : i + 1;
            const char c = nameAt < text.size() ? text[nameAt] : ' ';
            const size_t close = text.find('>', i);
            // Only a '<' followed by a letter or '#', with a '>' somewhere after it, is a tag:
            // "<b>Hi</b>" gives "Hi", while "a < b" and "<3" stay as written.
            if (close != std::string_view::npos &&
                (std::isalpha(static_cast<unsigned char>(c)) || c == '#')) {
                // The loop's own step then moves past the '>'.
                i = close;
                continue;
            }
        }
        out.push_back(text[i]);
    }
}

// Both the measuring and the drawing of a label leave these out, so the two must keep using the
// same test or widths would not match.
bool Skips(char32_t c) {
    return c == U'\r';
}

}  // namespace

void UiPass::Create() {
    batch_.Create();
}

void UiPass::SetFont(const Font* font) {
    batch_.SetFont(font);
}

void UiPass::Finish() {
    batch_.Finish();
}

void UiPass::BakePictures(World& world) {
    const PictureLibrary& library = PictureLibrary::Of(world);
    // The flag is needed beside the version, which alone cannot tell that nothing has been baked
    // yet.
    if (picturesBaked_ && library.version() == picturesVersion_) return;
    pictures_.Build(library, Font::kAtlasHeight);
    batch_.UploadRows(PictureAtlas::kTop, PictureAtlas::kRows, pictures_.pixels().data());
    const AtlasCell& d = pictures_.disc();
    // DrawBox hands this cell to the batch for its rounded boxes, so it is copied again after each
    // build.
    disc_[0] = d.u0, disc_[1] = d.v0, disc_[2] = d.u1, disc_[3] = d.v1;
    picturesVersion_ = library.version();
    picturesBaked_ = true;
}

void UiPass::DrawBox(float x0, float y0, float x1, float y1, float radius, float border, Color fill,
                     Color edge) {
    // Borders of half a pixel or less and colours with an alpha of 0.003 or less are treated as
    // absent.
    if (border > 0.5f && edge.a > 0.003f && fill.a < 0.99f) {
        // A see-through box: its border as a ring, so the fill does not tint it (or it the fill).
        const float inner = std::max(0.0f, radius - border);
        // The fill is inset by the border on each side, and left out when the two borders already
        // meet.
        if (fill.a > 0.003f && x1 - x0 > 2 * border && y1 - y0 > 2 * border)
            batch_.RoundedRect(x0 + border, y0 + border, x1 - border, y1 - border, inner, disc_, fill);
        batch_.RoundedRing(x0, y0, x1, y1, radius, border, edge);
        return;
    }
    if (border > 0.5f && edge.a > 0.003f) {
        // The fill is nearly opaque here, so the whole box is painted in the edge colour and a
        // smaller box laid over it: 100 pixels wide with a border of 3 leaves a fill of 94.
        batch_.RoundedRect(x0, y0, x1, y1, radius, disc_, edge);
        x0 += border, y0 += border, x1 -= border, y1 -= border;
        // Reducing the radius by the border keeps the inner and outer corners concentric.
        radius = std::max(0.0f, radius - border);
        if (x1 <= x0 || y1 <= y0) return;
    }
    if (fill.a > 0.003f) batch_.RoundedRect(x0, y0, x1, y1, radius, disc_, fill);
}

// The first case that fits wins: a baked picture, a radial fill, a joystick part, then a plain box
// that may be partly filled.
void UiPass::DrawImage(const Image& image, Box box, float unitsToPixels) {
    const Color c = ControlTint(image, image.color);
    Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    const float radius = image.cornerRadius * unitsToPixels;
    // Any border asked for is at least one pixel, so a small scale cannot make it vanish.
    const float border = image.borderWidth > 0 ? std::max(1.0f, image.borderWidth * unitsToPixels) : 0.0f;
    const Color edge = ControlTint(image, image.borderColor);
    const std::span<const AtlasCell> layers = pictures_.Find(image.sprite);
    if (!layers.empty()) {
        // A picture: its plate first, then its layers, square and centred.
        const Color plate = ControlTint(image, image.plateColor);
        if (plate.a > 0.003f || (border > 0 && edge.a > 0.003f))
            DrawBox(r.xMin(), r.yMin(), r.xMax(), r.yMax(), radius, border, plate, edge);
        const float pad = image.picturePadding * unitsToPixels;
        const Rect inner{r.x + pad, r.y + pad, r.width - 2 * pad, r.height - 2 * pad};
        // Tested only after the plate is drawn, so a plate shows even when its picture is
        // transparent or has no room.
        if (inner.width <= 0 || inner.height <= 0 || c.a <= 0.003f) return;
        const Rect shown = FitAspect(inner, 1);
        for (const AtlasCell& layer : layers) {
            // The tint multiplies each layer, so a white image leaves the baked colours alone.
            const Color lc{layer.colour.r * c.r, layer.colour.g * c.g, layer.colour.b * c.b,
                           layer.colour.a * c.a};
            batch_.Textured(shown.xMin(), shown.yMin(), shown.xMax(), shown.yMax(), layer.u0, layer.v0,
                            layer.u1, layer.v1, lc);
        }
        return;
    }
    if (c.a <= 0.003f && (border <= 0 || edge.a <= 0.003f)) return;
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        const float amount = image.fillAmount();
        if (amount <= 0) return;
        // Origins: 0 bottom, 1 right, 2 top, 3 left; clockwise sweeps turn negatively.
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
        const float from = starts[std::clamp(image.fillOrigin, 0, 3)];
        // An amount of 0.25 from the top, clockwise, goes from pi/2 by -pi/2 and ends at the
        // right.
        const float sweep = (image.fillClockwise ? -1.0f : 1.0f) * 2 * kPi * amount;
        batch_.Pie(r.center(), {r.width * 0.5f, r.height * 0.5f}, from, sweep, c);
        return;
    }
    if (PartOfJoystick(image)) {
        batch_.Pie(r.center(), {r.width * 0.5f, r.height * 0.5f}, 0, 2 * kPi, c);
        return;
    }
    // Filled horizontal or vertical: the rect is in the same units as the box, which is already
    // in pixels, so cut it here by the image's own rule.
    const Rect shown = image.FilledRect(r);
    if (shown.width <= 0.5f || shown.height <= 0.5f) return;
    DrawBox(shown.xMin(), shown.yMin(), shown.xMax(), shown.yMax(), radius, border, c, edge);
}

// Lays the text out once, or twice if it must shrink, then draws the lines from the top down.
// `text` may point into stripped_, which must stay untouched until the last glyph is queued.
void UiPass::DrawLabel(const TextLabel& label, Box box, float unitsToPixels) {
    const Font& font = *batch_.font();
    const Color c = ControlTint(label, label.color);
    if (c.a <= 0.003f || label.text.empty()) return;
    std::string_view text = label.text;
    if (label.richText && text.find('<') != std::string_view::npos) {
        StripTags(text, stripped_);
        text = stripped_;
    }
    float px = label.fontSize * unitsToPixels;
    const float width = box.x1 - box.x0, height = box.y1 - box.y0;
    if (px < 1 || width <= 0) return;

    // Lines broken at '\n' and wrapped at spaces to the box width; shrink once if too tall.
    struct Line {
        size_t begin, end;
        float width;
    };
    // A fixed array keeps layout free of allocations; text beyond 32 lines is not drawn.
    Line lines[32];
    int lineCount = 0;
    auto layout = [&](float size) {
        lineCount = 0;
        size_t i = 0, lineBegin = 0, lastSpace = std::string_view::npos;
        float pen = 0, penAtSpace = 0;
        while (i < text.size() && lineCount < 32) {
            const size_t at = i;
            const char32_t cp = NextCodePoint(text, i);
            if (cp == U'\n') {
                lines[lineCount++] = {lineBegin, at, pen};
                lineBegin = i;
                pen = 0;
                lastSpace = std::string_view::npos;
                continue;
            }
            if (Skips(cp)) continue;
            if (cp == U' ') {
                lastSpace = at;
                // Taken before the space's own advance, so a wrapped line's width leaves out its
                // trailing space and centring stays true.
                penAtSpace = pen;
            }
            pen += font.Advance(cp, size);
            // With a width of 50 and 10 per character, "aaa bbb" passes the limit at the second b:
            // the line ends at the space with width 30, and measuring starts again at the first b.
            // A word without a space before it on its line runs over the edge.
            if (pen > width && lastSpace != std::string_view::npos && lastSpace > lineBegin) {
                lines[lineCount++] = {lineBegin, lastSpace, penAtSpace};
                lineBegin = lastSpace + 1;
                i = lineBegin;
                pen = 0;
                lastSpace = std::string_view::npos;
            }
        }
        // The last line has no break after it, so it is closed here, even when it is empty.
        if (lineCount < 32) lines[lineCount++] = {lineBegin, text.size(), pen};
    };
    layout(px);
    float blockHeight = static_cast<float>(lineCount) * font.LineHeight(px);
    // Text may overrun the box by 40% before it shrinks. A block of 40 in a height of 20 is scaled
    // by 24 / 40 = 0.6, and never by less than 0.4. It is laid out again because smaller glyphs
    // wrap elsewhere.
    if (blockHeight > height * 1.4f && lineCount > 0) {
        px *= std::max(0.4f, height * 1.2f / blockHeight);
        layout(px);
        blockHeight = static_cast<float>(lineCount) * font.LineHeight(px);
    }
    // Relies on the alignment values running in rows of three from the top left: 5 gives column 2
    // and row 1, right and centred vertically.
    const int a = static_cast<int>(label.alignment);
    const int column = a % 3, row = a / 3;  // 0 left/top, 1 centre, 2 right/bottom
    const float lineHeight = font.LineHeight(px);
    // For a box from 0 to 100 and a block of 40, the first line's top is at 100, 70 or 40.
    const float firstTop = row == 0   ? box.y1
                           : row == 1 ? (box.y0 + box.y1 + blockHeight) * 0.5f
                                      : box.y0 + blockHeight;
    // Queues the whole text once, moved by (dx, dy), so effects and the text itself share one
    // layout.
    auto emit = [&](float dx, float dy, Color colour) {
        float top = firstTop;
        for (int l = 0; l < lineCount; ++l) {
            const Line& line = lines[l];
            float pen = dx + (column == 0   ? box.x0
                              : column == 1 ? (box.x0 + box.x1 - line.width) * 0.5f
                                            : box.x1 - line.width);
            const float baseline = top - font.Ascent(px) - lineHeight * 0.08f + dy;
            size_t i = line.begin;
            while (i < line.end) {
                const char32_t cp = NextCodePoint(text, i);
                if (Skips(cp)) continue;
                const GlyphQuad q = font.Glyph(cp, px, pen);
                if (cp != U' ') batch_.Glyph(q, pen, baseline, colour);
            }
            top -= lineHeight;
        }
    };
    // The shadow or outline goes under the text: the shadow down and right, the outline all round.
    if (label.effect != TextEffect::None) {
        // Multiplied by the text's alpha, so the effect fades along with a faded label.
        const Color e{label.effectColor.r, label.effectColor.g, label.effectColor.b,
                      label.effectColor.a * c.a};
        const float o = std::max(1.0f, px * 0.055f);
        if (label.effect == TextEffect::Shadow)
            emit(o * 0.7f, -o, e);
        else
            // Four diagonal copies: at these sizes they read as a full outline at half the cost of eight.
            for (int k = 0; k < 4; ++k)
                emit((k & 1 ? 1.0f : -1.0f) * o * 0.8f, (k & 2 ? 1.0f : -1.0f) * o * 0.8f, e);
    }
    emit(0, 0, c);
}

void UiPass::Draw(World& world, int width, int height, const Mat4& viewProj, bool hasView) {
    UiSystem& ui = UiSystem::Of(world);
    // Has to come before the items, since DrawImage looks its pictures up in the baked set.
    BakePictures(world);
    list_.Build(ui);
    batch_.Begin(width, height);
    for (const UiDrawItem& item : list_.items()) {
        if (!item.graphic || !item.canvas) continue;
        Box box{item.rect.xMin(), item.rect.yMin(), item.rect.xMax(), item.rect.yMax()};
        float unitsToPixels = 1;
        if (item.canvas->isScreenSpace()) {
            // Text sizes are in canvas units; rectangles already come in pixels.
            unitsToPixels = item.canvas->ScaleFactor(ui.screenSize());
        } else {
            // Without a camera only the world canvases are left out; screen canvases still draw.
            if (!hasView) continue;
            // The rectangle lies in the canvas object's plane; project its corners and draw the
            // screen box they span (world canvases turn to face the camera).
            const Transform& t = item.canvas->gameObject().transform();
            // The bounds start inside out, so the first corner sets both ends.
            float xs[2] = {1e9f, -1e9f}, ys[2] = {1e9f, -1e9f};
            bool behind = false;
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the x side and bit 1 the y side, which gives the four corners.
                const Vec3 local{k & 1 ? box.x1 : box.x0, k & 2 ? box.y1 : box.y0, 0};
                const auto clip = viewProj.Apply(t.TransformPoint(local));
                // At or behind the eye the division below would flip or blow up the position, so
                // one such corner drops the whole item.
                if (clip[3] <= 0.05f) {
                    behind = true;
                    break;
                }
                // Maps -1..1 to 0..width: a centred corner on a screen 800 wide lands at 400.
                const float sx = (clip[0] / clip[3] * 0.5f + 0.5f) * static_cast<float>(width);
                const float sy = (clip[1] / clip[3] * 0.5f + 0.5f) * static_cast<float>(height);
                xs[0] = std::min(xs[0], sx), xs[1] = std::max(xs[1], sx);
                ys[0] = std::min(ys[0], sy), ys[1] = std::max(ys[1], sy);
            }
            if (behind) continue;
            const float localHeight = box.y1 - box.y0;
            // Pixels per canvas unit, measured vertically: a box 2 units tall that spans 90 pixels
            // gives 45. A box without height gives 0, which makes DrawLabel return early.
            unitsToPixels = localHeight > 0 ? (ys[1] - ys[0]) / localHeight : 0;
            box = {xs[0], ys[0], xs[1], ys[1]};
        }
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, box, unitsToPixels);
        else if (const auto* label = dynamic_cast<const TextLabel*>(item.graphic))
            DrawLabel(*label, box, unitsToPixels);
    }
    batch_.End();
}

}  // namespace dh::gl
