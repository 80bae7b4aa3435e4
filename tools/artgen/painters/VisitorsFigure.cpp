// A visitor's body from its joints: arms and legs as tapered limbs, a torso round the
// spine, and the clothes of its style layered on top, front or back.
#include <algorithm>
#include <cmath>

#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

// Paints one visitor's body onto a cairo context from a Figure's joints, and builds the joints for
// each frame of the walk. Spine gives the torso its own axes from collar to pelvis; every
// shoulder, hip, torso outline, pattern and garment is placed in those axes through Spine::at, so
// a leaning figure carries its clothes with it. paintFigure layers the parts back to front: arms
// behind, far leg, near leg, torso, then skirt, overalls, belt and apron, then arms in front. Each
// later shape covers the earlier ones, so the order of calls is what makes limbs pass behind or in
// front of the body. walkFigure builds the joints for one walk frame from a sine and cosine of the
// frame's phase.
constexpr double kUpperArm = 1.3;  // limb radii, in pixels
constexpr double kForearm = 1.1;
constexpr double kHand = 1.15;

// The torso's own axes: `side` across to the screen's right, `down` along the spine.
struct Spine {
  Pt collar;
  Pt side;
  Pt down;
  double length = 0;

  // Maps torso coordinates to canvas pixels: `across` is measured along `side` and `along` along
  // `down`, both from the collar. For an upright spine, at(2, 3) is simply collar + (2, 3).
  Pt at(double across, double along) const { return collar + side * across + down * along; }
};

// Collar and pelvis must differ, or `down` has no direction to take.
Spine spineOf(const Figure& f) {
  Spine s;
  s.collar = f.collar;
  s.down = unit(f.pelvis - f.collar);
  // Turns `down` a quarter turn to get a perpendicular; the next line flips it so it points to the
  // screen's right. Upright: down (0, 1) gives (-1, 0), flipped to (1, 0).
  s.side = {-s.down.y, s.down.x};
  s.side = s.side * -1.0;  // (1, 0) for an upright figure
  s.length = lengthOf(f.pelvis - f.collar);
  return s;
}

// Arm 0 is on the negative `side` of the spine, arm 1 on the positive side. They sit 1.25 px
// inside the torso's edge and 1.8 px down the spine: a man's shoulders (5.2) put them 3.95 px from
// the spine, a woman's (4.6) 3.35 px.
Pt shoulderOf(const Figure& f, const Spine& s, int i) {
  return s.at((i == 0 ? -1 : 1) * (f.shoulders - 1.25), 1.8);
}

// Hips sit at half the figure's hip width, 0.8 px above the pelvis, so the thighs start inside the
// torso outline, whose bottom edge is at length + 0.7.
Pt hipOf(const Figure& f, const Spine& s, int i) {
  return s.at((i == 0 ? -1 : 1) * f.hips * 0.5, s.length - 0.8);
}

// Traces a closed outline without filling it, so callers can fill it, clip to it or both. Going
// clockwise from the left of the neck: shoulder, waist at 68% of the length, hips, then back up
// the right side. Women's waists come in 1.5 px from the shoulders and men's 1 px.
void torsoPath(cairo_t* cr, const Figure& f, const Spine& s, Sex sex) {
  const double sh = f.shoulders;
  const double waist = sh - (sex == Sex::Woman ? 1.5 : 1.0);
  const double hp = f.hips;
  const double l = s.length;
  const auto to = [&](double u, double v) {
    const Pt p = s.at(u, v);
    cairo_line_to(cr, p.x, p.y);
  };
  const auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
    const Pt a = s.at(u1, v1);
    const Pt b = s.at(u2, v2);
    const Pt c = s.at(u3, v3);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
  };
  // Starting a new sub-path keeps the outline from joining any current point the caller left
  // behind.
  cairo_new_sub_path(cr);
  const Pt start = s.at(-sh + 1.7, -0.1);
  cairo_move_to(cr, start.x, start.y);
  curve(-sh + 0.4, 0, -sh, 0.9, -sh, 2.4);
  curve(-sh, l * 0.42, -waist, l * 0.5, -waist, l * 0.68);
  to(-hp, l + 0.7);
  to(hp, l + 0.7);
  to(waist, l * 0.68);
  curve(waist, l * 0.5, sh, l * 0.42, sh, 2.4);
  curve(sh, 0.9, sh - 0.4, 0, sh - 1.7, -0.1);
  cairo_close_path(cr);
}

