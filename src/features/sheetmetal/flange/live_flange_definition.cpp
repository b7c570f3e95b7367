/*
 * Serves the definition of a flange that is already in the model: values are read from its plate,
 * bend and profile when asked for, and a change goes to the host's operations at once. A setter
 * usually converts and checks its arguments, obtains the plate, the flange node and the operations
 * through BeginEdit or BeginEdgeSetEdit, and ends with one host call. Bend position, height kind
 * and angle all rest on ReadProfile. Edge sets are kept between calls, so the setters here that
 * change edges or widths forget them once the host has succeeded. Copy gathers the present values
 * into a transient definition.
 */
#include "features/sheetmetal/flange/live_flange_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/extents/extent.h"
#include "features/extents/flange_extents.h"
#include "features/extents/height_extents.h"
#include "features/sheetmetal/flange/bend_position.h"
#include "features/sheetmetal/flange/flange_definition.h"
#include "features/sheetmetal/values.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "paramcore/browser_util.h"

namespace {

// The bend position of each bend location type, counted from 0; 0 itself depends on the height.
constexpr LONG kPositionOfLocation[] = {0,       0x12503, 0x12501, 0x12502, 0x12504,
                                        0x12507, 0x12508, 0x1250A, 0x12509};

// The side that SetBendPosition uses when the client leaves the argument out.
constexpr LONG kSideByDefault = 0x301;

// Gives the type code under which get_HeightExtent keeps its object. Zero means that the kind has
// no such object, and get_HeightExtent fails on it.
LONG HeightObjectType(LONG kind) {
  switch (kind) {
    case kDistanceHeightExtent:
      return 0x501AC00;
    case kToHeightExtent:
      return 0x501AE00;
    case kLegacyDistanceHeightExtent:
      return 0x501AD00;
    default:
      return 0;
  }
}

// The width code of a model extent as a flange reports it: none, or the whole edge, is 0x510F.
HRESULT FlangeWidthCode(const MBxFlangeExtent* extent, LONG& code) {
  // The null test must come first, since a flange without an extent of its own is an ordinary case
  // here and not a failure.
  if (!extent || extent->GetType() == MBxFlangeExtentType::kEdge) {
    code = kEdgeWidthExtent;
    return S_OK;
  }
  return KxWidthCodeOfExtent(*extent, code);
}

}  // namespace

CKxFlangeDefinition::CKxFlangeDefinition(CKxSheetMetalFeatureBase& feature) : Served(feature) {}

// Null when the internal feature is not a flange plate.
MBxFlangePlate* CKxFlangeDefinition::Plate() const {
  return KxMetaCast<MBxFlangePlate>(GetInternalFeature());
}

// The bend is found from the plate and can be null, so callers test it before they read or write
// through it.
MBxBend* CKxFlangeDefinition::Bend() const {
  return KxMetaCast<MBxBend>(KxGetParentFlangeBend(GetInternalFeature()));
}

// A null state is an ordinary answer: get_AutoMiter then reports true, and get_GapSize falls back
// to the thickness of the user settings.
MBxCornerState* CKxFlangeDefinition::CornerState() const {
  const MBxFlangePlate* plate = Plate();
  return plate ? plate->GetState(MBxOptionSlots::kCorner) : nullptr;
}

// Collects what a host call needs and changes nothing itself, which is why ReadProfile can use it
// for reading too. The three results are borrowed pointers that the caller does not release, and
// they may be used only after success, since the first two are assigned before they are tested.
HRESULT CKxFlangeDefinition::BeginEdit(RDxFeature*& plate, MBxFlangeFeature*& flange,
                                       IKxFlangeOperations*& operations) const {
  plate = GetInternalFeature();
  flange = GetFeature().NodeAs<MBxFlangeFeature>();
  KX_REQUIRE(plate && flange, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  KX_REQUIRE(service, E_FAIL);
  operations = &service->Flanges();
  return S_OK;
}

HRESULT CKxFlangeDefinition::Measure(const VARIANT& value, RDxUnitKind kind,
                                     KxFeatureValue& measure) {
  return ConvertValue(value, kind, measure);
}

// Fetches the profile afresh at each call, so a caller sees the result of an earlier edit. After
// success data.profile is never null, and the callers rely on that when they use it without a test
// of their own.
HRESULT CKxFlangeDefinition::ReadProfile(KxFlangeHeightData& data) const {
  data = {};
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  const MBxFlangeProfile* wire = plate->GetState(MBxFlangePlate::kProfile);
  KX_REQUIRE(wire, E_FAIL);
  KX_TRY(operations->GetFlangeProfile(*wire, data));
  // The host can succeed without giving a profile; that becomes a failure here.
  return data.profile ? S_OK : E_FAIL;
}

HRESULT CKxFlangeDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  state = nullptr;
  const MBxBend* bend = Bend();
  KX_REQUIRE(bend, E_FAIL);
  // The state belongs to the bend; the caller gets a pointer to it and must not keep it longer
  // than the bend.
  state = &bend->GetUnfoldStyleState();
  return S_OK;
}

HRESULT CKxFlangeDefinition::get_AutoMiter(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  const MBxCornerState* corner = CornerState();
  // A flange without a corner state counts as mitered automatically.
  return KxGetFlag(!corner || corner->GetAutoMiterFlag(), value);
}

