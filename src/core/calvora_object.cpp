#include "core/calvora_object.h"

#include <cstdint>

#include "apikit/keys.h"
#include "core/guard.h"
#include "core/stock_members.h"
#include "objstore/database.h"

HRESULT CKxCalvoraObject::get_ObjectType(GUID* result) {
  return KxGuardWithoutSlot(*this, "get_ObjectType", [&] { return ObjectTypeImpl(result); });
}

HRESULT CKxCalvoraObject::get_Key(LONG keyContext, ULONG* size, BYTE** bytes) {
  return KxGuardWithoutSlot(*this, "get_Key", [&] { return KeyImpl(keyContext, size, bytes); });
}

HRESULT CKxCalvoraObject::get_TransientKey(ULONG* result) {
  return KxGuardWithoutSlot(*this, "get_TransientKey", [&] { return TransientKeyImpl(result); });
}

HRESULT CKxCalvoraObject::get_RevisionId(GUID* result) {
  return KxGuardWithoutSlot(*this, "get_RevisionId", [&] { return RevisionIdImpl(result); });
}

HRESULT CKxCalvoraObject::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<IKxReferenceKey>(this, iid, result))
    return S_OK;
  return XObjectSupport::InternalQueryInterface(iid, result);
}

HRESULT CKxCalvoraObject::ObjectTypeImpl(GUID* result) {
  return KxGetValue(*GetTypeGuid(), result);
}

HRESULT CKxCalvoraObject::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* node = nullptr;
  KX_TRY(BeginKey(size, bytes, node));
  return KxRSe::MakeKey(*node, size, bytes) == S_OK ? S_OK : E_FAIL;
}

HRESULT CKxCalvoraObject::TransientKeyImpl(ULONG* result) {
  KX_CLEAR_OUT(result);
  const RSeIDed* node = FindNode();
  KX_REQUIRE(node, E_FAIL);
  *result = static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(node));
  return S_OK;
}

HRESULT CKxCalvoraObject::RevisionIdImpl(GUID*) {
  return KxNotImplemented();
}

HRESULT CKxCalvoraObject::BeginKey(ULONG* size, BYTE** bytes, RSeIDed*& node) {
  KX_TRY(ClearKey(size, bytes));
  node = FindNode();
  const RSeSegment* segment = RSe::SegmentOf(node);
  KX_REQUIRE(segment, E_FAIL);
  return segment->IsUnusable() ? E_UNEXPECTED : S_OK;
}

HRESULT CKxCalvoraObject::ClearKey(ULONG* size, BYTE** bytes) {
  KX_REQUIRE(size && bytes, E_INVALIDARG);
  *size = 0;
  *bytes = nullptr;
  return S_OK;
}

RSeIDed* CKxCalvoraObject::FindNode() {
  KxObjectHandle object;
  return SUCCEEDED(GetObject(&object)) ? object.Node() : nullptr;
}
