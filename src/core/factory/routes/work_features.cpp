#include "core/factory/routes/work_features.h"

#include "core/arguments/occurrences.h"
#include "core/own_object.h"
#include "dsgmodel/body.h"
#include "objpaths/object.h"
#include "workfeatures/axes/work_axes.h"
#include "workfeatures/coordinate_systems/coordinate_systems.h"
#include "workfeatures/planes/work_planes.h"
#include "workfeatures/points/work_points.h"
#include "workfeatures/surfaces/work_surfaces.h"

namespace {

// An id that is seen through an occurrence names a node of the document that the occurrence shows.
HRESULT GetFactoryOfNodeId(const KxObjectRequest& request, CComPtr<CCalvoraPvtFactory>& factory) {
  factory = &request.factory;
  if (request.context) {
    RDxComplexTemplate* root = nullptr;
    CComPtr<_IKxCalvoraPvtFactory> shown;
    KX_TRY(KxGetOccurrenceRep(request.context, root, shown));
    factory = KxOwnObject<CCalvoraPvtFactory>(shown);
  }
  return factory ? S_OK : E_FAIL;
}

template <class Collection>
HRESULT AnswerWithWorkFeatureById(const KxObjectRequest& request, RDxNodeId id) {
  CComPtr<CCalvoraPvtFactory> factory;
  KX_TRY(GetFactoryOfNodeId(request, factory));
  CComPtr<Collection> features;
  KX_TRY(factory->PerRepresentation(features));
  return features->GetFeatureObjectByNodeId(id, request.context, request.iid, request.result);
}

template <class Collection>
HRESULT AnswerWithWorkFeature(const KxObjectRequest& request) {
  if (request.pick && request.pick->FBxIntIDObj()) {
    return AnswerWithWorkFeatureById<Collection>(request, request.pick->FBxIntIDObj()->ID());
  }
  auto* node = request.ObjectAs<typename Collection::Node>();
  KX_REQUIRE(node, E_FAIL);
  CComPtr<Collection> features;
  KX_TRY(request.factory.PerRepresentation(features));
  // Only exhausted memory leaves the object of a feature that is there unmade.
  return KxHandOutMade(features->GetFeatureObject(*node, request.context), request.iid,
                       request.result);
}

}  // namespace

HRESULT KxAnswerWithWorkPlane(const KxObjectRequest& request) {
  return AnswerWithWorkFeature<CKxWorkPlanes>(request);
}

HRESULT KxAnswerWithWorkAxis(const KxObjectRequest& request) {
  return AnswerWithWorkFeature<CKxWorkAxes>(request);
}

HRESULT KxAnswerWithWorkPoint(const KxObjectRequest& request) {
  return AnswerWithWorkFeature<CKxWorkPoints>(request);
}

HRESULT KxAnswerWithWorkSurface(const KxObjectRequest& request) {
  auto* surface = request.ObjectAs<RDxBody>();
  KX_REQUIRE(surface, E_FAIL);
  CComPtr<CKxWorkSurfaces> surfaces;
  KX_TRY(request.factory.PerDocument(surfaces));
  return request.Answer(surfaces->GetWorkSurfaceObject(*surface, request.context));
}

HRESULT KxAnswerWithCoordinateSystem(const KxObjectRequest& request) {
  auto* system = request.ObjectAs<RDxUCS>();
  KX_REQUIRE(system, E_FAIL);
  CComPtr<CKxUserCoordinateSystems> systems;
  KX_TRY(request.factory.PerRepresentation(systems));
  return request.Answer(systems->GetUserCoordinateSystemObject(*system, request.context));
}