HRESULT CKxFlangeDefinition::put_AutoMiter(VARIANT_BOOL value) {
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  // Whatever is not VARIANT_FALSE turns the miter on, so a client that passes 1 in place of -1
  // gets what it means.
  return operations->SetAutoMiter(*plate, *flange, value != VARIANT_FALSE);
}

HRESULT CKxFlangeDefinition::get_BendOptions(::BendOptions** options) {
  KX_CLEAR_OUT(options);
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxFlangeDefinition::put_BendOptions(::BendOptions* options) {
  const CKxTransientBendOptions* given = KxTransientBendOptionsOf(options);
  // The given options must be a transient object, which carries values of its own; other options
  // are refused before the bend is looked up.
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  MBxBend* bend = Bend();
  KX_REQUIRE(bend, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->Options().SetBendOptions(*bend, given->GetValues());
}

// Turns the profile's bend location type into a position code. Types 1 to 8 come from the table:
// type 2 gives 0x12501 and type 7 gives 0x1250A. A negative type is a failure, and one past the
// table, such as 9, is reported as not implemented. Type 0 has no entry of its own and is settled
// by the offset's direction below.
HRESULT CKxFlangeDefinition::ReadBendPosition(LONG& position) const {
  KxFlangeHeightData data;
  KX_TRY(ReadProfile(data));
  const LONG location = data.profile->GetBendLocationType();
  KX_REQUIRE(location >= 0, E_FAIL);
  // The bound follows the length of the table, so a new location type needs just a new entry at
  // the end.
  KX_REQUIRE(location < LONG(std::size(kPositionOfLocation)), E_NOTIMPL);
  if (location != 0) {
    position = kPositionOfLocation[location];
    return S_OK;
  }
  // Placed by an offset: only a legacy distance height has one, on the side of the bend's offset.
  KX_REQUIRE(data.profile->GetHeightType() == 0, E_FAIL);
  const std::optional<MBxOffsetDirectionType> side =
      Plate()->GetValue(MBxFlangePlate::kOffsetDirection);
  // The direction is an optional value; without it, the two offset positions cannot be told apart.
  KX_REQUIRE(side, E_FAIL);
  position = *side == MBxOffsetDirectionType::kOtherSide ? 0x12505 : 0x12506;
  return S_OK;
}

HRESULT CKxFlangeDefinition::get_BendPosition(LONG* position) {
  KX_REQUIRE(position, E_INVALIDARG);
  // Read into a local first, so that a failure leaves the caller's variable as it was.
  LONG read = 0;
  KX_TRY(ReadBendPosition(read));
  *position = read;
  return S_OK;
}

// The code goes to the host as given, without a test here. The setters of side and kind end in
// this method too, after they have checked their half and composed the whole.
HRESULT CKxFlangeDefinition::put_BendPosition(LONG position) {
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetBendPosition(*plate, *flange, position);
}

HRESULT CKxFlangeDefinition::get_BendRadius(VARIANT* radius) {
  KX_REQUIRE(radius, E_INVALIDARG);
  // The variant is an output, so its old bytes are not a value to release. It is made empty at
  // once, so that the client can clear it even after a failure.
  VariantInit(radius);
  const MBxBend* bend = Bend();
  KX_REQUIRE(GetInternalFeature() && bend, E_FAIL);
  return KxHandOutParameter(Factory(), bend->GetState(MBxBend::kBendRadius), radius);
}

HRESULT CKxFlangeDefinition::put_BendRadius(VARIANT radius) {
  KxFeatureValue measure;
  KX_TRY(Measure(radius, RDxUnitKind::kLength, measure));
  // The radius is tested as a number, before the edit begins, so a refused one never reaches the
  // host.
  KX_TRY(KxRefuseFault(MBxWhyBendRadiusMakesNothing(measure.number)));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetBendRadius(*plate, *flange, measure);
}

HRESULT CKxFlangeDefinition::get_CornerOptions(::CornerOptions** options) {
  KX_CLEAR_OUT(options);
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxFlangeDefinition::put_CornerOptions(::CornerOptions* options) {
  const CKxTransientCornerOptions* given = KxTransientCornerOptionsOf(options);
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // Corner relief is written through the service's options, not the flange operations, but it
  // still needs the plate and the flange that BeginEdit finds.
  return service->Options().SetFlangeCornerRelief(*plate, *flange, given->GetValues());
}

HRESULT CKxFlangeDefinition::get_Edges(EdgeCollection** edges) {
  return GetModelEdges(edges);
}

HRESULT CKxFlangeDefinition::put_Edges(IDispatch* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  std::vector<MIxEDGE> taken;
  KX_TRY(CollectEdges(edges, taken, kAnyEdge));
  // An empty collection is refused, since a flange cannot be left without edges by this setter.
  KX_REQUIRE(!taken.empty(), E_FAIL);
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  // The edges can be replaced only while the flange is rolled back. The test comes before the host
  // call, so the edges stay as they are when it fails.
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*plate),
             KxRefuseBodyInputAboveEnd(E_FAIL, L"Edges"));
  KX_TRY(operations->SetEdges(*plate, *flange, taken));
  // The kept edge sets describe the old edges. They are dropped only after success, so a failed
  // change leaves them in use.
  ForgetEdgeSets();
  return S_OK;
}

HRESULT CKxFlangeDefinition::get_FlangeAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  VariantInit(angle);
  KxFlangeHeightData data;
  KX_TRY(ReadProfile(data));
  return KxHandOutParameter(Factory(), data.angle, angle);
}

