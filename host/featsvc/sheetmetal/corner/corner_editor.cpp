#include "corner_editor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/sheetmetal/style_operations.h"
#include "paramcore/fragment.h"
#include "sheetmodel/styles.h"

namespace {

// A relief by the codes of corner options, and the model's relief type that stands for it; an
// option of 0 goes with a type that has none.
struct ReliefRow {
  LONG type;
  LONG option;
  int model;
};

constexpr LONG kFollowStyleRelief = 0x6F06;

constexpr ReliefRow kReliefRows[] = {
    {0x6F01, 0x1B001, 106}, {0x6F01, 0x1B002, 107}, {0x6F01, 0x1B003, 100}, {0x6F02, 0x1B004, 108},
    {0x6F02, 0x1B005, 101}, {0x6F03, 0, 102},       {0x6F04, 0, 103},       {0x6F05, 0, 4},
    {0x6F09, 0, 5},         {0x6F0A, 0, 300},       {0x6F0B, 0, 301},       {0x6F0C, 0, 302},
    {0x6F0D, 0, 303},       {0x6F0E, 0, 7}};

std::optional<int> ReliefModelOf(LONG type, LONG option) {
  for (const ReliefRow& row : kReliefRows) {
    if (row.type == type && (row.option == 0 || row.option == option)) {
      return row.model;
    }
  }
  return std::nullopt;
}

// The relief of the part's style, which a corner that follows the style takes.
std::optional<int> StyleReliefModel(const RDxFragment& part) {
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part);
  const MBxSheetMetalRuleStyle* style = settings ? settings->GetSheetMetalRuleStyle() : nullptr;
  if (!style) {
    return std::nullopt;
  }
  const LONG choice = style->GetChoice(MBxRuleChoice::kTwoBendIntersectionType);
  const LONG type = KxRuleChoiceCodes(MBxRuleChoice::kTwoBendIntersectionType).CodeOf(choice);
  const LONG option = KxTwoBendOptionCodes().CodeOf(choice);
  return ReliefModelOf(type, option ? option : 0x1B003);
}

// A bend transition by the code of bend options and the model's type; the code that follows the
// style has none.
constexpr LONG kFollowStyleTransition = 0x6E05;

std::optional<int> TransitionModelOf(LONG code) {
  if (code >= 0x6E01 && code <= 0x6E04) {
    return static_cast<int>(code - 0x6E01);
  }
  return code == 0x6E06 ? std::optional(4) : std::nullopt;
}

HRESULT WriteMeasure(RDxFeature& feature, RDxStateSlot<RDxReal> slot, const KxFeatureValue& value,
                     RDxUnitKind kind) {
  KX_TRY(feature.SetParameter(slot, value.Input(), kind));
  const RDxReal* written = feature.GetState(slot);
  KX_REQUIRE(written && written->GetValue() > 0, E_INVALIDARG);
  return S_OK;
}

// The bodies of the edges, each once; E_INVALIDARG for an edge of none.
HRESULT BodiesOf(std::span<const MIxEDGE> edges, RDxBodies& bodies) {
  for (const MIxEDGE& edge : edges) {
    RDxBody* body = edge.Body();
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
  }
  return S_OK;
}

bool IsParallel(const MIxEDGE& edge, const ZmGeVector3d& normal) {
  const ZmGePoint3d* start = edge.StartVertex().Point();
  const ZmGePoint3d* end = edge.EndVertex().Point();
  if (!edge.IsLinear() || !start || !end) {
    return false;
  }
  const ZmGeVector3d along = (*end - *start).normalized();
  return std::abs(std::abs(along.dot(normal)) - 1) < 1e-9;
}

}  // namespace

std::optional<MBxCornerTypeEnum> KxCornerTypeOfCodes(LONG seamType, LONG overlapType) {
  if (overlapType < kOverlapCorner || overlapType > kReverseOverlapCorner) {
    return std::nullopt;
  }
  const bool overlaps = overlapType != kNoOverlapCorner;
  switch (seamType) {
    case kBothEdgesCornerSeam:
      return overlaps ? MBxCornerTypeEnum::kBothEdgesOverlap : MBxCornerTypeEnum::kBothEdges;
    case kSingleEdgeCornerSeam:
      return overlaps ? MBxCornerTypeEnum::kSingleEdgeOverlap : MBxCornerTypeEnum::kSingleEdge;
    default:
      return std::nullopt;
  }
}

