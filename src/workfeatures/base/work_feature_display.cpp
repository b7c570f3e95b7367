// Whether a work feature is drawn, and how large.

#include "asmmodel/assembly_service.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "objpaths/path.h"
#include "workfeatures/base/service.h"
#include "workfeatures/base/work_feature_base.h"

HRESULT CKxWorkFeatureBase::get_Visible(VARIANT_BOOL* value) {
  KX_TRY(PrepareResult(value));
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  if (feature->IsConstructionWorkFeature()) {
    return KxGetFlag(false, value);
  }
  bool visible = feature->IsSceneVisible() && !feature->IsWorkFlagOn(RDxWorkFlag::kHidden);
  if (IsShownByAssembly(*feature)) {
    IKxAssemblyService* assembly = nullptr;
    FBxPath path;
    KX_TRY(GetAssemblyService(assembly));
    KX_TRY(GetContextPath(path));
    KX_TRY(assembly->GetWorkFeatureVisible(*feature, path, visible));
  }
  return KxGetFlag(visible, value);
}

HRESULT CKxWorkFeatureBase::put_Visible(VARIANT_BOOL value) {
  RDxGeometry3* feature = nullptr;
  VARIANT_BOOL visible = VARIANT_FALSE;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(feature->IsWorkGeometry(), E_FAIL);
  KX_TRY(get_Visible(&visible));
  if (feature->IsConstructionWorkFeature() || visible == value) {
    return S_OK;
  }
  return SetVisible(*feature, value);
}

HRESULT CKxWorkFeatureBase::SetVisible(RDxGeometry3& feature, bool visible) {
  if (!IsShownByAssembly(feature)) {
    return PutState(RDxWorkFlag::kHidden, !visible);
  }
  IKxAssemblyService* assembly = nullptr;
  FBxPath path;
  KX_TRY(GetAssemblyService(assembly));
  KX_TRY(GetContextPath(path));
  return assembly->SetWorkFeatureVisible(feature, path, visible);
}

HRESULT CKxWorkFeatureBase::get_AutoResize(VARIANT_BOOL* value) {
  KX_TRY(PrepareResult(value));
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetDrawnFeature(feature));
  return KxGetFlag(feature->IsAutoResizable(), value);
}

HRESULT CKxWorkFeatureBase::put_AutoResize(VARIANT_BOOL value) {
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetDrawnFeature(feature));
  if (feature->IsAutoResizable() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return PutState(RDxWorkFlag::kAutoResizable, value);
}

HRESULT CKxWorkFeatureBase::GetDrawnExtent(Point** first, Point** second) {
  KX_TRY(KxClearOuts(first, second));
  RDxGeometry3* feature = nullptr;
  IKxWorkFeatureService* service = nullptr;
  ZmGeMatrix3d transform;
  KX_TRY(GetDrawnFeature(feature));
  KX_TRY(KxGetWorkFeatureService(*this, service));
  KX_TRY(GetTransform(*feature, transform));

  const KxDrawnExtent extent = service->GetDrawnExtent(*feature);
  CComPtr<Point> start;
  KX_TRY(KxMakeTransient(Factory(), transform * extent[0], &start));
  KX_TRY(KxMakeTransient(Factory(), transform * extent[1], second));
  *first = start.Detach();
  return S_OK;
}

HRESULT CKxWorkFeatureBase::SetDrawnExtent(Point* first, Point* second, KxArgumentNames names) {
  KX_TRY(KxRequireGiven(names, first, second));
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetDrawnFeature(feature));
  KX_REQUIRE(!feature->IsAutoResizable(), E_FAIL);

  KxDrawnExtent extent;
  ZmGeMatrix3d transform;
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxReadTransient(first, extent[0]));
  KX_TRY(KxReadTransient(second, extent[1]));
  KX_TRY(GetTransform(*feature, transform));
  KX_TRY(KxGetWorkFeatureService(*this, service));
  const ZmGeMatrix3d toComponent = transform.inverse();
  return service->SetDrawnExtent(*feature, {toComponent * extent[0], toComponent * extent[1]});
}

HRESULT CKxWorkFeatureBase::GetDrawnFeature(RDxGeometry3*& feature) {
  KX_TRY(GetFeature(feature));
  return feature->IsConstructionWorkFeature() ? E_FAIL : S_OK;
}

// The origin of a component is shown or hidden alike in all its occurrences.
bool CKxWorkFeatureBase::IsShownByAssembly(const RDxGeometry3& feature) {
  return (InContext() || IsInAssembly()) && !feature.IsBaseGeometry();
}

HRESULT CKxWorkFeatureBase::GetContextPath(FBxPath& path) const {
  return InContext() ? Occurrence()->GetPath(&path) : S_OK;
}
