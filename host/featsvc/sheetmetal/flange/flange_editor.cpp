/*
 * Turns flange values into a plate, a bend and a profile in the part's model, and edits those of a
 * standing flange. Codes and the kinds of references and edges are checked before a Transact call;
 * sizes are checked inside it, once a parameter holds them. CreateFlange and ModifyFlange share
 * CheckValues and Apply, while the setters of single values write their own part through
 * EditFlange. Plate and bend hold the same edge set and the same radius parameter, so the two are
 * written together. Lengths and angles pass through TakeMeasure, which picks the parameter that
 * carries them.
 */
#include "flange_editor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "featsvc/sheetmetal/bend_operations.h"
#include "featsvc/sheetmetal/edge_sets/edge_set_editor.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "sheetmodel/bends.h"
#include "sheetmodel/read_only_features.h"
#include "sheetmodel/styles.h"

namespace {

constexpr wchar_t kEditFlangeName[] = L"Edit Flange";

// The model's bend location type of each bend position; 0x12505 and 0x12506 tell the side of the
// bend's offset apart.
struct BendLocation {
  LONG position;
  LONG type;
};

// The types do not run in step with the codes (0x12509 gives 8 and 0x1250A gives 7), so a type has
// to be looked up and cannot be computed from the position.
constexpr BendLocation kBendLocations[] = {
    {0x12501, 2}, {0x12502, 3}, {0x12503, 1}, {0x12504, 4}, {0x12505, 0},
    {0x12506, 0}, {0x12507, 5}, {0x12508, 6}, {0x12509, 8}, {0x1250A, 7},
};

// The model's height type of each measure of a distance height.
struct HeightMeasure {
  LONG code;
  LONG type;
  // Tells apart codes that share a type: 0x12701 and 0x12704 both have type 2, and the first of
  // them is the aligned one.
  bool aligned;
};

// Types 0 and 4 have no row here, because no measure code leads to them: 0 is written for a legacy
// distance height and 4 for a height up to a reference.
constexpr HeightMeasure kHeightMeasures[] = {
    {0x12701, 2, true},  {0x12702, 1, true},  {0x12703, 3, true},
    {0x12704, 2, false}, {0x12705, 1, false},
};

// Null for a code without a row. Apply and the setters that take a position dereference the result
// unchecked, so CheckBendPosition has to accept the position before they run.
const BendLocation* LocationOf(LONG position) {
  const auto* row = std::ranges::find(kBendLocations, position, &BendLocation::position);
  return row == std::end(kBendLocations) ? nullptr : row;
}

// Null for an unknown code. A height up to a reference is never put through CheckMeasure, so Apply
// looks up the measure in its distance branch alone.
const HeightMeasure* MeasureOf(LONG code) {
  const auto* row = std::ranges::find(kHeightMeasures, code, &HeightMeasure::code);
  return row == std::end(kHeightMeasures) ? nullptr : row;
}

bool IsHeightDirection(LONG direction) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection;
}

// The face handle is tested before its plane is asked for, so an entity that gives no face is
// simply not planar.
bool IsPlanarFace(const MIxENTITY& entity) {
  return MIxFACE(entity) && MIxFACE(entity).Plane();
}

// A plane rules the reference out even when a point stands beside it. Without a plane a point is
// enough, an entity on its own must be a vertex, and a reference that holds nothing passes too.
bool IsPointLike(const KxPlacementReference& reference) {
  return !reference.plane &&
         (reference.point || !reference.entity || reference.entity.Kind() == MIxKind::kVertex);
}

// Whether a flange other than `self` stands on the edge. A flange adds to the body of its edges,
// so only the features of that body are asked, not every flange of the part.
bool BearsFlange(const MIxEDGE& edge, const MBxFlangePlate* self) {
  for (const RDxFeature* feature : edge.Body()->GetFeatures()) {
    const auto* plate = KxMetaCast<MBxFlangePlate>(feature);
    const RDxEdgeSet* edges = plate ? plate->GetState(MBxFlangePlate::kEdges) : nullptr;
    // Features of other kinds give a null plate and are passed over, as is a plate without an edge
    // set. A deleted flange no longer occupies its edges, and `self` is left out so that an edited
    // flange may keep its own.
    if (plate != self && edges && !plate->IsDeleted() &&
        std::ranges::count(edges->GetEdges(), edge) > 0) {
      return true;
    }
  }
  return false;
}

