/*
 * Builds the solid of a flange that stands on straight edges of a sheet. GetShapeValues checks the
 * sizes and turns the edges into strips, and MakeToolShape joins a revolved bend and an extruded
 * wall for each strip. GetShapeAfter then works out the body's shape from that tool and the
 * contact area of the same strips. Sizes or edges outside the handled cases give no value, which
 * GetShapeAfter reports as unknown. WhyNothingIsMade judges the raw states on its own and needs
 * none of this.
 */
#include "dsgmodel/features/sheetmetal/flange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "geomlib/line_seg.h"
#include "modelquery/primitives.h"
#include "modelquery/resolution.h"

RSE_DEFINE_OBJECT(MBxFlangeProfile);
RSE_DEFINE_OBJECT(MBxFlangePlate);

void MBxFlangeProfile::SetHeightType(LONG type, bool aligned) {
  heightType_.Set(type);
  aligned_.Set(aligned);
}

void MBxFlangeProfile::SetHeight(RDxReal* height, bool reversed) {
  height_.Set(height);
  reversed_.Set(reversed);
}

void MBxFlangeProfile::SetToHeight(RDxReal* offset, MBxFlangeReference reference) {
  toOffset_.Set(offset);
  toReference_.Set(std::move(reference));
}

namespace {

constexpr double kResolution = kModelerResolution.equalPoint();
// Height types 0 to 3 rise by a height of their own; type 4 rises to a reference.
constexpr LONG kLastHeightOfItsOwn = 3;

// The sheet that the edge's body is: the plate of the face that starts it.
const MBxPlate* SheetOf(const RDxBody* body) {
  if (!body) {
    return nullptr;
  }
  const std::vector<RDxFeature*> features = body->GetFeatures();
  // Only the first feature is looked at, so a body that starts with anything but a plate has no
  // sheet here, and its edges get no strip.
  return features.empty() ? nullptr : KxMetaCast<MBxPlate>(features.front());
}

// The strip of a straight edge between a face of the sheet, whose normal is the sheet's, and an
// end face, which stands square to it.
std::optional<MBxFlangeStrip> StripOf(const MIxEDGE& edge) {
  const MBxPlate* sheet = SheetOf(edge.Body());
  const RDxProfile* profile = sheet ? sheet->GetState(MBxPlate::kProfile) : nullptr;
  if (!profile || !edge.IsLinear()) {
    return std::nullopt;
  }
  const ZmGeVector3d normal = profile->GetPlane().normal();
  const ZmGePoint3d start = edge.Curve()->startPoint();
  const ZmGeVector3d along = edge.Curve()->endPoint() - start;
  const std::vector<MIxFACE> faces = edge.Related<MIxFACE>();
  // The strip needs one face for up and one for out, and a length that can be normalised, so other
  // face counts and edges no longer than the resolution are turned down.
  if (faces.size() != 2 || along.length() <= kResolution) {
    return std::nullopt;
  }
  std::optional<ZmGeVector3d> up;
  std::optional<ZmGeVector3d> out;
  for (const MIxFACE& face : faces) {
    const ZmGePlane* plane = face.Plane();
    if (!plane) {
      return std::nullopt;
    }
    // The direction is the face's own normal, which may run against the profile's. Two faces of
    // the same sort leave the other direction unset, and the edge is then refused below.
    if (plane->normal().isParallelTo(normal)) {
      up = plane->normal();
    } else if (plane->normal().isPerpendicularTo(normal)) {
      out = plane->normal();
    }
  }
  if (!up || !out) {
    return std::nullopt;
  }
  return MBxFlangeStrip{start, along.normalized(), 0, along.length(), *up, *out};
}

// The stretch of the strip that an edge's extent covers: the whole edge, or a width centred on it.
bool Cover(MBxFlangeStrip& strip, const MBxFlangeExtent* extent) {
  if (!extent || extent->GetType() == MBxFlangeExtentType::kEdge) {
    return true;
  }
  const auto* width = KxMetaCast<MBxFlangeWidthExtent>(extent);
  if (!width || !width->IsCentered() || !width->GetWidth() || width->GetWidth()->GetValue() <= 0) {
    return false;
  }
  const double middle = (strip.from + strip.to) / 2;
  const double half = width->GetWidth()->GetValue() / 2;
  strip.from = middle - half;
  strip.to = middle + half;
  return true;
}

// The area of the sheet's section at the strip, where its bend meets the sheet and its wall.
double SectionOf(const MBxFlangeStrip& strip, const MBxFlangeShapeValues& values) {
  return (strip.to - strip.from) * values.thickness;
}

// The section of the sheet at the edge, turned about the bend's axis through the angle.
std::optional<MIxShape> BendOf(const MBxFlangeStrip& strip, const MBxFlangeShapeValues& values,
                               const NMxFeatureIds& features) {
  const ZmGePlane plane(strip.start, strip.along, strip.up);
  // The order of the cross product sets the sense of the turn: the section first moves along out
  // and then rises towards up. Swapped, it would turn back into the sheet, and the bend would no
  // longer end where WallOf starts.
  const ZmGeLine3d axis(strip.start + strip.up * values.radius, strip.out.cross(strip.up));
  const std::optional<ZmGeLine2d> line = MIxAxisInPlane(plane, axis);
  if (!line) {
    return std::nullopt;
  }
  const MIxRegion section = {{ZmGeLoop2d::polygon({{strip.from, -values.thickness},
                                                   {strip.to, -values.thickness},
                                                   {strip.to, 0},
                                                   {strip.from, 0}})}};
  return MIxMakeRevolution({plane, {section}, *line, 0, values.angle, features});
}

// The wall that goes on from the bend's end, as high as the flange's flat height.
std::optional<MIxShape> WallOf(const MBxFlangeStrip& strip, const MBxFlangeShapeValues& values,
                               const NMxFeatureIds& features) {
  const double angle = values.angle;
  const ZmGePoint3d center = strip.start + strip.up * values.radius;
  const ZmGeVector3d inward = strip.up * -std::cos(angle) + strip.out * std::sin(angle);
  const ZmGeVector3d heading = strip.out * std::cos(angle) + strip.up * std::sin(angle);
  const ZmGePlane plane(center, strip.along, inward);
  // The edge may run either way along the sheet, so the plane's normal can point along the heading
  // or against it. The sign makes the wall leave the bend in both cases.
  const double side = plane.normal().dot(heading) > 0 ? 1 : -1;
  const MIxRegion section = {
      {ZmGeLoop2d::polygon({{strip.from, values.radius},
                            {strip.to, values.radius},
                            {strip.to, values.radius + values.thickness},
                            {strip.from, values.radius + values.thickness}})}};
  const double reach = side * values.height;
  // The prism takes its lower end first. A height of 10 gives 0 to 10 when the normal follows the
  // heading, and -10 to 0 when it does not.
  return MIxMakePrism({plane, {section}, std::min(0.0, reach), std::max(0.0, reach), features});
}

}  // namespace

