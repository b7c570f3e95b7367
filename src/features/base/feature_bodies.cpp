// The bodies and faces of a feature.

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "dsgmodel/part.h"
#include "featsvc/common_operations.h"
#include "features/base/body_inputs.h"
#include "features/base/part_feature_base.h"
#include "geomlib/matrix.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "sheetmodel/parent_features.h"

namespace {

HRESULT GetPartOf(const RDxFeature& feature, RDxPart*& part) {
  part = KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
  return part ? S_OK : E_FAIL;
}

// For a feature that names no body, the part's first solid stands in.
HRESULT GetBodiesShownFor(const RDxFeature& feature, RDxBodies& bodies) {
  bodies = feature.GetOutputBodies();
  if (bodies.empty()) {
    RDxPart* part = nullptr;
    KX_TRY(GetPartOf(feature, part));
    if (RDxBody* stored = part->GetStoredSolidBody()) {
      bodies.push_back(stored);
    }
  }
  return S_OK;
}

// Unknown faces are explained as the mass of the body that they lie on explains itself.
HRESULT CheckFacesKnown(const RDxFeature& feature) {
  KX_REQUIRE(!RDxKxUtil::AreFacesKnown(feature), S_OK);
  std::wstring why = feature.IsHealthy() ? L"" : feature.WhyItMakesNothing();
  for (const RDxBody* body : feature.GetOutputBodies()) {
    if (why.empty()) {
      why = body->WhyUnmeasured();
    }
  }
  if (why.empty()) {
    why = feature.GetName() + L" is not healthy";
  }
  return KxFailBecause(E_FAIL, L"its faces are unknown: " + why);
}

// The feature that a pattern's entry stands for: itself, or what a sheet-metal feature wraps.
const RDxFeature* PatternedFeatureOf(RDxNode* entry) {
  if (const auto* feature = KxMetaCast<RDxFeature>(entry)) {
    return feature;
  }
  if (const auto* flange = KxMetaCast<MBxBaseFlangeFeature>(entry)) {
    if (const RDxFeature* plate = flange->GetPlate()) {
      return plate;
    }
    const auto* lofted = KxMetaCast<MBxLoftedFlangeFeature>(entry);
    return lofted ? lofted->GetLoftedFlangeFeature() : nullptr;
  }
  const auto* refold = KxMetaCast<MBxURBaseFeature>(entry);
  return refold ? refold->GetFeature() : nullptr;
}

// Whether a pattern or mirror copies a surface feature, which leaves it no body to show; E_FAIL
// for an entry that stands for no feature.
HRESULT CopiesSurfaceFeature(const RDxFeature& feature, bool& surface) {
  surface = false;
  const UTxGUID& kind = feature.GetTemplateGUID();
  if (kind != RDxPolarArray::g_guid && kind != RDxMirror::g_guid &&
      kind != RDxRectangularArray::g_guid) {
    return S_OK;
  }
  const auto* pattern = KxMetaCast<RDxPattern>(&feature);
  KX_REQUIRE(pattern, E_FAIL);
  for (RDxNode* entry : pattern->GetFeatures()) {
    const RDxFeature* copied = PatternedFeatureOf(entry);
    KX_REQUIRE(copied, E_FAIL);
    if (copied->IsSurfaceFeature()) {
      surface = true;
      return S_OK;
    }
  }
  return S_OK;
}

}  // namespace

HRESULT CKxPartFeatureBase::GetFacesOfType(FaceQueryType type, Faces** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_TRY(CheckFacesKnown(*feature));
  return MakeFaces(RDxKxUtil::GetFacesOfType(*feature, type), result);
}

HRESULT CKxPartFeatureBase::MakeFaces(std::span<const MIxENTITY> faces, Faces** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ListFromEntities(faces, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPartFeatureBase::GetRangeBoxOfFaces(std::span<const MIxENTITY> faces, Box** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!faces.empty(), S_FALSE);
  // What this modeler cannot make has no extent to tell.
  KX_REQUIRE(
      std::ranges::none_of(faces, [](const MIxENTITY& face) { return face.IsPlaceholder(); }),
      E_FAIL);
  ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(faces);
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    bounds.transformBy(transform);
  }
  return KxMakeTransient(Factory(), bounds, result);
}

HRESULT CKxPartFeatureBase::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(feature->GetOutputBody(),
             KxFailBecause(E_FAIL, feature->GetName() +
                                       L" starts or changes no body of this part, so it has no "
                                       L"faces to give the box of"));
  KX_TRY(CheckFacesKnown(*feature));
  return GetRangeBoxOfFaces(RDxKxUtil::GetFacesOf(*feature), result);
}

HRESULT CKxPartFeatureBase::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_TRY(CheckFacesKnown(*feature));
  return MakeFaces(RDxKxUtil::GetFacesOf(*feature), result);
}

HRESULT CKxPartFeatureBase::get_SurfaceBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  RDxBodies bodies;
  KX_TRY(GetFeature(feature));
  bool surface = false;
  KX_TRY(CopiesSurfaceFeature(*feature, surface));
  if (surface) {
    return S_OK;
  }
  KX_TRY(GetBodiesShownFor(*feature, bodies));
  KX_REQUIRE(!bodies.empty(), E_FAIL);
  const MIxBODY body = bodies.front()->GetEntity();
  KX_REQUIRE(body, feature->GetOutputBody() ? S_FALSE : S_OK);

  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(body, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPartFeatureBase::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  IKxObjectFactory* objects = nullptr;
  RDxBodies bodies;
  KX_TRY(GetFeature(feature));
  KX_TRY(Factory()->GetObjectFactory(objects));
  KX_TRY(GetBodiesShownFor(*feature, bodies));

  KxObjectList items;
  for (const RDxBody* body : bodies) {
    CComPtr<IUnknown> item;
    if (SUCCEEDED(
            objects->ObjectFromEntity(body->GetEntity(), Occurrence(), KX_IID_AND_OUT(&item)))) {
      items.push_back(item);
    }
  }
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, result);
}

HRESULT CKxPartFeatureBase::SetAffectedBodies(ObjectCollection* bodies) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  RDxPart* part = nullptr;
  RDxBodies nodes;
  KX_TRY(GetFeature(feature));
  KX_TRY(GetPartOf(*feature, part));
  KX_TRY(KxReadBodies(bodies, *part, nodes, L"bodies"));
  KX_REQUIRE(!nodes.empty(), KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kEmpty));

  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  return operations->SetAffectedBodies(*feature, nodes);
}

HRESULT CKxPartFeatureBase::ApplyObjectOperation(IDispatch* body) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  KX_TRY(operations->ApplyObjectOperation(*feature, body));
  return S_OK;
}