// Stripes, dots or checks of the trim colour over the current clip.
void pattern(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s) {
  // Pattern 0 is plain; 1 stripes; 2 dots; any other value checks.
  if (o.pattern == 0) {
    return;
  }
  // Runs one pixel past the pelvis so the lines still reach the outline's bottom edge at length +
  // 0.7.
  const double l = s.length + 1;
  if (o.pattern == 1) {
    // Stripes run 16 px across the spine, wider than any torso, and the caller's clip trims them.
    for (double v = 2.6; v < l; v += 2.2) {
      strokeLine(cr, s.at(-8, v), s.at(8, v), 0.8, o.trim.withAlpha(0.9));
    }
  } else if (o.pattern == 2) {
    int row = 0;
    // Dots reach 8 px further down than the other patterns. Odd rows shift 1.3 px, half the 2.6 px
    // spacing, so the dots stagger. Every dot goes into one path that is filled once at the end.
    for (double v = 2.4; v < l + 8; v += 2.3, ++row) {
      for (double u = -7 + (row % 2) * 1.3; u < 8; u += 2.6) {
        // Nudging the dots 0.3 px towards the facing direction makes the cloth seem to turn with
        // the body.
        const Pt p = s.at(u + f.dir * 0.3, v);
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, 0.45, 0, 2 * kPi);
      }
    }
    setColour(cr, o.trim.withAlpha(0.9));
    cairo_fill(cr);
  } else {
    // Checks are two faint sets of lines at 2.4 px spacing, lighter (alpha 0.55) than stripes.
    for (double v = 2.8; v < l; v += 2.4) {
      strokeLine(cr, s.at(-8, v), s.at(8, v), 0.6, o.trim.withAlpha(0.55));
    }
    for (double u = -7.2; u < 8; u += 2.4) {
      strokeLine(cr, s.at(u, 0), s.at(u, l), 0.6, o.trim.withAlpha(0.55));
    }
  }
}

// Arm i runs from its shoulder on the spine through the Figure's elbow to its hand. The wrist is
// 80% of the way from elbow to hand, so the hand's circle shows beyond the forearm.
void paintArm(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s, int i) {
  const Pt shoulder = shoulderOf(f, s, i);
  const Pt elbow = f.elbow[i];
  const Pt hand = f.hand[i];
  const Pt wrist = lerp(elbow, hand, 0.8);
  // A jacket always covers the whole arm in the jacket's colour, whatever the top's sleeves are.
  const bool sleeved = o.longSleeves || o.jacket;
  const Rgba sleeve = o.jacket ? o.jacketColour : o.top;
  // The hand first: sleeves and arms lie over its top.
  litShape(
      cr,
      [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, hand.x, hand.y, kHand, 0, 2 * kPi);
      },
      kBodySkin, 0.35, 0.22, 0.15);
  if (sleeved) {
    litShape(
        cr,
        [&](cairo_t* c) {
          capsule(c, shoulder, elbow, kUpperArm + 0.15, kForearm + 0.2);
          capsule(c, elbow, wrist, kForearm + 0.2, kForearm + 0.1);
        },
        sleeve);
    // A cuff in the trim colour.
    if (!o.jacket) {
      strokeLine(cr, lerp(elbow, wrist, 0.86), wrist, 1.6, o.trim.withAlpha(0.5));
    }
    return;
  }
  // Short sleeves: a bare skin arm, then a sleeve over the upper 62% of the upper arm, slightly
  // fatter than the arm so it covers it.
  litShape(
      cr,
      [&](cairo_t* c) {
        capsule(c, shoulder, elbow, kUpperArm - 0.05, kForearm);
        capsule(c, elbow, wrist, kForearm, kForearm - 0.1);
      },
      kBodySkin, 0.35, 0.22, 0.15);
  const Pt sleeveEnd = lerp(shoulder, elbow, 0.62);
  litShape(
      cr, [&](cairo_t* c) { capsule(c, shoulder, sleeveEnd, kUpperArm + 0.35, 1.45); }, sleeve);
}