// Gives values only for the one combination of bend location, height type, alignment and direction
// tested here, since the solids are worked out for that one alone. A single edge without a usable
// strip voids the whole result, so that no caller sees part of a flange.
std::optional<MBxFlangeShapeValues> MBxFlangePlate::GetShapeValues() const {
  const MBxFlangeProfile* profile = GetState(kProfile);
  const RDxReal* thickness = GetState(kThickness);
  const RDxReal* radius = GetState(kBendRadius);
  if (!profile || !thickness || !radius || !profile->GetAngle() || !profile->GetHeight() ||
      profile->GetBendLocationType() != 2 || profile->GetHeightType() != 2 ||
      !profile->IsHeightDistanceAligned() || profile->GetDirectionFlag()) {
    return std::nullopt;
  }
  MBxFlangeShapeValues values;
  values.thickness = thickness->GetValue();
  values.radius = radius->GetValue();
  values.angle = profile->GetAngle()->GetValue();
  values.height = profile->GetHeight()->GetValue();
  // The angle is in radians and must stay clear of both 0 and a half turn by the resolution.
  if (values.thickness <= 0 || values.radius <= 0 || values.height <= 0 ||
      values.angle <= kResolution || values.angle >= std::numbers::pi - kResolution) {
    return std::nullopt;
  }
  const MBxEdgeSetFlangeSet* sets = MBxGetEdgeSets(*this);
  // Missing sets are read as an empty list, which then ends at the test for no strips.
  for (const MBxEdgeSetFlange* set :
       sets ? sets->GetEdgeSetFlangeVec() : std::vector<MBxEdgeSetFlange*>()) {
    const RDxEdgeSet* edges = set->GetEdgeSet();
    if (!edges) {
      return std::nullopt;
    }
    const std::vector<MBxFlangeExtent*>& extents = set->GetExtents();
    const std::vector<MIxEDGE> setEdges = edges->GetEdges();
    for (std::size_t index = 0; index < setEdges.size(); ++index) {
      std::optional<MBxFlangeStrip> strip = StripOf(setEdges[index]);
      // Extents are matched to edges by position. With three edges and one extent, the second and
      // third get null, which Cover takes as the whole edge.
      const MBxFlangeExtent* extent = index < extents.size() ? extents[index] : nullptr;
      if (!strip || !Cover(*strip, extent)) {
        return std::nullopt;
      }
      values.strips.push_back(*strip);
    }
  }
  if (values.strips.empty()) {
    return std::nullopt;
  }
  return values;
}

