/*
 * Fills a new document whose root is a component with a work feature service and seven base
 * features: three planes, three axes and a point. Any other root is left as it is, which still
 * counts as success.
 */
#include "worksvc/seed.h"

#include "dsgmodel/component.h"
#include "paramcore/fragment.h"
#include "worksvc/service.h"

namespace {

template <class Feature, class Value>
void AddBaseGeometry(RDxFragment& fragment, const wchar_t* name, const Value& value) {
  Feature* feature = fragment.Create<Feature>(value);
  feature->SetName(name);
  feature->SetWorkFlag(RDxWorkFlag::kWork, true);
  feature->SetWorkFlag(RDxWorkFlag::kBase, true);
  // Base geometry is barred from deletion by the user, unlike the work flags above, which only
  // mark what it is.
  feature->SetNonUserDeletable(true);
  feature->ShowInBrowser();
}

// Each plane faces along the axis that it is not named for.
void AddOrigin(RDxFragment& fragment) {
  const ZmGePoint3d& origin = ZmGePoint3d::kOrigin;
  const ZmGeVector3d& x = ZmGeVector3d::kXAxis;
  const ZmGeVector3d& y = ZmGeVector3d::kYAxis;
  const ZmGeVector3d& z = ZmGeVector3d::kZAxis;
  AddBaseGeometry<RDxPlane>(fragment, L"YZ Plane", ZmGePlane(origin, y, z));
  // Z is negated to turn the normal: x cross -z is +y, whereas x cross z would face along -y.
  AddBaseGeometry<RDxPlane>(fragment, L"XZ Plane", ZmGePlane(origin, x, -z));
  AddBaseGeometry<RDxPlane>(fragment, L"XY Plane", ZmGePlane(origin, x, y));
  AddBaseGeometry<RDxLine3>(fragment, L"X Axis", ZmGeLine3d(origin, x));
  AddBaseGeometry<RDxLine3>(fragment, L"Y Axis", ZmGeLine3d(origin, y));
  AddBaseGeometry<RDxLine3>(fragment, L"Z Axis", ZmGeLine3d(origin, z));
  AddBaseGeometry<RDxPoint3>(fragment, L"Origin", origin);
}

}  // namespace

HRESULT KxSeedWorkFeatures(KxDocumentType, KxDocumentContent& content) {
  if (KxIsA<RDxComponent>(content.root)) {
    RDxFragment& fragment = *content.root->GetFragment();
    // The service gets the same fragment that AddOrigin fills, so both work on one model.
    content.workFeatureService = std::make_shared<KxWorkFeatureService>(fragment);
    AddOrigin(fragment);
  }
  return S_OK;
}
