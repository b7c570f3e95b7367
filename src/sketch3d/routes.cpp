// The 3D sketches' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/work/constraint_group.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/core/sketches3d.h"
#include "sketch3d/profiles/profiles3d.h"

namespace sketch3d_routes {

using namespace KxCodes;

HRESULT AnswerWithSketch3d(const KxObjectRequest& request) {
  auto* sketch = request.ObjectAs<RDxSketch3d>();
  KX_REQUIRE(sketch, E_FAIL);
  return KxGetSketch3DObject(request.factory, sketch, request.context, request.iid, request.result);
}

// Geometry of no sketch, or of none of the kinds that have entities, declines.
HRESULT AnswerWithSketch3dEntity(const KxObjectRequest& request) {
  auto* geometry = request.ObjectAs<RDxGeometry3>();
  KX_REQUIRE(geometry, E_FAIL);
  RDxSketch3d* sketch = geometry->GetSketch3d();
  if (!sketch) {
    return S_FALSE;
  }
  CComPtr<CKxSketch3D> object;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, object));
  return object->GetOrCreateEntityObject(geometry, request.iid, request.result);
}

// A constraint answers through its own sketch, or that of its first entity that stands in one.
HRESULT AnswerWithSketch3dConstraint(const KxObjectRequest& request) {
  auto* constraint = request.ObjectAs<RDxConstraint3>();
  KX_REQUIRE(constraint, E_FAIL);
  RDxSketch3d* sketch = constraint->GetOwnSketch3d();
  for (const RDxGeometry3* geometry : constraint->GetGeometries()) {
    if (!sketch && geometry && geometry->GetSketch3d()) {
      sketch = geometry->GetSketch3d();
      break;
    }
  }
  if (!sketch) {
    return S_FALSE;
  }
  CComPtr<CKxSketch3D> object;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, object));
  return object->GetOrCreateConstraintObject(constraint, request.iid, request.result);
}

// The collection of profiles of the sketch object in the request's context.
HRESULT GetProfilesOf(const KxObjectRequest& request, RDxSketch3d* sketch,
                      CComPtr<CKxProfiles3D>& profiles) {
  KX_REQUIRE(sketch, E_FAIL);
  CComPtr<CKxSketch3D> object;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, object));
  profiles = object->Child<CKxProfiles3D>();
  return profiles ? S_OK : E_FAIL;
}

HRESULT AnswerWithProfile3d(const KxObjectRequest& request) {
  auto* profile = request.ObjectAs<RDxProfile3d>();
  KX_REQUIRE(profile, E_FAIL);
  CComPtr<CKxProfiles3D> profiles;
  KX_TRY(GetProfilesOf(request, profile->GetSketch3d(), profiles));
  return profiles->GetProfileObject(profile, request.iid, request.result);
}

// A loop of a profile answers through the sketch of its first step.
HRESULT AnswerWithProfilePath3d(const KxObjectRequest& request) {
  auto* loop = request.ObjectAs<RDxLoop3>();
  KX_REQUIRE(loop, E_FAIL);
  const std::vector<RDxCurveTraversal*> steps = loop->GetSteps();
  KX_REQUIRE(!steps.empty(), E_FAIL);
  auto* first = KxMetaCast<RDxCurve3Traversal>(steps.front());
  KX_REQUIRE(first, E_FAIL);
  CComPtr<CKxProfiles3D> profiles;
  KX_TRY(GetProfilesOf(request, first->GetSketch3d(), profiles));
  return profiles->GetPathObjectForLoop(*loop, request.iid, request.result);
}

HRESULT AnswerWithProfileEntity3d(const KxObjectRequest& request) {
  auto* traversal = request.ObjectAs<RDxCurve3Traversal>();
  KX_REQUIRE(traversal, E_FAIL);
  CComPtr<CKxProfiles3D> profiles;
  KX_TRY(GetProfilesOf(request, traversal->GetSketch3d(), profiles));
  return profiles->GetEntityObjectForTraversal(*traversal, request.iid, request.result);
}

// A curve that a sketch takes from the model answers through its sketch.
HRESULT AnswerWithGeneratedCurve(const KxObjectRequest& request) {
  auto* curve = request.ObjectAs<RDxCurveGenerator3>();
  KX_REQUIRE(curve, E_FAIL);
  RDxSketch3d* sketch = curve->GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  CComPtr<CKxSketch3D> object;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, object));
  return object->GetOrCreateGeneratedCurveObject(curve, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kIntersectionCurve, AnswerWithGeneratedCurve},
    {kOnFaceCurve, AnswerWithGeneratedCurve},
    {kProjectToSurfaceCurve, AnswerWithGeneratedCurve},
    {kSilhouetteCurve, AnswerWithGeneratedCurve},
    {kProfile3d, AnswerWithProfile3d},
    {kProfilePath3d, AnswerWithProfilePath3d},
    {kProfileEntity3d, AnswerWithProfileEntity3d},
    {kSketch3d, AnswerWithSketch3d},
    {kSketch3dGeometry, AnswerWithSketch3dEntity, KxRoute::kGenericWhenDeclined},
    {kSketch3dConstraint, AnswerWithSketch3dConstraint, KxRoute::kGenericWhenDeclined},
};

// A picked loop of a 3D profile.
constexpr KxRoute kAspects[] = {
    {kProfilePath3d, AnswerWithProfilePath3d},
};

}  // namespace sketch3d_routes

const KxAreaRoutes kSketch3dRoutes = {
    .byReference = sketch3d_routes::kByReference,
    .aspects = sketch3d_routes::kAspects,
};