// Joins each wall to its bend before the strips are put together. If any bend or wall fails, the
// whole tool is dropped.
std::optional<MIxShape> MBxFlangePlate::MakeToolShape() const {
  const std::optional<MBxFlangeShapeValues> values = GetShapeValues();
  if (!values) {
    return std::nullopt;
  }
  NMxFeatureIds features;
  features.emplace_back(GetNodeId());
  std::optional<MIxShape> shape;
  for (const MBxFlangeStrip& strip : values->strips) {
    std::optional<MIxShape> bend = BendOf(strip, *values, features);
    std::optional<MIxShape> wall = WallOf(strip, *values, features);
    if (!bend || !wall) {
      return std::nullopt;
    }
    // The bend and its wall share the full section of the sheet, so a strip 10 long in a sheet 2
    // thick passes a contact area of 20.
    bend->AddTouching(*wall, SectionOf(strip, *values));
    if (shape) {
      shape->AddApart(*bend);
    } else {
      shape = std::move(bend);
    }
  }
  return shape;
}

// Returns the first reason found, in the order gap, height, edges. An empty string means that none
// of these checks objects, and a missing state is not held against the flange.
std::wstring MBxFlangePlate::WhyNothingIsMade() const {
  const MBxCornerState* corner = GetState(MBxOptionSlots::kCorner);
  const RDxReal* gap = corner ? corner->GetGapSize() : nullptr;
  if (std::wstring fault =
          MBxWhyCornerGapMakesNothing(gap ? std::optional(gap->GetValue()) : std::nullopt);
      !fault.empty()) {
    return fault;
  }
  const MBxFlangeProfile* profile = GetState(kProfile);
  // For types above 3 the height is left as null, so a value still stored there is not judged.
  const RDxReal* height =
      profile && profile->GetHeightType() <= kLastHeightOfItsOwn ? profile->GetHeight() : nullptr;
  if (height && height->GetValue() <= 0) {
    return L"its height is not greater than 0";
  }
  const RDxEdgeSet* edges = GetState(kEdges);
  if (!edges) {
    return {};
  }
  const std::vector<MIxEDGE> standing = edges->GetEdges();
  // The test for an empty list is needed because all_of holds for one. Within the test, the edge
  // and its body are checked before the body is asked whether it is deleted.
  const bool stand = !standing.empty() && std::ranges::all_of(standing, [](const MIxEDGE& edge) {
    return edge && edge.Body() && !edge.Body()->IsDeleted();
  });
  return stand ? std::wstring() : L"an edge that it stands on is gone";
}

// The flange touches the sheet only along the end faces of its edges, so their solids add up,
// and the sections of its bends where they meet the sheet lie inside.
RDxShapeAfter MBxFlangePlate::GetShapeAfter(const RDxBody& body, const MIxShape& before) const {
  const std::vector<RDxBody*> affected = GetAffectedBodies();
  // The result speaks for one body, so a flange that affects several, or another one, is left
  // unknown.
  if (affected.size() != 1 || affected.front() != &body) {
    return RDxShapeAfter::Unknown();
  }
  const std::optional<MBxFlangeShapeValues> values = GetShapeValues();
  std::optional<MIxShape> tool = MakeToolShape();
  // The join needs the volume moments of both solids, so it is not tried when either lacks them.
  if (!values || !tool || !tool->VolumeMoments() || !before.VolumeMoments()) {
    return RDxShapeAfter::Unknown();
  }
  // Adds up where the bends meet the sheet. Strips 10 and 6 long at a thickness of 2 give a
  // contact of 32.
  double contact = 0;
  for (const MBxFlangeStrip& strip : values->strips) {
    contact += SectionOf(strip, *values);
  }
  return RDxShapeAfter::Made(before.JoinedTouching(*tool, contact));
}