LONG KxSeamTypeOfCorner(MBxCornerTypeEnum type) {
  switch (type) {
    case MBxCornerTypeEnum::kSingleEdge:
    case MBxCornerTypeEnum::kSingleEdgeOverlap:
      return kSingleEdgeCornerSeam;
    case MBxCornerTypeEnum::kBothEdges:
    case MBxCornerTypeEnum::kBothEdgesOverlap:
      return kBothEdgesCornerSeam;
  }
  return 0;
}

LONG KxOverlapTypeOfCorner(MBxCornerTypeEnum type, bool reverse) {
  switch (type) {
    case MBxCornerTypeEnum::kSingleEdge:
    case MBxCornerTypeEnum::kBothEdges:
      return kNoOverlapCorner;
    case MBxCornerTypeEnum::kSingleEdgeOverlap:
    case MBxCornerTypeEnum::kBothEdgesOverlap:
      return reverse ? kReverseOverlapCorner : kOverlapCorner;
  }
  return 0;
}

HRESULT KxCornerEditor::CreateCorner(const KxCornerValues& values, RDxFeature*& corner) {
  corner = nullptr;
  KX_REQUIRE(!values.edges.empty() && values.edges.size() <= 2, E_INVALIDARG);
  KX_REQUIRE(values.edges.size() == 2 || values.singleEdge, E_INVALIDARG);
  const std::optional<MBxCornerTypeEnum> type =
      KxCornerTypeOfCodes(values.seamType, values.overlapType);
  KX_REQUIRE(type, E_INVALIDARG);
  KX_REQUIRE(values.percentOverlap >= 0 && values.percentOverlap <= 1, E_INVALIDARG);
  const bool followsStyle = values.reliefType == kFollowStyleRelief;
  const std::optional<int> relief = followsStyle
                                        ? StyleReliefModel(part_)
                                        : ReliefModelOf(values.reliefType, values.reliefOption);
  KX_REQUIRE(relief, E_INVALIDARG);
  const bool defaultTransition = values.bendTransition == kFollowStyleTransition;
  const std::optional<int> transition =
      defaultTransition ? std::optional(0) : TransitionModelOf(values.bendTransition);
  KX_REQUIRE(transition, E_INVALIDARG);
  RDxBodies bodies;
  KX_TRY(BodiesOf(values.edges, bodies));
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxCorner::kTemplate);
    made->SetValue(MBxCorner::kCornerType, *type);
    made->SetValue(MBxCorner::kReverse, values.overlapType == kReverseOverlapCorner);
    made->SetState(MBxCorner::kEdges, RDxEdgeSet::Create(part_, values.edges));
    made->SetValue(MBxCorner::kSingleEdge, values.singleEdge);
    KX_TRY(WriteMeasure(*made, MBxCorner::kGap, values.gap, RDxUnitKind::kLength));
    KX_TRY(made->SetParameter(MBxCorner::kPercentOverlap, values.percentOverlap,
                              RDxUnitKind::kUnitless));
    made->SetValue(MBxCorner::kExtendAligned, values.extendAligned);
    made->SetValue(MBxCorner::kReliefType, *relief);
    made->SetValue(MBxCorner::kDefaultRelief, followsStyle);
    KX_TRY(WriteMeasure(*made, MBxCorner::kReliefSize, values.reliefSize, RDxUnitKind::kLength));
    made->SetValue(MBxCorner::kBendTransition, *transition);
    made->SetValue(MBxCorner::kDefaultTransition, defaultTransition);
    if (!values.transitionRadius.text.empty() || values.transitionRadius.number > 0) {
      KX_TRY(WriteMeasure(*made, MBxCorner::kTransitionRadius, values.transitionRadius,
                          RDxUnitKind::kLength));
    }
    return made->SetAffectedBodies(bodies);
  }));
  corner = made;
  return S_OK;
}

HRESULT KxCornerEditor::GetCornerOverlapState(const RDxFeature& corner, bool& reverse) {
  reverse = false;
  KX_REQUIRE(!corner.IsDeleted() && corner.GetTemplateGUID() == MBxCorner::g_guid, E_FAIL);
  reverse = corner.GetValue(MBxCorner::kReverse).value_or(false);
  return S_OK;
}