// What a flange stands on: edges, each a straight edge of one body that no other flange of the
// part (than `self`, the one edited) stands on.
HRESULT CheckEdges(const std::vector<MIxEDGE>& edges, RDxBody*& body,
                   const MBxFlangePlate* self = nullptr) {
  const auto refuse = [](std::wstring_view detail) {
    return KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind, detail);
  };
  KX_REQUIRE(!edges.empty(), KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  for (const MIxEDGE& edge : edges) {
    // This test comes first because BearsFlange goes through the edge's body without checking it.
    KX_REQUIRE(edge && edge.IsLinear() && edge.Body(), refuse(L"straight edges of a body"));
    // The first edge sets the body and the later ones are compared with it: edges on bodies A, A
    // and B pass twice and are refused at the third.
    KX_REQUIRE(!body || edge.Body() == body, refuse(L"edges of one body"));
    KX_REQUIRE(!BearsFlange(edge, self), refuse(L"edges that no other flange stands on"));
    body = edge.Body();
  }
  return S_OK;
}

// Joins the edges of the sets in the order in which they are first met. Null sets are skipped and
// an edge named twice is kept once, so sets {a, b} and {b, c} give a, b, c. RenewBendMarks counts
// cosmetic bends from such a list, and a repeated edge would get two.
std::vector<MIxEDGE> EdgesOf(const std::vector<const FlangeWidthExtentData*>& sets) {
  std::vector<MIxEDGE> edges;
  for (const FlangeWidthExtentData* set : sets) {
    for (const MIxEDGE& edge : set ? set->Edges : std::vector<MIxEDGE>()) {
      if (std::ranges::find(edges, edge) == edges.end()) {
        edges.push_back(edge);
      }
    }
  }
  return edges;
}

HRESULT CheckToReference(const KxPlacementReference& reference) {
  KX_REQUIRE(IsPointLike(reference),
             KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kWrongKind,
                              L"a work point or a vertex"));
  return S_OK;
}