// Leg i runs from its hip through the Figure's knee to the ankle, 1.5 px above the sole. Women in
// skirts get slimmer limbs (thigh 1.45 against 1.85).
void paintLeg(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s, int i, Sex sex) {
  const Pt hip = hipOf(f, s, i);
  const Pt knee = f.knee[i];
  const Pt foot = f.foot[i];
  const Pt ankle = foot + Pt{0, -1.5};
  const bool slim = sex == Sex::Woman && o.skirt;
  const double thigh = slim ? 1.45 : 1.85;
  const double shin = slim ? 1.25 : 1.6;
  // Overalls colour the trousers unless a skirt is worn, in which case the outfit's leg colour
  // shows.
  const Rgba cloth = o.overalls && !o.skirt ? o.overallsColour : o.legs;
  const auto whole = [&](cairo_t* c) {
    capsule(c, hip, knee, thigh, shin + 0.1);
    capsule(c, knee, ankle, shin + 0.1, shin - 0.15);
  };
  // legCut 1 is shorts, 2 cropped trousers, anything else full length. The shorter cuts paint the
  // whole leg in skin first and lay the cloth over it.
  if (o.legCut == 1) {
    // Shorts: a bare knee, socks up the shin.
    litShape(cr, whole, kBodySkin, 0.35, 0.22, 0.15);
    // The sock covers the lower 65% of the shin, from 35% of the way down from the knee.
    const Pt sockTop = lerp(knee, ankle, 0.35);
    litShape(
        cr, [&](cairo_t* c) { capsule(c, sockTop, ankle, shin - 0.05, shin - 0.1); }, o.socks);
    // Shorts end at 80% of the thigh, just above the knee.
    const Pt hem = lerp(hip, knee, 0.8);
    litShape(
        cr, [&](cairo_t* c) { capsule(c, hip, hem, thigh + 0.25, thigh + 0.15); }, cloth);
  } else if (o.legCut == 2) {
    // Cropped trousers: a glimpse of ankle.
    litShape(cr, whole, kBodySkin, 0.35, 0.22, 0.15);
    // Cropped trousers end 60% of the way from knee to ankle, leaving the ankle bare above the
    // shoe.
    const Pt hem = lerp(knee, ankle, 0.6);
    litShape(
        cr,
        [&](cairo_t* c) {
          capsule(c, hip, knee, thigh, shin + 0.15);
          capsule(c, knee, hem, shin + 0.15, shin + 0.1);
        },
        cloth);
  } else {
    litShape(cr, whole, cloth);
  }
  // The shoe, its toe turned the way the figure walks when seen from the front.
  const double toe = f.back ? 0 : f.dir * 0.45;
  const double height = o.boots ? 1.55 : 1.05;
  litShape(
      cr,
      [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_save(c);
        // The unit circle is scaled into an ellipse 1.95 px wide and `height` high, centred
        // `height` above the foot, so its lowest point lies on the foot's own row. Save and
        // restore keep the scaling from distorting the later fill.
        cairo_translate(c, foot.x + toe, foot.y - height);
        cairo_scale(c, 1.95, height);
        cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(c);
        if (o.boots) {
          cairo_new_sub_path(c);
          // Boots add a shaft from 3.4 px to 1.2 px above the sole, overlapping the shoe's top.
          cairo_rectangle(c, foot.x - 1.6, foot.y - 3.4, 3.2, 2.2);
        }
      },
      o.shoes, 0.4, 0.3, 0.3);
}

