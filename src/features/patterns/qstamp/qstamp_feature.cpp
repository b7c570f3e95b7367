/*
 * Lets automation clients list, place and inspect the qStamps of a part. CKxqStamps makes a
 * definition from a file name through the table service, and Add later takes that definition's
 * handle to the same service to place the stamp. Each placed stamp is a CKxqStamp, which reads its
 * template and sketches from the model node behind it. The listing walks the root component's
 * stamps, and a definition belongs to the factory, and so to the document, that it was made in.
 */
#include "features/patterns/qstamp/qstamp_feature.h"

#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "components/hub/reference_components.h"
#include "core/enumerators/sketches_enumerator.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/component.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tabledriven/qstamp/template_descriptors.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

CKxqStamp::CKxqStamp(const KxFeatureSubject& subject) : CKxPartFeature(subject) {}

CKxqStamp::~CKxqStamp() = default;

HRESULT CKxqStamp::get_qStampDefinition(qStampDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // The local pointer holds a reference until KxHandOut has passed the definition on. The child is
  // kept just while in use, so a bare pointer could be left with nothing behind it.
  const CComPtr<CKxqStampDefinition> definition = definition_.GetOrCreate(*this, false);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return KxHandOut(definition, result);
}

HRESULT CKxqStamp::get_TemplateDescriptor(qStampTemplateDescriptor** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const auto* stamp = NodeAs<RDxqStampFeature>();
  // The node must still be a live RDxqStampFeature. This has to come before GetStampTemplate,
  // since a node of another kind leaves stamp null.
  KX_REQUIRE(stamp && !stamp->IsDeleted(), KxFailGone());
  return KxGetqStampTemplateDescriptor(Factory(), stamp->GetStampTemplate(),
                                       KX_IID_AND_OUT(result));
}

HRESULT CKxqStamp::get_Sketches(SketchesEnumerator** result) {
  return KxGetStampSketches(Factory(), NodeAs<RDxFeature>(), Occurrence(), result);
}

HRESULT KxGetStampSketches(CCalvoraPvtFactory* factory, const RDxFeature* feature,
                           IKxComponentOccurrence* occurrence, SketchesEnumerator** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(factory && feature, E_FAIL);
  const std::vector<RDxPlanarSketch*> sketches = KxSketchesOfStamp(*feature);
  if (sketches.empty())
    return S_OK;
  KxObjectList objects;
  // One sketch that can't be wrapped ends the whole call with its error, and result stays null. A
  // client therefore never gets a partial enumerator.
  for (RDxPlanarSketch* sketch : sketches) {
    CComPtr<IUnknown> object;
    KX_TRY(factory->GetObjectFromRefInContext(sketch, occurrence, KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxMakeSketchesEnumerator(objects, result);
}

HRESULT KxCollectQStampFeatures(CCalvoraPvtFactory& factory, RDxNodes& features) {
  // Cleared first, so a call that fails below leaves an empty list and not the items of an earlier
  // one.
  features.clear();
  RDxComplexTemplate* root = nullptr;
  factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root);
  const auto* component = KxMetaCast<RDxComponent>(root);
  KX_REQUIRE(component, E_FAIL);
  // Punch tools are features of their own kind.
  for (RDxFeature* stamp : RDxKxUtil::GetQStampsOf(*component)) {
    if (KxMetaCast<RDxqStampFeature>(stamp))
      features.push_back(stamp);
  }
  return S_OK;
}

HRESULT CKxqStamps::ListItems(RDxNodes& features) {
  CCalvoraPvtFactory* factory = Hub().Factory();
  KX_REQUIRE(factory, E_FAIL);
  return KxCollectQStampFeatures(*factory, features);
}

HRESULT CKxqStamps::WrapItem(RDxNode* const& feature, qStamp** result) {
  return Hub().GetFeatureObject(feature, nullptr, KX_IID_AND_OUT(result));
}

// The result is looked at before anything is placed. A definition's handle means something only
// to the service of its own document, so one of another document is refused.
HRESULT CKxqStamps::Add(qStampDefinition* definition, qStamp** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetTableService(Hub().Factory(), service)), E_FAIL);
  // The cast goes from the interface back to the class made here, because the handle is no part of
  // the interface. Null and a foreign object both end up as null, and the refusal tells them apart
  // by looking at the argument again.
  auto* made = dynamic_cast<CKxqStampDefinition*>(KxObject::From(definition));
  KX_REQUIRE(made, KxRefuseArgument(
                       E_FAIL, L"definition",
                       definition ? KxArgumentFault::kWrongKind : KxArgumentFault::kNotGiven));
  KX_REQUIRE(made->Factory() == Hub().Factory(),
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kOtherDocument));
  const ULONGLONG handle = made->GetDefinitionHandle();
  KX_REQUIRE(handle, KxFailBecause(E_FAIL, L"the definition is used up, or its stamp is gone"));
  RSeIDed* placed = nullptr;
  KX_TRY(service->PlaceStamp(handle, placed));
  return Hub().GetFeatureObject(KxMetaCast<RDxNode>(placed), nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqStamps::CreateqStampDefinition(BSTR fileName, qStampDefinition** result) {
  KX_REQUIRE(result && fileName, E_INVALIDARG);
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetTableService(Hub().Factory(), service)), E_FAIL);
  const std::wstring name(BstrView(fileName));
  bool serves = false;
  KX_TRY(service->CanServeAsStamp(name, serves));
  ULONGLONG handle = 0;
  // A file that no template was registered from serves as no stamp, and says so.
  KX_TRY(KxRecode(service->OpenStampDefinition(name, handle), E_FAIL));
  KX_REQUIRE(serves && handle, E_FAIL);
  CComPtr<CKxqStampDefinition> made = KxNew<CKxqStampDefinition>(*this, handle);
  // A finished definition answers for its handle and gives it back when it goes. If none could be
  // made, nobody else would return the handle, so it's released here.
  if (!made) {
    service->ReleaseStampDefinition(handle);
    return E_OUTOFMEMORY;
  }
  return KxHandOut(made, result);
}