// A reference of the flange's own document: a work point or plane, or an entity of one of its
// bodies.
HRESULT CheckOwnReference(const RDxFragment& fragment, const KxPlacementReference& reference,
                          std::wstring_view argument) {
  // Parts of the reference that are absent pass, so an empty reference belongs to every document.
  // An entity is judged by the document of its body, and one without a body is not refused here.
  const RDxBody* body = reference.entity ? reference.entity.Body() : nullptr;
  const bool own = (!reference.point || reference.point->GetFragment() == &fragment) &&
                   (!reference.plane || reference.plane->GetFragment() == &fragment) &&
                   (!body || body->GetFragment() == &fragment);
  KX_REQUIRE(own, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT CheckDirection(LONG direction) {
  KX_REQUIRE(IsHeightDirection(direction),
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  return S_OK;
}

HRESULT CheckMeasure(LONG measure) {
  KX_REQUIRE(MeasureOf(measure),
             KxRefuseArgument(E_INVALIDARG, L"measure", KxArgumentFault::kUnknownCode));
  return S_OK;
}

// The code comes from the position, its kind or its side, by the member that is about it.
HRESULT CheckBendPosition(LONG position) {
  KX_REQUIRE(LocationOf(position),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return S_OK;
}

HRESULT CheckBendReference(const KxPlacementReference& reference) {
  KX_REQUIRE(reference.plane || IsPlanarFace(reference.entity),
             KxRefuseArgument(E_INVALIDARG, L"BendPositionReference", KxArgumentFault::kWrongKind,
                              L"a planar face or a work plane"));
  return S_OK;
}

// The kind decides which arguments count. A height up to a reference needs a point-like reference
// and ignores direction and measure; both distance kinds need a known direction and a known
// measure, the legacy one included, because Apply reads the measure's row for it as well.
HRESULT CheckHeight(LONG kind, LONG direction, LONG measure,
                    const KxPlacementReference& toReference) {
  if (kind == kToHeightExtent) {
    return CheckToReference(toReference);
  }
  KX_REQUIRE(kind == kDistanceHeightExtent || kind == kLegacyDistanceHeightExtent,
             KxRefuseArgument(E_INVALIDARG, L"HeightExtentType", KxArgumentFault::kUnknownCode));
  KX_TRY(CheckDirection(direction));
  return CheckMeasure(measure);
}

// Checks the values without touching the model. CheckEdges has to run first, since it finds the
// body whose document the references are then compared with. Both references must be of that
// document even when the height kind or the bend position makes no use of them; their kind is
// checked only when it is used.
HRESULT CheckValues(const KxFlangeValues& values, RDxBody*& body,
                    const MBxFlangePlate* self = nullptr) {
  KX_TRY(CheckEdges(EdgesOf(values.edgeSets), body, self));
  KX_TRY(CheckOwnReference(*body->GetFragment(), values.toReference, L"to"));
  KX_TRY(CheckOwnReference(*body->GetFragment(), values.bendReference, L"BendPositionReference"));
  KX_TRY(CheckBendPosition(values.bendPosition));
  if (KxIsBendPositionByReference(values.bendPosition)) {
    KX_TRY(CheckBendReference(values.bendReference));
  }
  return CheckHeight(values.heightKind, values.heightDirection, values.heightMeasure,
                     values.toReference);
}

// The parameter of a value: `current` changed, or a new one. A value whose text is the style's
// stands on the part's own parameter of it, `shared`, and follows the style.
HRESULT TakeMeasure(RDxFragment& fragment, RDxReal* current, RDxReal* shared,
                    const std::wstring* styleText, const KxFeatureValue& value, RDxUnitKind kind,
                    RDxReal*& parameter) {
  // The texts are compared as strings and not by value: against a style text of "2 mm", the text
  // "2.0 mm" gets a parameter of its own and does not follow the style. An empty text never
  // matches.
  if (shared && styleText && !value.text.empty() && value.text == *styleText) {
    parameter = shared;
    return S_OK;
  }
  // The shared parameter must not be changed in place, because that would change the size for the
  // part and everything else that stands on it. A flange that stands on it falls through to a new
  // parameter instead.
  if (current && current != shared) {
    parameter = current;
    return RDxParamUtil::SetParameter(*current, value.Input());
  }
  return RDxParamUtil::MakeModelParameter(fragment, value.Input(), kind, parameter);
}

// For a value that no style gives. With no shared parameter, a current one is always changed in
// place and a new one is made only when there is none.
HRESULT TakeMeasure(RDxFragment& fragment, RDxReal* current, const KxFeatureValue& value,
                    RDxUnitKind kind, RDxReal*& parameter) {
  return TakeMeasure(fragment, current, nullptr, nullptr, value, kind, parameter);
}

// The bend radius, which the style may give; the plate is a feature of it, which it could not be
// made of beyond the sizes measured.
HRESULT TakeBendRadius(RDxFragment& fragment, const MBxFlangePlate& plate,
                       const MBxUserSettingsAttribute& settings,
                       const MBxSheetMetalRuleStyle* style, const KxFeatureValue& value,
                       RDxReal*& radius) {
  KX_TRY(TakeMeasure(fragment, plate.GetState(MBxFlangePlate::kBendRadius),
                     settings.GetState(MBxUserSettingsAttribute::kBendRadius),
                     style ? &style->GetBendRadius() : nullptr, value, RDxUnitKind::kLength,
                     radius));
  return RDxFeature::RefuseUnmeasurableLength(*radius);
}

// A distance height; a wall of no height, or one below the edge, is no flange.
HRESULT TakeHeight(RDxFragment& fragment, RDxReal* current, const KxFeatureValue& value,
                   RDxReal*& height) {
  KX_TRY(TakeMeasure(fragment, current, value, RDxUnitKind::kLength, height));
  // The height is measured on the parameter, after the input has been written into it, so a
  // refusal comes from inside the caller's transaction. Exactly 0 is refused as well.
  KX_REQUIRE(height->GetValue() > 0,
             KxRefuseArgument(E_INVALIDARG, L"height", KxArgumentFault::kOutOfRange, L"above 0"));
  return S_OK;
}

// Turns the caller's geometry into references that the model can hold. A face gets a face
// reference and any other entity is taken for a vertex, so the kind has to be checked before this
// call. An empty input gives an empty reference.
MBxFlangeReference ReferenceOf(RDxFragment& fragment, const KxPlacementReference& input) {
  MBxFlangeReference reference;
  reference.plane = input.plane;
  reference.point = input.point;
  if (input.entity.Kind() == MIxKind::kFace) {
    reference.entity = RDxGeometryOf<RDxFaceId, RDxFace>(fragment, input.entity);
  } else if (input.entity) {
    reference.entity = RDxGeometryOf<RDxBrepId, RDxVertex>(fragment, input.entity);
  }
  return reference;
}

MBxFlangePlate* PlateOf(const MBxFlangeFeature& flange) {
  return KxMetaCast<MBxFlangePlate>(flange.GetPlate());
}

MBxBend* BendOf(const MBxFlangeFeature& flange) {
  return KxMetaCast<MBxBend>(flange.GetBend());
}

// The cosmetic bend that marks a bend in the flat pattern stands on the bend.
constexpr RDxStateSlot<MBxBend> kMarkedBend = {0};

// The nodes that stand for the flange's bends in the part: a bend record and a cosmetic bend
// for each edge, between the face that the flange rises from and the end face of the sheet.
HRESULT RenewBendMarks(RDxFragment& fragment, MBxBend& bend) {
  for (RDxFeature* mark : RDxFragment::GetImmediateKindOfSuccessors<RDxFeature>(bend)) {
    // The bend has other successors too, so only nodes with the template of the cosmetic bend are
    // deleted.
    if (mark->GetTemplateGUID() == MBxCosmeticHitLines::g_guid && !mark->IsDeleted()) {
      KX_TRY(mark->Delete());
    }
  }
  KX_TRY(KxRenewBendRecords(fragment, bend));
  const RDxEdgeSet* edges = bend.GetState(MBxBend::kEdges);
  const std::size_t count = edges ? edges->GetEdges().size() : 0;
  for (std::size_t made = 0; made < count; ++made) {
    auto* mark = fragment.Create<RDxFeature>(MBxCosmeticHitLines::kTemplate);
    mark->SetState(kMarkedBend, &bend);
  }
  return S_OK;
}

// Writes the values into the flange's plate and bend.
HRESULT Apply(RDxFragment& fragment, const KxFlangeValues& values, RDxBody& body,
              MBxFlangePlate& plate, MBxBend& bend) {
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(fragment);
  KX_REQUIRE(settings, E_FAIL);
  const MBxSheetMetalRuleStyle* style = settings->GetSheetMetalRuleStyle();
  MBxFlangeProfile* profile = plate.GetState(MBxFlangePlate::kProfile);
  // A plate just created has no profile yet; a standing one keeps its profile, and with it the
  // parameters that TakeMeasure changes in place.
  if (!profile) {
    profile = fragment.CreateHelper<MBxFlangeProfile>();
    plate.SetState(MBxFlangePlate::kProfile, profile);
  }

  RDxReal* angle = nullptr;
  KX_TRY(KxNameTheProperty(
      TakeMeasure(fragment, profile->GetAngle(), values.angle, RDxUnitKind::kAngle, angle),
      L"FlangeAngle"));
  profile->SetAngle(angle);
  profile->SetBendLocationType(LocationOf(values.bendPosition)->type);
  // Positions 0x12505 and 0x12506 both wrote type 0 above, so this side is all that separates
  // them. It is written for every position, which clears the other side left by an earlier
  // 0x12505.
  plate.SetValue(MBxFlangePlate::kOffsetDirection, values.bendPosition == 0x12505
                                                       ? MBxOffsetDirectionType::kOtherSide
                                                       : MBxOffsetDirectionType::kNormalSide);
  // A position that needs no reference writes an empty one, so that a plane from earlier values
  // does not linger in the profile.
  profile->SetRefAnglePlane(KxIsBendPositionByReference(values.bendPosition)
                                ? ReferenceOf(fragment, values.bendReference)
                                : MBxFlangeReference());

  if (values.heightKind == kToHeightExtent) {
    RDxReal* offset = nullptr;
    KX_TRY(TakeMeasure(fragment, profile->GetToOffset(), values.toOffset, RDxUnitKind::kLength,
                       offset));
    // Type 4 marks a height up to a reference; SetDistanceHeight tests for it when it turns such a
    // flange back to a distance.
    profile->SetHeightType(4, true);
    profile->SetToHeight(offset, ReferenceOf(fragment, values.toReference));
  } else {
    RDxReal* height = nullptr;
    KX_TRY(KxNameTheProperty(TakeHeight(fragment, profile->GetHeight(), values.height, height),
                             L"height"));
    const HeightMeasure* measure = MeasureOf(values.heightMeasure);
    const bool legacy = values.heightKind == kLegacyDistanceHeightExtent;
    // A legacy height has type 0 but still takes its alignment from the measure. For example,
    // 0x12704 gives type 2 and not aligned, or type 0 and not aligned when legacy.
    profile->SetHeightType(legacy ? 0 : measure->type, measure->aligned);
    profile->SetHeight(height, values.heightDirection == kReversedExtentDirection);
    // A distance height leaves no offset or target behind from an earlier height up to a
    // reference.
    profile->SetToHeight(nullptr, {});
  }

  // A width of the flange as a whole is its first set's; the other sets keep their own.
  std::vector<const FlangeWidthExtentData*> records = values.edgeSets;
  // Stands outside the condition because `records` may point to it until KxWriteEdgeSets has read
  // the list. The width goes into this copy, so the caller's own first set stays as it was. With
  // sets A and B and a whole width, A is written with that width and B with its own.
  FlangeWidthExtentData first;
  if (values.width.ExtentType != kEdgeWidthExtent && !records.empty() && records.front()) {
    first.Edges = records.front()->Edges;
    first.CopyWidthFrom(values.width);
    records.front() = &first;
  }
  KX_TRY(KxWriteEdgeSets(plate, records));
  // One edge set serves plate and bend. BearsFlange reads it from the plate and RenewBendMarks
  // from the bend, so the two must not drift apart.
  RDxEdgeSet* edges = RDxEdgeSet::Create(fragment, EdgesOf(values.edgeSets));
  plate.SetState(MBxFlangePlate::kEdges, edges);
  bend.SetState(MBxBend::kEdges, edges);

  RDxReal* radius = nullptr;
  KX_TRY(KxNameTheProperty(
      TakeBendRadius(fragment, plate, *settings, style, values.bendRadius, radius), L"BendRadius"));
  plate.SetState(MBxFlangePlate::kBendRadius, radius);
  bend.SetState(MBxBend::kBendRadius, radius);
  bend.SetUnfoldStyleState(MBxUnfoldStyleState(values.unfoldStyle));
  KX_TRY(KxWriteBendOptions(bend, values.bendOptions));

  RDxReal* thickness = settings->GetSheetThickness(&body);
  KX_REQUIRE(thickness, E_FAIL);
  // The sheet thickness is the part's own parameter and not a copy of its value. It serves below
  // as the shared parameter of the gap size.
  plate.SetState(MBxFlangePlate::kThickness, thickness);
  KX_TRY(KxWriteCornerRelief(plate, values.cornerRelief));
  // Read after KxWriteCornerRelief has run on the plate; the miter and the gap cannot be written
  // without a corner state.
  MBxCornerState* corner = plate.GetState(MBxOptionSlots::kCorner);
  KX_REQUIRE(corner, E_FAIL);
  corner->SetValue(MBxCornerState::kAutoMiter, values.autoMiter);
  RDxReal* gap = nullptr;
  // A gap whose text equals the style's thickness stands on the thickness parameter and follows
  // the sheet.
  KX_TRY(KxNameTheProperty(TakeMeasure(fragment, corner->GetGapSize(), thickness,
                                       style ? &style->GetThickness() : nullptr, values.gapSize,
                                       RDxUnitKind::kLength, gap),
                           L"GapSize"));
  corner->SetState(MBxCornerState::kGapSize, gap);
  RDxBody* const affected[] = {&body};
  KX_TRY(plate.SetOperation(kJoinOperation, affected));
  // Comes last because it counts the edges that were written into the bend above.
  return RenewBendMarks(fragment, bend);
}

// An edit of a flange that stands: its plate and bend must be there.
HRESULT EditFlange(MBxFlangeFeature& flange, const auto& edit) {
  MBxFlangePlate* plate = PlateOf(flange);
  MBxBend* bend = BendOf(flange);
  KX_REQUIRE(!flange.IsDeleted() && plate && bend, E_FAIL);
  MBxFlangeProfile* profile = plate->GetState(MBxFlangePlate::kProfile);
  KX_REQUIRE(profile, E_FAIL);
  return flange.Transact(kEditFlangeName, [&]() -> HRESULT {
    KX_TRY(edit(*plate->GetFragment(), *plate, *bend, *profile));
    // Reached only when the edit succeeded. The edits often write to the profile, the corner or
    // the bend and not to the plate itself, so the plate is marked as changed here for all of
    // them.
    plate->Touch();
    return S_OK;
  });
}

}  // namespace

// `flange` is null until everything has succeeded, so a caller never receives a partly made
// feature. The transaction is opened on the document's container, as there is no flange yet to
// open it on.
HRESULT KxFlangeEditor::CreateFlange(const KxFlangeValues& values, MBxFlangeFeature*& flange) {
  flange = nullptr;
  RDxBody* body = nullptr;
  KX_TRY(CheckValues(values, body));
  RDxFragment& fragment = *body->GetFragment();
  // Apply needs these settings too; testing them here refuses the part before a transaction opens
  // and features are made.
  KX_REQUIRE(MBxUserSettingsAttribute::Of(fragment), E_FAIL);
  MBxFlangeFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Flange", [&]() -> HRESULT {
    made = fragment.Create<MBxFlangeFeature>();
    made->SetName(fragment.NextName(L"Flange"));
    made->ShowInBrowser();
    auto* plate = fragment.Create<MBxFlangePlate>();
    auto* bend = fragment.Create<MBxBend>();
    made->SetPlate(*plate);
    made->SetBend(*bend);
    return Apply(fragment, values, *body, *plate, *bend);
  }));
  flange = made;
  return S_OK;
}

