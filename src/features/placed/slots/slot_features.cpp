/*
 * Turns a client's loosely typed arguments into slots in steps: a placement is made from sketch
 * points or a hole, a definition is put over it, and Add passes that definition to the feature
 * service. Placement and definition are detached objects that hold their values until Add asks for
 * a feature. Both placement makers read their common arguments through ReadPlacement into one
 * KxSlotPlacementData, which is then moved into the new object. A step that fails returns at once,
 * so a half-filled object is never handed out. Listing goes the other way: it filters the hole
 * features that the base class collects.
 */
#include "features/placed/slots/slot_features.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/variant_readers.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/objects.h"
#include "core/arguments/optional_codes.h"
#include "core/arguments/sketch_items.h"
#include "core/arguments/value_or_text.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/slot_operations.h"
#include "features/hub/part_features.h"
#include "features/placed/clearance/hole_clearance_info.h"
#include "features/placed/slots/slot_definition.h"
#include "features/placed/slots/slot_feature.h"
#include "features/placed/slots/slot_placements.h"
#include "idl/collections.h"
#include "idl/sketch/points.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// An angle left out is an empty one; a text, or a number of any numeric type, is taken as it is.
constexpr KxValueOrTextRules kPlacementAngleRules{
    KxValueOrTextRules::Missing::kKept, KxValueOrTextRules::Objects::kConverted, true, true};

// The codes that ReadPlacement accepts for an alignment; the first is also its default.
constexpr LONG kAlignmentTypes[] = {kSlotAlignment1, kSlotAlignment2, kSlotAlignedWithObject};
// The code that counts when the client leaves `fit` out.
constexpr LONG kDefaultClearanceFit = 0x502D6A3;

// The two values that each treatment takes from a client's options, and the member they go to.
struct TreatmentOptions {
  // The key of the row, compared with the client's `holeType`.
  SlotHoleTypeEnum treatment;
  const wchar_t* width;
  const wchar_t* second;
  // A member of the interface, so the call lands in the override of whichever definition is passed
  // in.
  HRESULT (SlotDefinition::*set)(VARIANT, VARIANT);
};

// A plain slot has no row because it takes no options; ApplyTreatmentOptions returns for it before
// it searches here.
constexpr TreatmentOptions kTreatmentOptions[] = {
    {kCounterboreSlot, L"CounterboreWidth", L"CounterboreDepth", &SlotDefinition::SetCounterbore},
    {kCountersinkSlot, L"CountersinkWidth", L"CountersinkAngle", &SlotDefinition::SetCountersink},
    {kSpotfaceSlot, L"SpotfaceWidth", L"SpotfaceDepth", &SlotDefinition::SetSpotface},
};

// By the BSTR convention a null pointer is an empty string, so null and a text of no length both
// count as not given.
bool IsGivenText(BSTR text) {
  return text && !BstrView(text).empty();
}

// Picks the row for `holeType`, reads its two values from the map by name and sets them on the
// definition. For kCounterboreSlot, that means `CounterboreWidth` and `CounterboreDepth` go to
// SetCounterbore, and other entries of the map are not looked at.
HRESULT ApplyTreatmentOptions(SlotDefinition& definition, const VARIANT& holeType,
                              const VARIANT& options) {
  // Without options there is nothing to set, so `holeType` is not even read.
  if (KxIsMissing(options)) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(options, object));
  // The query leaves `map` null for an object of another kind, and the next line refuses it. This
  // comes before `holeType` is looked at, so options of the wrong kind are refused for a plain
  // slot too.
  const CComQIPtr<NameValueMap> map(object);
  KX_REQUIRE(map, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                   L"a name-value map"));
  if (KxIsMissing(holeType)) {
    return S_OK;
  }
  LONG treatment = 0;
  KX_REQUIRE(SUCCEEDED(KxConvertVariant(holeType, treatment)),
             KxRefuseArgument(E_INVALIDARG, L"holeType", KxArgumentFault::kNotNumber));
  if (treatment == kPlainSlot) {
    return S_OK;
  }
  for (const TreatmentOptions& row : kTreatmentOptions) {
    if (row.treatment != treatment) {
      continue;
    }
    CComVariant width;
    CComVariant second;
    // The names must match the keys the client used; a failure to get either value ends the call
    // before the definition is touched.
    KX_TRY(map->get_Item(CComVariant(row.width), &width));
    KX_TRY(map->get_Item(CComVariant(row.second), &second));
    return (definition.*row.set)(width, second);
  }
  // Reached only when no row matched: the number is neither kPlainSlot nor a treatment of the
  // table.
  return KxRefuseArgument(E_INVALIDARG, L"holeType", KxArgumentFault::kUnknownCode);
}

}  // namespace