HRESULT CKxFlangeDefinition::put_FlangeAngle(VARIANT angle) {
  // The position comes first because the range of allowed angles depends on it. The same position
  // then goes to the host with the angle, so the test and the change speak of one placement.
  LONG position = 0;
  KX_TRY(ReadBendPosition(position));
  KxFeatureValue measure;
  KX_TRY(Measure(angle, RDxUnitKind::kAngle, measure));
  KX_REQUIRE(KxIsFlangeAngleAllowed(position, measure.number),
             KxRefuseArgument(E_INVALIDARG, L"FlangeAngle", KxArgumentFault::kOutOfRange));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetAngle(*plate, *flange, measure, position);
}

// The height type alone does not settle the kind. Type 0 is a legacy distance at bend location 0
// or 4 and a plain distance elsewhere: with location 2 it gives kDistanceHeightExtent, with
// location 4 kLegacyDistanceHeightExtent. Types 1 to 3 are plain distances at all locations, type
// 4 runs to an object, and the rest are not implemented.
HRESULT CKxFlangeDefinition::ReadHeightKind(LONG& kind) const {
  KxFlangeHeightData data;
  KX_TRY(ReadProfile(data));
  const LONG location = data.profile->GetBendLocationType();
  switch (data.profile->GetHeightType()) {
    case 0:
      kind = location == 0 || location == 4 ? kLegacyDistanceHeightExtent : kDistanceHeightExtent;
      return S_OK;
    case 1:
    case 2:
    case 3:
      kind = kDistanceHeightExtent;
      return S_OK;
    case 4:
      kind = kToHeightExtent;
      return S_OK;
    default:
      return E_NOTIMPL;
  }
}

HRESULT CKxFlangeDefinition::get_HeightExtentType(LONG* type) {
  KX_CLEAR_OUT(type);
  LONG kind = 0;
  KX_TRY(ReadHeightKind(kind));
  return KxGetValue(kind, type);
}

HRESULT CKxFlangeDefinition::get_HeightExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  LONG kind = 0;
  KX_TRY(ReadHeightKind(kind));
  const LONG typeCode = HeightObjectType(kind);
  KX_REQUIRE(typeCode, E_FAIL);
  CComPtr<KxObject> kept;
  // The object is asked for by the type code of the present kind, and the function given here
  // makes one of that kind if it is needed. The kind is read anew at each call because an edit may
  // have changed it since.
  KX_TRY(heightExtent_.GetOfType(
      typeCode,
      [&](CComPtr<KxObject>& made) -> HRESULT {
        CComPtr<PartFeatureExtent> object;
        KX_TRY(KxMakeFlangeHeightExtent(GetFeature(), kind, object));
        // The holder keeps the implementation object, not its interface, so an extent that yields
        // none counts as a failure.
        made = KxObject::From(object);
        return made ? S_OK : E_FAIL;
      },
      kept));
  // The query gives the client a reference of its own; the one in kept is released on return.
  return kept->QueryInterface(KX_IID_AND_OUT(extent));
}

HRESULT CKxFlangeDefinition::get_GapSize(VARIANT* size) {
  KX_REQUIRE(size, E_INVALIDARG);
  VariantInit(size);
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  const MBxCornerState* corner = CornerState();
  // A corner state may exist without a gap size, so both are tested. Without a gap parameter the
  // thickness parameter is handed out, and ReadCopy follows the same rule.
  if (corner && corner->GetGapSize()) {
    return KxHandOutParameter(Factory(), corner->GetGapSize(), size);
  }
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetUserSettings(settings));
  return KxHandOutParameter(Factory(), settings->GetState(MBxUserSettingsAttribute::kThickness),
                            size);
}

HRESULT CKxFlangeDefinition::put_GapSize(VARIANT size) {
  KxFeatureValue measure;
  KX_TRY(Measure(size, RDxUnitKind::kLength, measure));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetGapSize(*plate, *flange, measure);
}

HRESULT CKxFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  // The support interface is required before the internal object is asked for, so an object from
  // elsewhere is refused first. The cast below then refuses an object of the model that is not an
  // unfold style.
  KX_REQUIRE(KxAnswers(method, IidOf<_IKxObjectSupport>()), E_FAIL);
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetUnfoldStyle(*plate, *flange, style);
}

HRESULT CKxFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  // A null style takes the flange's own style away, through the same host call that
  // put_UnfoldMethod makes with a style.
  return operations->SetUnfoldStyle(*plate, *flange, nullptr);
}

HRESULT CKxFlangeDefinition::ReadWidthKind(LONG& kind) const {
  MBxFlangeExtent* extent = nullptr;
  KX_TRY(GetFlangeExtent(extent));
  return FlangeWidthCode(extent, kind);
}

HRESULT CKxFlangeDefinition::get_WidthExtentType(LONG* type) {
  KX_CLEAR_OUT(type);
  LONG kind = 0;
  KX_TRY(ReadWidthKind(kind));
  return KxGetValue(kind, type);
}