// Rewrites the whole flange from the values. Its own plate is passed to the check, since otherwise
// the edges it already stands on would be refused as taken.
HRESULT KxFlangeEditor::ModifyFlange(RDxFeature&, MBxFlangeFeature& flange,
                                     const KxFlangeValues& values) {
  RDxBody* body = nullptr;
  KX_TRY(CheckValues(values, body, PlateOf(flange)));
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate& plate, MBxBend& bend, MBxFlangeProfile&) {
        // CheckValues proved only that edges and references share a document; this proves that it
        // is the flange's document.
        KX_REQUIRE(body->GetFragment() == &fragment,
                   KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kOtherDocument));
        return Apply(fragment, values, *body, plate, bend);
      });
}

// Resets `data` first, so a wire that is not a live flange profile gives E_FAIL and default data.
// Height and offset are both handed out, whichever of them the profile's height type uses.
HRESULT KxFlangeEditor::GetFlangeProfile(const RDxWire& wire, KxFlangeHeightData& data) {
  data = {};
  auto* profile = KxMetaCast<MBxFlangeProfile>(const_cast<RDxWire*>(&wire));
  KX_REQUIRE(profile && !profile->IsDeleted(), E_FAIL);
  data.reversed = profile->GetDirectionFlag();
  data.height = profile->GetHeight();
  data.angle = profile->GetAngle();
  data.profile = profile;
  data.toOffset = profile->GetToOffset();
  return S_OK;
}

