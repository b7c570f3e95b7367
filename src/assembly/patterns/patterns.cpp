#include "assembly/patterns/patterns.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/occurrence.h"
#include "asmmodel/assembly_service.h"
#include "assembly/base/named_items.h"
#include "assembly/mirrors/mirrors.h"
#include "assembly/patterns/elements.h"
#include "assembly/patterns/kinds.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/component_definition.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "idl/sketch/lines.h"
#include "idl/workfeatures/work_axes.h"
#include "paramcore/fragment.h"

HRESULT CKxOccurrencePatterns::ListPatterns(bool mirrors,
                                            std::vector<RDxComponentPattern*>& patterns) {
  patterns.clear();
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  for (RDxComponentPattern* pattern : RDxComponentPatternsOf(*root)) {
    if (!pattern->IsDeleted() && pattern->IsTopLevelPattern() &&
        KxIsA<RDxMirrorComponentPattern>(pattern) == mirrors)
      patterns.push_back(pattern);
  }
  return S_OK;
}

HRESULT CKxOccurrencePatterns::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  return KxHandOut(definition, result);
}

HRESULT CKxOccurrencePatterns::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(false, patterns));
  *count = static_cast<LONG>(patterns.size());
  return S_OK;
}

HRESULT CKxOccurrencePatterns::get_Item(VARIANT index, OccurrencePattern** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(false, patterns));
  KX_REQUIRE(!patterns.empty(), KxRefuseArgument(E_FAIL, L"index", KxArgumentFault::kOutOfRange,
                                                 L"the list is empty"));
  std::vector<std::wstring> names;
  names.reserve(patterns.size());
  for (const RDxComponentPattern* pattern : patterns)
    names.push_back(pattern->GetName());
  std::size_t position = 0;
  // Patterns are found by their names as they stand, never by a number behind a name.
  KX_TRY(KxFindNameOrPosition(index, names, position, false));
  return GetOrCreatePatternObject(*patterns[position], nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatterns::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(false, patterns));
  KxObjectList items;
  for (RDxComponentPattern* pattern : patterns) {
    CComPtr<OccurrencePattern> item;
    KX_TRY(GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxOccurrencePatterns::ReadComponents(ObjectCollection* components,
                                              std::wstring_view argument,
                                              std::vector<FBxPathedObject>& objects) {
  return KxReadPatternComponents(components, argument, objects);
}

// An entity seen through an occurrence passes; else a work axis or a sketch line, which must lie
// in the assembly.
HRESULT CKxOccurrencePatterns::ReadDirection(IUnknown* entity, std::wstring_view argument,
                                             FBxPathedObject& pathed) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  RSeDatabase* database = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetDatabase(database));
  if (KxAnswers(entity, IidOf<IKxGeometryProxy>()))
    return KxGetPathedObject(entity, pathed);
  KX_REQUIRE(KxAnswers(entity, IidOf<WorkAxis>()) || KxAnswers(entity, IidOf<SketchLine>()),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"an entity of an occurrence, a work axis or a sketch line"));
  KX_TRY(KxGetPathedObject(entity, pathed));
  KX_REQUIRE(pathed.Path().IsNull() && pathed.Database() == database,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT CKxOccurrencePatterns::AddCircularPattern(ObjectCollection* parentComponents,
                                                  IUnknown* axisEntity,
                                                  VARIANT_BOOL axisEntityNaturalDirection,
                                                  VARIANT angleOffset, VARIANT count,
                                                  CircularOccurrencePattern** result) {
  KX_REQUIRE(parentComponents,
             KxRefuseArgument(E_INVALIDARG, L"parentComponents", KxArgumentFault::kNotGiven));
  KX_REQUIRE(axisEntity, KxRefuseArgument(E_INVALIDARG, L"axisEntity", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  KxCircularOccurrencePatternRecord record;
  KX_TRY(ReadComponents(parentComponents, L"parentComponents", record.components));
  KX_TRY(ReadDirection(axisEntity, L"axisEntity", record.axis));
  LONG number = 0;
  KX_TRY(KxNameTheArgument(KxGetStringOrLong(count, number, record.countText), L"count"));
  record.count = number;
  KX_TRY(KxGetStringOrDouble(angleOffset, record.angle, record.angleText));
  record.naturalDirection = axisEntityNaturalDirection != VARIANT_FALSE;
  IKxAssemblyService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(KxNameTheRefusedMeasure(Factory(), service->CreateCircularPattern(record, pattern),
                                 {{L"angleOffset", angleOffset, RDxUnitKind::kAngle},
                                  {L"count", count, RDxUnitKind::kUnitless}}));
  KX_REQUIRE(pattern, E_FAIL);
  return GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatterns::AddFeatureBasedPattern(ObjectCollection* parentComponents,
                                                      IUnknown* featurePattern,
                                                      FeatureBasedOccurrencePattern** result) {
  KX_CLEAR_OUT(result);
  std::vector<FBxPathedObject> components;
  KX_TRY(ReadComponents(parentComponents, L"parentComponents", components));
  KX_REQUIRE(featurePattern,
             KxRefuseArgument(E_FAIL, L"featurePattern", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(featurePattern),
             KxRefuseArgument(E_FAIL, L"featurePattern", KxArgumentFault::kWrongKind));
  FBxPathedObject feature;
  KX_TRY(KxGetPathedObject(featurePattern, feature));
  RSeDatabase* database = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetDatabase(database));
  const auto refuseKind = [] {
    return KxRefuseArgument(E_INVALIDARG, L"featurePattern", KxArgumentFault::kWrongKind,
                            L"a pattern feature seen through an occurrence");
  };
  KX_REQUIRE(!feature.Path().IsNull(), refuseKind());
  KX_REQUIRE(feature.Path().Start() == database,
             KxRefuseArgument(E_INVALIDARG, L"featurePattern", KxArgumentFault::kOtherDocument));
  const auto* node = KxMetaCast<RDxNode>(feature.StoredObject());
  KX_REQUIRE(node, refuseKind());
  const LONG type = node->GetTypeCode();
  constexpr LONG kPatternFeatures[] = {0x5005C00, 0x5011400, 0x5006C00,
                                       0x5012000, 0x5028700, 0x5028900};
  KX_REQUIRE(std::ranges::count(kPatternFeatures, type) != 0, refuseKind());
  IKxAssemblyService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(service->CreateFeatureBasedPattern(components, feature, pattern));
  KX_REQUIRE(pattern, E_FAIL);
  return GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(result));
}

namespace {

bool IsGiven(const VARIANT& value) {
  return value.vt != VT_EMPTY && value.vt != VT_NULL &&
         !(value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

}  // namespace

HRESULT CKxOccurrencePatterns::AddRectangularPattern(
    ObjectCollection* parentComponents, IUnknown* columnEntity,
    VARIANT_BOOL columnEntityNaturalDirection, VARIANT columnOffset, VARIANT columnCount,
    VARIANT rowEntity, VARIANT_BOOL rowEntityNaturalDirection, VARIANT rowOffset, VARIANT rowCount,
    RectangularOccurrencePattern** result) {
  KX_REQUIRE(parentComponents,
             KxRefuseArgument(E_INVALIDARG, L"parentComponents", KxArgumentFault::kNotGiven));
  KX_REQUIRE(columnEntity,
             KxRefuseArgument(E_INVALIDARG, L"columnEntity", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  KxRectangularOccurrencePatternRecord record;
  KX_TRY(ReadComponents(parentComponents, L"parentComponents", record.components));
  KX_TRY(ReadDirection(columnEntity, L"columnEntity", record.columnEntity));
  LONG number = 0;
  // Arguments left out look alike, so each read names its own.
  KX_TRY(KxNameTheArgument(KxGetStringOrLong(columnCount, number, record.columnCountText),
                           L"columnCount"));
  record.columnCount = number;
  KX_TRY(KxNameTheArgument(
      KxGetStringOrDouble(columnOffset, record.columnOffset, record.columnOffsetText),
      L"columnOffset"));
  record.columnNaturalDirection = columnEntityNaturalDirection != VARIANT_FALSE;
  if (IsGiven(rowCount)) {
    KX_TRY(
        KxNameTheArgument(KxGetStringOrLong(rowCount, number, record.rowCountText), L"rowCount"));
    record.rowCount = number;
    if (IsGiven(rowEntity)) {
      CComVariant entity;
      KX_TRY(entity.Copy(&rowEntity));
      const HRESULT changed = entity.ChangeType(VT_DISPATCH);
      KX_REQUIRE(SUCCEEDED(changed),
                 KxRefuseArgument(changed, L"rowEntity", KxArgumentFault::kWrongKind));
      KX_TRY(ReadDirection(entity.pdispVal, L"rowEntity", record.rowEntity));
    }
    KX_TRY(KxNameTheArgument(KxGetStringOrDouble(rowOffset, record.rowOffset, record.rowOffsetText),
                             L"rowOffset"));
    record.rowNaturalDirection = rowEntityNaturalDirection != VARIANT_FALSE;
  }
  IKxAssemblyService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(KxNameTheRefusedMeasure(Factory(), service->CreateRectangularPattern(record, pattern),
                                 {{L"columnOffset", columnOffset, RDxUnitKind::kLength},
                                  {L"columnCount", columnCount, RDxUnitKind::kUnitless},
                                  {L"rowOffset", rowOffset, RDxUnitKind::kLength},
                                  {L"rowCount", rowCount, RDxUnitKind::kUnitless}}));
  KX_REQUIRE(pattern, E_FAIL);
  return GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatterns::get_OccurrenceMirrorPatterns(OccurrenceMirrorPatterns** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return KxHandOutMade(Factory()->PerDocument<CKxOccurrenceMirrorPatterns>(),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrencePatterns::GetOrCreatePatternObject(RDxComponentPattern& pattern,
                                                        IKxComponentOccurrence* context, REFIID iid,
                                                        void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const KxRefContextKey key{&pattern, context};
  if (const CComPtr<CKxOccurrencePatternBase> cached = patterns_.Find(key))
    return cached->QueryInterface(iid, result);
  switch (pattern.GetPatternDataType()) {
    case RDxComponentPattern::kRectangular:
      return KxHandOutMade(
          patterns_.GetOrCreate<CKxRectangularOccurrencePattern>(key, *this, pattern, context), iid,
          result);
    case RDxComponentPattern::kCircular:
      return KxHandOutMade(
          patterns_.GetOrCreate<CKxCircularOccurrencePattern>(key, *this, pattern, context), iid,
          result);
    case RDxComponentPattern::kFeatureBased:
      return KxHandOutMade(
          patterns_.GetOrCreate<CKxFeatureBasedOccurrencePattern>(key, *this, pattern, context),
          iid, result);
    case RDxComponentPattern::kMirror:
      KX_REQUIRE(KxIsA<RDxMirrorComponentPattern>(&pattern), E_FAIL);
      return KxHandOutMade(
          patterns_.GetOrCreate<CKxOccurrenceMirrorPattern>(key, *this, pattern, context), iid,
          result);
    default:
      return E_NOTIMPL;
  }
}

HRESULT CKxOccurrencePatterns::GetOrCreateElementObject(RSeIDed& object,
                                                        IKxComponentOccurrence* context, REFIID iid,
                                                        void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxComponentPatternElement* element = KxMetaCast<RDxComponentPatternElement>(&object);
  if (const auto* instance = KxMetaCast<RDxComponentInstance>(&object))
    element = RDxFindOwningElement(*instance);
  RDxComponentPattern* pattern = element ? element->GetParentPattern() : nullptr;
  KX_REQUIRE(pattern && !element->IsDeleted(), E_FAIL);
  CComPtr<OccurrencePattern> wrapped;
  KX_TRY(GetOrCreatePatternObject(*pattern, context, KX_IID_AND_OUT(&wrapped)));
  const CComPtr<CKxOccurrencePatternBase> owner = patterns_.Find({pattern, context});
  KX_REQUIRE(owner, E_FAIL);
  const int index = element->GetElementNumber();
  KX_REQUIRE(index > 0, E_INVALIDARG);
  return owner->Elements()->GetOrCreateElement(static_cast<unsigned>(index), iid, result);
}