HRESULT CKxFlangeDefinition::get_WidthExtent(PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = nullptr;
  LONG kind = 0;
  // A flange without an extent passes this step, as its kind reads as the whole edge, and fails at
  // the test of the model below. So get_WidthExtentType can answer where this method cannot.
  KX_REQUIRE(SUCCEEDED(ReadWidthKind(kind)), E_FAIL);
  MBxFlangeExtent* model = nullptr;
  KX_TRY(GetFlangeExtent(model));
  KX_REQUIRE(model, E_FAIL);
  return MakeExtentObject(*model, kind, false, extent);
}

// The widths of one edge.

HRESULT CKxFlangeDefinition::ApplyEdgeWidth(IDispatch* edge, const WidthExtentData& record) {
  // The client's edge is turned into the model's edge among those of this definition, and the host
  // changes the width of that one alone. The record must be complete by now.
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  RDxFeature* plate = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(plate, flange, operations));
  KX_TRY(operations->SetEdgeWidthExtent(*plate, flange, internal, record));
  ForgetEdgeSets();
  return S_OK;
}

// The frame that the setters for one edge share. The edge is resolved before the callback reads
// the client's values, and the callback fills a fresh record, so a bad edge or a bad value ends
// the call before an edit begins. ApplyEdgeWidth resolves the edge again for itself.
template <class Write>
HRESULT CKxFlangeDefinition::ApplyOfEdge(IDispatch* edge, Write&& write) {
  KX_REQUIRE(edge, E_FAIL);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  KX_REQUIRE(Factory(), E_FAIL);
  WidthExtentData record;
  KX_TRY(write(record));
  return ApplyEdgeWidth(edge, record);
}

// Lets the shared width writers convert values by the rules of this definition. The reader holds
// the definition by reference, so it must not outlive it; here it lasts for one call of a writer.
KxMeasureReader LiveReader(CKxFlangeDefinition& definition) {
  return [&definition](const VARIANT& value, RDxUnitKind kind, KxFeatureValue& measure) {
    return definition.ConvertValue(value, kind, measure);
  };
}

HRESULT CKxFlangeDefinition::SetCenteredWidthExtentOfEdge(IDispatch* edge, VARIANT width) {
  return ApplyOfEdge(edge, [&](WidthExtentData& record) {
    return KxWriteCenteredWidth(LiveReader(*this), width, record);
  });
}

HRESULT CKxFlangeDefinition::SetEdgeWidthExtentOfEdge(IDispatch* edge) {
  return ApplyOfEdge(edge, [](WidthExtentData& record) { return KxWriteEdgeWidth(record); });
}

HRESULT CKxFlangeDefinition::SetFromToWidthExtentOfEdge(IDispatch* edge, IDispatch* from,
                                                        IDispatch* to) {
  return ApplyOfEdge(edge,
                     [&](WidthExtentData& record) { return KxWriteFromToWidth(from, to, record); });
}

HRESULT CKxFlangeDefinition::SetOffsetWidthExtentOfEdge(IDispatch* edge, IDispatch* firstReference,
                                                        VARIANT firstOffset,
                                                        IDispatch* secondReference,
                                                        VARIANT secondOffset) {
  return ApplyOfEdge(edge, [&](WidthExtentData& record) {
    return KxWriteOffsetWidth(LiveReader(*this), firstReference, firstOffset, secondReference,
                              secondOffset, {}, record);
  });
}

HRESULT CKxFlangeDefinition::SetWidthOffsetWidthExtentOfEdge(IDispatch* edge, VARIANT width,
                                                             VARIANT offset, IDispatch* reference,
                                                             VARIANT_BOOL reverseDirection) {
  return ApplyOfEdge(edge, [&](WidthExtentData& record) {
    return KxWriteWidthOffsetWidth(LiveReader(*this), width, offset, reference, reverseDirection,
                                   record);
  });
}

// The width of the flange's single edge.

template <class Write>
HRESULT CKxFlangeDefinition::ApplySingle(Write&& write) {
  // One width for the whole flange makes sense for a single edge, so two or more are refused, and
  // the client must use the methods that name an edge. The test allows an empty list as well.
  std::vector<MIxEDGE> edges;
  KX_TRY(CollectDefinitionEdges(edges));
  KX_REQUIRE(edges.size() < 2, E_FAIL);
  WidthExtentData record;
  KX_TRY(write(record));
  RDxFeature* plate = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(plate, flange, operations));
  KX_TRY(operations->SetWidthExtent(*plate, flange, record));
  ForgetEdgeSets();
  return S_OK;
}

HRESULT CKxFlangeDefinition::SetCenteredWidthExtent(VARIANT width) {
  return ApplySingle([&](WidthExtentData& record) {
    return KxWriteCenteredWidth(LiveReader(*this), width, record);
  });
}

HRESULT CKxFlangeDefinition::SetEdgeWidthExtent() {
  return ApplySingle([](WidthExtentData& record) { return KxWriteEdgeWidth(record); });
}

HRESULT CKxFlangeDefinition::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return ApplySingle([&](WidthExtentData& record) { return KxWriteFromToWidth(from, to, record); });
}