// The base class collects by the template's number, which slots share with holes, so its list
// holds ordinary holes too. It goes into a list of its own first, and only the slots are appended
// to `features`.
HRESULT CKxSlotFeatures::ListItems(RDxNodes& features) {
  RDxNodes holes;
  KX_TRY(KxTwinFeatureCollection::ListItems(holes));
  std::ranges::copy_if(holes, std::back_inserter(features), [](const RDxNode* node) {
    // In an assembly the node is a body-modifying feature around the real one, so the test has to
    // look at its primitive. The node itself is what gets listed, not the primitive, and a wrapper
    // without a primitive is left out.
    const auto* made = KxMetaCast<RDxBodyModifyingFeature>(node);
    const RDxNode* feature = made ? made->GetPrimitive() : node;
    return feature && KxIsSlotFeature(*feature);
  });
  return S_OK;
}

// Needs three texts that are not empty; each has its own refusal so that the client learns which
// one is missing.
HRESULT CKxSlotFeatures::CreateHoleClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size,
                                                 VARIANT fit, HoleClearanceInfo** info) {
  KX_CLEAR_OUT(info);
  KX_REQUIRE(IsGivenText(standard),
             KxRefuseArgument(E_INVALIDARG, L"standard", KxArgumentFault::kEmpty));
  KX_REQUIRE(IsGivenText(fastenerType),
             KxRefuseArgument(E_INVALIDARG, L"fastenerType", KxArgumentFault::kEmpty));
  KX_REQUIRE(IsGivenText(size), KxRefuseArgument(E_INVALIDARG, L"size", KxArgumentFault::kEmpty));
  LONG code = kDefaultClearanceFit;
  KX_TRY(KxReadOptionalCode(fit, {kDefaultClearanceFit, {}, true}, code));
  const CComPtr<CKxTransientHoleClearanceInfo> made =
      KxNew<CKxTransientHoleClearanceInfo>(*this, standard, fastenerType, size, code);
  // The texts are copied, which may fail.
  KX_REQUIRE(made && made->Standard() && made->FastenerType() && made->Size(), E_OUTOFMEMORY);
  return KxHandOut(made, info);
}

// Works for both kinds of document. A part gets its slot in the root fragment, while an assembly
// needs the assembly object and the occurrences that the slot cuts. The two branches yield
// different feature types, and WrapNewFeature gives the client's object for either.
HRESULT CKxSlotFeatures::Add(SlotDefinition* definition, SlotFeature** feature) {
  KX_CLEAR_OUT(feature);
  const CKxTransientSlotDefinition* transient = nullptr;
  // `transient` is borrowed from `definition` and holds no reference of its own, so it is good
  // only while the caller keeps the definition. The part branch does not use it, but still depends
  // on this check of the definition.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  if (Side().IsPart()) {
    RDxFeature* slot = nullptr;
    KX_TRY(service->Slots().CreateSlot(*root, *definition, slot));
    return WrapNewFeature(slot, feature);
  }
  // The assembly is reached as the container of the root fragment; a container of any other type
  // fails here.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  RDxBodyModifyingFeature* slot = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateSlotFeature(*assembly, *definition,
                                                       transient->AffectedOccurrences(), slot));
  return WrapNewFeature(slot, feature);
}

// Fills a new definition through its own put members, so width and length are read just as when a
// client sets them later. If one of them fails, `made` releases the object and `definition` stays
// null.
HRESULT CKxSlotFeatures::CreateSlotDefinition(SlotPlacementDefinition* placement,
                                              SlotEndFilletTypeEnum filletType, VARIANT width,
                                              VARIANT length, VARIANT holeType, VARIANT options,
                                              SlotDefinition** definition) {
  KX_CLEAR_OUT(definition);
  KX_REQUIRE(placement, KxRefuseArgument(E_INVALIDARG, L"placement", KxArgumentFault::kNotGiven));
  const CComPtr<CKxTransientSlotDefinition> made = KxNew<CKxTransientSlotDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->put_PlacementDefinition(placement));
  KX_TRY(made->put_FilletType(filletType));
  KX_TRY(made->put_Width(width));
  KX_TRY(made->put_Length(length));
  // The treatments apply to this end shape only; for another one `holeType` and `options` are
  // ignored, even when given.
  if (filletType == kSlotEndFillet1) {
    KX_TRY(ApplyTreatmentOptions(*made, holeType, options));
  }
  return KxHandOut(made, definition);
}