HRESULT KxFlangeEditor::SetBendRadius(RDxFeature&, MBxFlangeFeature& flange,
                                      const KxFeatureValue& radius) {
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate& plate, MBxBend& bend, MBxFlangeProfile&) {
        const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(fragment);
        KX_REQUIRE(settings, E_FAIL);
        const MBxSheetMetalRuleStyle* style = settings->GetSheetMetalRuleStyle();
        RDxReal* parameter = nullptr;
        KX_TRY(TakeBendRadius(fragment, plate, *settings, style, radius, parameter));
        // Tested on the parameter and not on the input, because a value that matches the style's
        // text yields the settings' parameter and its size is known only there.
        KX_REQUIRE(parameter->GetValue() > 0,
                   KxRefuseArgument(E_INVALIDARG, L"BendRadius", KxArgumentFault::kOutOfRange,
                                    L"above 0"));
        plate.SetState(MBxFlangePlate::kBendRadius, parameter);
        bend.SetState(MBxBend::kBendRadius, parameter);
        return S_OK;
      });
}

// Writes type and side together. Going from 0x12505 to 0x12506 keeps type 0 and changes only the
// side from kOtherSide to kNormalSide.
HRESULT KxFlangeEditor::SetBendPosition(RDxFeature&, MBxFlangeFeature& flange, LONG position) {
  KX_TRY(CheckBendPosition(position));
  const BendLocation* location = LocationOf(position);
  return EditFlange(
      flange, [&](RDxFragment&, MBxFlangePlate& plate, MBxBend&, MBxFlangeProfile& profile) {
        profile.SetBendLocationType(location->type);
        plate.SetValue(MBxFlangePlate::kOffsetDirection, position == 0x12505
                                                             ? MBxOffsetDirectionType::kOtherSide
                                                             : MBxOffsetDirectionType::kNormalSide);
        return S_OK;
      });
}

