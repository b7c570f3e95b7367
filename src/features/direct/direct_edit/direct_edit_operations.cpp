/*
 * Presents the operations gathered under a direct edit's group as automation objects, one per
 * operation and occurrence. The collection reads the group's children, picks the class by the
 * operation's kind and keeps the objects in its cache, so a repeated request gets the same object.
 * Each operation reaches back through the collection to the edit, and from there to the hub and
 * its services. KxGetDirectEditOperationObject enters from the other end: given a bare operation,
 * it finds the group, the edit's object and its collection, and so ends in the same cache.
 */
#include "features/direct/direct_edit/direct_edit_operations.h"

#include "apikit/object_factory.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "core/model/owners.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/direct/direct_edit_operations.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/hub/part_features.h"
#include "idl/enumerators.h"
#include "platform/atl/com_bstr.h"

namespace {

// What clients are told an operation does, by its kind.
struct OperationKind {
  // The host's kind, which is the lookup key; each appears once in the table.
  RDxDirectType type;
  // The client's code, which several host kinds may share.
  DirectEditOperationTypeEnum code;
};

// Moves and rotations have separate host kinds for faces and for bodies, which clients see as one:
// kRotateFaces and kRotateBodies both become kRotateDirectEditOperation. A new kind needs a row
// here and also a case in GetOperationObject.
constexpr OperationKind kOperationKinds[] = {
    {RDxDirectType::kMoveFaces, kMoveDirectEditOperation},
    {RDxDirectType::kMoveBodies, kMoveDirectEditOperation},
    {RDxDirectType::kSize, kSizeDirectEditOperation},
    {RDxDirectType::kRotateFaces, kRotateDirectEditOperation},
    {RDxDirectType::kRotateBodies, kRotateDirectEditOperation},
    {RDxDirectType::kDelete, kDeleteDirectEditOperation},
    {RDxDirectType::kScale, kScaleDirectEditOperation},
};

// A kind without a row is answered with kOtherDirectEditOperation and is no error, whereas
// GetOperationObject refuses a kind that it has no case for.
DirectEditOperationTypeEnum CodeOf(RDxDirectType type) {
  for (const OperationKind& kind : kOperationKinds) {
    if (kind.type == type) {
      return kind.code;
    }
  }
  return kOtherDirectEditOperation;
}

}  // namespace

// An operation.

CKxDirectEditOperationBase::CKxDirectEditOperationBase(CKxDirectEditOperations& owner,
                                                       RDxFeature* operation,
                                                       IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, operation, occurrence) {}

CKxDirectEditOperations& CKxDirectEditOperationBase::Operations() const {
  return OwnerAs<CKxDirectEditOperations>();
}

HRESULT CKxDirectEditOperationBase::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* operation = nullptr;
  KX_TRY(GetNode(operation));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  // The occurrence goes along, so that the faces are seen in the same context as the operation
  // itself.
  return objects->ListFromEntities(RDxKxUtil::GetFacesOf(*operation), Occurrence(),
                                   KX_IID_AND_OUT(result));
}

// The label in the browser, or else the operation's own name.
HRESULT CKxDirectEditOperationBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxFeature* operation = nullptr;
  KX_TRY(GetNode(operation, E_INVALIDARG));
  std::wstring text;
  // A failed lookup and an empty label are treated alike: both fall back to the feature's own
  // name. If that is empty too, the call fails and hands out no blank name.
  if (FAILED(KxGetBrowserName(operation, text)) || text.empty()) {
    text = operation->GetName();
  }
  KX_REQUIRE(!text.empty(), E_FAIL);
  return CopyToBstr(text, name);
}

HRESULT CKxDirectEditOperationBase::get_OperationType(DirectEditOperationTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxFeature* operation = nullptr;
  KX_TRY(GetNode(operation));
  RDxDirectType kind = {};
  KX_TRY(KxGetDirectFeatureType(operation, kind));
  return KxGetValue(CodeOf(kind), type);
}

HRESULT CKxDirectEditOperationBase::get_Parent(DirectEditFeature** result) {
  KX_CLEAR_OUT(result);
  // The parent is the edit that owns the collection, not the collection; the temporary pointer
  // holds a reference while the object is handed out.
  return KxHandOut(CComPtr<CKxDirectEditFeature>(&Operations().Feature()), result);
}