HRESULT KxCornerEditor::CreateCornerRound(const std::vector<KxCornerRoundSet>& sets,
                                          RDxFeature*& round) {
  round = nullptr;
  KX_REQUIRE(!sets.empty(), E_INVALIDARG);
  RDxBodies bodies;
  for (const KxCornerRoundSet& set : sets) {
    KX_REQUIRE(!set.edges.empty(), E_INVALIDARG);
    KX_TRY(BodiesOf(set.edges, bodies));
  }
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner Round", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxFillet::kTemplate);
    std::vector<RDxEdgeRad*> items;
    for (const KxCornerRoundSet& set : sets) {
      RDxReal* radius = nullptr;
      KX_TRY(RDxParamUtil::MakeModelParameter(part_, set.radius, RDxUnitKind::kLength, radius));
      KX_REQUIRE(radius->GetValue() > 0, E_INVALIDARG);
      items.push_back(part_.CreateHelper<RDxEdgeRad>(RDxEdgeSet::Create(part_, set.edges), radius,
                                                     0, false, false));
    }
    made->SetState(MBxFillet::kEdgeRads, part_.CreateHelper<RDxEdgeRadSet>(items));
    return made->SetAffectedBodies(bodies);
  }));
  round = made;
  return S_OK;
}

HRESULT KxCornerEditor::CreateCornerChamfer(const KxCornerChamferValues& values,
                                            RDxFeature*& chamfer) {
  chamfer = nullptr;
  KX_REQUIRE(!values.edges.empty(), E_INVALIDARG);
  KX_REQUIRE(std::ranges::all_of(values.edges, [](const MIxEDGE& edge) { return edge.IsLinear(); }),
             E_INVALIDARG);
  const bool withFace = values.type != kDistanceChamfer;
  KX_REQUIRE(values.type >= kDistanceChamfer && values.type <= kTwoDistancesChamfer, E_INVALIDARG);
  KX_REQUIRE(!withFace || values.face, E_INVALIDARG);
  RDxBodies bodies;
  KX_TRY(BodiesOf(values.edges, bodies));
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner Chamfer", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxChamfer::kTemplate);
    made->SetState(MBxChamfer::kEdges, RDxEdgeSet::Create(part_, values.edges));
    made->SetValue(MBxChamfer::kType,
                   static_cast<RDxChamferTypeEnum>(values.type - kDistanceChamfer));
    if (withFace) {
      made->SetState(MBxChamfer::kFace, RDxFaceSet::Create(part_, std::span(&values.face, 1)));
    }
    KX_TRY(WriteMeasure(*made, MBxChamfer::kDistance, values.first, RDxUnitKind::kLength));
    if (values.type == kDistanceAndAngleChamfer) {
      KX_TRY(WriteMeasure(*made, MBxChamfer::kAngle, values.second, RDxUnitKind::kAngle));
      const RDxReal* angle = made->GetState(MBxChamfer::kAngle);
      KX_REQUIRE(angle->GetValue() < std::numbers::pi, E_INVALIDARG);
    } else if (values.type == kTwoDistancesChamfer) {
      KX_TRY(WriteMeasure(*made, MBxChamfer::kSecondDistance, values.second, RDxUnitKind::kLength));
    }
    return made->SetAffectedBodies(bodies);
  }));
  chamfer = made;
  return S_OK;
}

HRESULT KxCornerEditor::GetFeatureEdgesForFilleting(const RDxFeature& feature,
                                                    std::vector<MIxEDGE>& edges) {
  edges.clear();
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // The sheet's two sides are its largest planar faces; the edges through its thickness run
  // along their normal.
  const std::vector<MIxENTITY> made = RDxKxUtil::GetFacesOf(feature);
  std::optional<ZmGeVector3d> normal;
  double largest = 0;
  for (const MIxENTITY& entity : made) {
    const MIxFACE face(entity);
    const ZmGePlane* plane = face.Plane();
    const ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(std::span(&entity, 1));
    const double size = plane ? (bounds.maxPoint - bounds.minPoint).length() : 0;
    if (plane && size > largest) {
      largest = size;
      normal = plane->normal();
    }
  }
  if (!normal) {
    return S_OK;
  }
  for (const MIxENTITY& entity : made) {
    for (const MIxEDGE& edge : MIxFACE(entity).Related<MIxEDGE>()) {
      if (IsParallel(edge, *normal) && std::ranges::find(edges, edge) == edges.end()) {
        edges.push_back(edge);
      }
    }
  }
  return S_OK;
}