HRESULT CKxFlangeDefinition::SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                                                  IDispatch* secondReference,
                                                  VARIANT secondOffset) {
  // Both objects are required, and each is tested here so that the refusal can name the argument
  // at fault.
  KX_REQUIRE(firstReference,
             KxRefuseArgument(E_INVALIDARG, L"firstReference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(secondReference,
             KxRefuseArgument(E_INVALIDARG, L"secondReference", KxArgumentFault::kNotGiven));
  return ApplySingle([&](WidthExtentData& record) {
    return KxWriteOffsetWidth(LiveReader(*this), firstReference, firstOffset, secondReference,
                              secondOffset, {}, record);
  });
}

HRESULT CKxFlangeDefinition::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                       IDispatch* reference,
                                                       VARIANT_BOOL reverseDirection) {
  KX_REQUIRE(reference, KxRefuseArgument(E_INVALIDARG, L"reference", KxArgumentFault::kNotGiven));
  return ApplySingle([&](WidthExtentData& record) {
    return KxWriteWidthOffsetWidth(LiveReader(*this), width, offset, reference, reverseDirection,
                                   record);
  });
}

HRESULT CKxFlangeDefinition::GetWidthExtentTypeOfEdge(IDispatch* edge, VARIANT_BOOL* hasOwnExtent,
                                                      LONG* type) {
  // The type is required but hasOwnExtent may be null, for a client that does not ask whether the
  // edge has a width of its own.
  KX_REQUIRE(edge && type, E_FAIL);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  MBxFlangeExtent* extent = nullptr;
  bool found = false;
  KX_TRY(GetEdgeFlangeExtent(internal, extent, found));
  LONG kind = 0;
  // The code is worked out whether or not the edge has its own extent. If there is no extent at
  // all, the answer is kEdgeWidthExtent with hasOwnExtent false.
  KX_TRY(FlangeWidthCode(extent, kind));
  if (hasOwnExtent) {
    *hasOwnExtent = found ? VARIANT_TRUE : VARIANT_FALSE;
  }
  *type = kind;
  return S_OK;
}

HRESULT CKxFlangeDefinition::GetWidthExtentOfEdge(IDispatch* edge, PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = nullptr;
  VARIANT_BOOL own = VARIANT_FALSE;
  LONG kind = 0;
  // Gives the kind for the object made below; a failure of any sort becomes E_FAIL here. The
  // extent is then fetched again, because the call reports its code and not the extent itself.
  KX_REQUIRE(SUCCEEDED(GetWidthExtentTypeOfEdge(edge, &own, &kind)), E_FAIL);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  MBxFlangeExtent* model = nullptr;
  bool found = false;
  KX_TRY(GetEdgeFlangeExtent(internal, model, found));
  KX_REQUIRE(model, E_FAIL);
  return MakeExtentObject(*model, kind, false, extent);
}

HRESULT CKxFlangeDefinition::ResetWidthExtentOfEdge(IDispatch* edge) {
  KX_REQUIRE(edge, E_FAIL);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  RDxFeature* plate = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(plate, flange, operations));
  // The edge gives up its own width; the kept edge sets still hold the old record and are
  // forgotten afterwards.
  KX_TRY(operations->ResetEdgeWidthExtent(*plate, flange, internal));
  ForgetEdgeSets();
  return S_OK;
}

// The height.

HRESULT CKxFlangeDefinition::SetDistanceHeight(const VARIANT& height, LONG direction, LONG measure,
                                               bool legacy) {
  // The plain and the legacy height differ in the last flag alone. The length is converted before
  // the edit begins, and direction and measure go to the host as the client gave them.
  KxFeatureValue value;
  KX_TRY(Measure(height, RDxUnitKind::kLength, value));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  return operations->SetDistanceHeight(*plate, *flange, value, direction, measure, kFlangeHeightAll,
                                       legacy);
}

HRESULT CKxFlangeDefinition::SetDistanceHeightExtent(VARIANT height, LONG direction, LONG measure) {
  return SetDistanceHeight(height, direction, measure, false);
}

HRESULT CKxFlangeDefinition::SetLegacyDistanceHeightExtent(VARIANT height, LONG direction,
                                                           LONG measure) {
  return SetDistanceHeight(height, direction, measure, true);
}

HRESULT CKxFlangeDefinition::SetToHeightExtent(IDispatch* to, VARIANT offset) {
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  KxPlacementReference reference;
  // The object is classified before the offset is read, so if both are wrong, the refusal is about
  // the object.
  KX_TRY(KxClassifyPlacementInput(to, reference, L"to"));
  KX_REQUIRE(Factory(), E_FAIL);
  KxFeatureValue value;
  // An offset left out keeps the default value of the measure instead of being converted.
  if (!KxIsMissing(offset)) {
    KX_TRY(Measure(offset, RDxUnitKind::kLength, value));
  }
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  // A work plane reaches the host as neither a point nor an entity.
  reference.plane = nullptr;
  return operations->SetToHeight(*plate, *flange, value, reference);
}

// The bend's position.

