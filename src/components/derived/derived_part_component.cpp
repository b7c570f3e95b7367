#include "components/derived/derived_part_component.h"

#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "components/derived/derived_part_components.h"
#include "components/derived/derived_part_definition.h"
#include "components/hub/reference_components.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "core/own_object.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/collections.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"
#include "partmodel/derived_parameters.h"
#include "platform/atl/com_bstr.h"

namespace {

// What a derived part brings is still to be read: its bodies, sketches, parameters, definition.
template <class Interface>
HRESULT AwaitBrought(Interface** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("components");
}

}  // namespace

CKxDerivedPartComponentBase::CKxDerivedPartComponentBase(CKxDerivedPartComponents& owner,
                                                         RDxDerivedPart* part,
                                                         IKxComponentOccurrence* occurrence)
    : CKxReferenceComponentBase(owner, part, occurrence) {}

CKxDerivedPartComponents& CKxDerivedPartComponentBase::Components() const {
  return OwnerAs<CKxDerivedPartComponents>();
}

LONG CKxDerivedPartComponentBase::TypeCode() const {
  return InContext() ? kDerivedPartComponentProxyObject : kDerivedPartComponentObject;
}

HRESULT CKxDerivedPartComponentBase::GetType(LONG* type) {
  KX_REQUIRE(NodeRef().HasTarget(), E_FAIL);
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedPartComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeRef().HasTarget(), E_FAIL);
  return Components().get_Parent(parent);
}

HRESULT CKxDerivedPartComponentBase::GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                                                IKxDerivedComponentOperations*& operations) {
  operations = nullptr;
  KX_TRY(GetNode(derived));
  KX_TRY(Components().GetPart(part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Components().Hub().GetFeatureCreator(creator));
  operations = &creator->DerivedComponents();
  return S_OK;
}

HRESULT CKxDerivedPartComponentBase::DeleteComponent() {
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  return operations->DeleteDerivedComponent(*part, *derived);
}

HRESULT CKxDerivedPartComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return KxGetFlag(!derived->IsLinkBroken() && !derived->IsLinkDisabled(), linked);
}

HRESULT CKxDerivedPartComponentBase::GetName(BSTR* name) {
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return CopyToBstr(derived->GetName(), name);
}

HRESULT CKxDerivedPartComponentBase::BreakLink() {
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  return operations->BreakLink({derived});
}

// A link that is broken or disabled is a problem; one whose derived flag is 1 answers as a
// component of no kind would.
HRESULT CKxDerivedPartComponentBase::GetHealthStatus(LONG* status) {
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  const bool linkProblem = derived->IsLinkBroken() || derived->IsLinkDisabled();
  LONG health = kOutOfDateHealth;
  if (!linkProblem && !derived->IsOutOfDate()) {
    health = kUpToDateHealth;
  } else if (derived->GetDerivedFlag() == 1) {
    health = kComatoseHealth;
  } else if (linkProblem) {
    health = kDeletedHealth;
  }
  if (!derived->IsUnsuppressed()) {
    health = kSuppressedHealth;
  }
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(*derived)) {
    health = kBeyondStopNodeHealth;
  }
  return KxGetValue(health, status);
}

HRESULT CKxDerivedPartComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return Components().GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedPartComponentBase::get_SuppressLinkToFile(VARIANT_BOOL* suppressed) {
  KX_REQUIRE(suppressed, E_INVALIDARG);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return KxGetFlag(derived->IsLinkSuppressed(), suppressed);
}

HRESULT CKxDerivedPartComponentBase::put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  KX_REQUIRE(!derived->IsLinkBroken() && !derived->IsLinkDisabled(), S_FALSE);
  return operations->SuppressLink(*part, *derived, suppressed != VARIANT_FALSE);
}

// An unusable link gives no definition.
HRESULT CKxDerivedPartComponentBase::get_Definition(DerivedPartDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(derived->IsLinkLive(), S_FALSE);
  std::unique_ptr<KxDerivationNode> node;
  KX_REQUIRE(SUCCEEDED(KxDerivation::NodeOf(*derived, node)), E_FAIL);
  node->canDeriveNonShared = true;
  const CComQIPtr<DerivedPartComponent> self(static_cast<IKxGeometryProxy*>(this));
  return KxMakeDerivedPartDefinition(Components(), std::move(node), self, result);
}

HRESULT CKxDerivedPartComponentBase::put_Definition(DerivedPartDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_REQUIRE(NodeRef().HasTarget(), E_FAIL);
  KX_TRY(GetNode(derived));
  KX_REQUIRE(derived->IsLinkLive(), E_FAIL);
  KX_TRY(GetEditing(derived, part, operations));
  // A definition without a tree answers no type; here that is no definition of this component.
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(definition->get_Type(&type)), E_FAIL);
  KxDerivationNode* node = nullptr;
  DerivedComponentStyleEnum style = kDeriveAsMultipleBodies;
  KX_TRY(KxPrepareDerivedPartDefinition(definition, node, style));
  KX_REQUIRE(node->collector == derived, E_FAIL);
  KX_TRY(operations->ApplyDefinition(*part, *derived, *node, style));
  KxOwnObject<CKxDerivedPartDefinition>(definition)->Consume();
  return S_OK;
}

HRESULT CKxDerivedPartComponentBase::Replace(BSTR fullFileName, NameValueMap* options) {
  KX_REQUIRE(fullFileName && *fullFileName, E_INVALIDARG);
  KX_REQUIRE(!KxHasEmbeddedNul(fullFileName), E_INVALIDARG);
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_REQUIRE(NodeRef().HasTarget(), E_FAIL);
  KX_TRY(GetEditing(derived, part, operations));
  std::wstring modelState;
  CComVariant value;
  if (options && SUCCEEDED(options->get_Item(CComVariant(L"ModelState"), &value)) &&
      value.vt == VT_BSTR && value.bstrVal) {
    modelState = value.bstrVal;
  }
  return operations->ReplaceSource(*part, *derived, fullFileName, modelState);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSolidFeature(ReferenceFeature** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketches(SketchesEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedFolder9Objects(ObjectsEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_SurfaceReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedParameters(ParametersEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RDxReal*> parameters;
  if (const RDxDerivedCopier* copier = derived->GetDerivedPartCopier()) {
    for (RDxScalar* copy : copier->GetCopies()) {
      if (auto* real = KxMetaCast<RDxReal>(copy))
        parameters.push_back(real);
    }
  }
  KX_REQUIRE(!parameters.empty(), S_OK);
  return KxMakeParametersEnumerator(*Factory(), parameters, result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketches3D(Sketches3DEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_SolidReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedqBindDefinitions(
    qBindDefinitionsEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketchBlockDefinitions(
    SketchBlockDefinitionsEnumerator** result) {
  return AwaitBrought(result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketchBlocks(SketchBlocksEnumerator** result) {
  return AwaitBrought(result);
}
