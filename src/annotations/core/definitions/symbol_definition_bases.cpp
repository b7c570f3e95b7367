#include "annotations/core/definitions/symbol_definition_bases.h"

#include <cmath>

#include "annomodel/annotations.h"
#include "annomodel/planes.h"
#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/anchors.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/leaders/leaders.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "dsgmodel/brep_id.h"
#include "geomlib/matrix.h"
#include "idl/collections.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"

namespace {

// Points closer than this count as one where a leader's landing is placed.
constexpr double kSnapTolerance = 1e-6;
constexpr double kLengthTolerance = 1e-10;

// The symbol's place in the text of a general note of its part; null for one on its own.
DUx3daGeneralNoteConstraint* NoteHolding(const DUx3DSymbol& symbol) {
  if (!symbol.IsUnderGeneralNote() || !symbol.GetFragment()) {
    return nullptr;
  }
  for (DUx3DAnnotation* annotation : DUx3DAnnotationsOf(*symbol.GetFragment())) {
    auto* note = KxMetaCast<DUx3daGeneralNoteConstraint>(annotation);
    if (!note) {
      continue;
    }
    for (const DUx3DSymbol* held : note->GetSymbols()) {
      if (held == &symbol) {
        return note;
      }
    }
  }
  return nullptr;
}

// A member of the leader: nothing, or false, for a symbol without leader; E_INVALIDARG when
// the leader cannot be made, as when the symbol is deleted.
template <class Leader, class Result>
HRESULT LeaderMember(bool supported, const CComPtr<Leader>& leader,
                     HRESULT (Leader::*member)(Result*), Result* result) {
  KX_CLEAR_OUT(result);
  if (!supported) {
    return S_OK;
  }
  KX_REQUIRE(leader, KxFailGone(E_INVALIDARG));
  return (leader.p->*member)(result);
}

// Even a symbol without leader hands out its list of nodes, empty.
template <class Leader>
HRESULT LeaderNodesMember(bool supported, const CComPtr<Leader>& leader,
                          HRESULT (Leader::*member)(ModelLeaderNodesEnumerator**),
                          ModelLeaderNodesEnumerator** result) {
  return supported ? LeaderMember(true, leader, member, result) : KxEmptyLeaderNodes(result);
}

}  // namespace

bool KxComputeLandingPoint(const std::vector<ZmGePoint3d>& points, double minimumLength,
                           double overshoot, ZmGePoint3d& point) {
  if (points.empty()) {
    return false;
  }
  point = points.front();
  if (points.size() == 1) {
    return false;
  }
  if (points.front().distanceTo(points.back()) < kSnapTolerance) {
    return true;
  }
  if (std::abs(overshoot) < kLengthTolerance) {
    return true;
  }
  ZmGeVector3d direction(1, 0, 0);
  if (overshoot + kLengthTolerance > minimumLength && points.size() == 2) {
    const ZmGeVector3d towards = points[1] - points[0];
    if (!towards.isZeroLength() && towards.normalized()[0] > kLengthTolerance) {
      direction = ZmGeVector3d(-1, 0, 0);
    }
  }
  point = points.front() + direction * std::max(minimumLength, overshoot);
  return true;
}

DUx3DSymbol* CKxModelSymbolDefinitionBase::GetInternalSymbol() {
  DUx3DAnnotation* annotation = nullptr;
  if (FAILED(Annotation().GetAnnotation(annotation))) {
    return nullptr;
  }
  return KxMetaCast<DUx3DSymbol>(annotation);
}

bool CKxModelSymbolDefinitionBase::IsUnderGeneralNote(DUx3daGeneralNoteConstraint** note) {
  if (note) {
    *note = nullptr;
  }
  DUx3DSymbol* symbol = GetInternalSymbol();
  DUx3daGeneralNoteConstraint* holder = symbol ? NoteHolding(*symbol) : nullptr;
  if (note) {
    *note = holder;
  }
  return holder != nullptr;
}

bool CKxModelSymbolDefinitionBase::PlaneApplies() {
  if (!GetInternalSymbol()) {
    return false;
  }
  DUx3daGeneralNoteConstraint* note = nullptr;
  if (!IsUnderGeneralNote(&note)) {
    return true;
  }
  return note->GetScreenQuadrant() == DUx3daScreenQuadrant::kNone;
}

