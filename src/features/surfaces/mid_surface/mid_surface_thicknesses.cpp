#include "features/surfaces/mid_surface/mid_surface_thicknesses.h"

#include "apikit/gone.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "featsvc/feature_service.h"
#include "features/base/part_feature_base.h"
#include "objpaths/path.h"
#include "paramcore/fragment.h"

CKxMidSurfaceThickness::CKxMidSurfaceThickness(CKxMidSurfaceThicknesses& list,
                                               const KxMidSurfaceThickness& value)
    : KxAutomation(list), value_(value) {}

HRESULT CKxMidSurfaceThickness::get_Thickness(double* thickness) {
  return KxGetValue(value_.thickness, thickness);
}

HRESULT CKxMidSurfaceThickness::get_SecondThickness(double* thickness) {
  return KxGetValue(value_.secondThickness, thickness);
}

namespace {

using KxOccurrenceBodies = std::vector<std::pair<const RDxBody*, RDxOccurrencePath>>;

// The bodies that an assembly's mid-surface keeps by faces of its occurrences, each with the path
// of the occurrence that shows it.
KxOccurrenceBodies OccurrenceBodiesOf(const RDxFeature& feature) {
  KxOccurrenceBodies bodies;
  const RDxFaceSet* faces = feature.GetState(RDxMidSurfaceStates::kOccurrenceInputs);
  if (!faces) {
    return bodies;
  }
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
    const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
    const std::vector<MIxENTITY> found = member->GetEntities();
    const RDxBody* body = found.empty() ? nullptr : MIxFACE(found.front()).Body();
    if (id && body && !body->IsDeleted()) {
      bodies.emplace_back(body, id->GetOccurrencePath());
    }
  }
  return bodies;
}

}  // namespace

// A face of a body that an assembly's mid-surface keeps is seen through the occurrence that shows
// the body.
HRESULT CKxMidSurfaceThickness::get_Face(IDispatch** face) {
  KX_CLEAR_OUT(face);
  KX_REQUIRE(Factory() && value_.face, value_.face.IsClosed() ? KxFailClosed() : E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  const auto& list = OwnerAs<CKxMidSurfaceThicknesses>();
  CComPtr<IKxComponentOccurrence> occurrence(list.Feature().Occurrence());
  const RDxFeature* feature = list.Feature().GetInternalFeature();
  const auto kept = feature ? OccurrenceBodiesOf(*feature) : KxOccurrenceBodies();
  for (const auto& [body, path] : kept) {
    if (body == value_.face.Body()) {
      FBxPath full;
      KX_TRY(KxCombineObjectPath(list.Feature().Occurrence(), path, full));
      occurrence.Release();
      KX_TRY(KxGetOccurrenceAtPath(full, KX_IID_AND_OUT(&occurrence)));
      break;
    }
  }
  return objects->ObjectFromEntity(value_.face, occurrence, KX_IID_AND_OUT(face));
}

CKxMidSurfaceThicknesses::CKxMidSurfaceThicknesses(CKxPartFeatureBase& feature)
    : KxCollection(feature) {}

CKxPartFeatureBase& CKxMidSurfaceThicknesses::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

HRESULT CKxMidSurfaceThicknesses::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

// A feature without its bodies has none to list.
HRESULT CKxMidSurfaceThicknesses::ListItems(Entries& items) {
  RDxFeature* feature = Feature().GetInternalFeature();
  const RDxBodyStateSet* inputs =
      feature ? feature->GetState(RDxMidSurfaceStates::kInputs) : nullptr;
  if (!inputs) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(Feature(), service));
  std::vector<const RDxBody*> bodies;
  for (const RDxBody* body : inputs->GetBodies()) {
    bodies.push_back(body);
  }
  for (const auto& [body, path] : OccurrenceBodiesOf(*feature)) {
    bodies.push_back(body);
  }
  for (const RDxBody* body : bodies) {
    if (!body || body->IsDeleted()) {
      continue;
    }
    const auto values = service->MidSurfaces().GetMidSurfaceThicknesses(*body);
    items.insert(items.end(), values.begin(), values.end());
  }
  return S_OK;
}

HRESULT CKxMidSurfaceThicknesses::WrapItem(const KxMidSurfaceThickness& value,
                                           MidSurfaceThickness** result) {
  return KxHandOut(KxNew<CKxMidSurfaceThickness>(*this, value), result);
}