HRESULT CKxFlangeDefinition::ReadBendReference(IUnknown* reference, std::wstring_view argument,
                                               bool stopNodeTest,
                                               KxPlacementReference& placement) const {
  // Fills one half of the placement: the entity for a planar face, or the plane for a work plane.
  // What is neither is refused under the given argument name. The face is tried first.
  // stopNodeTest asks for the rule that a face is taken only while the flange is rolled back;
  // put_BendPositionReference asks for it and SetBendPosition does not.
  placement = {};
  const RDxFeature* plate = GetInternalFeature();
  KX_REQUIRE(plate, E_FAIL);
  constexpr std::wstring_view kTaken = L"a planar face or a work plane";
  if (KxAnswers(reference, IidOf<Face>())) {
    KX_REQUIRE(!stopNodeTest || !RDxBrowserUtil::IsAnyNodeAboveStopNode(*plate),
               KxFailBecauseOfArgument(E_FAIL,
                                       L" is a face, which places the bend only while "
                                       L"the flange is rolled back"));
    const KxObjectHandle handle = KxGetObjectHandle(reference);
    const auto* entity = handle.Detail<MIxENTITY>();
    // A handle without an entity yields an empty face, which the next test refuses; the plane is
    // asked for only of a face that exists.
    const MIxFACE face(entity ? *entity : MIxENTITY());
    KX_REQUIRE(face && face.Plane(),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, kTaken));
    placement.entity = face;
    return S_OK;
  }
  KX_REQUIRE(KxAnswers(reference, IidOf<WorkPlane>()),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, kTaken));
  placement.plane = KxMetaCast<RDxPlane>(KxGetInternalObject(reference));
  // A work plane object can outlive its plane in the model, and is then refused as gone and not as
  // the wrong kind.
  return placement.plane ? S_OK : KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone);
}

HRESULT CKxFlangeDefinition::put_BendPositionReference(IDispatch* reference) {
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  KX_REQUIRE(reference && KxAnswers(reference, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"an object of the model"));
  KxPlacementReference placement;
  KX_TRY(ReadBendReference(reference, L"BendPositionReference", true, placement));
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  LONG position = 0;
  // The present position goes to the host with the new reference, so this setter changes what the
  // bend is placed by and leaves the position code to the other setters.
  KX_TRY(ReadBendPosition(position));
  return operations->SetBendReference(*plate, *flange, placement, position);
}

HRESULT CKxFlangeDefinition::get_BendPositionReference(IDispatch** reference) {
  KX_CLEAR_OUT(reference);
  KxFlangeHeightData data;
  KX_TRY(ReadProfile(data));
  const MBxFlangeReference& placed = data.profile->GetRefAnglePlane();
  // A bend placed without a reference is no error: the client gets null and success.
  if (placed.IsEmpty()) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  // A work plane is handed out directly, a face through the entities it matches now. Both are
  // given in the context of the occurrence, so a client that came through an assembly gets an
  // object of that context.
  if (RDxPlane* plane = placed.plane.get()) {
    return factory->GetObjectFromRefInContext(plane, GetContextOccurrence(),
                                              KX_IID_AND_OUT(reference));
  }
  const RDxTopology* face = placed.entity.get();
  KX_REQUIRE(face, E_FAIL);
  const std::vector<MIxENTITY> matched = face->GetEntities();
  // A face that matches nothing at present cannot be handed out. If it matches several entities,
  // the first stands for them.
  KX_REQUIRE(!matched.empty(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  return objects->ObjectFromEntity(matched.front(), GetContextOccurrence(),
                                   KX_IID_AND_OUT(reference));
}

HRESULT CKxFlangeDefinition::get_BendPositionSide(LONG* side) {
  KX_REQUIRE(side, E_INVALIDARG);
  LONG position = 0;
  KX_TRY(ReadBendPosition(position));
  LONG kind = 0;
  KxSplitBendPosition(position, &kind, side);
  return S_OK;
}

HRESULT CKxFlangeDefinition::put_BendPositionSide(LONG side) {
  KX_TRY(KxRequireBendSide(side, L"BendPositionSide"));
  LONG position = 0;
  KX_TRY(ReadBendPosition(position));
  LONG kind = 0;
  LONG present = 0;
  // A position code joins a kind and a side. The present kind is kept and just the side replaced,
  // so the code is split and composed again.
  KxSplitBendPosition(position, &kind, &present);
  return put_BendPosition(KxComposeBendPosition(kind, side));
}

HRESULT CKxFlangeDefinition::get_BendPositionKind(LONG* kind) {
  KX_REQUIRE(kind, E_INVALIDARG);
  LONG position = 0;
  KX_TRY(ReadBendPosition(position));
  LONG side = 0;
  KxSplitBendPosition(position, kind, &side);
  return S_OK;
}

HRESULT CKxFlangeDefinition::put_BendPositionKind(LONG kind) {
  KX_TRY(KxRequireBendKind(kind, L"BendPositionKind"));
  LONG position = 0;
  KX_TRY(ReadBendPosition(position));
  LONG present = 0;
  LONG side = 0;
  // The counterpart of put_BendPositionSide: here the side is kept and the kind replaced.
  KxSplitBendPosition(position, &present, &side);
  return put_BendPosition(KxComposeBendPosition(kind, side));
}

HRESULT CKxFlangeDefinition::SetBendPosition(LONG kind, VARIANT angleOrReference, VARIANT side) {
  RDxFeature* plate = nullptr;
  MBxFlangeFeature* flange = nullptr;
  IKxFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(plate, flange, operations));
  LONG chosenSide = kSideByDefault;
  if (!KxIsMissing(side)) {
    // The side must be a VT_I4 exactly; unlike in CreateFlangeDefinitionEx, a value that could be
    // converted is refused.
    KX_REQUIRE(side.vt == VT_I4,
               KxRefuseArgument(E_INVALIDARG, L"side", KxArgumentFault::kWrongKind));
    chosenSide = side.lVal;
  }
  KX_TRY(KxRequireBendKind(kind, L"kind"));
  KX_TRY(KxRequireBendSide(chosenSide, L"side"));
  const LONG position = KxComposeBendPosition(kind, chosenSide);
  // Without an angle or reference the position alone changes. A kind by reference cannot do
  // without its object, so it is refused here.
  if (KxIsMissing(angleOrReference)) {
    KX_REQUIRE(kind != kBendPositionKindByReference,
               KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kNotGiven,
                                L"for a position by reference"));
    return operations->SetBendPosition(*plate, *flange, position);
  }
  if (kind != kBendPositionKindByReference) {
    KxFeatureValue angle;
    KX_TRY(Measure(angleOrReference, RDxUnitKind::kAngle, angle));
    // The angle is tested against the new position, not the present one, since both are set
    // together by the host call below.
    KX_REQUIRE(KxIsFlangeAngleAllowed(position, angle.number),
               KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kOutOfRange));
    return operations->SetAngle(*plate, *flange, angle, position);
  }
  CComPtr<IDispatch> reference;
  KX_TRY(KxConvertVariant(angleOrReference, reference));
  KX_REQUIRE(reference,
             KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(reference, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, L"angleOrReference", KxArgumentFault::kWrongKind,
                              L"an object of the model"));
  KxPlacementReference placement;
  // The last test is switched off, so a face is taken here even when the flange is not rolled
  // back.
  KX_TRY(ReadBendReference(reference, L"angleOrReference", false, placement));
  return operations->SetBendReference(*plate, *flange, placement, position);
}

