#include "annotations/core/definitions/definition_bases.h"

#include "annomodel/dimension_measure.h"
#include "annosvc/annotation_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/anchors.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/lookups.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/planes/annotation_planes.h"
#include "annotations/planes/plane_candidates.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "objpaths/pathed_object.h"

CKxModelAnnotationDefinitionBase::CKxModelAnnotationDefinitionBase(
    CKxModelAnnotationBase& annotation)
    : KxObject(static_cast<KxObject*>(&annotation)) {}

HRESULT CKxModelAnnotationDefinitionBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelAnnotationDefinitionBase::get_ParentAnnotation(ModelAnnotation** result) {
  KX_CLEAR_OUT(result);
  return Annotation().QueryInterface(KX_IID_AND_OUT(result));
}

// An annotation that lies on no plane has none to give or take.
HRESULT CKxModelAnnotationDefinitionBase::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  if (!PlaneApplies()) {
    return S_OK;
  }
  CComPtr<CKxAnnotationPlanes> planes;
  KX_TRY(KxGetAnnotationPlanes(*Factory(), planes));
  KX_REQUIRE(annotation->GetAnnotationPlane(), E_FAIL);
  return planes->GetPlaneObject(annotation->GetAnnotationPlane(), Annotation().Occurrence(),
                                KX_IID_AND_OUT(result));
}

// The annotation moves onto a plane of its own document, and shares it.
HRESULT CKxModelAnnotationDefinitionBase::put_AnnotationPlane(AnnotationPlane* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlane", KxArgumentFault::kNotGiven));
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  KX_REQUIRE(PlaneApplies(), E_FAIL);
  auto* made = dynamic_cast<CKxAnnotationPlane*>(KxObject::From(plane));
  KX_REQUIRE(made, KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kWrongKind));
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_REQUIRE(SUCCEEDED(made->GetPlane(constraint)),
             KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kGone));
  KX_REQUIRE(constraint->GetFragment() == annotation->GetFragment(),
             KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kOtherDocument));
  return MoveToPlane(*annotation, constraint->GetPlane(), constraint->GetRotateHorizontal());
}

HRESULT CKxModelAnnotationDefinitionBase::MoveToPlane(DUx3DAnnotation& annotation,
                                                      const ZmGePlane& plane, double rotation) {
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->SetAnnotationPlane(annotation, plane, rotation);
}

HRESULT CKxModelAnnotationDefinitionBase::get_AnnotationPlaneDefinition(
    AnnotationPlaneDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<AnnotationPlane> plane;
  KX_TRY(get_AnnotationPlane(&plane));
  // Without a plane there is no definition of one to give.
  KX_REQUIRE(plane, E_FAIL);
  return plane->get_Definition(result);
}

// A made plane's definition stands for that plane; one in memory for the plane it describes.
HRESULT CKxModelAnnotationDefinitionBase::put_AnnotationPlaneDefinition(
    AnnotationPlaneDefinition* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlaneDefinition",
                                     KxArgumentFault::kNotGiven));
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  KX_REQUIRE(PlaneApplies(), E_FAIL);
  KxObject* object = KxObject::From(plane);
  if (auto* described = dynamic_cast<CKxTransientAnnotationPlaneDefinition*>(object)) {
    KX_REQUIRE(Factory(), E_FAIL);
    KX_TRY(KxCheckPlaneDocument(*Factory(), described, L"AnnotationPlaneDefinition"));
    ZmGePlane effective;
    KX_TRY(described->GetEffectivePlane(effective));
    return MoveToPlane(*annotation, effective, described->Rotation());
  }
  auto* made = dynamic_cast<CKxAnnotationPlaneDefinition*>(object);
  KX_REQUIRE(made, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlaneDefinition",
                                    KxArgumentFault::kWrongKind));
  CComPtr<AnnotationPlane> owner;
  KX_TRY(made->get_AnnotationPlane(&owner));
  return put_AnnotationPlane(owner);
}

// The geometry that the annotation's first anchor lies on; Nothing for one without anchor.
HRESULT CKxModelAnnotationDefinitionBase::get_Intent(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsIntent()) {
    return S_OK;
  }
  CComPtr<IDispatch> intent;
  KX_TRY(Kx3daUtil::GetAnchorIntent(Annotation(), 0, false, &intent));
  return intent ? intent.QueryInterface(result) : S_OK;
}

// A symbol is attached again where the intent names; the dimensions' anchors are their own.
HRESULT CKxModelAnnotationDefinitionBase::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  KX_REQUIRE(SupportsIntent(), E_FAIL);
  DUx3DSymbol* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  return Kx3daUtil::SetSymbolIntent(*Factory(), *symbol, intent);
}

