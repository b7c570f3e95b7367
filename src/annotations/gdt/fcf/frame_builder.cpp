/*
 * Turns a feature control frame definition into the data that the GD&T service writes, then has
 * the service create a frame or redefine one. BuildFeatureControlFrame starts a UCx3daGDTUtil,
 * empty or from the frame, and CopyFeatureControlFrameSettings fills it: placement first, then
 * flags, notes and the between indicator, and last the lines, through FillGdtDataRows. Lines are
 * taken ready from specifications or read value by value from rows by ReadRow, which also settles
 * the line's datum reference frame. Client codes become the host's on the way. A refused value
 * ends the call before the service is asked for a change.
 */
#include "annotations/gdt/fcf/frame_builder.h"

#include <array>

#include "annosvc/gdt_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/datums/datum_modifiers.h"
#include "annotations/gdt/fcf/drf_lookups.h"
#include "annotations/gdt/fcf/frame_definitions.h"
#include "annotations/gdt/fcf/frame_rows.h"
#include "annotations/gdt/fcf/gdt_lines.h"
#include "annotations/gdt/fcf/specifications.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "modelquery/entity.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

namespace {

// ReadPlacement starts from the first code and swaps it for the second when the anchor is on a
// face.
constexpr LONG kPlainArrowhead = 0x11901;
constexpr LONG kArrowheadOnSurface = 0x1190D;

bool IsOn(VARIANT_BOOL flag) {
  return flag != VARIANT_FALSE;
}

// A zone that the row's flag turns on, with its value and precision.
HRESULT ReadZone(ModelFeatureControlFrameRow& row, bool on,
                 HRESULT (ModelFeatureControlFrameRow::*value)(double*),
                 HRESULT (ModelFeatureControlFrameRow::*precision)(SHORT*),
                 DUx3daGDTZoneData& zone) {
  // A zone that is off returns before its value and precision are asked for, so a row need not be
  // able to give them, and `zone` stays as the line was made.
  if (!on) {
    return S_OK;
  }
  SHORT places = 0;
  KX_TRY((row.*value)(&zone.value));
  KX_TRY((row.*precision)(&places));
  // Turned on after both reads have succeeded, so a failed read never leaves a zone that is on
  // without its value.
  zone.on = true;
  zone.value2 = 0;
  zone.precision = places;
  return S_OK;
}

// One line from a row's values, as clients read them.
HRESULT ReadRow(const RDxFragment& fragment, ModelFeatureControlFrameRow& row,
                UCx3daGDTDataRow& line) {
  // Goes from the base data through the flags and zones to the datums, and ends with the frame of
  // datums, whose lookup needs the datums and modifiers gathered before it.
  LONG characteristic = 0;
  double tolerance = 0;
  SHORT precision = 0;
  GdtSymbolEnum prefix = kNoGdtSymbol;
  GdtSymbolEnum condition = kNoGdtSymbol;
  KX_TRY(row.get_GeometricCharacteristic(&characteristic));
  KX_TRY(row.get_Tolerance(&tolerance));
  KX_TRY(row.get_TolerancePrecision(&precision));
  KX_TRY(row.get_TolerancePrefix(&prefix));
  KX_TRY(row.get_MaterialCondition(&condition));
  line.SetBaseData(0, Kx3daUtil::ToInternalGeomCharacteristic(characteristic), tolerance, precision,
                   Kx3daUtil::ToInternalGdtSymbol(prefix),
                   Kx3daUtil::ToInternalGdtSymbol(condition), 0);
  DUx3daGDTLineData& data = line.data;
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(row.get_TangentPlane(&flag));
  data.tangentPlane = IsOn(flag);
  KX_TRY(row.get_FreeState(&flag));
  data.freeState = IsOn(flag);
  KX_TRY(row.get_CommonZone(&flag));
  data.commonZone = IsOn(flag);
  KX_TRY(row.get_Statistical(&flag));
  data.statistical = IsOn(flag);
  KX_TRY(row.get_ProjectedZone(&flag));
  // The flag just read decides whether ReadZone asks for the zone's value, so it has to be stored
  // first; the offset zone below works the same way.
  data.projectedZoneMod = IsOn(flag);
  KX_TRY(ReadZone(row, data.projectedZoneMod, &ModelFeatureControlFrameRow::get_ProjectedZoneValue,
                  &ModelFeatureControlFrameRow::get_ProjectedZonePrecision, data.projectedZone));
  KX_TRY(row.get_OffsetUZ(&flag));
  data.offsetUZMod = IsOn(flag);
  KX_TRY(ReadZone(row, data.offsetUZMod, &ModelFeatureControlFrameRow::get_OffsetUZValue,
                  &ModelFeatureControlFrameRow::get_OffsetUZPrecision, data.offsetUZ));
  KX_TRY(row.get_GeneralProfileOfSurface(&flag));
  data.generalProfileOfSurface = IsOn(flag);

  // `datums` holds the references and `identifiers` the same objects as plain pointers for the
  // lookup at the end, so `datums` must live until that call returns.
  std::array<CComPtr<IDispatch>, DUx3daDRF::kSlots> datums;
  std::array<IDispatch*, DUx3daDRF::kSlots> identifiers{};
  std::array<LONG, DUx3daDRF::kSlots> modifiers{};
  std::size_t compartments = 0;
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    GdtSymbolEnum modifier = kNoGdtSymbol;
    // A row in memory holds what it is given; what is no datum identifier is named for it.
    const HRESULT held = KxGetRowDatum(row, slot, datums[slot]);
    KX_REQUIRE(held != E_NOINTERFACE,
               KxRefuseArgument(held, KxRowDatumName(slot), KxArgumentFault::kWrongKind,
                                L"a datum identifier"));
    KX_TRY(held);
    KX_TRY(KxGetRowModifier(row, slot, &modifier));
    identifiers[slot] = datums[slot];
    modifiers[slot] = modifier;
    // Places 0 to 2 are the datums and 3 to 5 their co-datums, so place % 3 is the compartment. A
    // co-datum at place 4 gives 4 % 3 + 1 = 2 compartments, even when place 1 is empty.
    if (datums[slot]) {
      compartments = std::max(compartments, slot % 3 + 1);
    }
  }
  // The count runs to the highest compartment in use and gaps are kept: a row with just a tertiary
  // datum gets three compartments, the first two empty.
  data.datums.resize(compartments);
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    if (slot % 3 >= compartments) {
      continue;
    }
    // A modifier without a datum is not written to the line, yet it stays in `modifiers` and so
    // still takes part in the frame lookup below.
    if (!datums[slot]) {
      continue;
    }
    DUx3daGDTCompositeDatumData& compartment = data.datums[slot % 3];
    DUx3daDatumNameState* state = nullptr;
    const std::wstring_view name = KxRowDatumName(slot);
    KX_TRY(KxNameRefusal(
        KxRecode(KxNameTheArgument(KxReadDatumIdentifier(datums[slot], state), name), E_FAIL),
        name));
    // The compartment takes the internal symbol, while `modifiers` keeps the client's, which is
    // what FindDrfOfDatumIdentifiers expects.
    const auto symbol = static_cast<std::int32_t>(Kx3daUtil::ToInternalGdtSymbol(modifiers[slot]));
    if (slot < 3) {
      compartment.first.datum = state;
      Kx3daUtil::SetFirstDatumModifier(compartment, symbol);
    } else {
      compartment.first.coDatum = state;
      Kx3daUtil::SetSecondDatumModifier(compartment, symbol);
    }
  }

  // A frame of datums that the row cannot give is as none.
  CComPtr<ModelDatumReferenceFrame> given;
  if (FAILED(row.get_DatumReferenceFrame(&given))) {
    // Drops whatever a failed call may have left behind, so that the branch below runs for a frame
    // that was really given.
    given.Release();
  }
  // A frame that the row gives wins over the one that its datums would name, and the two are not
  // compared.
  if (given) {
    DUx3daDRF* drf = nullptr;
    KX_TRY(KxRecode(KxReadDatumReferenceFrame(given, drf), E_FAIL));
    data.drf = drf;
    return S_OK;
  }
  // Finding no such frame is no error: `found` is then null and the line goes without a datum
  // reference frame.
  DUx3daDRF* found = nullptr;
  KX_TRY(Kx3daUtil::FindDrfOfDatumIdentifiers(fragment, identifiers, modifiers, found));
  data.drf = found;
  return S_OK;
}