// The skirt (or a dress's skirt) from the waist to its hem between the knees and feet.
void paintSkirt(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s) {
  // The hem lies a fraction skirtLength of the way from pelvis to the feet's mean row: 0 at the
  // pelvis, 1 at the feet.
  const double feetY = (f.foot[0].y + f.foot[1].y) / 2;
  const Pt waistL = s.at(-f.hips + 0.4, s.length - 2.2);
  const Pt waistR = s.at(f.hips - 0.4, s.length - 2.2);
  const double hemY = f.pelvis.y + o.skirtLength * (feetY - f.pelvis.y);
  const double kneeMid = (f.knee[0].x + f.knee[1].x) / 2;
  const double spread = std::abs(f.knee[1].x - f.knee[0].x) / 2;
  // The hem is as wide as the longer of two widths: one from the hips and length, one that covers
  // the knees' spread. A woman's hips of 3.9 and length 0.5 give 3.9 + 1.5 + 0.6 = 6.0 px to each
  // side unless the knees stand further apart.
  const double half = std::max(f.hips + 1.5 + o.skirtLength * 1.2, spread + 2.6);
  // The hem is centred midway between knees and pelvis, then moved by the figure's skirtSway.
  const double mid = (kneeMid + f.pelvis.x) / 2 + f.skirtSway;
  const auto shape = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, waistL.x, waistL.y);
    cairo_line_to(c, waistR.x, waistR.y);
    cairo_curve_to(c, waistR.x + 1.2, waistR.y + 2, mid + half, hemY - 3, mid + half, hemY);
    cairo_curve_to(c, mid + half * 0.4, hemY + 0.9, mid - half * 0.4, hemY + 0.9, mid - half, hemY);
    cairo_curve_to(c, mid - half, hemY - 3, waistL.x - 1.2, waistL.y + 2, waistL.x, waistL.y);
    cairo_close_path(c);
  };
  litShape(cr, shape, o.skirtColour);
  // The outline is traced again and clipped to, so pattern and folds stay inside the skirt;
  // restore drops the clip.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  if (o.dress) {
    // A dress continues the top's pattern on a vertical spine that starts 2 px above the waist and
    // reaches the hem, so stripes stay level however the body leans.
    pattern(cr, o, f, Spine{Pt{f.collar.x, waistL.y - 2}, s.side, Pt{0, 1}, hemY - waistL.y});
  }
  // Two soft folds.
  for (int k = -1; k <= 1; k += 2) {
    strokeLine(cr, {mid + k * half * 0.35, hemY - (hemY - waistL.y) * 0.5},
               {mid + k * half * 0.5, hemY + 0.3}, 0.45, o.skirtColour.darker(0.35).withAlpha(0.6));
  }
  cairo_restore(cr);
}