HRESULT KxFlangeEditor::SetAutoMiter(RDxFeature&, MBxFlangeFeature& flange, bool miter) {
  return EditFlange(flange, [&](RDxFragment&, MBxFlangePlate& plate, MBxBend&, MBxFlangeProfile&) {
    MBxCornerState* corner = plate.GetState(MBxOptionSlots::kCorner);
    KX_REQUIRE(corner, E_FAIL);
    corner->SetValue(MBxCornerState::kAutoMiter, miter);
    return S_OK;
  });
}

// Replaces all edge sets of the flange with a single one. The edges may lie on another body of the
// same part, so the join operation is pointed at the new body, and the bend marks are made anew
// for the new number of edges.
HRESULT KxFlangeEditor::SetEdges(RDxFeature&, MBxFlangeFeature& flange,
                                 const std::vector<MIxEDGE>& edges) {
  RDxBody* body = nullptr;
  KX_TRY(CheckEdges(edges, body, PlateOf(flange)));
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate& plate, MBxBend& bend, MBxFlangeProfile&) {
        KX_REQUIRE(body->GetFragment() == &fragment,
                   KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kOtherDocument));
        // Only the edges are filled in, so the widths of the former sets are not carried over and
        // the new set has the default width.
        FlangeWidthExtentData record;
        record.Edges = edges;
        KX_TRY(KxWriteEdgeSets(plate, {&record}));
        RDxEdgeSet* all = RDxEdgeSet::Create(fragment, edges);
        plate.SetState(MBxFlangePlate::kEdges, all);
        bend.SetState(MBxBend::kEdges, all);
        RDxBody* const affected[] = {body};
        KX_TRY(plate.SetOperation(kJoinOperation, affected));
        return RenewBendMarks(fragment, bend);
      });
}