CComPtr<CKxModelLeader> CKxModelSymbolDefinitionBase::GetLeaderObject() {
  if (!SupportsLeader() || !GetInternalSymbol()) {
    return {};
  }
  return leader_.GetOrCreate(*this);
}

HRESULT CKxModelSymbolDefinitionBase::get_Leader(ModelLeader** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsLeader()) {
    return S_OK;
  }
  const CComPtr<CKxModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, KxFailGone(E_INVALIDARG));
  return KxHandOut(leader, result);
}

HRESULT CKxModelSymbolDefinitionBase::get_TerminalLeaderNodes(ModelLeaderNodesEnumerator** result) {
  return LeaderNodesMember(SupportsLeader(), GetLeaderObject(), &CKxModelLeader::get_TerminalNodes,
                           result);
}

HRESULT CKxModelSymbolDefinitionBase::get_AllLeaderNodes(ModelLeaderNodesEnumerator** result) {
  return LeaderNodesMember(SupportsLeader(), GetLeaderObject(), &CKxModelLeader::get_AllNodes,
                           result);
}

HRESULT CKxModelSymbolDefinitionBase::get_HasLeader(VARIANT_BOOL* result) {
  return LeaderMember(SupportsLeader(), GetLeaderObject(), &CKxModelLeader::get_HasLeader, result);
}

HRESULT CKxModelSymbolDefinitionBase::get_LeaderRootNode(ModelLeaderNode** result) {
  return LeaderMember(SupportsLeader(), GetLeaderObject(), &CKxModelLeader::get_RootNode, result);
}

HRESULT CKxModelSymbolDefinitionBase::get_Intent(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsIntent()) {
    return S_OK;
  }
  CComPtr<IDispatch> intent;
  KX_TRY(Kx3daUtil::GetAnchorIntent(Annotation(), 0, true, &intent));
  KX_REQUIRE(intent, E_FAIL);
  return intent.QueryInterface(result);
}

HRESULT CKxModelSymbolDefinitionBase::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  KX_REQUIRE(SupportsIntent(), E_FAIL);
  DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  return Kx3daUtil::SetSymbolIntent(*Factory(), *symbol, intent);
}

HRESULT CKxModelSymbolDefinitionBase::GetSymbolPosition(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsPosition()) {
    return S_OK;
  }
  DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  const bool origin = PositionIsOrigin();
  ZmGePoint3d point;
  if (origin) {
    point = symbol->GetOrigin();
  } else {
    DUxLeaderNodeTree* leader = SupportsLeader() ? symbol->GetLeader(0) : nullptr;
    KX_REQUIRE(leader, E_FAIL);
    DUxLeaderNode* root = leader->GetRootNode();
    KX_REQUIRE(root, E_FAIL);
    // The text stands at the end of the landing, when the leader has one.
    point = root->GetPosition();
    if (leader->GetNumNodes() > 1 && leader->GetLandingLength() > kLengthTolerance) {
      KX_REQUIRE(symbol->GetLandingEndPoint(0, point), E_FAIL);
    }
  }
  if (origin || symbol->LeaderPointsInOwnFrame()) {
    point.transformBy(symbol->GetSymbolMatrix());
  }
  return KxMakeTransient(Factory(), point, result);
}

HRESULT CKxModelSymbolDefinitionBase::SetSymbolPosition(IDispatch* position) {
  ZmGePoint3d point;
  KX_TRY(KxReadDefinitionPosition(position, SupportsPosition(), point));
  DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  if (PositionIsOrigin()) {
    point.transformBy(symbol->GetSymbolMatrix().inverse());
    return service->SetSymbolOrigin(*symbol, point);
  }
  DUxLeaderNodeTree* leader = SupportsLeader() ? symbol->GetLeader(0) : nullptr;
  KX_REQUIRE(leader && leader->GetRootNode(), E_FAIL);
  return service->MoveLeaderNode(*symbol, *leader->GetRootNode(), point);
}