// The torso takes the jacket's colour if there is one, otherwise the top's. turn moves the centre
// line towards the way the figure faces; from behind it goes the opposite way, with a smaller
// shift.
void paintTorso(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s, Sex sex) {
  const auto torso = [&](cairo_t* c) { torsoPath(c, f, s, sex); };
  const Rgba body = o.jacket ? o.jacketColour : o.top;
  litShape(cr, torso, body);
  const double turn = f.back ? -f.dir * 0.6 : f.dir * 0.8;  // the middle line, turned
  cairo_save(cr);
  torso(cr);
  cairo_clip(cr);
  // Under a jacket the top's pattern shows only through the open front, painted below.
  if (!o.jacket) {
    pattern(cr, o, f, s);
  }
  if (f.back) {
    // A soft seam down the back and the shade under the shoulder blades.
    strokeLine(cr, s.at(turn, 1.2), s.at(turn, s.length), 0.4, body.darker(0.4).withAlpha(0.45));
  } else if (o.jacket) {
    // The open front shows the top, between two lapels.
    const auto opening = [&](cairo_t* c) {
      const Pt a = s.at(turn - 1.9, -0.2);
      const Pt b = s.at(turn + 1.9, -0.2);
      const Pt low = s.at(turn, s.length * 0.72);
      cairo_new_sub_path(c);
      cairo_move_to(c, a.x, a.y);
      cairo_line_to(c, b.x, b.y);
      cairo_line_to(c, low.x + 0.7, low.y);
      // The opening's two bottom corners take x from the turned line and y from the spine's
      // centre, one pixel past the pelvis.
      cairo_line_to(c, s.at(turn + 0.7, s.length + 1).x, s.at(0, s.length + 1).y);
      cairo_line_to(c, s.at(turn - 0.7, s.length + 1).x, s.at(0, s.length + 1).y);
      cairo_line_to(c, low.x - 0.7, low.y);
      cairo_close_path(c);
    };
    // The top shows only inside this opening; a second clip nested in the torso's keeps its
    // pattern there.
    litShape(cr, opening, o.top, 0.35);
    cairo_save(cr);
    opening(cr);
    cairo_clip(cr);
    pattern(cr, o, f, s);
    cairo_restore(cr);
    // Lapels run from the neck to 60% down the spine, on the jacket's colour darkened.
    strokeLine(cr, s.at(turn - 1.9, 0.2), s.at(turn - 0.6, s.length * 0.6), 0.55,
               o.jacketColour.darker(0.45));
    strokeLine(cr, s.at(turn + 1.9, 0.2), s.at(turn + 0.6, s.length * 0.6), 0.55,
               o.jacketColour.darker(0.45));
  } else if (!o.overalls && !o.apron) {
    // A placket with two buttons, or a dress's neckline.
    if (!o.dress) {
      strokeLine(cr, s.at(turn, 0.8), s.at(turn, s.length * 0.55), 0.35,
                 body.darker(0.45).withAlpha(0.6));
      for (double v : {s.length * 0.25, s.length * 0.45}) {
        const Pt b = s.at(turn + 0.45, v);
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, 0.35, 0, 2 * kPi);
        setColour(cr, o.trim.withAlpha(0.8));
        cairo_fill(cr);
      }
    }
  }
  // Restores the clip state saved before the torso clip, so the collar points below are not
  // trimmed to the torso.
  cairo_restore(cr);
  // Collars are drawn only from the front and never with a dress or overalls; under a jacket they
  // take the top's colour, otherwise the trim's.
  if (!f.back && !o.dress && !o.overalls) {
    // A collar either side of the neck.
    for (int k = -1; k <= 1; k += 2) {
      const Pt a = s.at(turn + k * 0.4, 0.2);
      const Pt b = s.at(turn + k * 2.2, -0.2);
      const Pt c = s.at(turn + k * 1.5, 1.7);
      cairo_new_path(cr);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      cairo_line_to(cr, c.x, c.y);
      cairo_close_path(cr);
      setColour(cr, (o.jacket ? o.top : o.trim).lighter(0.1));
      cairo_fill_preserve(cr);
      setColour(cr, body.darker(0.5).withAlpha(0.55));
      cairo_set_line_width(cr, 0.3);
      cairo_stroke(cr);
    }
  }
}

