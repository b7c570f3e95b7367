#include "features/placed/draft/face_draft_feature.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "core/model/reference_objects.h"
#include "core/on_exit.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/directions.h"
#include "featsvc/feature_creator.h"
#include "features/base/required_inputs.h"
#include "features/base/topology_listing.h"
#include "features/swept/path/path.h"
#include "idl/collections.h"
#include "modelquery/entity.h"

namespace {

// The definition of this library behind a client's argument; null for any other object.
CKxFaceDraftDefinition* DefinitionBehind(FaceDraftDefinition* definition) {
  return dynamic_cast<CKxFaceDraftDefinition*>(KxObject::From(definition));
}

// The taper types whose drafts have no edges of their own: from a plane, and from a tool.
bool HasNoEdges(int type) {
  return type == 1 || type == 2;
}

bool IsSet(const RDxBool* flag) {
  return flag && flag->GetValue();
}

// Whether a direction is turned round from what it is taken from: the first of its sources that
// can be, in this order, tells.
bool IsTurnedRound(const RDxVector3& direction) {
  if (const auto* face = RDxFragment::GetImmediateKindOfPredecessor<RDxFaceVectorId>(direction)) {
    return IsSet(face->GetBool());
  }
  if (const auto* plane =
          RDxFragment::GetImmediateKindOfPredecessor<RDxPlaneToVectorAdapter>(direction)) {
    return plane->IsReversed();
  }
  if (const auto* line = RDxFragment::GetImmediateKindOfPredecessor<RDxLineVectorId>(direction)) {
    return IsSet(line->GetReversed());
  }
  if (const auto* edge = RDxFragment::GetImmediateKindOfPredecessor<RDxEdgeVectorId>(direction)) {
    return IsSet(edge->GetBool());
  }
  return false;
}

// E_INVALIDARG, naming the faces, unless each lies in the document that the draft is added to.
HRESULT RequireOwnFaces(CCalvoraPvtFactory* factory, const KxFaceDraftValues& values) {
  RDxFragment* root = nullptr;
  KX_REQUIRE(factory && SUCCEEDED(factory->GetRootFragment(root)), E_FAIL);
  const auto isOwn = [&](const MIxFACE& face) {
    return !face || (face.Body() && face.Body()->GetFragment() == root);
  };
  return std::ranges::all_of(values.faces, isOwn)
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kOtherDocument);
}

}  // namespace

// The feature.

HRESULT CKxFaceDraftFeature::ReadTaperType(int& type) const {
  return GetStateValue(RDxFaceDraftStates::kTaperType, type);
}

HRESULT CKxFaceDraftFeature::get_DirectionReversed(VARIANT_BOOL* reversed) {
  KX_CLEAR_OUT(reversed);
  int type = 0;
  KX_TRY(ReadTaperType(type));
  RDxVector3* direction = nullptr;
  KX_TRY(GetState(RDxFaceDraftStates::kDirection, direction));
  return KxGetFlag(IsTurnedRound(*direction), reversed);
}

HRESULT CKxFaceDraftFeature::get_Angle(Parameter** angle) {
  KX_CLEAR_OUT(angle);
  KX_REQUIRE(Factory(), E_FAIL);
  int type = 0;
  KX_TRY(ReadTaperType(type));
  return GetStateParameter(RDxFaceDraftStates::kAngle, angle);
}

HRESULT CKxFaceDraftFeature::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  int type = 0;
  KX_TRY(ReadTaperType(type));
  if (HasNoEdges(type)) {
    return S_OK;
  }
  RDxEdgeSet* set = nullptr;
  KX_TRY(GetState(RDxFaceDraftStates::kEdges, set));
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  rule.dead = KxDeadReference::kFails;
  rule.eachFound = false;
  return KxListEdgeSet(*Factory(), *set, rule, edges);
}

HRESULT CKxFaceDraftFeature::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  KX_REQUIRE(Factory(), E_FAIL);
  int type = 0;
  KX_TRY(ReadTaperType(type));
  RDxFaceSet* set = nullptr;
  KX_TRY(GetState(RDxFaceDraftStates::kFaces, set));
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.eachFound = false;
  return KxListFaceSet(*Factory(), *set, rule, faces);
}