// Where a symbol stands, in the model's space: its origin, in its own frame.
HRESULT CKxModelAnnotationDefinitionBase::get_Position(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsPosition()) {
    return S_OK;
  }
  DUx3DSymbol* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  return KxMakeTransient(Factory(), symbol->GetSymbolMatrix() * symbol->GetOrigin(), result);
}

HRESULT CKxModelAnnotationDefinitionBase::put_Position(IDispatch* position) {
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"Position", KxArgumentFault::kNotGiven));
  KX_REQUIRE(SupportsPosition(), E_FAIL);
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_FAIL));
  DUx3DSymbol* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->SetSymbolOrigin(*symbol, symbol->GetSymbolMatrix().inverse() * point);
}

HRESULT CKxModelAnnotationDefinitionBase::BuildAnchorQualifierItems(
    std::shared_ptr<UCx3DADimQualifierItem> (&items)[3]) {
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  LONG kind = 0;
  KX_REQUIRE(SUCCEEDED(Kx3daUtil::GetAnnotationKind(annotation, &kind)), E_FAIL);
  for (size_t index = 0; index < std::size(items); ++index) {
    items[index].reset();
    CComPtr<IDispatch> anchor;
    KX_TRY(Kx3daUtil::GetAnchorIntent(Annotation(), index, index == 0, &anchor));
    const CComQIPtr<GeometryIntent> intent(anchor);
    if (!intent) {
      continue;
    }
    KX_TRY(Kx3daUtil::CreateQualifierItem(intent, items[index], kind));
    DUx3daItemRecipe recipe = DUx3daItemRecipe::kNone;
    KX_REQUIRE(SUCCEEDED(Kx3daUtil::GetIntentItemRecipe(intent, kind, recipe)), E_FAIL);
    items[index]->SetActiveRecipe(kind, recipe);
  }
  return S_OK;
}

HRESULT CKxModelAnnotationDefinitionBase::QualifyDimensionOnPlane(LONG recognise,
                                                                  AnnotationPlane* plane,
                                                                  VARIANT_BOOL* applicable) {
  KX_REQUIRE(plane && applicable, E_INVALIDARG);
  *applicable = VARIANT_FALSE;
  ZmGePlane geometry;
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  auto* made = dynamic_cast<CKxAnnotationPlane*>(KxObject::From(plane));
  if (made && SUCCEEDED(made->GetPlane(constraint))) {
    geometry = constraint->GetPlane();
  } else {
    KX_TRY(Kx3daUtil::GetPlaneOfObject(plane, geometry));
  }
  std::shared_ptr<UCx3DADimQualifierItem> items[3];
  KX_TRY(BuildAnchorQualifierItems(items));
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  return KxGetFlag(DUxQualifiesOnPlane(*annotation, static_cast<unsigned>(recognise), geometry),
                   applicable);
}

HRESULT CKxModelAnnotationDefinitionBase::GetSymbol(DUx3DSymbol*& symbol) {
  symbol = nullptr;
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  symbol = KxMetaCast<DUx3DSymbol>(annotation);
  // Dimensions and the notes of holes are no symbols: they stand by their anchors.
  return symbol ? S_OK : E_FAIL;
}

FWxStyle* CKxTransientModelAnnotationDefinitionBase::GetDefaultObjectStyle() {
  const char* kind = GetStyleKindName();
  return kind ? Kx3daUtil::GetObjectDefaultStyle(Factory(), kind) : nullptr;
}

HRESULT CKxTransientModelAnnotationDefinitionBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelAnnotationDefinitionBase::get_ParentAnnotation(ModelAnnotation** result) {
  return KxGetNullObject(result);
}

HRESULT CKxTransientModelAnnotationDefinitionBase::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