// Drawn after the torso and legs, so the bib and straps cover both.
void paintOveralls(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s) {
  const Rgba cloth = o.overallsColour;
  const double l = s.length;
  const double turn = f.back ? -f.dir * 0.4 : f.dir * 0.6;
  const Rgba strap = cloth.darker(0.12);
  // The crossed back straps go first so the back panel's waistband covers their ends.
  if (f.back) {
    // Straps crossed over the back, into the waistband.
    strokeLine(cr, s.at(-f.shoulders + 1.8, 0.6), s.at(turn + 1.6, l * 0.72), 1.1, strap);
    strokeLine(cr, s.at(f.shoulders - 1.8, 0.6), s.at(turn - 1.6, l * 0.72), 1.1, strap);
  }
  // From behind only the lower 30% shows above the waist; from the front the bib starts at 36% of
  // the spine.
  const double top = f.back ? l * 0.7 : l * 0.36;
  litShape(
      cr,
      [&](cairo_t* c) {
        const Pt a = s.at(turn - 2.5, top);
        const Pt b = s.at(turn + 2.5, top);
        const Pt d = s.at(-f.hips - 0.1, l + 0.8);
        const Pt e = s.at(f.hips + 0.1, l + 0.8);
        cairo_new_sub_path(c);
        cairo_move_to(c, a.x, a.y);
        cairo_line_to(c, b.x, b.y);
        cairo_line_to(c, e.x, e.y);
        cairo_line_to(c, d.x, d.y);
        cairo_close_path(c);
      },
      cloth);
  // Straps, buttons and pocket are painted only on the front, after the bib so they sit on top of
  // it.
  if (!f.back) {
    strokeLine(cr, s.at(turn - 2.0, top + 0.3), s.at(-f.shoulders + 1.9, 0.4), 1.0, strap);
    strokeLine(cr, s.at(turn + 2.0, top + 0.3), s.at(f.shoulders - 1.9, 0.4), 1.0, strap);
    for (int k = -1; k <= 1; k += 2) {
      const Pt b = s.at(turn + k * 1.9, top + 0.6);
      cairo_new_path(cr);
      cairo_arc(cr, b.x, b.y, 0.5, 0, 2 * kPi);
      setColour(cr, palette::kHoney);
      cairo_fill(cr);
    }
    // The bib pocket.
    const Pt p = s.at(turn - 1.1, top + 1.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, p.x, p.y, 2.2, 1.6);
    setColour(cr, cloth.darker(0.35).withAlpha(0.7));
    cairo_set_line_width(cr, 0.35);
    cairo_stroke(cr);
  }
}

// The apron is painted after the belt, so it covers the belt's front.
void paintApron(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s) {
  const Rgba cloth = o.apronColour;
  const double l = s.length;
  const double turn = f.back ? -f.dir * 0.4 : f.dir * 0.7;
  const Pt waist = s.at(turn, l * 0.62);
  // From behind only the waist tie shows: a band across the back, two ellipse loops either side of
  // the turned centre, and two tails hanging down.
  if (f.back) {
    // From behind only the waist tie shows, knotted in a bow.
    strokeLine(cr, s.at(-f.shoulders + 0.9, l * 0.62), s.at(f.shoulders - 0.9, l * 0.62), 0.9,
               cloth);
    for (int k = -1; k <= 1; k += 2) {
      litShape(
          cr,
          [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_save(c);
            cairo_translate(c, waist.x + k * 1.1, waist.y);
            cairo_scale(c, 1.2, 0.75);
            cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(c);
          },
          cloth, 0.3);
    }
    strokeLine(cr, waist + Pt{0.2, 0.4}, waist + Pt{-0.6 * f.dir, 3.0}, 0.7, cloth);
    strokeLine(cr, waist + Pt{0.2, 0.4}, waist + Pt{0.9 * f.dir, 2.8}, 0.7, cloth);
    return;
  }
  // The apron's hem lies halfway from pelvis to the feet's mean row, centred on the knees'
  // midpoint plus the skirt's sway.
  const double hemY = f.pelvis.y + 0.5 * ((f.foot[0].y + f.foot[1].y) / 2 - f.pelvis.y);
  const double kneeMid = (f.knee[0].x + f.knee[1].x) / 2 + f.skirtSway;
  const auto shape = [&](cairo_t* c) {
    const Pt a = s.at(turn - 2.0, l * 0.22);
    const Pt b = s.at(turn + 2.0, l * 0.22);
    const Pt wl = s.at(turn - 3.1, l * 0.62);
    const Pt wr = s.at(turn + 3.1, l * 0.62);
    cairo_new_sub_path(c);
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
    cairo_line_to(c, wr.x, wr.y);
    cairo_line_to(c, kneeMid + 3.7, hemY);
    cairo_line_to(c, kneeMid - 3.7, hemY);
    cairo_line_to(c, wl.x, wl.y);
    cairo_close_path(c);
  };
  // The neck strap, then the apron, its waist tie and the big front pocket.
  strokeLine(cr, s.at(turn - 1.8, l * 0.24), s.at(turn - 1.3, -0.3), 0.7, cloth.darker(0.1));
  strokeLine(cr, s.at(turn + 1.8, l * 0.24), s.at(turn + 1.3, -0.3), 0.7, cloth.darker(0.1));
  // The apron covers the neck straps' lower ends; then the waist ties run from its sides out to
  // the torso's edges.
  litShape(cr, shape, cloth);
  strokeLine(cr, s.at(turn - 3.3, l * 0.62), s.at(-f.shoulders - 0.1, l * 0.64), 0.6,
             cloth.darker(0.15));
  strokeLine(cr, s.at(turn + 3.3, l * 0.62), s.at(f.shoulders + 0.1, l * 0.64), 0.6,
             cloth.darker(0.15));
  const Pt pocket = s.at(turn - 2.0, l * 0.78);
  cairo_new_path(cr);
  cairo_rectangle(cr, pocket.x, pocket.y, 4.0, 2.2);
  setColour(cr, cloth.darker(0.35).withAlpha(0.8));
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // A little honey badge on the bib: the shop's own.
  const Pt badge = s.at(turn + 0.9, l * 0.38);
  cairo_new_path(cr);
  cairo_arc(cr, badge.x, badge.y, 0.6, 0, 2 * kPi);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
}