// The bend position comes with the angle and is written in the same transaction, so a caller who
// wants to keep the position has to pass the present one.
HRESULT KxFlangeEditor::SetAngle(RDxFeature&, MBxFlangeFeature& flange, const KxFeatureValue& angle,
                                 LONG position) {
  KX_TRY(CheckBendPosition(position));
  return EditFlange(flange, [&](RDxFragment& fragment, MBxFlangePlate& plate, MBxBend&,
                                MBxFlangeProfile& profile) {
    RDxReal* parameter = nullptr;
    KX_TRY(TakeMeasure(fragment, profile.GetAngle(), angle, RDxUnitKind::kAngle, parameter));
    profile.SetAngle(parameter);
    profile.SetBendLocationType(LocationOf(position)->type);
    plate.SetValue(MBxFlangePlate::kOffsetDirection, position == 0x12505
                                                         ? MBxOffsetDirectionType::kOtherSide
                                                         : MBxOffsetDirectionType::kNormalSide);
    return S_OK;
  });
}

HRESULT KxFlangeEditor::SetGapSize(RDxFeature&, MBxFlangeFeature& flange,
                                   const KxFeatureValue& gap) {
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate& plate, MBxBend&, MBxFlangeProfile&) {
        MBxCornerState* corner = plate.GetState(MBxOptionSlots::kCorner);
        const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(fragment);
        KX_REQUIRE(corner && settings, E_FAIL);
        const MBxSheetMetalRuleStyle* style = settings->GetSheetMetalRuleStyle();
        RDxReal* parameter = nullptr;
        // The shared parameter is the thickness already held by the plate, which Apply put there.
        // A gap with the text of the style's thickness goes back to it, and any other text leaves
        // it unchanged.
        KX_TRY(TakeMeasure(
            fragment, corner->GetGapSize(), plate.GetState(MBxFlangePlate::kThickness),
            style ? &style->GetThickness() : nullptr, gap, RDxUnitKind::kLength, parameter));
        corner->SetState(MBxCornerState::kGapSize, parameter);
        return S_OK;
      });
}