// The annotation is to lie on a plane as that plane lies now.
HRESULT CKxTransientModelAnnotationDefinitionBase::put_AnnotationPlane(AnnotationPlane* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(PlaneApplies(), E_FAIL);
  auto* made = dynamic_cast<CKxAnnotationPlane*>(KxObject::From(plane));
  KX_REQUIRE(made, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlane", KxArgumentFault::kWrongKind));
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(made->GetPlane(constraint));
  const CComPtr<CKxTransientAnnotationPlaneDefinition> described =
      KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
  KX_REQUIRE(described, E_OUTOFMEMORY);
  described->FillFromPlane(constraint->GetPlane());
  plane_ = described;
  return S_OK;
}

HRESULT CKxTransientModelAnnotationDefinitionBase::get_AnnotationPlaneDefinition(
    AnnotationPlaneDefinition** result) {
  KX_CLEAR_OUT(result);
  return plane_ && !underGeneralNote_ ? KxHandOut(plane_, result) : S_OK;
}

// Only a plane that a client describes in memory can be given; the library's own, once made.
HRESULT CKxTransientModelAnnotationDefinitionBase::put_AnnotationPlaneDefinition(
    AnnotationPlaneDefinition* plane) {
  // Unnamed, so that a member that passes its own argument on names it.
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(!underGeneralNote_, E_FAIL);
  auto* described = dynamic_cast<CKxTransientAnnotationPlaneDefinition*>(KxObject::From(plane));
  KX_REQUIRE(described, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                         L"one that CreateAnnotationPlaneDefinition made"));
  plane_ = described;
  return S_OK;
}

HRESULT CKxTransientModelAnnotationDefinitionBase::get_Intent(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsIntent() || !intent_) {
    return S_OK;
  }
  return KxHandOut(intent_, result);
}

HRESULT CKxTransientModelAnnotationDefinitionBase::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  KX_REQUIRE(SupportsIntent(), E_FAIL);
  const CComQIPtr<GeometryIntent> checked(intent);
  KX_REQUIRE(checked, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kWrongKind));
  intent_ = checked;
  return S_OK;
}

// Until a point is given, a definition without leader has no position of its own.
HRESULT CKxTransientModelAnnotationDefinitionBase::get_Position(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsPosition() || !position_) {
    return S_OK;
  }
  return KxMakeTransient(Factory(), *position_, result);
}

HRESULT KxReadDefinitionPosition(IDispatch* position, bool supported, ZmGePoint3d& point) {
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"Position", KxArgumentFault::kNotGiven));
  KX_REQUIRE(supported, KxFailBecause(E_FAIL, L"the annotation has no position of its own"));
  const HRESULT read = KxReadTransient(position, point, E_FAIL);
  KX_REQUIRE(read != E_FAIL,
             KxRefuseArgument(E_FAIL, L"Position", KxArgumentFault::kWrongKind, L"a point"));
  return read;
}

HRESULT CKxTransientModelAnnotationDefinitionBase::put_Position(IDispatch* position) {
  ZmGePoint3d point;
  KX_TRY(KxReadDefinitionPosition(position, SupportsPosition(), point));
  position_ = point;
  return S_OK;
}

HRESULT CKxTransientModelAnnotationDefinitionBase::TakePlaneOf(const DUx3DAnnotation& annotation) {
  const DUx3daOrientedPlaneConstraint* lying = annotation.GetAnnotationPlane();
  if (!lying) {
    return S_OK;
  }
  const CComPtr<CKxTransientAnnotationPlaneDefinition> plane =
      KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
  KX_REQUIRE(plane, E_OUTOFMEMORY);
  plane->FillFromPlane(lying->GetPlane());
  plane_ = plane;
  return S_OK;
}

// A copy lies on the plane only where the definition would.
void CKxTransientModelAnnotationDefinitionBase::CopyCommonTo(
    CKxTransientModelAnnotationDefinitionBase& target) {
  target.underGeneralNote_ = underGeneralNote_;
  target.intent_ = intent_;
  target.position_ = position_;
  target.plane_ = PlaneApplies() ? plane_ : nullptr;
}

namespace {

// Geometry seen through occurrences belongs to the assembly that the path starts from.
bool IsOfDatabase(IDispatch* geometry, const RSeDatabase* database) {
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  FBxPathedObject pathed;
  if (!geometry || !support || FAILED(support->GetPathedObject(&pathed))) {
    return true;
  }
  return (pathed.Path().IsNull() ? pathed.Database() : pathed.Path().Start()) == database;
}

}  // namespace

HRESULT KxCheckPlaneDocument(CCalvoraPvtFactory& factory,
                             CKxTransientAnnotationPlaneDefinition* plane,
                             std::wstring_view argument) {
  if (!plane) {
    return S_OK;
  }
  RSeDatabase* database = nullptr;
  KX_TRY(factory.GetDatabase(database));
  CComPtr<IDispatch> planar;
  CComPtr<IDispatch> horizontal;
  KX_TRY(plane->get_PlanarEntity(&planar));
  KX_TRY(plane->get_HorizontalDirectionEntity(&horizontal));
  KX_REQUIRE(IsOfDatabase(planar, database) && IsOfDatabase(horizontal, database),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}
