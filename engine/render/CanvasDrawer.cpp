/*
 * Turns the canvas elements into shapes, sprites and text in a UiBatch. draw walks the elements in
 * order, converts each canvas rectangle to window pixels and hands it to the joystick, image,
 * field or text path. Colours are built in two steps: first the element's own button state, then
 * the effects of buttons above it up to the nearest canvas. Text goes through placeText, which
 * settles the size and line positions, before drawText emits the textures.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/InputMapper.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Rec. 709 weights; they add up to 1, so a neutral grey keeps its own value.
float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct Look {
    float dim = 1.0f;  // alpha factor from a non-interactable button above
    bool grey = false;
};

// Moves the colour 65% of the way to its luminance, then darkens it and thins its alpha. Pure red
// has luminance 0.2126 and ends near (0.415, 0.117, 0.117).
Color greyed(Color c) {
    const float l = luminance(c);
    c.r = (c.r * 0.35f + l * 0.65f) * 0.85f;
    c.g = (c.g * 0.35f + l * 0.65f) * 0.85f;
    c.b = (c.b * 0.35f + l * 0.65f) * 0.85f;
    c.a *= 0.8f;
    return c;
}

// The colour an element's image shows with its own button's state.
Color imageColor(const GameObject& g, const Image& img) {
    Color c = img.color;
    if (const Button* b = g.getComponent<Button>(); b && b->enabled()) {
        if (!b->interactable) c = greyed(c);
        else if (b->pressed) {
            c.r *= 0.8f;
            c.g *= 0.8f;
            c.b *= 0.8f;
        }
        // Tested apart from the branches above, so resting opacity also fades a greyed button, and
        // a pressed one shows its full alpha.
        if (!b->pressed) c.a *= std::clamp(b->restingOpacity, 0.0f, 1.0f);
    }
    return c;
}

// Effects of the buttons above an element (not its own).
Look inherited(const GameObject& g) {
    Look l;
    // The walk starts at the parent because imageColor already covers the element's own button.
    // Dimming multiplies: two non-interactable ancestors leave 0.6 * 0.6 = 0.36 of the alpha.
    for (const GameObject* p = g.parent(); p; p = p->parent()) {
        if (const Button* b = p->getComponent<Button>(); b && b->enabled()) {
            if (!b->interactable) {
                l.dim *= 0.6f;
                l.grey = true;
            }
        }
        // Checked after the button, so a button on the canvas object itself still counts.
        if (p->getComponent<Canvas>()) break;
    }
    return l;
}

Color apply(const Look& l, Color c) {
    if (l.grey) {
        const float lum = luminance(c);
        c.r = c.r * 0.4f + lum * 0.6f;
        c.g = c.g * 0.4f + lum * 0.6f;
        c.b = c.b * 0.4f + lum * 0.6f;
    }
    c.a *= l.dim;
    return c;
}

// An empty or unknown sprite name counts as a plain shape too.
bool isShapeSprite(const std::string& s) {
    return s.empty() || s == "rounded" || s == "panel" || s == "pill" || s == "circle" || !Sprites::known(s);
}

// The colour under an icon: the nearest image above it in the hierarchy that is a plain shape
// (a see-through one as it would look over dark ground); none: the holes are left to the sprite.
Color cutoutFor(const GameObject& g) {
    for (const GameObject* p = g.parent(); p; p = p->parent()) {
        if (const Image* img = p->getComponent<Image>(); img && img->enabled() && isShapeSprite(img->sprite)) {
            Color c = imageColor(*p, *img);
            // The nearest shape ends the search even when it is too faint; zero alpha then tells
            // drawImage that there is no cutout colour.
            if (c.a < 0.3f) return {0, 0, 0, 0};
            const float k = c.a;
            // Blends over a fixed dark colour and returns it opaque. White at alpha 0.5 becomes
            // (0.54, 0.545, 0.56).
            return {c.r * k + 0.08f * (1 - k), c.g * k + 0.09f * (1 - k), c.b * k + 0.12f * (1 - k), 1.0f};
        }
        if (p->getComponent<Canvas>()) break;
    }
    return {0, 0, 0, 0};
}

PxRect toPx(const Rect& canvasRect, const CanvasDrawer::Frame& f) {
    const Rect w = Canvas::canvasToWindow(canvasRect, static_cast<float>(f.width), static_cast<float>(f.height));
    return {w.x, w.y, w.w, w.h};
}

// Sends the point through the rectangle conversion with zero size, so points and rectangles share
// one mapping.
Vec2 pointToPx(Vec2 c, const CanvasDrawer::Frame& f) {
    const PxRect r = toPx(Rect{c.x, c.y, 0, 0}, f);
    return {r.x, r.y};
}

void drawImage(UiBatch& batch, const GameObject& g, const Image& img, const PxRect& r, float scale) {
    const Look look = inherited(g);
    const Color c = apply(look, imageColor(g, img));
    if (c.a <= 0.0f) return;
    // A fill amount that is NaN or infinite is drawn as a full image.
    const float fill = std::isfinite(img.fillAmount) ? std::clamp(img.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0.0f) return;
    // The threshold is 80% of a 1280 by 720 canvas, with scale squared turning canvas area into
    // window pixels: 737280 pixels at scale 1. Images above it cast no shadow.
    const bool fullScreen = r.w * r.h > 0.8f * 1280.0f * 720.0f * scale * scale;
    if (Sprites::castsShadow(img.sprite) && c.a > 0.6f && !fullScreen && fill >= 1.0f) {
        const float radius = Sprites::cornerRadiusOf(img.sprite, r, scale, img.cornerRadius);
        const PxRect s{r.x, r.y + 3.0f * scale, r.w, r.h};
        const float in = radius + 1;  // inside this the image itself is solid
        // With a corner radius of 10 the inset is 11, so a 100 by 50 image has a solid core of 78
        // by 28. It is passed on only when the image is almost opaque, as a fainter one would let
        // what lies behind show through.
        const PxRect solid{r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in};
        batch.shadow(s, radius, 8.0f * scale, {0.05f, 0.07f, 0.12f, 0.26f * c.a}, c.a >= 0.99f ? &solid : nullptr);
    }
    bool clipped = false;
    if (fill < 1.0f) {
        switch (img.fillMethod) {
            case FillMethod::Horizontal:
                // The clip reaches 4 pixels past the image above and below, so the cut falls only
                // along the fill direction.
                batch.pushClip({r.x, r.y - 4, r.w * fill, r.h + 8});
                clipped = true;
                break;
            case FillMethod::Vertical:
                // Fills from the bottom up: at y 100, height 200 and fill 0.25, the clip starts at
                // y 250 and is 50 tall.
                batch.pushClip({r.x - 4, r.y + r.h * (1.0f - fill), r.w + 8, r.h * fill});
                clipped = true;
                break;
            case FillMethod::Radial: batch.setRadialFill(r.centre(), fill); break;
        }
    }
    Color cut = cutoutFor(g);
    // The hole colour gets the same inherited greying and dimming as the icon drawn over it.
    if (cut.a > 0) cut = apply(look, cut);
    Sprites::draw(batch, img.sprite, r, c, cut, scale, img.cornerRadius);
    // The clip is popped only if one was pushed, to keep the batch's clip stack balanced; the
    // radial fill is cleared in every case so it cannot leak into the next shape.
    if (clipped) batch.popClip();
    batch.clearRadialFill();
}

void drawJoystick(UiBatch& batch, const Joystick& js, const CanvasDrawer::Frame& f, float scale) {
    Vec2 base, knob;
    bool held = false;
    // Only the joystick named by the frame's view follows the live base and knob. Others sit at
    // their resting spot, with the knob moved by their axis values: an axis of 1 puts its centre
    // on the base's radius.
    if (f.joystick.joystick.get() == &js) {
        base = f.joystick.base;
        knob = f.joystick.knob;
        held = f.joystick.held;
    } else {
        base = InputMapper::restingSpot(js);
        knob = base + Vec2(js.horizontal(), js.vertical()) * InputMapper::kJoystickRadius;
    }
    const float alpha = held ? 1.0f : 0.55f;  // see-through while not held
    const float rb = InputMapper::kJoystickRadius * scale, rk = 46.0f * scale;
    const Vec2 b = pointToPx(base, f), k = pointToPx(knob, f);
    Sprites::draw(batch, "joystick_base", {b.x - rb, b.y - rb, 2 * rb, 2 * rb}, {1, 1, 1, alpha}, {0, 0, 0, 0}, scale, 0);
    Sprites::draw(batch, "joystick_knob", {k.x - rk, k.y - rk, 2 * rk, 2 * rk}, {1, 1, 1, alpha}, {0, 0, 0, 0}, scale, 0);
}

void drawField(UiBatch& batch, TextCache* text, const GameObject& g, const InputField& field, const PxRect& r,
               const CanvasDrawer::Frame& f, float scale) {
    const Text* style = g.getComponent<Text>();
    const int size = style ? style->fontSize : 28;
    const Color ink = style ? style->color : Color::rgb(0x2a2f3a);
    const int px = std::max(4, static_cast<int>(std::lround(size * scale)));
    const float pad = 14.0f * scale;
    const PxRect inner{r.x + pad, r.y, std::max(0.0f, r.w - 2 * pad), r.h};
    const bool empty = field.text.empty();
    // The caret starts at the left padding and stays there when the field is empty or no text can
    // be measured.
    float caretX = inner.x;
    if (text && text->ready()) {
        batch.pushClip(r);
        if (!empty) {
            CanvasDrawer::drawText(batch, *text, field.text, inner, px, style && style->bold, TextAlign::Left, ink, false);
            // Limited to the inner width, so the caret stops at the right padding when the text is
            // longer than the field.
            caretX = inner.x + std::min(static_cast<float>(text->measure(field.text, px, style && style->bold)), inner.w);
        } else if (!field.placeholder.empty() && !field.focused) {
            Color ph = ink;
            ph.a *= 0.45f;
            CanvasDrawer::drawText(batch, *text, field.placeholder, inner, px, false, TextAlign::Left, ph, false);
        }
        batch.popClip();
    }
    // The caret shows for the first 0.55 of each second.
    if (field.focused && std::fmod(f.seconds, 1.0) < 0.55) {
        const float h = static_cast<float>(px) * 1.1f;
        batch.roundRect({caretX + 2 * scale, r.y + (r.h - h) * 0.5f, std::max(2.0f, 2.5f * scale), h}, 1, ink);
    }
}

}  // namespace

// Lays the text out, shrinks the font until it fits or the limits are reached, then walks the
// lines from top to bottom and records the visible part of each.
std::vector<CanvasDrawer::PlacedLine> CanvasDrawer::placeText(TextCache& text, std::string_view s, const PxRect& r, int px,
                                                            bool bold, TextAlign align, bool wrap, std::string_view whole) {
    std::vector<PlacedLine> out;
    if (s.empty() || !text.ready()) return out;
    // True only when `s` is a strict prefix of `whole`; otherwise `whole` is ignored and `s` is
    // laid out by itself.
    const bool typing = whole.size() > s.size() && whole.substr(0, s.size()) == s;
    const std::string_view laid = typing ? whole : s;
    px = std::clamp(px, 4, 400);
    // One spare pixel when wrapping; without wrapping the limit is too large to matter.
    const float maxWidth = wrap ? r.w + 1.0f : 1e9f;
    const std::vector<std::string>* lines = &text.layout(laid, px, bold, maxWidth);
    // Shrink what does not fit across (a word wider than the box, an unwrapped line) and wrapped
    // text whose lines stand taller than the box.
    for (int tries = 0; tries < 12 && px > 4 && r.w > 0; ++tries) {
        int widest = 0;
        for (const std::string& line : *lines) widest = std::max(widest, text.measure(line, px, bold));
        const float tall = static_cast<float>(text.lineHeight(px, bold)) * static_cast<float>(lines->size());
        const bool acrossFits = static_cast<float>(widest) <= r.w;
        const bool heightFits = !wrap || r.h <= 0 || tall <= r.h;
        if (acrossFits && heightFits) break;
        float ratio = acrossFits ? 1.0f : r.w / static_cast<float>(widest);
        // Height falls roughly with the square of the size, because a smaller font has lower lines
        // and also fits more on each. Text 400 tall in a box of 100 gives a ratio of 0.5, so 40
        // pixels become 20.
        if (!heightFits) ratio = std::min(ratio, std::sqrt(r.h / tall));  // fewer, shorter lines as it narrows
        px = std::max(4, std::min(px - 1, static_cast<int>(static_cast<float>(px) * ratio)));
        lines = &text.layout(laid, px, bold, maxWidth);
    }
    const float lh = static_cast<float>(text.lineHeight(px, bold));
    // Text taller than its box starts above the top edge, sticking out equally at both ends.
    float y = std::round(r.y + (r.h - lh * static_cast<float>(lines->size())) * 0.5f);
    std::size_t cursor = 0;  // where the current line starts in `laid`
    for (const std::string& line : *lines) {
        // Wrapping can drop the space at a break, so each line's start is searched for from the
        // end of the previous one. If it is not found, the cursor itself is used.
        const std::size_t at = laid.find(line, cursor) == std::string_view::npos ? cursor : laid.find(line, cursor);
        // With "hello wo" typed of "hello world" and a break at the space, the second line starts
        // at 6 and shows 8 - 6 = 2 letters.
        const std::size_t shown = typing ? std::min(line.size(), s.size() > at ? s.size() - at : 0) : line.size();
        cursor = at + line.size();
        // Alignment uses the width of the complete line, so centred or right-aligned text does not
        // slide while it is typed out.
        const float full = static_cast<float>(text.measure(line, px, bold));
        float x = r.x;
        if (align == TextAlign::Center) x = r.x + (r.w - full) * 0.5f;
        else if (align == TextAlign::Right) x = r.x + r.w - full;
        if (shown > 0) {
            const std::string part = line.substr(0, shown);
            out.push_back({part, px, {std::round(x), y, static_cast<float>(text.measure(part, px, bold)), lh}});
        }
        // Advances even for a line with nothing visible yet, which keeps later lines in their
        // final places.
        y += lh;
    }
    return out;
}

void CanvasDrawer::drawText(UiBatch& batch, TextCache& text, std::string_view s, const PxRect& r, int px, bool bold,
                            TextAlign align, const Color& color, bool wrap, std::string_view whole) {
    if (s.empty() || color.a <= 0 || !text.ready()) return;
    // Pale text gets a dark outline, so it reads on pale walls as well as on dark pills.
    const bool outline = luminance(color) > 0.6f && color.a > 0.5f;
    // The outline's alpha follows the text's, so both fade together.
    const Color edge{0.05f, 0.07f, 0.12f, 0.85f * color.a};
    for (const PlacedLine& placed : placeText(text, s, r, px, bold, align, wrap, whole)) {
        const TextCache::Line t = text.line(placed.text, placed.px, bold);
        if (!t.texture) continue;
        // The outline grows with the font: 1 pixel at size 16, 3 at size 40. Its eight shifted
        // copies go into the batch before the text, which then lies on top.
        const float off = std::max(1.0f, std::round(static_cast<float>(placed.px) / 16.0f));
        const float ty = std::round(placed.where.y + (placed.where.h - static_cast<float>(t.height)) * 0.5f);
        const PxRect where{placed.where.x, ty, static_cast<float>(t.width), static_cast<float>(t.height)};
        if (outline)
            for (const Vec2 d : {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}})
                batch.texture({where.x + d.x * off, where.y + d.y * off, where.w, where.h}, t.texture, edge);
        batch.texture(where, t.texture, color);
    }
}

void CanvasDrawer::draw(UiBatch& batch, TextCache* text, const Frame& f) {
    const float scale = Canvas::windowScale(static_cast<float>(f.width), static_cast<float>(f.height));
    for (GameObject* g : Canvas::elementsInDrawOrder()) {
        if (!g || g->destroyed()) continue;
        const Rect cr = UiRect::rectOf(*g);
        PxRect r = toPx(cr, f);
        // A backdrop as large as the canvas fills the window, bars included.
        const bool backdrop = cr.x <= 1 && cr.y <= 1 && cr.w >= Canvas::size().x - 2 && cr.h >= Canvas::size().y - 2;
        // Only the image is stretched to the window; text and fields keep the element's own
        // rectangle.
        const PxRect imageRect = backdrop ? PxRect{0, 0, static_cast<float>(f.width), static_cast<float>(f.height)} : r;
        if (const Joystick* js = g->getComponent<Joystick>(); js && js->isActiveAndEnabled()) {
            drawJoystick(batch, *js, f, scale);
            // Skips the object's own image, field and text.
            continue;
        }
        if (const Image* img = g->getComponent<Image>(); img && img->enabled()) drawImage(batch, *g, *img, imageRect, scale);
        const InputField* field = g->getComponent<InputField>();
        if (field && field->enabled()) {
            drawField(batch, text, *g, *field, r, f, scale);
            continue;  // a Text beside it only styles the field
        }
        if (const Text* t = g->getComponent<Text>(); t && t->enabled() && text && !t->text.empty()) {
            const Look look = inherited(*g);
            Color c = apply(look, t->color);
            // inherited() looks only at ancestors, so a non-interactable button on the same object
            // greys its text here.
            if (const Button* b = g->getComponent<Button>(); b && b->enabled() && !b->interactable) c = greyed(c);
            const int px = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * scale));
            // The reserved text is passed as the complete string, so a partly typed text takes the
            // layout of the finished one.
            drawText(batch, *text, t->text, r, px, t->bold, t->align, c, true, t->reserve);
        }
    }
}

}  // namespace engine