// Fills the fields that do not depend on the kind of placement; the caller adds the points or the
// hole afterwards.
HRESULT CKxSlotFeatures::ReadPlacement(const VARIANT& alignmentType, const VARIANT& alignmentObject,
                                       const VARIANT& angle, const VARIANT& flag,
                                       KxSlotPlacementData& data) {
  LONG alignment = kSlotAlignment1;
  KX_TRY(KxReadOptionalCode(alignmentType, {kSlotAlignment1, kAlignmentTypes}, alignment));
  data.alignment = static_cast<SlotAlignmentTypeEnum>(alignment);
  // `alignmentObject` counts only for this alignment. With the other two it is neither read nor
  // checked, and the field stays null.
  if (data.alignment == kSlotAlignedWithObject) {
    KX_REQUIRE(!KxIsMissing(alignmentObject),
               KxRefuseArgument(E_INVALIDARG, L"alignmentObject", KxArgumentFault::kNotGiven));
    KX_TRY(KxConvertVariant(alignmentObject, data.alignmentObject));
    KX_REQUIRE(KxIsApiObjectInDocument(data.alignmentObject, Factory()->DocumentSupport()),
               KxRefuseArgument(E_INVALIDARG, L"alignmentObject", KxArgumentFault::kOtherDocument));
    // The path is not kept. Asking for it proves now that the object leads to something in the
    // model, instead of leaving that failure to the making of the slot.
    FBxPathedObject pathed;
    KX_TRY(KxGetPathedObject(data.alignmentObject, pathed));
  }
  KX_TRY(KxReadValueOrText(angle, kPlacementAngleRules, data.angle));
  bool given = false;
  KX_TRY(KxReadOptional(flag, given));
  data.flag = given;
  return S_OK;
}

// Each point is checked and turned into its internal view here, so a single bad item refuses the
// whole collection and no placement is made.
HRESULT CKxSlotFeatures::CreateSketchSlotPlacementDefinition(
    ObjectCollection* points, VARIANT alignmentType, VARIANT alignmentObject, VARIANT angle,
    VARIANT flag, SketchSlotPlacementDefinition** placement) {
  KX_CLEAR_OUT(placement);
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  KxSlotPlacementData data;
  KX_TRY(ReadPlacement(alignmentType, alignmentObject, angle, flag, data));
  LONG count = 0;
  KX_TRY(points->get_Count(&count));
  // An empty collection is refused because a placement at sketch points has no other position to
  // go by.
  KX_REQUIRE(count > 0, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kEmpty));
  // The points are kept from the last to the first.
  for (LONG index = count; index >= 1; --index) {
    CComPtr<IDispatch> item;
    KX_TRY(points->get_Item(index, &item));
    KX_REQUIRE(KxIsApiObjectInDocument(item, Factory()->DocumentSupport()),
               KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kOtherDocument));
    KX_REQUIRE(
        KxAnswers(item, IidOf<SketchPoint>()) && KxGetInternalObject(item),
        KxRefuseArgument(E_FAIL, L"points", KxArgumentFault::kWrongKind, L"points of a sketch"));
    RDxIGeometry2 point = KxGetSketchEntityView(item);
    // The item is a sketch point by its interface, but the geometry behind it no longer exists.
    KX_REQUIRE(point, KxRefuseArgument(E_FAIL, L"points", KxArgumentFault::kGone));
    data.points.push_back(std::move(point));
  }
  return KxHandOut(KxNew<CKxSketchSlotPlacementDefinition>(*this, std::move(data)), placement);
}

// Differs from the maker for sketch points only in its position, which is the one hole kept in
// `data.hole`.
HRESULT CKxSlotFeatures::CreateHoleSlotPlacementDefinition(
    IDispatch* hole, VARIANT alignmentType, VARIANT alignmentObject, VARIANT angle, VARIANT flag,
    HoleSlotPlacementDefinition** placement) {
  KX_CLEAR_OUT(placement);
  KX_REQUIRE(hole, KxRefuseArgument(E_INVALIDARG, L"hole", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  KxSlotPlacementData data;
  KX_TRY(ReadPlacement(alignmentType, alignmentObject, angle, flag, data));
  data.hole = hole;
  return KxHandOut(KxNew<CKxHoleSlotPlacementDefinition>(*this, std::move(data)), placement);
}