// A null text leaves `stored` alone, which is how a frame made again keeps its notes; an empty
// text that is not null replaces them with an empty one.
HRESULT ReadText(BSTR text, std::optional<std::wstring>& stored) {
  if (text) {
    stored = std::wstring(BstrView(text));
  }
  return S_OK;
}

// The host's between indicator; E_INVALIDARG for a symbol that is none of the three.
HRESULT BetweenCode(GdtSymbolEnum symbol, int& code) {
  // These pairs must agree with kBetweenSymbols in frame_definitions.cpp, which reads the codes
  // back for clients; code 2 has no symbol in either.
  switch (symbol) {
    case kNoGdtSymbol:
      code = 0;
      return S_OK;
    case kFromToGdtSymbol:
      code = 1;
      return S_OK;
    case kBetweenGdtSymbol:
      code = 3;
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

// Plane, leader root and text position are optional and stay unset in `placement` when the
// definition has none; the intent is the one value that must be there.
HRESULT ReadPlacement(CKxTransientModelFeatureControlFrameDefinition& definition,
                      KxGdtPlacement& placement) {
  CComPtr<GeometryIntent> intent;
  KX_TRY(definition.get_Intent(&intent));
  KX_REQUIRE(intent, KxFailBecauseOfArgument(
                         E_FAIL, L" has no intent: a frame on the model is attached to geometry"));
  KxAnchorRecord anchor;
  KX_TRY(KxNameTheProperty(
      Kx3daUtil::MakeIntentAnchor(intent, Kx3daUtil::kFeatureControlFrameKind, anchor), L"Intent"));
  anchor.argument = L"Intent";
  placement.anchor = anchor;
  if (CKxTransientAnnotationPlaneDefinition* plane = definition.StoredPlane()) {
    ZmGePlane effective;
    KX_TRY(KxNameTheProperty(plane->GetEffectivePlane(effective), L"AnnotationPlaneDefinition"));
    placement.plane = effective;
  }
  CComPtr<Point> root;
  KX_TRY(definition.get_LeaderRootPoint(&root));
  if (root) {
    ZmGePoint3d point;
    KX_TRY(KxReadTransient(root, point, E_FAIL));
    placement.leaderRoot = point;
  }
  LONG arrowhead = kPlainArrowhead;
  KX_TRY(definition.get_ArrowheadType(&arrowhead));
  // A plain arrowhead on a face becomes the surface one, whether it was asked for or merely left
  // as it was; another type is kept, and so is a plain one on other geometry. This needs the
  // anchor's entity, so the intent is resolved first.
  if (arrowhead == kPlainArrowhead && anchor.entity.Kind() == MIxKind::kFace) {
    arrowhead = kArrowheadOnSurface;
  }
  LONG arrowType = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(arrowhead, &arrowType));
  placement.arrowType = static_cast<int>(arrowType);
  CComPtr<IDispatch> position;
  KX_TRY(definition.get_Position(&position));
  if (position) {
    ZmGePoint3d point;
    KX_TRY(KxReadTransient(position, point, E_FAIL));
    placement.textPosition = point;
  }
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

HRESULT FillGdtDataRows(ModelFeatureControlFrameDefinition* definition, UCx3daGDTUtil& util) {
  KX_REQUIRE(definition, E_FAIL);
  // A frame made again comes with its present lines; without this the definition's lines would be
  // added after them.
  util.rows.clear();
  // A definition with specifications is built from their rows, in order, and not from its rows.
  CComPtr<ModelFeatureControlFrameSpecifications> specifications;
  KX_TRY(definition->get_Specifications(&specifications));
  KX_REQUIRE(specifications, E_FAIL);
  LONG specified = 0;
  KX_TRY(specifications->get_Count(&specified));
  if (specified > 0) {
    for (LONG index = 1; index <= specified; ++index) {
      CComPtr<ModelFeatureControlFrameSpecification> item;
      KX_TRY(specifications->get_Item(index, &item));
      // Only the in-memory class has Row(), which returns a finished line, so this path needs
      // neither ReadRow nor the document's component.
      const auto* specification =
          dynamic_cast<CKxTransientModelFeatureControlFrameSpecification*>(KxObject::From(item));
      KX_REQUIRE(specification,
                 KxFailBecauseOfArgument(E_FAIL,
                                         L" holds a made frame's specification, where "
                                         L"only one in memory is read (copy the "
                                         L"definition first)"));
      // Lines added before a failure stay in `util`, so a caller must not use it after an error.
      KX_REQUIRE(util.AddDataRow(specification->Row()), E_FAIL);
    }
    return S_OK;
  }
  CComPtr<ModelFeatureControlFrameRows> rows;
  KX_TRY(definition->get_Rows(&rows));
  KX_REQUIRE(rows, E_FAIL);
  LONG count = 0;
  KX_TRY(rows->get_Count(&count));
  KX_REQUIRE(count > 0, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                         L"a definition of one line at least"));
  // The factory comes from the definition object itself, since this function is given none; it
  // leads to the component whose fragment ReadRow searches for datum reference frames.
  auto* object = KxObject::From(definition);
  CCalvoraPvtFactory* factory = object ? object->Factory() : nullptr;
  KX_REQUIRE(factory, E_FAIL);
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component && component->GetFragment(), E_FAIL);
  // These collections count from 1, so the last item has the index `count`.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ModelFeatureControlFrameRow> row;
    KX_TRY(rows->get_Item(index, &row));
    KX_REQUIRE(row, E_FAIL);
    UCx3daGDTDataRow line;
    KX_TRY(ReadRow(*component->GetFragment(), *row, line));
    KX_REQUIRE(util.AddDataRow(std::move(line)), E_FAIL);
  }
  return S_OK;
}

