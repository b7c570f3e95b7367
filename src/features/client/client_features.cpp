/*
 * Turns a client's arguments into a client feature in two steps. CreateDefinition checks the
 * element range and the consumed objects, then hands back a transient definition without calling
 * the feature service. Add takes such a definition, gathers its elements, consumed nodes and
 * dependencies into one record, and has the feature service create the feature from that record. A
 * definition serves for one successful creation, after which it is marked as used.
 */
#include "features/client/client_features.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_type.h"
#include "apikit/variant_readers.h"
#include "compmodel/client_feature_service.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "featsvc/client/client_feature_operations.h"
#include "featsvc/feature_service.h"
#include "features/client/client_definition.h"
#include "features/client/client_elements.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "paramcore/browser_order.h"
#include "paramcore/browser_util.h"

namespace {

// An element given as a VARIANT: an object of a kind that may be an element. Null when the
// client left it out.
HRESULT ReadElement(const VARIANT& given, bool inAssembly, RDxNode*& node,
                    std::wstring_view argument) {
  node = nullptr;
  if (KxIsMissing(given)) {
    return S_OK;
  }
  CComVariant value;
  KX_TRY(KxUtil::DereferenceVariant(given, value));
  // No conversion is tried here, so an object passed as VT_UNKNOWN is refused. The type test must
  // come first, because pdispVal has a meaning only for VT_DISPATCH.
  KX_REQUIRE(value.vt == VT_DISPATCH && KxIsClientFeatureElementObject(value.pdispVal, inAssembly),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  const auto noNode = [&] {
    return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a model node");
  };
  // The handle is asked for only once the object is known to answer the support interface. A
  // handle that leads to no RDxNode ends in the same refusal.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(value.pdispVal), noNode());
  node = KxMetaCast<RDxNode>(KxGetObjectHandle(value.pdispVal).Node());
  return node ? S_OK : noNode();
}

// The nodes that the definition's consumed objects stand for: each must be a node.
HRESULT ReadConsumed(ObjectCollection* consumed, RDxNodes& nodes) {
  if (!consumed) {
    return S_OK;
  }
  std::vector<FBxPathedObject> pathed;
  KX_TRY(KxGetPathedObjectsOfCollection(consumed, pathed));
  for (const FBxPathedObject& object : pathed) {
    // Only the stored object is kept; the path by which the client reached it is dropped.
    auto* node = KxMetaCast<RDxNode>(object.StoredObject());
    KX_REQUIRE(node, KxFailBecause(E_INVALIDARG, L"definition consumes what is no node of a part"));
    nodes.push_back(node);
  }
  return S_OK;
}

// Works as ReadConsumed does, but tests each object for the support interface first and refuses
// with E_FAIL in place of E_INVALIDARG. Nodes read before a failing object stay in the list, so a
// caller must drop the list on failure.
HRESULT ReadDependencies(const CKxClientFeatureDefinitionFwd& definition, RDxNodes& nodes) {
  for (IDispatch* object : definition.Dependencies()) {
    const auto noModelObject = [] {
      return KxFailBecause(E_FAIL, L"definition depends on what is no model object");
    };
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), noModelObject());
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(object, pathed));
    auto* node = KxMetaCast<RDxNode>(pathed.StoredObject());
    KX_REQUIRE(node, noModelObject());
    nodes.push_back(node);
  }
  return S_OK;
}

}  // namespace