// The edge sets.

HRESULT CKxFlangeDefinition::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) {
  return CKxFlangeDefinitionBase::AddEdgeSet(edges, set);
}

HRESULT CKxFlangeDefinition::get_EdgeSetCount(LONG* count) {
  KX_CLEAR_OUT(count);
  // The count is of the loaded sets, so they must be loaded first; after an edit that forgot them,
  // this reads them again.
  KX_TRY(LoadEdgeSets());
  return KxGetValue(static_cast<LONG>(EdgeSetCount()), count);
}

HRESULT CKxFlangeDefinition::get_EdgeSet(LONG index, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  // Positions count from 1 for the client and from 0 inside, so index 1 gives EdgeSetAt(0). Zero
  // and negative numbers are refused before the sets are loaded, and numbers past the end
  // afterwards, when the count is known.
  KX_REQUIRE(index >= 1, E_INVALIDARG);
  KX_TRY(LoadEdgeSets());
  KX_TRY(KxRequirePosition(index, EdgeSetCount(), L"index"));
  return KxHandOut(EdgeSetAt(index - 1), set);
}

// Reads the flange as it stands into plain values for Copy. The edge sets must be loaded before
// the call, because the width is taken from the first of them and would otherwise keep its
// defaults.
HRESULT CKxFlangeDefinition::ReadCopy(CKxTransientFlangeDefinition::Copied& values) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  KxFlangeHeightData data;
  KX_TRY(ReadProfile(data));
  const MBxBend* bend = Bend();
  KX_REQUIRE(bend, E_FAIL);
  KX_TRY(KxReadParameterValue(factory, data.angle, values.angle));
  KX_TRY(KxReadParameterValue(factory, bend->GetState(MBxBend::kBendRadius), values.bendRadius));
  VARIANT_BOOL miter = VARIANT_TRUE;
  KX_TRY(get_AutoMiter(&miter));
  values.autoMiter = miter != VARIANT_FALSE;
  const MBxCornerState* corner = CornerState();
  // Without a gap of its own, the flange passes its thickness on as the gap, as get_GapSize
  // reports it. The copy then holds that value and not the fallback.
  RDxReal* gap = corner ? corner->GetGapSize() : nullptr;
  if (!gap) {
    MBxUserSettingsAttribute* settings = nullptr;
    KX_TRY(GetUserSettings(settings));
    gap = settings->GetState(MBxUserSettingsAttribute::kThickness);
  }
  KX_TRY(KxReadParameterValue(factory, gap, values.gapSize));
  values.unfoldStyle = bend->GetUnfoldStyleState().GetUnfoldStyle();
  KX_TRY(ReadBendPosition(values.bendPosition));
  if (KxIsBendPositionByReference(values.bendPosition)) {
    // Without its reference, a copy could not be added at these positions.
    KX_TRY(get_BendPositionReference(&values.bendReference));
  }

  KX_TRY(ReadHeightKind(values.heightKind));
  values.heightDirection = data.reversed ? kReversedExtentDirection : kDefaultExtentDirection;
  if (values.heightKind == kToHeightExtent) {
    KX_TRY(KxReadParameterValue(factory, data.toOffset, values.toOffset));
    values.toReference = nullptr;
    const MBxFlangeReference& to = data.profile->GetToPoint();
    // A point is preferred to an entity. An entity that matches nothing now leaves the reference
    // empty and the copy goes on, whereas a failure to make the object for one that does match
    // ends it.
    if (RDxPoint3* point = to.point.get()) {
      KX_TRY(factory->GetObjectFromRefInContext(point, GetContextOccurrence(),
                                                KX_IID_AND_OUT(&values.toReference)));
    } else if (const RDxTopology* entity = to.entity.get()) {
      const std::vector<MIxENTITY> matched = entity->GetEntities();
      IKxObjectFactory* objects = nullptr;
      if (!matched.empty() && SUCCEEDED(factory->GetObjectFactory(objects))) {
        KX_TRY(objects->ObjectFromEntity(matched.front(), GetContextOccurrence(),
                                         KX_IID_AND_OUT(&values.toReference)));
      }
    }
  } else {
    // A legacy height is copied as its distance and direction, measured from the outer faces.
    KX_TRY(KxReadParameterValue(factory, data.height, values.height));
    // The datum is asked for plain distances alone. If the profile has none to give, heightMeasure
    // keeps its default of 0x12701.
    LONG datum = 0x12701;
    if (values.heightKind == kDistanceHeightExtent &&
        SUCCEEDED(KxHeightDatumOf(*data.profile, datum))) {
      values.heightMeasure = datum;
    }
  }

  LONG width = kEdgeWidthExtent;
  KX_TRY(ReadWidthKind(width));
  values.extentType = static_cast<ULONG>(width);
  // The width of the definition as a whole is that of the first edge set; the sets themselves are
  // copied separately by CopyEdgeSetsTo.
  if (EdgeSetCount() > 0) {
    const FlangeWidthExtentData& first = EdgeSetAt(0)->Record();
    values.width = first.Width;
    values.centered = first.Centered;
    values.reversed = first.ReverseDirection;
    values.firstOffset = first.Offset1;
    values.secondOffset = first.Offset2;
  }
  return ReadWidthReferences(width, values);
}

