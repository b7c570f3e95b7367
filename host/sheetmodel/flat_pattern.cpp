/*
 * Works out the mass properties of a sheet metal part as if it were unfolded. For each healthy
 * solid body, FlatShapeOf starts from the prism of the first feature and has LayOut widen its
 * outline by one strip per flange. The flat prism is then measured with the part's density, and
 * Calculate adds the results over all bodies. A body that cannot be laid flat is still passed on,
 * as a null shape.
 */
#include "sheetmodel/flat_pattern.h"

#include <cmath>
#include <optional>
#include <string>

#include "dsgmodel/body.h"
#include "dsgmodel/features/sheetmetal/flange.h"
#include "dsgmodel/mass_attribute.h"
#include "dsgmodel/part.h"
#include "geomlib/line_seg.h"
#include "modelquery/resolution.h"
#include "paramcore/browser_collector.h"
#include "paramcore/browser_util.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

namespace {

constexpr double kResolution = kModelerResolution.equalPoint();

// The K-factor of a linear unfold method; nothing for another kind or a text that is no number.
std::optional<double> KFactorOf(const MBxSheetMetalUnfoldStyle* style) {
  if (!style || style->GetType() != MBxUnfoldStyleType::kLinear) {
    return std::nullopt;
  }
  return MBxReadKFactor(style->GetKFactor());
}

// The unfold method of the flange's bend, or the part's.
const MBxSheetMetalUnfoldStyle* UnfoldStyleOf(const MBxFlangePlate& plate,
                                              const MBxUserSettingsAttribute& settings) {
  // The plate reaches its flange through the browser parent, and the flange leads to the bend. If
  // any link is absent, or the bend has no style of its own, the active style of the settings
  // applies.
  const auto* membership = KxFindAttribute<RDxBrowserCollectorChildAttribute>(&plate);
  const auto* flange = KxMetaCast<MBxFlangeFeature>(membership ? membership->GetParent() : nullptr);
  const auto* bend = flange ? KxMetaCast<MBxBend>(flange->GetBend()) : nullptr;
  const MBxSheetMetalUnfoldStyle* own =
      bend ? bend->GetUnfoldStyleState().GetUnfoldStyle() : nullptr;
  return own ? own : settings.GetActiveUnfoldStyle();
}

ZmGePoint2d InPlane(const ZmGeMatrix3d& toPlane, const ZmGePoint3d& point) {
  // Only x and y are kept, so depth off the sheet's plane is dropped.
  const ZmGePoint3d local = toPlane * point;
  return {local.x, local.y};
}

// A strip of sheet laid out flat from an edge of the outline: from `first` to `second` along it,
// `across` outward.
struct FlatStrip {
  ZmGePoint2d first;
  ZmGePoint2d second;
  ZmGeVector2d across;
};

void AddSegment(ZmGeLoop2d& loop, const ZmGePoint2d& start, const ZmGePoint2d& end) {
  // Points that coincide within tolerance add no segment, which keeps zero-length curves out of
  // the loop.
  if (!start.isEqualTo(end, kModelerResolution)) {
    loop.append(ZmGeLineSeg2d(start, end));
  }
}

// The loop with the strip laid out along the straight curve that it stands on; false when it
// stands on none of its curves.
bool LayOut(ZmGeLoop2d& loop, const FlatStrip& strip) {
  ZmGeLoop2d laid;
  bool done = false;
  for (const ZmGeLoop2d::CurvePointer& curve : loop.curves()) {
    const ZmGePoint2d start = curve->startPoint();
    const ZmGePoint2d end = curve->endPoint();
    const ZmGeLine2d line(start, end);
    // The line runs on past the curve's ends, so this test only shows that the strip is in line
    // with the curve; the range check below settles whether it lies on it. Once a strip is laid,
    // the remaining curves are copied unchanged.
    if (done || !curve->isKindOf(ZmGeEntityKind::kLineSeg2d) || !line.contains(strip.first) ||
        !line.contains(strip.second)) {
      laid.append(curve);
      continue;
    }
    const double length = start.distanceTo(end);
    double low = line.parameterOf(strip.first);
    double high = line.parameterOf(strip.second);
    // A strip may run against the curve's direction; sorting its ends keeps the new segments in
    // the order of the loop.
    if (low > high) {
      std::swap(low, high);
    }
    if (low < -kResolution || high > length + kResolution) {
      laid.append(curve);
      continue;
    }
    // On an edge from 0 to 100, a strip from 20 to 60 gives five segments: along to 20, outward,
    // across to 60, back, and on to 100. A strip as wide as the edge leaves three, as the first
    // and last have no length.
    AddSegment(laid, start, line.pointAt(low));
    AddSegment(laid, line.pointAt(low), line.pointAt(low) + strip.across);
    AddSegment(laid, line.pointAt(low) + strip.across, line.pointAt(high) + strip.across);
    AddSegment(laid, line.pointAt(high) + strip.across, line.pointAt(high));
    AddSegment(laid, line.pointAt(high), end);
    done = true;
  }
  // The caller's loop changes only on success, so the next region can be tried after a miss.
  if (done) {
    loop = laid;
  }
  return done;
}

// The flat prism of one body: its face's sheet, with each flange laid out from its edges.
std::optional<MIxShape> FlatShapeOf(const RDxBody& body, const MBxUserSettingsAttribute& settings) {
  const std::vector<RDxFeature*> features = body.GetFeatures();
  const MBxPlate* face = features.empty() ? nullptr : KxMetaCast<MBxPlate>(features.front());
  std::optional<MIxPrism> prism = face ? face->GetPrism() : std::nullopt;
  if (!prism) {
    return std::nullopt;
  }
  const ZmGeMatrix3d toPlane = prism->plane.worldToPlane();
  for (std::size_t index = 1; index < features.size(); ++index) {
    const auto* plate = KxMetaCast<MBxFlangePlate>(features[index]);
    // After the first feature only flange plates can be unfolded; any other feature gives up the
    // whole body instead of returning a partial shape.
    if (!plate) {
      return std::nullopt;
    }
    // A flange that is suppressed, or rolled back below the end of features, lays out nothing.
    if (!plate->IsUnsuppressed() || !RDxBrowserUtil::IsAnyNodeAboveStopNode(*plate)) {
      continue;
    }
    const std::optional<MBxFlangeShapeValues> values = plate->GetShapeValues();
    const std::optional<double> factor = KFactorOf(UnfoldStyleOf(*plate, settings));
    // A flange without shape values, or with an unfold method that is not linear, ends the attempt
    // as well.
    if (!values || !factor) {
      return std::nullopt;
    }
    // The bend is unrolled along its neutral line and the straight height added. With an angle of
    // 1.5708 radians, radius 1, thickness 2, factor 0.5 and height 20, that is 1.5708 * 2 + 20,
    // about 23.14.
    const double developed =
        values->angle * (values->radius + *factor * values->thickness) + values->height;
    for (const MBxFlangeStrip& flange : values->strips) {
      const ZmGeVector3d across = toPlane * (flange.out * developed);
      const FlatStrip strip = {InPlane(toPlane, flange.start + flange.along * flange.from),
                               InPlane(toPlane, flange.start + flange.along * flange.to),
                               {across.x, across.y}};
      bool laid = false;
      // The first region whose front loop takes the strip gets it. Earlier strips are already part
      // of that loop, so a second strip on the same edge lands on one of the pieces left over.
      for (MIxRegion& region : prism->regions) {
        if (!region.empty() && LayOut(region.front().loop, strip)) {
          laid = true;
          break;
        }
      }
      if (!laid) {
        return std::nullopt;
      }
    }
  }
  for (MIxRegion& region : prism->regions) {
    for (MIxProfileLoop& loop : region) {
      // LayOut replaces curves without touching their ids, so the two lists would no longer match.
      loop.curveIds.clear();
    }
  }
  return MIxMakePrism(*prism);
}

void Add(MIxMeasure& sum, const MIxMeasure& term) {
  // One missing term makes the total missing, and it stays so for the bodies that follow.
  sum.value = sum.value && term.value ? std::optional(*sum.value + *term.value) : std::nullopt;
  sum.byQuantity += term.byQuantity;
}

}  // namespace

MIxMassPropState IFxFlatPattern::Calculate() const {
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
  const auto* part = KxMetaCast<RDxPart>(part_.GetContainer());
  if (!settings || !part) {
    return {.invalid = true};
  }
  const double density = RDxMassAttribute::SettingsOf(*part).density;
  MIxMassPropState sum;
  for (const RDxBody* body : part->GetSolidBodies()) {
    // An unhealthy body is not unfolded; it reaches MIxStateOfShape as null, the same as one that
    // could not be laid flat.
    const std::optional<MIxShape> shape =
        body->IsHealthy() ? FlatShapeOf(*body, *settings) : std::nullopt;
    const MIxMassPropState state = MIxStateOfShape(shape ? &*shape : nullptr, density);
    Add(sum.volume, state.volume);
    Add(sum.area, state.area);
    Add(sum.mass, state.mass);
    // The distribution is a sum over all bodies or nothing: once reset, it fails this test for
    // each later body.
    if (sum.distribution && state.distribution) {
      *sum.distribution += *state.distribution;
    } else {
      sum.distribution.reset();
    }
  }
  return sum;
}
