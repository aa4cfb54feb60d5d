/*
 * Registers the game's icons as drawing recipes, functions that paint with the IconPen they are
 * handed. Coordinates run from about -1 to 1 with y upwards, and angles are degrees clockwise from
 * the top. Signs use the pen's tint and cut shapes out with its hole colour, while pictures bring
 * their own colours through `own`. Shapes are laid down in order, later ones over earlier ones, so
 * moving a line can hide a part. registerAll sends the recipes to the shared icon registry through
 * a small table, and the helpers draw the larger motifs.
 */
#include "scenes/icons/GameIcons.h"

#include <cmath>
#include <string>

#include "engine/ui/IconPen.h"

namespace scenes {

using engine::Color;
using engine::IconPen;
using engine::kIconDegree;
using engine::Vec2;

namespace {

// Scales the alpha and so keeps the fade a colour already has: a tint at 0.5 asked for 0.35 comes
// out at 0.175.
Color withAlpha(Color c, float a) {
    c.a *= a;
    return c;
}


// Both shapes end by x = -0.08, which leaves the right side free for the waves or the cross.
void speaker(const IconPen& p) {
    p.box(-0.55f, 0, 0.15f, 0.22f, 0.04f, p.tint);
    p.poly({{-0.48f, 0.22f}, {-0.48f, -0.22f}, {-0.08f, -0.55f}, {-0.08f, 0.55f}}, p.tint);
}

void note(const IconPen& p) {
    p.disc(-0.42f, -0.5f, 0.21f, p.tint);
    p.disc(0.38f, -0.36f, 0.21f, p.tint);
    p.line(-0.24f, -0.48f, -0.24f, 0.52f, 0.12f, p.tint);
    p.line(0.56f, -0.34f, 0.56f, 0.68f, 0.12f, p.tint);
    p.line(-0.24f, 0.55f, 0.56f, 0.7f, 0.24f, p.tint);
}

void slash(const IconPen& p) {
    // The wider line goes first and leaves a gap of (0.3 - 0.13) / 2 = 0.085 on both sides of the
    // stroke. With a fully transparent cut colour the gap is left out.
    if (p.cut.a > 0) p.line(-0.78f, -0.78f, 0.78f, 0.78f, 0.3f, p.cut);
    p.line(-0.72f, -0.72f, 0.72f, 0.72f, 0.13f, p.tint);
}

struct AvatarLook {
    unsigned bg, skin, hair, shirt;
    int style;  // 0 short, 1 long, 2 cap, 3 glasses, 4 beard, 5 long with fringe
};

// Paints from back to front. Long hair has to come before the face or it would cover it, and the
// mouth comes last so that a beard leaves it visible. A style without a case of its own gets the
// short band of hair.
void avatar(const IconPen& p, const AvatarLook& a) {
    p.disc(0, 0, 1.0f, p.own(a.bg));
    p.ring(0, 0, 0.94f, 0.06f, p.own(0xffffff, 0.35f));
    if (a.style == 1 || a.style == 5) p.box(0, -0.02f, 0.4f, 0.42f, 0.3f, p.own(a.hair));
    // The radius runs to the middle of the stroke, so a stroke of 0.52 on a radius of 0.26 closes
    // the hole: this is a half disc of radius 0.52, from 270 degrees over the top to 90.
    p.ring(0, -0.8f, 0.26f, 0.52f, p.own(a.shirt), 270, 180);
    p.disc(0, 0.14f, 0.35f, p.own(a.skin));
    switch (a.style) {
        case 2:
            // The cap takes the place of the hair. It is again a half disc, of 0.19 + 0.19 = 0.38,
            // a little wider than the face's 0.35.
            p.ring(0, 0.2f, 0.19f, 0.38f, p.own(0xd64541), 270, 180);
            p.line(0.0f, 0.22f, 0.5f, 0.2f, 0.09f, p.own(0xb0302c));
            break;
        case 5:
            p.ring(0, 0.14f, 0.3f, 0.14f, p.own(a.hair), 285, 150);
            p.box(0, 0.38f, 0.3f, 0.08f, 0.08f, p.own(a.hair));
            break;
        // Styles 0, 1, 3 and 4 share this band of hair, from 275 to 85 degrees over the top. It
        // covers 0.24 to 0.38 from the head's centre and so overlaps the edge of the face.
        default: p.ring(0, 0.14f, 0.31f, 0.14f, p.own(a.hair), 275, 170); break;
    }
    const Color dark = p.own(0x2b2b2b);
    p.disc(-0.12f, 0.14f, 0.045f, dark);
    p.disc(0.12f, 0.14f, 0.045f, dark);
    if (a.style == 3) {
        p.ring(-0.13f, 0.14f, 0.1f, 0.04f, dark);
        p.ring(0.13f, 0.14f, 0.1f, 0.04f, dark);
        p.line(-0.03f, 0.15f, 0.03f, 0.15f, 0.03f, dark);
    }
    if (a.style == 4) p.ring(0, 0.12f, 0.28f, 0.12f, p.own(a.hair), 105, 150);
    p.ring(0, 0.07f, 0.13f, 0.035f, dark, 120, 120);
}

// `t["name"] = recipe;` adds an icon.
struct Table {
    // A slot only carries the name to the assignment, which passes the recipe on to Icons; nothing
    // stays in Table. Indexing without assigning registers nothing.
    struct Slot {
        std::string name;
        void operator=(engine::IconRecipe recipe) { engine::Icons::add(name, std::move(recipe)); }
    };
    Slot operator[](std::string name) { return {std::move(name)}; }
};

}  // namespace

void GameIcons::registerAll() {
    Table t;
    // The threat cue's arcs, one for each sixteenth of a turn clockwise from the top: a bright band
    // on the icon's rim in that direction, edged dark so it shows on walls of its own colour.
    for (int k = 0; k < 16; ++k) {
        // The middle of the arc: k = 4 gives 90, the right side. The recipe captures it by value,
        // so it needs nothing of the loop.
        const float middle = 22.5f * static_cast<float>(k);
        t["threat_arc_" + std::to_string(k)] = [middle](const IconPen& p) {
            // The dark band runs 4 degrees past the bright one at both ends (76 against 68) and
            // covers 0.70 to 0.96 from the centre against 0.745 to 0.895, so an edge shows all
            // round. Its alpha follows the tint's, so both fade together. For k = 0 the start is
            // -38, below zero.
            p.ring(0, 0, 0.83f, 0.26f, engine::Color{0.07f, 0.08f, 0.1f, 0.55f * p.tint.a}, middle - 38, 76);
            p.ring(0, 0, 0.82f, 0.15f, p.tint, middle - 34, 68);
        };
    }
    t["pause"] = [](const IconPen& p) {
        p.box(-0.3f, 0, 0.15f, 0.62f, 0.07f, p.tint);
        p.box(0.3f, 0, 0.15f, 0.62f, 0.07f, p.tint);
    };
    t["play"] = [](const IconPen& p) { p.roundTri({-0.38f, 0.56f}, {-0.38f, -0.56f}, {0.58f, 0}, 0.07f, p.tint); };
    t["next"] = [](const IconPen& p) {
        p.roundTri({-0.55f, 0.52f}, {-0.55f, -0.52f}, {0.28f, 0}, 0.07f, p.tint);
        p.box(0.5f, 0, 0.11f, 0.58f, 0.05f, p.tint);
    };
    t["home"] = [](const IconPen& p) {
        p.roundTri({-0.78f, 0.04f}, {0.78f, 0.04f}, {0, 0.78f}, 0.06f, p.tint);
        p.box(0, -0.38f, 0.56f, 0.44f, 0.06f, p.tint);
        // The doorway's bottom, -0.54 - 0.28 = -0.82, is that of the house, -0.38 - 0.44, so it
        // opens at the ground.
        p.box(0, -0.54f, 0.15f, 0.28f, 0.05f, p.hole());
    };
    t["restart"] = [](const IconPen& p) {
        // Runs from 45 to 360 degrees and leaves the upper right open. The arc ends at the top,
        // where the arrowhead sits with its middle at the ring's radius of 0.55 and points
        // clockwise.
        p.ring(0, 0, 0.55f, 0.2f, p.tint, 45, 315);
        p.roundTri({-0.02f, 0.88f}, {-0.02f, 0.22f}, {0.34f, 0.55f}, 0.04f, p.tint);
    };
    t["arrow_up"] = [](const IconPen& p) { p.arrow({0, 1}); };
    t["arrow_down"] = [](const IconPen& p) { p.arrow({0, -1}); };
    t["arrow_left"] = [](const IconPen& p) { p.arrow({-1, 0}); };
    t["arrow_right"] = [](const IconPen& p) { p.arrow({1, 0}); };
    t["back"] = [](const IconPen& p) {
        p.line(0.22f, 0.55f, -0.3f, 0, 0.24f, p.tint);
        p.line(-0.3f, 0, 0.22f, -0.55f, 0.24f, p.tint);
    };
    t["close"] = [](const IconPen& p) {
        p.line(-0.5f, 0.5f, 0.5f, -0.5f, 0.24f, p.tint);
        p.line(-0.5f, -0.5f, 0.5f, 0.5f, 0.24f, p.tint);
    };
    t["check"] = [](const IconPen& p) {
        p.line(-0.58f, 0.04f, -0.16f, -0.4f, 0.24f, p.tint);
        p.line(-0.16f, -0.4f, 0.6f, 0.46f, 0.24f, p.tint);
    };
    t["plus"] = [](const IconPen& p) {
        p.line(-0.58f, 0, 0.58f, 0, 0.24f, p.tint);
        p.line(0, -0.58f, 0, 0.58f, 0.24f, p.tint);
    };
    t["minus"] = [](const IconPen& p) { p.line(-0.58f, 0, 0.58f, 0, 0.24f, p.tint); };
    t["hand"] = [](const IconPen& p) {
        // The palm reaches up to 0.1 and the fingers start below that, between -0.15 and -0.05, so
        // they grow out of it without a gap.
        p.box(0.02f, -0.3f, 0.42f, 0.4f, 0.22f, p.tint);
        p.line(-0.3f, -0.12f, -0.33f, 0.5f, 0.2f, p.tint);
        p.line(-0.08f, -0.05f, -0.08f, 0.72f, 0.2f, p.tint);
        p.line(0.15f, -0.05f, 0.17f, 0.66f, 0.2f, p.tint);
        p.line(0.35f, -0.15f, 0.39f, 0.44f, 0.18f, p.tint);
        p.line(-0.38f, -0.4f, -0.66f, -0.02f, 0.2f, p.tint);
    };
    t["door"] = [](const IconPen& p) {
        p.box(0, 0.02f, 0.46f, 0.8f, 0.06f, p.tint);
        const Color hole = p.hole();
        p.disc(0.25f, -0.02f, 0.085f, hole);
        p.line(-0.75f, -0.85f, 0.75f, -0.85f, 0.1f, p.tint);
    };
    t["key"] = [](const IconPen& p) {
        p.ring(-0.48f, 0, 0.26f, 0.17f, p.tint);
        p.line(-0.2f, 0, 0.8f, 0, 0.17f, p.tint);
        p.line(0.56f, 0, 0.56f, -0.3f, 0.15f, p.tint);
        p.line(0.78f, 0, 0.78f, -0.24f, 0.15f, p.tint);
    };
    t["eye"] = [](const IconPen& p) {
        p.poly({{-0.9f, 0},
                {-0.62f, 0.3f},
                {-0.3f, 0.46f},
                {0, 0.5f},
                {0.3f, 0.46f},
                {0.62f, 0.3f},
                {0.9f, 0},
                {0.62f, -0.3f},
                {0.3f, -0.46f},
                {0, -0.5f},
                {-0.3f, -0.46f},
                {-0.62f, -0.3f}},
               p.tint);
        // A hole and then a smaller disc in the tint leave a clear ring from 0.16 to 0.32 around
        // the pupil.
        p.disc(0, 0, 0.32f, p.hole());
        p.disc(0, 0, 0.16f, p.tint);
    };
    t["run"] = [](const IconPen& p) {
        const Color& c = p.tint;
        // Limbs are chains of strokes: a lower piece starts at the joint where the upper one ends,
        // with arms from (0.12, 0.34) and legs from (-0.04, -0.08). A joint has to be moved in
        // every line that names it, or the limb comes apart.
        p.disc(0.28f, 0.7f, 0.16f, c);
        p.line(0.14f, 0.42f, -0.04f, -0.08f, 0.2f, c);
        p.line(0.12f, 0.34f, 0.44f, 0.1f, 0.16f, c);
        p.line(0.44f, 0.1f, 0.62f, 0.32f, 0.16f, c);
        p.line(0.12f, 0.34f, -0.22f, 0.22f, 0.16f, c);
        p.line(-0.22f, 0.22f, -0.38f, -0.02f, 0.16f, c);
        p.line(-0.04f, -0.08f, 0.3f, -0.34f, 0.18f, c);
        p.line(0.3f, -0.34f, 0.26f, -0.78f, 0.18f, c);
        p.line(-0.04f, -0.08f, -0.3f, -0.42f, 0.18f, c);
        p.line(-0.3f, -0.42f, -0.64f, -0.46f, 0.18f, c);
    };
    t["walk"] = [](const IconPen& p) {
        const Color& c = p.tint;
        p.disc(0.06f, 0.72f, 0.16f, c);
        p.line(0.03f, 0.45f, 0.0f, -0.1f, 0.2f, c);
        p.line(0.03f, 0.36f, 0.24f, 0.02f, 0.16f, c);
        p.line(0.03f, 0.36f, -0.2f, 0.04f, 0.16f, c);
        p.line(0.0f, -0.1f, 0.24f, -0.8f, 0.18f, c);
        p.line(0.0f, -0.1f, -0.22f, -0.8f, 0.18f, c);
    };
    t["lock"] = [](const IconPen& p) {
        // The legs carry on from the ends of this half ring, at x = -0.32 and 0.32, down to y = 0.
        // That is below the body's top edge of -0.32 + 0.4 = 0.08, so the shackle meets the body.
        p.ring(0, 0.24f, 0.32f, 0.15f, p.tint, 270, 180);
        p.line(-0.32f, 0.24f, -0.32f, 0.0f, 0.15f, p.tint);
        p.line(0.32f, 0.24f, 0.32f, 0.0f, 0.15f, p.tint);
        p.box(0, -0.32f, 0.52f, 0.4f, 0.09f, p.tint);
        const Color hole = p.hole();
        p.disc(0, -0.24f, 0.1f, hole);
        p.line(0, -0.24f, 0, -0.48f, 0.09f, hole);
    };
    t["rope"] = [](const IconPen& p) {
        // The radii fall by 0.24 and the strokes are 0.16 wide, so 0.08 stays clear between the
        // turns.
        p.ring(0, 0.05f, 0.66f, 0.16f, p.tint);
        p.ring(0, 0.05f, 0.42f, 0.16f, p.tint);
        p.ring(0, 0.05f, 0.18f, 0.16f, p.tint);
        p.line(0.66f, 0.05f, 0.82f, -0.75f, 0.16f, p.tint);
    };
    t["lamp"] = [](const IconPen& p) {
        p.poly({{-0.56f, 0.02f}, {0.56f, 0.02f}, {0.3f, 0.72f}, {-0.3f, 0.72f}}, p.tint);
        p.line(0, 0.02f, 0, -0.6f, 0.13f, p.tint);
        p.box(0, -0.68f, 0.42f, 0.1f, 0.08f, p.tint);
    };
    t["flashlight"] = [](const IconPen& p) {
        // The faint beam starts at x = 0.5, clear of the lamp head that ends at 0.44, so the two
        // do not blend.
        p.poly({{0.5f, 0.28f}, {0.5f, -0.28f}, {0.98f, -0.62f}, {0.98f, 0.62f}}, withAlpha(p.tint, 0.35f));
        p.box(-0.36f, 0, 0.46f, 0.2f, 0.08f, p.tint);
        p.poly({{0.08f, 0.2f}, {0.08f, -0.2f}, {0.44f, -0.36f}, {0.44f, 0.36f}}, p.tint);
        p.box(-0.36f, 0, 0.09f, 0.08f, 0.03f, p.hole());
    };
    t["lighter"] = [](const IconPen& p) {
        p.box(0, -0.38f, 0.32f, 0.46f, 0.09f, p.tint);
        p.box(0.12f, 0.16f, 0.2f, 0.08f, 0.02f, p.tint);
        p.disc(0.04f, 0.46f, 0.15f, p.tint);
        p.roundTri({-0.1f, 0.48f}, {0.18f, 0.48f}, {0.06f, 0.9f}, 0.02f, p.tint);
        p.line(-0.32f, -0.2f, 0.32f, -0.2f, 0.05f, p.hole());
    };
    t["binoculars"] = [](const IconPen& p) {
        p.box(-0.38f, 0.2f, 0.2f, 0.32f, 0.08f, p.tint);
        p.box(0.38f, 0.2f, 0.2f, 0.32f, 0.08f, p.tint);
        p.box(0, 0.12f, 0.22f, 0.1f, 0.04f, p.tint);
        p.disc(-0.42f, -0.22f, 0.35f, p.tint);
        p.disc(0.42f, -0.22f, 0.35f, p.tint);
        const Color hole = p.hole();
        p.disc(-0.42f, -0.22f, 0.18f, hole);
        p.disc(0.42f, -0.22f, 0.18f, hole);
    };
    t["picklock"] = [](const IconPen& p) {
        p.line(-0.75f, -0.55f, -0.38f, -0.18f, 0.28f, p.tint);
        p.line(-0.38f, -0.18f, 0.45f, 0.65f, 0.1f, p.tint);
        p.line(0.45f, 0.65f, 0.64f, 0.52f, 0.1f, p.tint);
        p.line(0.1f, -0.72f, 0.72f, -0.1f, 0.12f, p.tint);
        p.line(0.72f, -0.1f, 0.56f, 0.06f, 0.12f, p.tint);
    };
    t["gear"] = [](const IconPen& p) {
        for (int k = 0; k < 8; ++k) {
            // The half step of 22.5 puts teeth on both sides of the vertical instead of on it.
            // Sine for x and cosine for y count the angle clockwise from the top: k = 0 points to
            // about (0.38, 0.92).
            const float a = (22.5f + 45.0f * static_cast<float>(k)) * kIconDegree;
            const Vec2 d(std::sin(a), std::cos(a));
            p.line(d.x * 0.5f, d.y * 0.5f, d.x * 0.78f, d.y * 0.78f, 0.26f, p.tint);
        }
        p.disc(0, 0, 0.6f, p.tint);
        p.disc(0, 0, 0.24f, p.hole());
    };
    t["sound_on"] = [](const IconPen& p) {
        speaker(p);
        // A sweep of 90 degrees from 45 is centred on the right, away from the speaker; both waves
        // share one centre.
        p.ring(-0.08f, 0, 0.36f, 0.12f, p.tint, 45, 90);
        p.ring(-0.08f, 0, 0.64f, 0.12f, p.tint, 45, 90);
    };
    t["sound_off"] = [](const IconPen& p) {
        speaker(p);
        p.line(0.22f, 0.28f, 0.76f, -0.28f, 0.14f, p.tint);
        p.line(0.22f, -0.28f, 0.76f, 0.28f, 0.14f, p.tint);
    };
    t["music_on"] = [](const IconPen& p) { note(p); };
    t["music_off"] = [](const IconPen& p) {
        note(p);
        // The slash comes after the note, as its cut band has to cover part of it.
        slash(p);
    };
    t["cart"] = [](const IconPen& p) {
        p.poly({{-0.6f, 0.38f}, {0.74f, 0.38f}, {0.56f, -0.2f}, {-0.44f, -0.2f}}, p.tint);
        p.line(-0.6f, 0.38f, -0.82f, 0.66f, 0.13f, p.tint);
        p.line(-0.44f, -0.2f, -0.5f, -0.34f, 0.1f, p.tint);
        p.line(-0.5f, -0.34f, 0.6f, -0.34f, 0.1f, p.tint);
        p.disc(-0.32f, -0.56f, 0.14f, p.tint);
        p.disc(0.44f, -0.56f, 0.14f, p.tint);
    };
    t["video"] = [](const IconPen& p) {
        p.box(0, 0, 0.8f, 0.56f, 0.16f, p.tint);
        p.roundTri({-0.16f, 0.24f}, {-0.16f, -0.24f}, {0.26f, 0}, 0.03f,
                   p.hole());
    };
    t["bolt"] = [](const IconPen& p) {
        // The second triangle is the first with all signs flipped, a half turn about the centre.
        // The two overlap between y = -0.08 and 0.08, which joins the halves of the bolt.
        p.poly({{0.22f, 0.95f}, {-0.46f, -0.08f}, {0.12f, -0.08f}}, p.tint);
        p.poly({{-0.22f, -0.95f}, {0.46f, 0.08f}, {-0.12f, 0.08f}}, p.tint);
        p.poly({{-0.3f, -0.08f}, {0.12f, -0.08f}, {0.3f, 0.08f}, {-0.12f, 0.08f}}, p.tint);
    };
    t["clock"] = [](const IconPen& p) {
        p.ring(0, 0, 0.72f, 0.16f, p.tint);
        p.line(0, 0, 0, 0.44f, 0.13f, p.tint);
        p.line(0, 0, 0.3f, -0.14f, 0.13f, p.tint);
    };
    t["info"] = [](const IconPen& p) {
        p.disc(0, 0, 0.86f, p.tint);
        const Color hole = p.hole();
        p.disc(0, 0.4f, 0.11f, hole);
        p.line(0, 0.1f, 0, -0.46f, 0.18f, hole);
    };
    t["case"] = [](const IconPen& p) {
        p.ring(0, 0.4f, 0.22f, 0.12f, p.tint, 270, 180);
        p.line(-0.22f, 0.4f, -0.22f, 0.3f, 0.12f, p.tint);
        p.line(0.22f, 0.4f, 0.22f, 0.3f, 0.12f, p.tint);
        p.box(0, -0.14f, 0.82f, 0.5f, 0.1f, p.tint);
        const Color hole = p.hole();
        p.line(-0.82f, 0.02f, 0.82f, 0.02f, 0.06f, hole);
        // Painted after the seam, so the clasp covers it instead of being split by it.
        p.box(0, 0.02f, 0.11f, 0.09f, 0.03f, p.tint);
    };
    t["list"] = [](const IconPen& p) {
        p.box(0, -0.06f, 0.62f, 0.82f, 0.1f, p.tint);
        const Color hole = p.hole();
        // The sheet's top edge is at -0.06 + 0.82 = 0.76, the middle of this hole, so only its
        // lower half bites into the sheet, as a notch.
        p.box(0, 0.76f, 0.26f, 0.11f, 0.05f, hole);
        for (float v : {0.38f, 0.08f, -0.22f, -0.52f}) p.line(-0.34f, v, 0.34f, v, 0.1f, hole);
    };
    t["user"] = [](const IconPen& p) {
        p.disc(0, 0.36f, 0.32f, p.tint);
        p.ring(0, -0.72f, 0.3f, 0.6f, p.tint, 270, 180);
    };
    t["drop"] = [](const IconPen& p) {
        p.line(0, 0.8f, 0, 0.0f, 0.22f, p.tint);
        p.roundTri({0, -0.28f}, {-0.38f, 0.12f}, {0.38f, 0.12f}, 0.04f, p.tint);
        p.line(-0.72f, -0.3f, -0.72f, -0.72f, 0.14f, p.tint);
        p.line(-0.72f, -0.72f, 0.72f, -0.72f, 0.14f, p.tint);
        p.line(0.72f, -0.72f, 0.72f, -0.3f, 0.14f, p.tint);
    };
    // A ball flying off along an arc: what the hands hold is thrown ahead.
    t["throw"] = [](const IconPen& p) {
        p.disc(-0.64f, -0.46f, 0.22f, p.tint);
        // Runs from 300 to 40 degrees over the top; the arrowhead sits at the falling end.
        p.ring(0, -0.35f, 0.7f, 0.16f, p.tint, 300, 100);
        p.roundTri({0.72f, -0.04f}, {0.6f, 0.36f}, {0.3f, 0.02f}, 0.04f, p.tint);
    };
    t["oil"] = [](const IconPen& p) {
        p.disc(0, -0.26f, 0.5f, p.tint);
        // At y = -0.08 the disc reaches about 0.466 to either side, so the triangle's base of 0.46
        // sits just inside it and the outline has no step.
        p.poly({{-0.46f, -0.08f}, {0.46f, -0.08f}, {0, 0.86f}}, p.tint);
    };
    // Pictures.
    t["coin"] = [](const IconPen& p) {
        p.disc(0, 0, 0.86f, p.own(0xe0a526));
        // Shifted up by 0.04, so the darker rim is 0.02 thick at the top and 0.10 at the bottom,
        // which gives the coin some depth.
        p.disc(0, 0.04f, 0.8f, p.own(0xf7c948));
        p.ring(0, 0.04f, 0.6f, 0.08f, p.own(0xe0a526));
        p.line(0, 0.34f, 0, -0.26f, 0.16f, p.own(0xe0a526));
        p.ring(-0.2f, 0.3f, 0.36f, 0.08f, p.own(0xffffff, 0.6f), 300, 40);
    };
    t["star"] = [](const IconPen& p) {
        std::vector<Vec2> pts;
        for (int k = 0; k < 10; ++k) {
            // Ten points 36 degrees apart, on radius 0.95 when k is even and 0.42 when odd: k = 0
            // is the tip at (0, 0.90), k = 1 the notch to its right. The shift down by 0.05 evens
            // out the margins, as the lowest tips reach only about 0.77 below the centre.
            const float a = 36.0f * static_cast<float>(k) * kIconDegree;
            const float r = k % 2 == 0 ? 0.95f : 0.42f;
            pts.push_back({std::sin(a) * r, std::cos(a) * r - 0.05f});
        }
        // Each rim point can be reached from the centre by a straight line inside the star, so a
        // fan from there fills the notched outline.
        p.fan({0, -0.05f}, pts, p.own(0xffc83d));
    };
    t["food"] = [](const IconPen& p) {
        const Color red = p.own(0xe5493a);
        p.disc(-0.24f, -0.06f, 0.54f, red);
        p.disc(0.24f, -0.06f, 0.54f, red);
        p.disc(0, -0.26f, 0.52f, red);
        p.disc(-0.3f, 0.12f, 0.14f, p.own(0xffffff, 0.35f));
        p.line(0.0f, 0.42f, 0.08f, 0.8f, 0.1f, p.own(0x7a4a21));
        p.line(0.14f, 0.62f, 0.48f, 0.78f, 0.2f, p.own(0x5dbb63));
    };
    t["banana"] = [](const IconPen& p) {
        // Centred on 112 + 136 / 2 = 180 degrees, so the arc hangs below its centre. The stripe is
        // centred there too, at 122 + 116 / 2, and the stalk and the tip sit at the arc's ends.
        p.ring(0, 0.45f, 0.75f, 0.32f, p.own(0xffd84d), 112, 136);
        p.ring(0, 0.45f, 0.62f, 0.06f, p.own(0xe8b923), 122, 116);
        p.line(0.68f, 0.14f, 0.84f, 0.22f, 0.12f, p.own(0x6b4e1e));
        p.line(-0.68f, 0.14f, -0.8f, 0.2f, 0.1f, p.own(0x6b4e1e));
    };
    // A food tin standing up: the throwables.
    t["tin"] = [](const IconPen& p) {
        p.box(0, -0.04f, 0.46f, 0.7f, 0.06f, p.own(0xc9d1d9));
        p.box(0, -0.06f, 0.46f, 0.32f, 0.0f, p.own(0xe5493a));
        p.box(0, -0.06f, 0.2f, 0.14f, 0.06f, p.own(0xffd166));
        p.box(0, 0.66f, 0.52f, 0.08f, 0.06f, p.own(0xeef2f5));
        p.box(0, -0.74f, 0.52f, 0.08f, 0.06f, p.own(0x9aa4ae));
        p.line(-0.3f, 0.5f, -0.3f, -0.56f, 0.08f, p.own(0xffffff, 0.45f));
    };
    t["bomb"] = [](const IconPen& p) {
        p.disc(-0.1f, -0.16f, 0.64f, p.own(0x2f3640));
        p.disc(-0.32f, 0.06f, 0.14f, p.own(0x5a6270));
        p.box(0.3f, 0.38f, 0.15f, 0.11f, 0.03f, p.own(0x4a5260));
        p.line(0.36f, 0.46f, 0.56f, 0.72f, 0.08f, p.own(0xc8a060));
        p.disc(0.6f, 0.78f, 0.15f, p.own(0xff9f1c));
        p.disc(0.6f, 0.78f, 0.07f, p.own(0xfff3b0));
    };
    t["gift"] = [](const IconPen& p) {
        p.box(0, -0.26f, 0.62f, 0.5f, 0.06f, p.own(0xe94f64));
        p.box(0, 0.28f, 0.74f, 0.15f, 0.05f, p.own(0xf26d80));
        p.box(0, -0.1f, 0.12f, 0.68f, 0.02f, p.own(0xffd166));
        p.ring(-0.22f, 0.58f, 0.17f, 0.1f, p.own(0xffd166));
        p.ring(0.22f, 0.58f, 0.17f, 0.1f, p.own(0xffd166));
    };
    t["trophy"] = [](const IconPen& p) {
        const Color gold = p.own(0xf2b632);
        // The left handle runs from 180 to 360 degrees and the right one from 0 to 180, so only
        // the outer halves show; the cup goes over their inner ends.
        p.ring(-0.5f, 0.42f, 0.2f, 0.1f, gold, 180, 180);
        p.ring(0.5f, 0.42f, 0.2f, 0.1f, gold, 0, 180);
        p.poly({{-0.52f, 0.74f}, {0.52f, 0.74f}, {0.3f, 0.02f}, {-0.3f, 0.02f}}, gold);
        p.disc(0, 0.1f, 0.3f, gold);
        p.line(0, 0.0f, 0, -0.46f, 0.15f, gold);
        p.box(0, -0.62f, 0.4f, 0.13f, 0.05f, p.own(0xc98f1c));
        p.line(-0.22f, 0.62f, -0.12f, 0.2f, 0.07f, p.own(0xffffff, 0.45f));
    };
    t["cash"] = [](const IconPen& p) {
        p.box(0, 0, 0.92f, 0.52f, 0.08f, p.own(0x4fa862));
        p.box(0, 0, 0.8f, 0.4f, 0.06f, p.own(0x67c27a));
        p.disc(0, 0, 0.24f, p.own(0x3d8f50));
        p.disc(-0.6f, 0, 0.08f, p.own(0x3d8f50));
        p.disc(0.6f, 0, 0.08f, p.own(0x3d8f50));
    };
    // Finds from the houses, drawn light so the Image colour paints them.
    t["item_vase"] = [](const IconPen& p) {
        p.disc(0, -0.3f, 0.52f, p.own(0xffffff));
        p.box(0, 0.32f, 0.2f, 0.3f, 0.08f, p.own(0xe6e6e6));
        p.box(0, 0.66f, 0.32f, 0.08f, 0.06f, p.own(0xcfcfcf));
        p.line(-0.3f, -0.3f, 0.3f, -0.3f, 0.08f, p.own(0xb0b0b0));
        p.disc(-0.22f, -0.1f, 0.1f, p.own(0xffffff, 0.6f));
    };
    t["item_picture"] = [](const IconPen& p) {
        p.box(0, 0, 0.86f, 0.66f, 0.06f, p.own(0x8a6a45));
        p.box(0, 0, 0.7f, 0.5f, 0.03f, p.own(0xffffff));
        p.poly({{-0.6f, -0.4f}, {-0.15f, 0.2f}, {0.25f, -0.4f}}, p.own(0xa8a8a8));
        p.poly({{0.0f, -0.4f}, {0.35f, 0.05f}, {0.62f, -0.4f}}, p.own(0xc8c8c8));
        p.disc(0.38f, 0.26f, 0.12f, p.own(0xf5d76e));
    };
    t["item_clock"] = [](const IconPen& p) {
        p.disc(0, 0, 0.86f, p.own(0x9a9a9a));
        p.disc(0, 0, 0.72f, p.own(0xffffff));
        for (int k = 0; k < 12; ++k) {
            // Marks stand 30 degrees apart, 0.58 from the centre. Those with k = 0, 3, 6 and 9 are
            // bigger, so the quarters stand out.
            const float a = 30.0f * static_cast<float>(k) * kIconDegree;
            p.disc(std::sin(a) * 0.58f, std::cos(a) * 0.58f, k % 3 == 0 ? 0.06f : 0.035f, p.own(0x555555));
        }
        p.line(0, 0, 0, 0.42f, 0.08f, p.own(0x333333));
        p.line(0, 0, 0.3f, -0.12f, 0.06f, p.own(0x333333));
        p.disc(0, 0, 0.07f, p.own(0x333333));
    };
    t["item_trophy"] = [](const IconPen& p) {
        p.ring(-0.46f, 0.4f, 0.18f, 0.09f, p.own(0xdedede), 180, 180);
        p.ring(0.46f, 0.4f, 0.18f, 0.09f, p.own(0xdedede), 0, 180);
        p.poly({{-0.5f, 0.7f}, {0.5f, 0.7f}, {0.28f, 0.0f}, {-0.28f, 0.0f}}, p.own(0xffffff));
        p.line(0, 0, 0, -0.45f, 0.14f, p.own(0xdedede));
        p.box(0, -0.62f, 0.4f, 0.12f, 0.04f, p.own(0x8a6a45));
    };
    t["item_device"] = [](const IconPen& p) {
        p.box(0, 0.1f, 0.8f, 0.55f, 0.08f, p.own(0xffffff));
        p.box(0, 0.14f, 0.66f, 0.42f, 0.04f, p.own(0x2b3442));
        p.line(-0.4f, 0.36f, 0.1f, -0.06f, 0.05f, p.own(0x5b7fa6, 0.8f));
        p.box(0, -0.56f, 0.92f, 0.08f, 0.04f, p.own(0xcfcfcf));
    };
    t["item_casket"] = [](const IconPen& p) {
        p.box(0, -0.22f, 0.78f, 0.44f, 0.06f, p.own(0xffffff));
        p.box(0, 0.34f, 0.84f, 0.2f, 0.08f, p.own(0xdedede));
        // Covers the join, as the lid's lower edge is at 0.34 - 0.2 = 0.14. The lock is drawn
        // after it to lie on top.
        p.line(-0.84f, 0.16f, 0.84f, 0.16f, 0.06f, p.own(0x9a9a9a));
        p.box(0, 0.08f, 0.12f, 0.16f, 0.03f, p.own(0xf5d76e));
    };
    t["item_globe"] = [](const IconPen& p) {
        p.disc(0, 0.14f, 0.62f, p.own(0xffffff));
        p.disc(-0.2f, 0.3f, 0.22f, p.own(0xc8c8c8));
        p.disc(0.24f, -0.02f, 0.18f, p.own(0xc8c8c8));
        // Runs from 200 to 60 degrees by way of the left and the top, open on the right. The
        // radius of 0.72 keeps the mount clear of the ball's 0.62.
        p.ring(0, 0.14f, 0.72f, 0.06f, p.own(0x9a7a50), 200, 220);
        p.line(0, -0.56f, 0, -0.72f, 0.1f, p.own(0x8a6a45));
        p.box(0, -0.78f, 0.36f, 0.07f, 0.04f, p.own(0x8a6a45));
    };
    t["item_figure"] = [](const IconPen& p) {
        p.disc(0, 0.5f, 0.26f, p.own(0xffffff));
        p.poly({{-0.42f, -0.45f}, {0.42f, -0.45f}, {0.22f, 0.24f}, {-0.22f, 0.24f}}, p.own(0xe6e6e6));
        p.box(0, -0.62f, 0.55f, 0.14f, 0.04f, p.own(0xb0b0b0));
    };
    t["item_instrument"] = [](const IconPen& p) {
        p.disc(-0.22f, -0.36f, 0.42f, p.own(0xffffff));
        p.disc(0.02f, -0.02f, 0.3f, p.own(0xffffff));
        p.disc(-0.16f, -0.26f, 0.12f, p.own(0x4a3a2a));
        p.line(0.1f, 0.1f, 0.64f, 0.7f, 0.12f, p.own(0x8a6a45));
        p.box(0.7f, 0.76f, 0.1f, 0.1f, 0.03f, p.own(0x6a5038));
    };
    t["item_bottle"] = [](const IconPen& p) {
        p.box(0, -0.3f, 0.3f, 0.46f, 0.14f, p.own(0xffffff));
        p.box(0, 0.32f, 0.1f, 0.22f, 0.04f, p.own(0xe6e6e6));
        p.box(0, 0.6f, 0.13f, 0.08f, 0.03f, p.own(0x9a9a9a));
        p.box(0, -0.3f, 0.3f, 0.14f, 0.02f, p.own(0xcfcfcf));
    };
    // Entry i has style i, so the six avatars show each style once.
    const AvatarLook looks[6] = {
        {0x4fa3e0, 0xf2c9a0, 0x4a3222, 0x2d6fb5, 0}, {0xf28b50, 0xe0ac7e, 0xe8c35a, 0x8e44ad, 1},
        {0x5cc28a, 0xc68a5a, 0x2b2b2b, 0x3b8f5f, 2}, {0x9b7fd4, 0xf5d0b0, 0xc4622d, 0x5a4a8a, 3},
        {0xe8c547, 0x8d5a3b, 0x1e1e1e, 0xc0392b, 4}, {0xef6f9a, 0xf0c2a2, 0x23232b, 0x2c3e50, 5},
    };
    for (int i = 0; i < 6; ++i) {
        // Copied for each icon: the recipe must not refer to `looks`, which is gone when this
        // function returns.
        const AvatarLook look = looks[i];
        t["avatar" + std::to_string(i)] = [look](const IconPen& p) { avatar(p, look); };
    }
}

}  // namespace scenes