// The belt sits 0.6 px above the pelvis and runs slightly wider than the hips; paintFigure skips
// it when overalls are worn.
void paintBelt(cairo_t* cr, const Outfit& o, const Figure& f, const Spine& s) {
  const double v = s.length - 0.6;
  strokeLine(cr, s.at(-f.hips - 0.1, v), s.at(f.hips + 0.1, v), 1.0, o.beltColour);
  // The buckle shows only from the front, 0.8 px towards the facing direction.
  if (!f.back) {
    const Pt b = s.at(f.dir * 0.8, v);
    cairo_new_path(cr);
    cairo_rectangle(cr, b.x - 0.5, b.y - 0.5, 1.0, 1.0);
    setColour(cr, palette::kHoney.lighter(0.2));
    cairo_fill(cr);
  }
}

}  // namespace

// Precondition: collar and pelvis must differ, for spineOf's unit vector.
void paintFigure(cairo_t* cr, const Outfit& o, const Figure& f, Sex sex) {
  const Spine s = spineOf(f);
  // A shaded neck stub under the collar, in case the head sits a pixel high.
  litShape(
      cr,
      [&](cairo_t* c) {
        // The stub rises 0.6 px above the collar and is painted first, so everything else covers
        // it.
        capsule(c, f.collar + Pt{0, -0.6}, f.collar, 1.5, 1.5);
      },
      kBodySkin.darker(0.25), 0);
  for (int i = 0; i < 2; ++i) {
    if (!f.armInFront[i]) {
      paintArm(cr, o, f, s, i);
    }
  }
  // The far leg first, then the near one, so the near leg overlaps it.
  paintLeg(cr, o, f, s, 1 - f.nearLeg, sex);
  paintLeg(cr, o, f, s, f.nearLeg, sex);
  paintTorso(cr, o, f, s, sex);
  if (o.skirt) {
    paintSkirt(cr, o, f, s);
  }
  if (o.overalls) {
    paintOveralls(cr, o, f, s);
  }
  if (o.belt && !o.overalls) {
    paintBelt(cr, o, f, s);
  }
  if (o.apron) {
    paintApron(cr, o, f, s);
  }
  // Arms flagged in front go last, over the torso and any clothing.
  for (int i = 0; i < 2; ++i) {
    if (f.armInFront[i]) {
      paintArm(cr, o, f, s, i);
    }
  }
}