HRESULT CopyFeatureControlFrameSettings(CCalvoraPvtFactory& factory, UCx3daGDTUtil& util,
                                        ModelFeatureControlFrameDefinition* definition,
                                        KxGdtPlacement* placement) {
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<CKxTransientModelFeatureControlFrameDefinition> values;
  // Either kind of definition ends up in the in-memory class, so what follows reads one type. The
  // extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  KX_TRY((KxReadDefinition<CKxTransientModelFeatureControlFrameDefinition,
                           CKxModelFeatureControlFrameDefinition>(factory, definition, values)));
  DUx3daGDTFrameSettings& settings = util.settings;
  // Without a placement the profile is not read either, and settings.profile keeps the value it
  // came with.
  if (placement) {
    KX_TRY(ReadPlacement(*values, *placement));
    LeaderProfileEnum profile = kNoLeaderProfile;
    KX_TRY(values->get_LeaderProfile(&profile));
    // The check comes before the subtraction, which makes the host's code by counting from 0 at
    // kNoLeaderProfile. ToApiProfile in frame_definitions.cpp does the reverse and accepts 0 to 2.
    KX_REQUIRE(profile >= kNoLeaderProfile && profile <= kAllOverLeaderProfile,
               KxRefuseArgument(E_FAIL, L"LeaderProfile", KxArgumentFault::kUnknownCode));
    settings.profile = static_cast<int>(profile - kNoLeaderProfile);
  }
  VARIANT_BOOL overridden = VARIANT_FALSE;
  VARIANT_BOOL merge = VARIANT_FALSE;
  KX_TRY(values->get_MergeSymbolOverridden(&overridden));
  KX_TRY(values->get_MergeSymbol(&merge));
  // The two flags are written separately, so a merge symbol that is not overridden does not become
  // so by being copied.
  settings.SetSymFlag(DUx3daGDTFrameSettings::kMergeSymbol, IsOn(merge));
  settings.SetSymFlag(DUx3daGDTFrameSettings::kMergeSymbolOverridden, IsOn(overridden));
  CComBSTR notes;
  CComBSTR topNotes;
  KX_TRY(values->get_Notes(&notes));
  KX_TRY(ReadText(notes, settings.notes));
  KX_TRY(values->get_TopNotes(&topNotes));
  KX_TRY(ReadText(topNotes, settings.topNotes));
  // The indicator between places, its texts and the faces' count reach the frame too.
  VARIANT_BOOL quantity = VARIANT_FALSE;
  KX_TRY(values->get_ShowAssociativeFacesQuantity(&quantity));
  settings.SetSymFlag(DUx3daGDTFrameSettings::kShowFacesQuantity, IsOn(quantity));
  CComBSTR between1;
  CComBSTR between2;
  KX_TRY(values->get_BetweenText1(&between1));
  KX_TRY(values->get_BetweenText2(&between2));
  // Unlike the notes, these texts are assigned whatever was read, so those of a frame made again
  // are not kept.
  settings.betweenText1 = between1.View();
  settings.betweenText2 = between2.View();
  GdtSymbolEnum between = kNoGdtSymbol;
  KX_TRY(values->get_BetweenSymbol(&between));
  KX_TRY(BetweenCode(between, settings.betweenSymbol));
  // The lines are read from the definition as it was given, not from `values`.
  return FillGdtDataRows(definition, util);
}

HRESULT BuildFeatureControlFrame(CCalvoraPvtFactory& factory,
                                 ModelFeatureControlFrameDefinition* definition,
                                 DUx3daGDTConstraint*& frame) {
  KX_REQUIRE(definition, E_FAIL);
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  IKxGdtService* service = KxGetInterface<IKxGdtService>(component);
  KX_REQUIRE(service, E_FAIL);
  // A frame made again starts from what it shows, so that what the definition leaves unsaid (no
  // notes, the unrestricted flag, the state value) stays as it was.
  UCx3daGDTUtil util = frame ? UCx3daGDTUtil(*frame) : UCx3daGDTUtil();
  KxGdtPlacement placement;
  // The definition is read whole into local data first, so a refusal here returns before `frame`
  // is redefined or a new one is created.
  KX_TRY(CopyFeatureControlFrameSettings(factory, util, definition, &placement));
  if (frame) {
    return service->RedefineFeatureControlFrame(*frame, placement, util);
  }
  return service->CreateFeatureControlFrame(*component, placement, util, frame);
}

}  // namespace Kx3daUtil