HRESULT CKxModelSymbolDefinitionBase::GetAssociatedObjects(
    std::vector<CComPtr<IUnknown>>& objects) {
  DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  for (RDxNode* geometry : symbol->GetAssociatedGeometries()) {
    CComPtr<IDispatch> object;
    const RDxBrepId* id = DUx3daFollowedId(geometry);
    if (id) {
      // A face, edge or vertex that no longer matches its name is left out; one that could not
      // be made for want of memory fails the call.
      const HRESULT found =
          KxGetEntityObjectByName(id, *Factory(), Annotation().Occurrence(), &object);
      KX_REQUIRE(found != E_OUTOFMEMORY, found);
      if (FAILED(found)) {
        continue;
      }
    } else {
      KX_TRY(Factory()->GetObjectFromRefInContext(geometry, Annotation().Occurrence(),
                                                  KX_IID_AND_OUT(&object)));
    }
    objects.emplace_back(object);
  }
  return S_OK;
}

// A null out pointer is E_FAIL here, as callers of this member have always seen it.
HRESULT CKxModelSymbolDefinitionBase::get_AssociatedGeometries(ObjectCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  std::vector<CComPtr<IUnknown>> objects;
  KX_TRY(GetAssociatedObjects(objects));
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxModelSymbolDefinitionBase::put_AssociatedGeometries(ObjectCollection* geometries) {
  KX_REQUIRE(geometries,
             KxRefuseArgument(E_INVALIDARG, L"AssociatedGeometries", KxArgumentFault::kNotGiven));
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxCollectionToPathedObjects(Factory(), geometries, objects));
  std::vector<KxAssociatedGeometry> associated;
  for (const FBxPathedObject& object : objects) {
    associated.push_back(Kx3daUtil::AssociatedGeometryOf(object));
  }
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->SetAssociatedGeometries(GetInternalSymbol(), associated);
}

HRESULT CKxModelSymbolDefinitionBase::CopySymbolTo(CKxTransientModelSymbolDefinitionBase& target) {
  target.SetUnderGeneralNote(IsUnderGeneralNote());
  // The plane as it lies now.
  const DUx3DSymbol* symbol = GetInternalSymbol();
  if (const DUx3daOrientedPlaneConstraint* lying =
          symbol ? symbol->GetAnnotationPlane() : nullptr) {
    const CComPtr<CKxTransientAnnotationPlaneDefinition> plane =
        KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
    KX_REQUIRE(plane, E_OUTOFMEMORY);
    plane->FillFromPlane(lying->GetPlane());
    KX_TRY(target.put_AnnotationPlaneDefinition(plane));
  }
  if (SupportsIntent()) {
    CComPtr<GeometryIntent> intent;
    KX_TRY(get_Intent(&intent));
    KX_REQUIRE(intent, E_INVALIDARG);
    KX_TRY(target.put_Intent(intent));
  } else {
    target.ClearIntent();
  }
  target.leader_.Drop();
  if (SupportsLeader() && GetInternalSymbol() && GetInternalSymbol()->GetLeader(0)) {
    const CComPtr<CKxModelLeader> leader = GetLeaderObject();
    const CComPtr<CKxTransientModelLeader> copied = target.GetLeaderObject();
    KX_REQUIRE(leader && copied, E_OUTOFMEMORY);
    KX_TRY(leader->CopyToTransient(*copied));
  }
  if (SupportsPosition()) {
    CComPtr<IDispatch> position;
    KX_TRY(get_Position(&position));
    KX_TRY(target.put_Position(position));
  } else {
    target.ClearPosition();
    target.point_ = ZmGePoint3d();
  }
  CComPtr<ObjectCollection> associated;
  KX_TRY(get_AssociatedGeometries(&associated));
  return associated ? target.put_AssociatedGeometries(associated) : S_OK;
}

