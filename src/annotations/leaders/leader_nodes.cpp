#include "annosvc/annotation_service.h"
#include "annotations/core/anchors.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/leaders/leaders.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/companion.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"

CKxModelLeaderNode::CKxModelLeaderNode(CKxModelLeader& leader, DUxLeaderNode* node)
    : KxAutomation(leader, node, leader.Occurrence()) {}

HRESULT CKxModelLeaderNode::Prepare(DUxLeaderNode*& node, DUx3DSymbol*& symbol,
                                    IKxAnnotationService*& service) {
  KX_TRY(KxRequireOpenDocument(*this));
  KX_TRY(GetNode(node));
  symbol = Leader().GetSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  return Leader().GetAnnotationService(service);
}

HRESULT CKxModelLeaderNode::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireOpenDocument(*this));
  DUxLeaderNode* node = nullptr;
  KX_TRY(GetNode(node));
  if (DUxLeaderNode* parent = node->GetParent()) {
    CComPtr<CKxModelLeaderNode> object;
    KX_TRY(Leader().GetOrCreateNodeObject(parent, object));
    return KxHandOut(object, result);
  }
  return Leader().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelLeaderNode::Delete(VARIANT_BOOL keepChildren) {
  DUxLeaderNode* node = nullptr;
  DUx3DSymbol* symbol = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Prepare(node, symbol, service));
  return service->DeleteLeaderNode(*symbol, *node, keepChildren != VARIANT_FALSE);
}

HRESULT CKxModelLeaderNode::get_Position(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUxLeaderNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxMakeTransient(Factory(), node->GetPosition(), result);
}

HRESULT CKxModelLeaderNode::put_Position(IDispatch* position) {
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_FAIL));
  DUxLeaderNode* node = nullptr;
  DUx3DSymbol* symbol = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Prepare(node, symbol, service));
  return service->MoveLeaderNode(*symbol, *node, point);
}

// Every terminal node ends on the annotation's one anchor.
HRESULT CKxModelLeaderNode::get_Intent(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  DUxLeaderNode* node = nullptr;
  KX_TRY(GetNode(node));
  if (!KxIsA<DUxBaseTerminalLeaderNode>(node)) {
    return S_OK;
  }
  CComPtr<IDispatch> intent;
  KX_TRY(Kx3daUtil::GetAnchorIntent(Leader().Owner().Annotation(), 0, false, &intent));
  return intent ? intent.QueryInterface(result) : S_OK;
}

HRESULT CKxModelLeaderNode::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  DUxLeaderNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxIsA<DUxBaseTerminalLeaderNode>(node) ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelLeaderNode::get_ChildNodes(ModelLeaderNodesEnumerator** result) {
  KX_CLEAR_OUT(result);
  DUxLeaderNode* node = nullptr;
  KX_TRY(GetNode(node));
  return Leader().CollectNodes(CKxModelLeader::NodeList::kChildren, node, result);
}

HRESULT CKxModelLeaderNode::InsertNode(ModelLeaderNode* child, IDispatch* position,
                                       ModelLeaderNode** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(child, KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kNotGiven));
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kNotGiven));
  auto* childObject = dynamic_cast<CKxModelLeaderNode*>(KxObject::From(child));
  KX_REQUIRE(childObject, KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kWrongKind,
                                           L"a node of a made leader"));
  KX_REQUIRE(childObject->Factory() == Factory(),
             KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kOtherDocument));
  DUxLeaderNode* childNode = nullptr;
  KX_REQUIRE(SUCCEEDED(childObject->GetNode(childNode)),
             KxRefuseArgument(E_FAIL, L"child", KxArgumentFault::kGone));
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_FAIL));
  DUxLeaderNode* node = nullptr;
  DUx3DSymbol* symbol = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Prepare(node, symbol, service));
  DUxLeaderNode* inserted = nullptr;
  KX_TRY(service->InsertLeaderNode(*symbol, *node, *childNode, point, inserted));
  CComPtr<CKxModelLeaderNode> object;
  KX_TRY(Leader().GetOrCreateNodeObject(childNode->GetParent(), object));
  return KxHandOut(object, result);
}

HRESULT CKxTransientModelLeaderNode::CheckInLeader() const {
  return Leader().Holds(this) ? S_OK : KxFailDetached(*this);
}

HRESULT CKxTransientModelLeaderNode::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckInLeader());
  if (CKxTransientModelLeaderNode* parent = Leader().GetParentNode(this)) {
    return parent->QueryInterface(KX_IID_AND_OUT(result));
  }
  return Leader().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelLeaderNode::Delete(VARIANT_BOOL keepChildren) {
  KX_TRY(CheckInLeader());
  Leader().DeleteNode(*this, keepChildren != VARIANT_FALSE);
  return S_OK;
}

HRESULT CKxTransientModelLeaderNode::get_CompanionObject(Companion** result) {
  IKxReferenceKey* const self = this;
  return KxGetCompanionObject(self, Factory(), kModelLeaderNodeObject, result);
}

HRESULT CKxTransientModelLeaderNode::get_Position(IDispatch** result) {
  return KxMakeTransient(Factory(), position_, result);
}

HRESULT CKxTransientModelLeaderNode::put_Position(IDispatch* position) {
  return KxReadTransient(position, position_, E_FAIL);
}

// Every terminal node shares the definition's one intent.
HRESULT CKxTransientModelLeaderNode::get_Intent(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckInLeader());
  return Leader().IsTerminal(this) ? Leader().Owner().get_Intent(result) : S_OK;
}

HRESULT CKxTransientModelLeaderNode::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  KX_TRY(CheckInLeader());
  KX_REQUIRE(Leader().IsTerminal(this), E_FAIL);
  return Leader().Owner().put_Intent(intent);
}

HRESULT CKxTransientModelLeaderNode::get_ChildNodes(ModelLeaderNodesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckInLeader());
  return Leader().CollectNodes(CKxTransientModelLeader::NodeList::kChildren, this, result);
}

HRESULT CKxTransientModelLeaderNode::InsertNode(ModelLeaderNode* child, IDispatch* position,
                                                ModelLeaderNode** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(child, KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kNotGiven));
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kNotGiven));
  auto* childObject = dynamic_cast<CKxTransientModelLeaderNode*>(KxObject::From(child));
  KX_REQUIRE(childObject, KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kWrongKind,
                                           L"a node of a leader in memory"));
  KX_TRY(CheckInLeader());
  CComPtr<CKxTransientModelLeaderNode> inserted;
  KX_TRY(Leader().InsertNode(*this, *childObject, position, inserted));
  return KxHandOut(inserted, result);
}
