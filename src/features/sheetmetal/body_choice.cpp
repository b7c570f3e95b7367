/*
 * Keeps what a client's definition says of bodies: the list to join, and the style that a new body
 * takes. AddBodies fills the list, and GetBodies reads it back, also for HandOutBodies. The style
 * is a flag and an object held together: PutStyle clears the flag, PutUseDefaultStyle sets it and
 * leaves the object, and GetModelStyle looks at the object only while the flag is clear.
 */
#include "features/sheetmetal/body_choice.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/features/codes.h"

HRESULT KxMakeBodyCollection(CCalvoraPvtFactory* factory, const RDxBodies& bodies,
                             IKxComponentOccurrence* occurrence, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory, E_FAIL);
  std::vector<RSeFatTransactedRef> refs;
  for (RDxBody* body : bodies) {
    refs.emplace_back(body);
  }
  return factory->MakeCollectionFromRefs(refs, occurrence, KX_IID_AND_OUT(result));
}

HRESULT KxTransientBodyChoice::GetBodies(RDxBodies& bodies) const {
  bodies.clear();
  for (const RSeRef<RDxBody>& body : bodies_) {
    // One body that is gone fails the whole call, so a caller is not given a shorter list as if it
    // were complete. After a failure `bodies` holds just those read before it.
    KX_REQUIRE(body.get(), E_FAIL);
    bodies.push_back(body.get());
  }
  return S_OK;
}

HRESULT KxTransientBodyChoice::HandOutBodies(CCalvoraPvtFactory* factory,
                                             ObjectCollection** result) const {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory, E_FAIL);
  RDxBodies bodies;
  KX_TRY(GetBodies(bodies));
  return KxMakeBodyCollection(factory, bodies, nullptr, result);
}

HRESULT KxTransientBodyChoice::AddBodies(CCalvoraPvtFactory* factory, ObjectCollection* bodies) {
  KX_REQUIRE(bodies, E_INVALIDARG);
  RDxPart* part = nullptr;
  KX_REQUIRE(factory && SUCCEEDED(KxGetDocumentPart(*factory, part)) && part, E_FAIL);
  RDxBodies nodes;
  // Read into a local list first, so a refused collection leaves the bodies already held as they
  // were. Calls add up: after A and B, a call with C leaves A, B, C.
  KX_TRY(KxReadBodies(bodies, *part, nodes));
  for (RDxBody* body : nodes) {
    bodies_.emplace_back(body);
  }
  return S_OK;
}

HRESULT KxTransientBodyChoice::GetUseDefaultStyle(VARIANT_BOOL* value) const {
  return KxGetFlag(useDefault_, value);
}

HRESULT KxRefuseStyleOfNoNewBody() {
  return KxFailBecause(E_FAIL, L"the operation makes no new body to take a style of its own");
}

HRESULT KxTransientBodyChoice::PutUseDefaultStyle(VARIANT_BOOL value, LONG operation) {
  // The flag is not cleared through this setter; giving a style with PutStyle does that.
  KX_REQUIRE(value != VARIANT_FALSE, KxRefuseArgument(E_INVALIDARG, L"UseDefaultSheetMetalStyle",
                                                      KxArgumentFault::kOutOfRange, L"only True"));
  KX_REQUIRE(operation == kNewBodyOperation, KxRefuseStyleOfNoNewBody());
  useDefault_ = true;
  return S_OK;
}

HRESULT KxTransientBodyChoice::GetStyle(SheetMetalStyle** style) const {
  return KxHandOutOrNull(style_, style);
}

HRESULT KxTransientBodyChoice::PutStyle(SheetMetalStyle* style, LONG operation) {
  KX_REQUIRE(style, KxRefuseArgument(E_INVALIDARG, L"SheetMetalStyle", KxArgumentFault::kNotGiven));
  KX_REQUIRE(operation == kNewBodyOperation, KxRefuseStyleOfNoNewBody());
  style_ = style;
  useDefault_ = false;
  return S_OK;
}

// Takes both values unchecked, without the operation test of the two setters, since they come
// together from a feature that already exists.
void KxTransientBodyChoice::SetStyle(bool useDefault, SheetMetalStyle* style) {
  useDefault_ = useDefault;
  style_ = style;
}

HRESULT KxTransientBodyChoice::GetModelStyle(MBxSheetMetalRuleStyle*& style) const {
  style = nullptr;
  if (useDefault_) {
    return S_OK;
  }
  KX_REQUIRE(style_, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(style_), E_FAIL);
  style = KxMetaCast<MBxSheetMetalRuleStyle>(KxGetInternalObject(style_));
  // The cast gives null for an internal object that is not a rule style, which is how a wrong kind
  // of object becomes E_FAIL.
  return style ? S_OK : E_FAIL;
}