CComPtr<CKxTransientModelLeader> CKxTransientModelSymbolDefinitionBase::GetLeaderObject() {
  return SupportsLeader() ? leader_.GetOrCreate(*this, LeaderKind()) : nullptr;
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_Leader(ModelLeader** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsLeader()) {
    return S_OK;
  }
  const CComPtr<CKxTransientModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, E_INVALIDARG);
  return KxHandOut(leader, result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_TerminalLeaderNodes(
    ModelLeaderNodesEnumerator** result) {
  return LeaderNodesMember(SupportsLeader(), GetLeaderObject(),
                           &CKxTransientModelLeader::get_TerminalNodes, result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_AllLeaderNodes(
    ModelLeaderNodesEnumerator** result) {
  return LeaderNodesMember(SupportsLeader(), GetLeaderObject(),
                           &CKxTransientModelLeader::get_AllNodes, result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_HasLeader(VARIANT_BOOL* result) {
  return LeaderMember(SupportsLeader(), GetLeaderObject(), &CKxTransientModelLeader::get_HasLeader,
                      result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_LeaderRootNode(ModelLeaderNode** result) {
  return LeaderMember(SupportsLeader(), GetLeaderObject(), &CKxTransientModelLeader::get_RootNode,
                      result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::GetSymbolPosition(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!SupportsPosition()) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  if (!PositionIsSet()) {
    // Computed again on every read, until a position is given.
    ComputeDefaultPosition(point_);
  }
  return KxMakeTransient(Factory(), Point(), result);
}

HRESULT CKxTransientModelSymbolDefinitionBase::SetSymbolPosition(IDispatch* position) {
  return CKxTransientModelAnnotationDefinitionBase::put_Position(position);
}

// Next to the leader's root, in the plane's coordinates, and back into the model's space; a root
// with one child gives that child's point, in the model's space as well.
bool CKxTransientModelSymbolDefinitionBase::ComputeDefaultPosition(ZmGePoint3d& point) {
  std::vector<ZmGePoint3d> children;
  CKxTransientAnnotationPlaneDefinition* plane = StoredPlane();
  ZmGePlane lying;
  if (!GetLeaderRootChildren(children) || !plane || FAILED(plane->GetEffectivePlane(lying))) {
    return false;
  }
  const ZmGeMatrix3d toPlane = lying.worldToPlane();
  for (ZmGePoint3d& child : children) {
    child.transformBy(toPlane);
  }
  ZmGePoint3d landing = point;
  const DUxLeaderStyle* style = GetLeaderStyle();
  const double overshoot = style ? style->GetExtensionLineOvershoot() : 0.0;
  const bool placed = KxComputeLandingPoint(children, 0.0, overshoot, landing);
  if (!placed && children.size() != 1) {
    return false;
  }
  point = lying.planeToWorld() * landing;
  return placed;
}

// The positions of the nodes whose parent is the leader's root, in the leader's order.
bool CKxTransientModelSymbolDefinitionBase::GetLeaderRootChildren(
    std::vector<ZmGePoint3d>& children) {
  children.clear();
  CKxTransientModelLeader* leader = leader_.Get();
  const CComPtr<CKxTransientModelLeaderNode> root = leader ? leader->GetRootNode() : nullptr;
  if (!root) {
    return false;
  }
  for (const CComPtr<CKxTransientModelLeaderNode>& child : leader->GetChildren(root)) {
    children.push_back(child->Position());
  }
  return true;
}

HRESULT CKxTransientModelSymbolDefinitionBase::get_AssociatedGeometries(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  if (!associated_) {
    return S_OK;
  }
  return KxCloneCollection(associated_, KX_IID_AND_OUT(result), E_FAIL);
}

HRESULT CKxTransientModelSymbolDefinitionBase::put_AssociatedGeometries(
    ObjectCollection* geometries) {
  KX_REQUIRE(geometries,
             KxRefuseArgument(E_INVALIDARG, L"AssociatedGeometries", KxArgumentFault::kNotGiven));
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(geometries, KX_IID_AND_OUT(&copy), E_INVALIDARG));
  KX_REQUIRE(copy, E_INVALIDARG);
  associated_ = copy;
  return S_OK;
}

HRESULT CKxTransientModelSymbolDefinitionBase::CopySymbolTo(
    CKxTransientModelSymbolDefinitionBase& target) {
  CopyCommonTo(target);
  if (!SupportsIntent()) {
    target.ClearIntent();
  }
  target.leader_.Drop();
  if (SupportsLeader() && leader_.Get()) {
    const CComPtr<CKxTransientModelLeader> copied = target.GetLeaderObject();
    KX_REQUIRE(copied, E_OUTOFMEMORY);
    KX_TRY(leader_.Get()->CopyTo(*copied));
  }
  if (target.IsUnderGeneralNote()) {
    target.ClearPosition();
    target.point_ = ZmGePoint3d();
  } else {
    target.point_ = point_;
  }
  if (!associated_) {
    return S_OK;
  }
  KX_REQUIRE(SUCCEEDED(target.put_AssociatedGeometries(associated_)), E_FAIL);
  return S_OK;
}