HRESULT KxFlangeEditor::SetUnfoldStyle(RDxFeature&, MBxFlangeFeature& flange,
                                       MBxSheetMetalUnfoldStyle* style) {
  return EditFlange(flange, [&](RDxFragment&, MBxFlangePlate&, MBxBend& bend, MBxFlangeProfile&) {
    bend.SetUnfoldStyleState(MBxUnfoldStyleState(style));
    return S_OK;
  });
}

// `change` is a set of bits that tells which arguments count. Direction and measure are checked
// only when their bit is set, and are otherwise not read, so a caller may leave them at any value.
HRESULT KxFlangeEditor::SetDistanceHeight(RDxFeature&, MBxFlangeFeature& flange,
                                          const KxFeatureValue& height, LONG direction,
                                          LONG measure, LONG change, bool legacy) {
  if (change & kFlangeHeightDirection) {
    KX_TRY(CheckDirection(direction));
  }
  if (change & kFlangeHeightMeasure) {
    KX_TRY(CheckMeasure(measure));
  }
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate&, MBxBend&, MBxFlangeProfile& profile) {
        RDxReal* parameter = profile.GetHeight();
        // A flange that has had no distance height so far has no parameter to keep, so the value
        // is then taken even without its bit.
        if ((change & kFlangeHeightValue) || !parameter) {
          KX_TRY(TakeHeight(fragment, parameter, height, parameter));
        }
        bool reversed = profile.GetDirectionFlag();
        if (change & kFlangeHeightDirection) {
          reversed = direction == kReversedExtentDirection;
        }
        profile.SetHeight(parameter, reversed);
        // Legacy wins over the measure bit: the type becomes 0, the profile keeps its alignment,
        // and the measure is not written.
        if (legacy) {
          profile.SetHeightType(0, profile.IsHeightDistanceAligned());
        } else if (change & kFlangeHeightMeasure) {
          profile.SetHeightType(MeasureOf(measure)->type, MeasureOf(measure)->aligned);
        } else if (profile.GetHeightType() == 0 || profile.GetHeightType() == 4) {
          profile.SetHeightType(2, true);
        }
        profile.SetToHeight(nullptr, {});
        return S_OK;
      });
}

// Needs no edge or body, so the flange's own document is the one that the reference is checked
// against. The distance height parameter stays in the profile, where SetDistanceHeight can pick it
// up again.
HRESULT KxFlangeEditor::SetToHeight(RDxFeature&, MBxFlangeFeature& flange,
                                    const KxFeatureValue& offset,
                                    const KxPlacementReference& reference) {
  KX_TRY(CheckToReference(reference));
  KX_TRY(CheckOwnReference(*flange.GetFragment(), reference, L"to"));
  return EditFlange(flange, [&](RDxFragment& fragment, MBxFlangePlate&, MBxBend&,
                                MBxFlangeProfile& profile) {
    RDxReal* parameter = nullptr;
    KX_TRY(TakeMeasure(fragment, profile.GetToOffset(), offset, RDxUnitKind::kLength, parameter));
    profile.SetHeightType(4, true);
    profile.SetToHeight(parameter, ReferenceOf(fragment, reference));
    return S_OK;
  });
}

HRESULT KxFlangeEditor::SetBendReference(RDxFeature&, MBxFlangeFeature& flange,
                                         const KxPlacementReference& reference, LONG position) {
  // All three checks run before the transaction: the reference has to be a planar face or a work
  // plane, of this document, and the position a known code, since its row is dereferenced below.
  KX_TRY(CheckBendReference(reference));
  KX_TRY(CheckOwnReference(*flange.GetFragment(), reference, L"BendPositionReference"));
  KX_TRY(CheckBendPosition(position));
  return EditFlange(
      flange, [&](RDxFragment& fragment, MBxFlangePlate&, MBxBend&, MBxFlangeProfile& profile) {
        profile.SetRefAnglePlane(ReferenceOf(fragment, reference));
        profile.SetBendLocationType(LocationOf(position)->type);
        return S_OK;
      });
}