// The host is asked first, as for every feature; the group stays, however few it keeps.
HRESULT CKxDirectEditOperationBase::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                            VARIANT_BOOL third) {
  RDxFeature* operation = nullptr;
  KX_TRY(GetNode(operation));
  IKxFeatureService* service = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // Both services are fetched before anything is applied, so a missing creator cannot stop the
  // work halfway.
  KX_TRY(Factory()->GetFeatureService(service));
  KX_TRY(Operations().Feature().Hub().GetFeatureCreator(creator));
  // A failure here ends the call, and the creator's step below is never reached. The third flag
  // goes to the creator alone.
  KX_TRY(
      service->ApplyTwoFlagOperation(*operation, first != VARIANT_FALSE, second != VARIANT_FALSE));
  return creator->DirectEdits().ApplyDirectEditOperationFlags(
      *operation, first != VARIANT_FALSE, second != VARIANT_FALSE, third != VARIANT_FALSE);
}

// The collection.

CKxDirectEditOperations::CKxDirectEditOperations(CKxDirectEditFeature& feature)
    : KxCollection(feature) {}

CKxDirectEditFeature& CKxDirectEditOperations::Feature() const {
  return OwnerAs<CKxDirectEditFeature>();
}

IKxComponentOccurrence* CKxDirectEditOperations::Occurrence() const {
  // The context is the edit's own, so items listed through an edit seen in an occurrence are seen
  // in that occurrence too.
  return Feature().Occurrence();
}

HRESULT CKxDirectEditOperations::GetOperationObject(RDxNode* child, IKxComponentOccurrence* context,
                                                    REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(child, E_INVALIDARG);
  auto* operation = KxMetaCast<RDxFeature>(child);
  KX_REQUIRE(operation, E_FAIL);
  RDxDirectType type = {};
  KX_REQUIRE(SUCCEEDED(KxGetDirectFeatureType(operation, type)), E_FAIL);
  // The key pairs the operation with its context: one operation seen directly and through two
  // occurrences gives three objects.
  const KxRefContextKey key = {operation, context};
  CComPtr<CKxDirectEditOperationBase> object;
  // The class decides which interfaces and type code the client gets, so it must fit the kind. The
  // cached object is held as the common base in all cases.
  switch (type) {
    case RDxDirectType::kMoveFaces:
    case RDxDirectType::kMoveBodies:
      object = operations_.GetOrCreate<CKxDirectEditMoveOperation>(key, *this, operation, context);
      break;
    case RDxDirectType::kRotateFaces:
    case RDxDirectType::kRotateBodies:
      object =
          operations_.GetOrCreate<CKxDirectEditRotateOperation>(key, *this, operation, context);
      break;
    case RDxDirectType::kSize:
      object = operations_.GetOrCreate<CKxDirectEditSizeOperation>(key, *this, operation, context);
      break;
    case RDxDirectType::kDelete:
      object =
          operations_.GetOrCreate<CKxDirectEditDeleteOperation>(key, *this, operation, context);
      break;
    case RDxDirectType::kScale:
      object = operations_.GetOrCreate<CKxDirectEditScaleOperation>(key, *this, operation, context);
      break;
    default:
      return E_FAIL;
  }
  // Each case that reaches this point asked the cache for an object, so a null here means that
  // memory ran out.
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, iid, result);
}

HRESULT CKxDirectEditOperations::ListItems(Entries& children) {
  // If the node is not a direct feature, the children are left as they came and the listing still
  // succeeds.
  if (const auto* group = Feature().NodeAs<RDxDirectFeature>()) {
    children = group->GetChildren();
  }
  return S_OK;
}

HRESULT CKxDirectEditOperations::WrapItem(RDxNode* const& child, DirectEditOperation** result) {
  return GetOperationObject(child, Occurrence(), KX_IID_AND_OUT(result));
}

KxItemNames CKxDirectEditOperations::NamesOf(RDxNode* const& child) {
  std::wstring label;
  std::wstring name;
  // Failed lookups are cleared one by one, so half-written text is never taken for a name and a
  // missing label does not cost the item its internal name.
  if (FAILED(KxGetBrowserName(child, label))) {
    label.clear();
  }
  if (FAILED(KxGetInternalObjectName(child, name))) {
    name.clear();
  }
  return {label, name};
}

HRESULT KxGetDirectEditOperationObject(CKxPartFeatures& hub, RDxFeature* operation,
                                       IKxComponentOccurrence* context, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxDirectFeature* group = nullptr;
  KX_TRY(KxGetOwningDirectFeature(operation, group));
  KX_REQUIRE(group, E_FAIL);
  CComPtr<CKxPartFeatureBase> owner;
  KX_TRY(hub.GetOrCreateFeatureObject(group, context, owner));
  // The hub returns the common feature base, so the cast confirms that the group's object really
  // is a direct edit.
  auto* edit = dynamic_cast<CKxDirectEditFeature*>(owner.p);
  KX_REQUIRE(edit, E_FAIL);
  const CComPtr<CKxDirectEditOperations> operations = edit->GetOperationsObject();
  KX_REQUIRE(operations, E_OUTOFMEMORY);
  return operations->GetOperationObject(operation, context, iid, result);
}