// Facings 0 and 3 are seen from behind, 0 and 1 face right (dir +1), 2 and 3 left. Frames run 0 to
// 7 around one full stride cycle.
Figure walkFigure(Sex sex, int facing, int frame) {
  Figure f;
  const bool woman = sex == Sex::Woman;
  f.back = facing == 0 || facing == 3;
  f.dir = facing <= 1 ? 1 : -1;
  // Frame 2 stands still with the legs together; frames 0 and 4 take the longest strides.
  const double phase = 2 * kPi * (frame - 2) / 8.0;
  const double stride = std::sin(phase);
  const double swing = std::cos(phase);
  // Frames 0, 1, 4 and 5 are drawn one pixel lower.
  const double bob = frame % 4 <= 1 ? 1.0 : 0.0;  // lower on the strides
  f.shoulders = woman ? 4.6 : 5.2;
  f.hips = woman ? 3.9 : 3.6;
  f.collar = {10, kBodyCollar.y + bob};
  f.pelvis = {10, (woman ? 21.6 : 22.2) + bob};
  f.skirtSway = -f.dir * 0.5 * std::abs(stride);
  const int nearSide = f.dir > 0 ? 0 : 1;
  f.nearLeg = nearSide;
  // From the front the leading foot comes nearer (lower on the screen), from behind it goes
  // further away; either way no sole goes below the ground row.
  const double depth = f.back ? -1 : 1;
  // The spine is built once: collar and pelvis do not change inside the loop, and hipOf and
  // shoulderOf need the shoulder and hip widths set above.
  const Spine s = spineOf(f);
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? -1 : 1;
    // The legs move in opposite phase: leg 0 is ahead by `stride`, leg 1 by its negative.
    const double ahead = i == 0 ? stride : -stride;
    const double moving = i == 0 ? swing : -swing;
    // Only a swinging leg lifts, at most 1.5 px, and never at full stride, where sin(2·phase) is
    // 0. Frame 3 (phase 45°): leg 0 lifts 1.5 × 0.707 × 1 ≈ 1.06 px.
    const double lift = 1.5 * std::max(0.0, moving) * std::abs(std::sin(2 * phase));
    const double hipX = 10 + sign * f.hips * 0.5;
    // Frame 4 for a man facing right: foot 0 lands at 10 - 1.8 - 0.15 + 2.4 = 10.45 on the ground
    // row; foot 1 at 9.55, raised 0.9 px from the front.
    f.foot[i] = {hipX + sign * 0.15 + f.dir * 2.4 * ahead,
                 kBodyGround - lift - 0.9 * std::max(0.0, -depth * ahead)};
    const Pt hip = hipOf(f, s, i);
    // The knee sits midway from hip to foot and is pushed towards the facing direction; a lifting
    // leg bends more and rises 0.3 px per pixel of lift.
    const double bend = 0.25 + 0.7 * lift;
    f.knee[i] = lerp(hip, f.foot[i], 0.5) + Pt{f.dir * bend, -0.3 * lift};
    // Each arm swings against the leg on its side.
    const double arm = -ahead;
    const Pt shoulder = shoulderOf(f, s, i);
    // Seen three-quarter on, a forward swing comes mostly towards the viewer (lower on the
    // screen from the front, higher from behind) and only a little sideways.
    f.elbow[i] = shoulder + Pt{sign * 0.55 + f.dir * 0.6 * arm,
                               5.4 + depth * 0.3 * arm - 0.15 * std::abs(arm)};
    f.hand[i] = shoulder +
                Pt{sign * 0.6 + f.dir * 1.6 * arm, 10.5 + depth * 0.9 * arm - 0.5 * std::abs(arm)};
    // The near-side arm goes in front of the torso, the far one behind.
    f.armInFront[i] = i == nearSide;
  }
  return f;
}

}  // namespace greenmoot::artgen::visitors
