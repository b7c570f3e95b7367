/*
 * Serves the members that reference components share, and gives the answers of a component of no
 * kind. The simple getters check or clear the out pointer and then call a protected virtual
 * operation, so an override is reached with the pointer already dealt with. Descriptors take
 * another way: GetDescriptor casts the model node to the known collector types, lets the state of
 * the link decide, and builds the result from the source path. The node is held by a reference
 * whose target can go away, so code that uses it tests for that first.
 */
#include "components/base/reference_component.h"

#include "apikit/file_references.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "compmodel/underlays.h"
#include "core/companion.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "featsvc/feature_creator.h"
#include "paramcore/complex_template.h"

namespace {

// On failure `collector` is left as it was, so a caller sets it to null beforehand. On success it
// still has to be tested, because a node of another type gives S_OK.
template <class Collector>
HRESULT CastCollector(const KxNodeObject& object, Collector*& collector) {
  RSeIDed* const node = object.NodeRef().GetTarget();
  KX_REQUIRE(node, KxFailGoneOf(object.NodeRef()));
  collector = KxMetaCast<Collector>(node);
  return S_OK;
}

}  // namespace

CKxReferenceComponentBase::CKxReferenceComponentBase(KxObject& owner, RSeIDed* component,
                                                     IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, component, occurrence) {}

HRESULT CKxReferenceComponentBase::get_Type(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  return GetType(type);
}

HRESULT CKxReferenceComponentBase::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return GetParent(parent);
}

HRESULT CKxReferenceComponentBase::get_LinkedToFile(VARIANT_BOOL* linked) {
  KX_REQUIRE(linked, E_INVALIDARG);
  return GetLinkedToFile(linked);
}

HRESULT CKxReferenceComponentBase::get_ReferencedDocumentDescriptor(IDispatch** descriptor) {
  return GetDescriptor(Descriptor::kDocument, descriptor);
}

HRESULT CKxReferenceComponentBase::get_ReferencedFileDescriptor(IDispatch** descriptor) {
  return GetDescriptor(Descriptor::kFile, descriptor);
}

// Filed under the type of every reference component, whatever the kind's own type is.
HRESULT CKxReferenceComponentBase::get_CompanionObject(Companion** companion) {
  KX_CLEAR_OUT(companion);
  KX_REQUIRE(Factory(), E_FAIL);
  IKxGeometryProxy* const self = this;
  // Seen through an occurrence, the companion is looked up with that occurrence; otherwise it is
  // looked up with the factory.
  return InContext()
             ? KxGetCompanionObjectByPath(self, Occurrence(), kReferenceComponentObject, companion)
             : KxGetCompanionObject(self, Factory(), kReferenceComponentObject, companion);
}

HRESULT CKxReferenceComponentBase::get_HealthStatus(LONG* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  return GetHealthStatus(status);
}

HRESULT CKxReferenceComponentBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  return GetName(name);
}

HRESULT CKxReferenceComponentBase::get_ClassFlag(VARIANT_BOOL* flag) {
  KX_REQUIRE(flag, E_INVALIDARG);
  return GetClassFlag(flag);
}

HRESULT CKxReferenceComponentBase::GetDerivedPartCollector(RDxDerivedPart*& collector) const {
  return CastCollector(*this, collector);
}

HRESULT CKxReferenceComponentBase::GetDerivedAssemblyCollector(
    RDxDerivedAssembly*& collector) const {
  return CastCollector(*this, collector);
}

HRESULT CKxReferenceComponentBase::GetSkaldCollector(RDxSkaldCollector*& collector) const {
  return CastCollector(*this, collector);
}

HRESULT CKxReferenceComponentBase::GetType(LONG* type) {
  return KxGetValue(kReferenceComponentObject, type);
}

HRESULT CKxReferenceComponentBase::GetParent(IDispatch**) {
  return E_NOTIMPL;
}

HRESULT CKxReferenceComponentBase::DeleteComponent() {
  return E_NOTIMPL;
}

// By default a component counts as linked, although its default health is kComatoseHealth. A kind
// whose link can break has to override this, as CKxCollectorLinkComponent does.
HRESULT CKxReferenceComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  return KxGetFlag(true, linked);
}

HRESULT CKxReferenceComponentBase::GetName(BSTR*) {
  return E_NOTIMPL;
}

HRESULT CKxReferenceComponentBase::BreakLink() {
  return E_NOTIMPL;
}

HRESULT CKxReferenceComponentBase::GetHealthStatus(LONG* status) {
  return KxGetValue(kComatoseHealth, status);
}

HRESULT CKxReferenceComponentBase::GetClassFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(false, flag);
}

HRESULT CKxReferenceComponentBase::SetCreatorFlag(VARIANT_BOOL flag) {
  // Any RDxNode will do here; the component need not be one of the derived collectors.
  auto* component = NodeAs<RDxNode>();
  KX_REQUIRE(component, KxFailGone());
  KX_REQUIRE(Factory(), E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  KX_REQUIRE(root && root->GetFragment(), E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator));
  // Any value but 0 sets the flag, so a client that passes 1 instead of VARIANT_TRUE, which is -1,
  // gets the same result.
  return creator->DerivedComponents().SetCreatorFlag(*root, *component, flag != VARIANT_FALSE);
}

// A derived part answers nothing while its link is broken or disabled; a derived assembly whose
// link is only disabled still names its document, not its file.
HRESULT CKxReferenceComponentBase::GetDescriptor(Descriptor kind, IDispatch** descriptor) {
  KX_CLEAR_OUT(descriptor);
  // The results of the casts below are ignored. That works because a missing target, their one
  // failure, is ruled out here, so a null pointer afterwards means another kind.
  KX_REQUIRE(NodeRef().GetTarget(), KxFailGone());
  RDxDerivedPart* part = nullptr;
  RDxDerivedAssembly* assembly = nullptr;
  GetDerivedPartCollector(part);
  GetDerivedAssemblyCollector(assembly);
  const RDxDerivedCollector* collector = nullptr;
  if (part) {
    // S_OK makes this an early exit and not a failure: the caller gets success and a null
    // descriptor.
    KX_REQUIRE(!part->IsLinkBroken() && !part->IsLinkDisabled(), S_OK);
    collector = part;
  } else if (assembly) {
    KX_REQUIRE(!assembly->IsLinkBroken(), S_OK);
    KX_REQUIRE(kind == Descriptor::kDocument || !assembly->IsLinkDisabled(), S_OK);
    collector = assembly;
  } else {
    RDxSkaldCollector* skald = nullptr;
    GetSkaldCollector(skald);
    if (!skald) {
      RSeIDed* const node = NodeRef().GetTarget();
      // These two imported kinds have no descriptor to give and answer S_FALSE; a node of any
      // other kind that gets here is E_FAIL.
      const bool imported = KxMetaCast<RDxAssociativeImportedCollector>(node) ||
                            KxMetaCast<RDxDwgUnderlayGenerator>(node);
      return imported ? S_FALSE : E_FAIL;
    }
    KX_REQUIRE(!skald->IsLinkBroken() && !skald->IsLinkDisabled(), S_OK);
    collector = skald;
  }
  KX_REQUIRE(collector->GetCompDef() && !collector->GetSourcePath().empty(), E_FAIL);
  // Document and file descriptors are made alike from the source path. `kind` matters only in the
  // check for a disabled assembly link above.
  return KxFileRefUtil::FileRefPvtFactory(collector->GetSourcePath(), KX_IID_AND_OUT(descriptor));
}