HRESULT CKxFlangeDefinition::ReadWidthReferences(LONG kind,
                                                 CKxTransientFlangeDefinition::Copied& values) {
  values.firstReference = nullptr;
  values.secondReference = nullptr;
  // The other kinds, centered and whole edge among them, are placed by no object, so the
  // references stay empty.
  if (kind != kWidthOffsetWidthExtent && kind != kOffsetWidthExtent && kind != kFromToWidthExtent) {
    return S_OK;
  }
  // The objects that the client placed the width by, as the flange's width extent gives them.
  CComPtr<PartFeatureExtent> extent;
  KX_TRY(get_WidthExtent(&extent));
  if (kind == kWidthOffsetWidthExtent) {
    // The query fails, and the pointer stays empty, if the extent is not of the kind that was
    // read. This kind has one object, so the second reference stays null.
    const CComQIPtr<WidthOffsetWidthExtent> atOffset(extent);
    KX_REQUIRE(atOffset, E_FAIL);
    return atOffset->get_OffsetEntity(&values.firstReference);
  }
  if (kind == kOffsetWidthExtent) {
    const CComQIPtr<OffsetWidthExtent> offsets(extent);
    KX_REQUIRE(offsets, E_FAIL);
    KX_TRY(offsets->get_Offset1Entity(&values.firstReference));
    return offsets->get_Offset2Entity(&values.secondReference);
  }
  const CComQIPtr<FromToWidthExtent> fromTo(extent);
  KX_REQUIRE(fromTo, E_FAIL);
  KX_TRY(fromTo->get_FromEntity(&values.firstReference));
  return fromTo->get_ToEntity(&values.secondReference);
}

// The edge sets are loaded first because ReadCopy and CopyEdgeSetsTo both work on them. The new
// definition is held by a smart pointer, so a failure at a later step releases it and the client's
// result stays null.
HRESULT CKxFlangeDefinition::Copy(FlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KX_TRY(LoadEdgeSets());
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(GetSheetMetalPvtFactory(sheetMetal));
  auto* factory = dynamic_cast<CSheetMetalPvtFactory*>(KxObject::From(sheetMetal));
  KX_REQUIRE(factory, E_FAIL);
  // Start is not called on the new object: SetAll and CopyEdgeSetsTo bring the flange's own values
  // and edge sets, so its defaults and first set are not needed.
  const CComPtr<CKxTransientFlangeDefinition> made = KxNew<CKxTransientFlangeDefinition>(*factory);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  CKxTransientFlangeDefinition::Copied values;
  KX_TRY(ReadCopy(values));
  made->SetAll(values);
  KX_TRY(CopyEdgeSetsTo(*made));
  // The copy makes its options object when asked, so null here means that memory ran out. The
  // values are then copied into that object, which leaves the two definitions with separate
  // options.
  CKxTransientBendOptions* bendOptions = made->BendOptions();
  KX_REQUIRE(bendOptions, E_OUTOFMEMORY);
  KX_TRY(bendOptions_.CopyTo(*this, *bendOptions));
  CKxTransientCornerOptions* cornerOptions = made->CornerOptions();
  KX_REQUIRE(cornerOptions, E_OUTOFMEMORY);
  KX_TRY(cornerOptions_.CopyTo(*this, *cornerOptions));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}