HRESULT CKxClientFeatures::CreateDefinition(BSTR type, VARIANT start, VARIANT end, VARIANT consumed,
                                            ClientFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  const bool inAssembly = !Side().IsPart();
  RDxNode* first = nullptr;
  RDxNode* last = nullptr;
  KX_TRY(ReadElement(start, inAssembly, first, L"startElement"));
  if (first) {
    KX_TRY(ReadElement(end, inAssembly, last, L"endElement"));
  }
  if (first) {
    RDxFragment* fragment = nullptr;
    KX_TRY(factory->GetRootFragment(fragment));
    KX_REQUIRE(RDxBrowserUtil::IsTopLevelBrowserNode(*first, *fragment),
               KxFailBecause(E_FAIL, L"startElement is not at the top level of the browser"));
    KX_REQUIRE(!last || RDxBrowserUtil::IsTopLevelBrowserNode(*last, *fragment),
               KxFailBecause(E_FAIL, L"endElement is not at the top level of the browser"));
  }
  if (first && last) {
    // The first node itself is asked whether the range can be grouped, so a node that does not
    // offer IFxClientFeature cannot open a range.
    const auto* service = KxGetInterface<IFxClientFeature>(first);
    KX_REQUIRE(RDxBrowserUtil::AreSiblings(*first, *last),
               KxFailBecause(E_FAIL, L"startElement and endElement are not siblings"));
    KX_REQUIRE(
        service && service->AcceptsRange(*first, *last),
        KxFailBecause(E_FAIL, L"the nodes from startElement to endElement cannot be grouped"));
    // Start and end may come in either order. If start is the fifth node and end the second, last
    // lies above first, so the two are swapped and the definition runs from the second to the
    // fifth.
    if (RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*last, *first)) {
      std::swap(first, last);
    }
  }
  // Built from the BSTR's own length, so embedded nulls survive; a null type becomes an empty
  // name.
  const std::wstring name = type ? std::wstring(type, SysStringLen(type)) : std::wstring();
  const CComPtr<CKxClientFeatureDefinitionFwd> definition = KxNew<CKxClientFeatureDefinitionFwd>(
      *this, name, RSeFatTransactedRef(first), RSeFatTransactedRef(last));
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  if (!KxIsMissing(consumed)) {
    // An assembly's client features consume nothing.
    KX_REQUIRE(!inAssembly,
               KxFailBecause(E_FAIL, L"an assembly's client feature consumes no objects"));
    CComVariant value;
    KX_TRY(KxUtil::DereferenceVariant(consumed, value));
    // Unlike the elements, this argument is converted, so a collection passed as VT_UNKNOWN can
    // still get through. The conversion can succeed with a null pointer, hence the separate test
    // after it.
    const HRESULT converted = value.ChangeType(VT_DISPATCH);
    KX_REQUIRE(SUCCEEDED(converted),
               KxRefuseArgument(converted, L"consumedObjects", KxArgumentFault::kWrongType));
    KX_REQUIRE(value.pdispVal,
               KxRefuseArgument(E_INVALIDARG, L"consumedObjects", KxArgumentFault::kNotGiven));
    const CComQIPtr<ObjectCollection> objects(value.pdispVal);
    KX_REQUIRE(objects, KxRefuseArgument(E_INVALIDARG, L"consumedObjects",
                                         KxArgumentFault::kWrongKind, L"an object collection"));
    KX_TRY(definition->put_ConsumedObjects(objects));
  }
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeatures::Add(ClientFeatureDefinition* definition, BSTR clientId,
                               ClientFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(clientId && SysStringLen(clientId) > 0,
             KxRefuseArgument(E_INVALIDARG, L"clientId", KxArgumentFault::kEmpty));
  CCalvoraPvtFactory* factory = nullptr;
  RDxFragment* fragment = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->GetRootFragment(fragment));
  CComPtr<ClientFeatureElements> elements;
  KX_TRY(definition->get_ClientFeatureElements(&elements));
  // The cast gives null when the elements are of another class. The check that follows has to
  // refuse that case, since the lines after it use the records and cast their definition without a
  // further test.
  auto* records = dynamic_cast<CKxClientFeatureElements*>(KxObject::From(elements));
  KX_TRY(KxRequireClientsDefinition(definition, records && records->IsTransient(), E_FAIL));
  auto& transient = static_cast<CKxClientFeatureDefinitionFwd&>(records->Definition());
  KX_REQUIRE(!transient.IsUsed(),
             KxFailBecause(E_FAIL, L"definition has made its client feature already"));
  KX_TRY(records->RequireRecordsStanding());

  KxClientFeatureRecord record;
  record.elements = records->Records();
  KX_TRY(ReadConsumed(transient.Consumed(), record.consumed));
  KX_TRY(ReadDependencies(transient, record.dependencies));
  record.featureType = transient.TypeName();
  record.clientId = std::wstring(clientId, SysStringLen(clientId));
  record.customSolved = transient.IsCustomSolved();
  record.highlightGraphics = transient.HighlightsGraphics();

  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxClientFeature* feature = nullptr;
  KX_TRY(service->ClientFeatures().CreateClientFeature(*fragment, record, feature));
  // Marked only after the creation succeeded, so a definition whose creation failed can be tried
  // again. It comes before the wrapping, because the feature exists by then even if no object can
  // be made for it.
  transient.MarkUsed();
  return WrapNewFeature(feature, result);
}