HRESULT CKxFaceDraftFeature::get_DirectionEntity(IDispatch** entity) {
  KX_CLEAR_OUT(entity);
  KX_REQUIRE(Factory(), E_FAIL);
  int type = 0;
  KX_TRY(ReadTaperType(type));
  RDxVector3* direction = nullptr;
  KX_TRY(GetState(RDxFaceDraftStates::kDirection, direction));
  return KxGetDirectionReferenceObject(direction, *Factory(), entity);
}

HRESULT CKxFaceDraftFeature::get_Definition(FaceDraftDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxFaceDraftFeature::put_Definition(FaceDraftDefinition* definition) {
  KX_TRY(KxRequireGivenInputs({{definition, L"Definition"}}));
  CKxFaceDraftDefinition* given = DefinitionBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  const CComPtr<CKxFaceDraftDefinition> own = definition_.GetOrCreate(*this);
  KX_REQUIRE(own, E_OUTOFMEMORY);
  const KxOnExit forget([&] {
    own->Forget();
    given->Forget();
  });
  KX_TRY(given->Reload());
  if (given != own.p) {
    KX_TRY(own->TakeValues(*given));
  }
  return own->Send();
}

// The collection.

HRESULT CKxFaceDraftFeatures::AddValues(const KxFaceDraftValues& values,
                                        FaceDraftFeature** result) {
  KX_TRY(RequireOwnFaces(Factory(), values));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->FaceDrafts().AddFaceDraft(values, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxFaceDraftFeatures::AddByDirectionWithEdges(FaceCollection* faces, EdgeCollection* edges,
                                                      VARIANT angle, IDispatch* direction,
                                                      VARIANT_BOOL flag,
                                                      FaceDraftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {edges, L"edges"}, {direction, L"direction"}}));
  KxFaceDraftValues values;
  KX_TRY(KxFaceDraftInputs::ReadFaces(faces, values.faces));
  KX_TRY(KxFaceDraftInputs::ReadEdges(edges, values.edges));
  KX_TRY(KxFaceDraftInputs::ReadAngle(angle, values.angle));
  KX_TRY(KxFaceDraftInputs::ReadDirection(direction, values.direction));
  values.firstFlag = flag != VARIANT_FALSE;
  return AddValues(values, result);
}

HRESULT CKxFaceDraftFeatures::AddByPlane(FaceCollection* faces, VARIANT angle, IDispatch* plane,
                                         VARIANT_BOOL flag, FaceDraftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {plane, L"plane"}}));
  KxFaceDraftValues values;
  values.type = kPlaneFaceDraft;
  KX_TRY(KxFaceDraftInputs::ReadFaces(faces, values.faces));
  KX_TRY(KxFaceDraftInputs::ReadAngle(angle, values.angle));
  KX_TRY(KxFaceDraftInputs::ReadPlane(plane, values.plane));
  values.firstFlag = flag != VARIANT_FALSE;
  return AddValues(values, result);
}

HRESULT CKxFaceDraftFeatures::AddByDirection(FaceCollection* faces, VARIANT angle,
                                             IDispatch* direction, VARIANT_BOOL flag,
                                             FaceDraftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {direction, L"direction"}}));
  KxFaceDraftValues values;
  KX_TRY(KxFaceDraftInputs::ReadFaces(faces, values.faces));
  KX_TRY(KxFaceDraftInputs::ReadAngle(angle, values.angle));
  KX_TRY(KxFaceDraftInputs::ReadDirection(direction, values.direction));
  values.firstFlag = flag != VARIANT_FALSE;
  return AddValues(values, result);
}

HRESULT CKxFaceDraftFeatures::Add(FaceDraftDefinition* definition, FaceDraftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{definition, L"definition"}}));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  CKxFaceDraftDefinition* given = DefinitionBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  const KxOnExit forget([&] { given->Forget(); });
  KX_TRY(given->Reload());
  KxFaceDraftValues values;
  KxPathLoop held;
  KX_TRY(given->MakeValues(Factory(), values, held));
  KX_TRY(RequireOwnFaces(Factory(), values));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->FaceDrafts().AddFaceDraft(values, feature));
  return WrapNewFeature(feature, result, E_FAIL);
}

HRESULT CKxFaceDraftFeatures::CreateDefinition(FaceDraftDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxFaceDraftDefinition> made = KxNew<CKxFaceDraftDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}
