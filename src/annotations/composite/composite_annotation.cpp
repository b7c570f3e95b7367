/*
 * Gives clients a composite annotation and two kinds of definition for it. The definition of a
 * made composite reads the document on each call and regroups the composite through the annotation
 * service; the transient one is a list in memory. Both serve the same interface, so put_Definition
 * reads either of them through its public members, resolves the objects to internal annotations
 * and hands the base and the children to the service. Copying either kind gives a transient
 * definition, whose later changes do not touch the composite.
 */
#include "annotations/composite/composite_annotation.h"

#include <algorithm>

#include "annosvc/annotation_service.h"
#include "annotations/core/hub.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/document_state.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

using CKxModelAnnotationsEnum =
    CKxNewEnumT<ModelAnnotationsEnumerator, ModelAnnotation, kModelAnnotationsEnumeratorObject>;

// The transient definition with the primary and then each member added in turn.
HRESULT MakeTransient(KxOwner owner, ModelAnnotation* primary,
                      const std::vector<CComPtr<ModelAnnotation>>& members,
                      ModelCompositeAnnotationDefinition** result) {
  // Members go in through AddAnnotation, so its rules hold for a copy as well: a repeated member,
  // or the primary among the members, fails the whole copy.
  const CComPtr<CKxTransientModelCompositeAnnotationDefinition> copy =
      KxNew<CKxTransientModelCompositeAnnotationDefinition>(owner, primary);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  for (const CComPtr<ModelAnnotation>& member : members) {
    // Checked here because AddAnnotation would blame an argument that the caller of Copy never
    // passed.
    KX_REQUIRE(member, E_FAIL);
    KX_TRY(copy->AddAnnotation(member));
  }
  return KxHandOut(copy, result);
}

}  // namespace

HRESULT KxGetInternalAnnotation(ModelAnnotation* annotation, DUx3DAnnotation*& internal) {
  internal = nullptr;
  // An object of some other class gives null in the cast and is refused as the wrong kind.
  auto* object = dynamic_cast<CKxModelAnnotationBase*>(KxObject::From(annotation));
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                                      L"an annotation of this document"));
  return object->GetAnnotation(internal);
}

HRESULT KxReadCompositeDefinition(ModelCompositeAnnotationDefinition& definition,
                                  CComPtr<ModelAnnotation>& primary, DUx3DAnnotation*& base,
                                  std::vector<DUx3DAnnotation*>& children) {
  // The outputs are emptied first, so nothing from an earlier use is mixed in. After a failure
  // they may be partly filled, and only S_OK makes them usable.
  primary.Release();
  base = nullptr;
  children.clear();
  KX_TRY(definition.get_PrimaryAnnotation(&primary));
  KX_TRY(KxGetInternalAnnotation(primary, base));
  CComPtr<ModelAnnotationsEnumerator> annotations;
  KX_TRY(definition.get_Annotations(&annotations));
  KX_REQUIRE(annotations, E_FAIL);
  LONG count = 0;
  KX_TRY(annotations->get_Count(&count));
  // The collection counts from 1. A primary with two others gives a count of 3 and two children.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ModelAnnotation> item;
    KX_TRY(annotations->get_Item(CComVariant(index), &item));
    // The primary is told by its interface pointer, so it is skipped wherever it stands in the
    // list. This is why it has to be read before the loop.
    if (item == primary) {
      continue;
    }
    DUx3DAnnotation* child = nullptr;
    KX_TRY(KxGetInternalAnnotation(item, child));
    children.push_back(child);
  }
  return S_OK;
}

HRESULT KxMakeCompositeAnnotationObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                        IKxComponentOccurrence* occurrence,
                                        CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelCompositeAnnotation>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}

// The composite.

HRESULT CKxModelCompositeAnnotation::get_Definition(ModelCompositeAnnotationDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3DCompositeAnnotation* composite = nullptr;
  // The composite is not used further; the call makes the getter fail when there is no composite
  // to describe.
  KX_TRY(GetComposite(composite));
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelCompositeAnnotation::put_Definition(
    ModelCompositeAnnotationDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotationService(service));
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(GetComposite(composite));
  CComPtr<ModelAnnotation> primary;
  DUx3DAnnotation* base = nullptr;
  std::vector<DUx3DAnnotation*> children;
  // The definition is read completely before anything is regrouped, so an unusable member leaves
  // the composite as it was. It also lets a client pass the composite's own definition.
  KX_TRY(KxReadCompositeDefinition(*definition, primary, base, children));
  return service->RegroupCompositeAnnotation(*composite, *base, children, L"Definition");
}

HRESULT CKxModelCompositeAnnotation::get_ClientId(BSTR* id) {
  KX_CLEAR_OUT(id);
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(GetComposite(composite));
  return CopyToBstr(composite->GetClientID(), id);
}

// The definition of a made composite.

// The base stays; a child is added once, and only a child is removed.
HRESULT CKxModelCompositeAnnotationDefinition::Regroup(ModelAnnotation* annotation, bool adding) {
  KX_REQUIRE(annotation, KxRefuseArgument(E_INVALIDARG, L"annotation", KxArgumentFault::kNotGiven));
  KX_TRY(KxRequireOpenDocument(*this));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Composite().GetAnnotationService(service));
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(Composite().GetComposite(composite));
  DUx3DAnnotation* named = nullptr;
  // The helper does not know which parameter it was given, so the failure is tied to its name
  // here.
  KX_TRY(KxNameTheArgument(KxGetInternalAnnotation(annotation, named), L"annotation"));
  DUx3DAnnotation* base = composite->GetBaseAnno();
  // The service takes the base by reference, so a composite without one has to stop here.
  KX_REQUIRE(base, E_FAIL);
  // A separate list is edited; the composite itself changes only through the service call at the
  // end.
  std::vector<DUx3DAnnotation*> children = composite->GetChildAnnos();
  const bool isChild = std::find(children.begin(), children.end(), named) != children.end();
  // When adding, `isChild` must be false, and when removing it must be true, so the two have to
  // differ. The base is refused both ways: it is in the composite already, and it cannot be taken
  // out.
  KX_REQUIRE(named != base && isChild != adding,
             KxRefuseArgument(E_INVALIDARG, L"annotation", KxArgumentFault::kWrongKind,
                              adding ? L"an annotation that is not in the composite yet"
                                     : L"a member of the composite other than its primary"));
  if (adding) {
    // A new child goes last, which keeps the order of the others.
    children.push_back(named);
  } else {
    std::erase(children, named);
  }
  // The service gets the complete new list of children, not the single change.
  return service->RegroupCompositeAnnotation(*composite, *base, children, L"annotation");
}

HRESULT CKxModelCompositeAnnotationDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelCompositeAnnotationDefinition::get_ParentAnnotation(
    ModelCompositeAnnotation** result) {
  KX_CLEAR_OUT(result);
  DUx3DCompositeAnnotation* composite = nullptr;
  // Only the success matters: the parent is not handed out when its composite cannot be reached.
  KX_TRY(Composite().GetComposite(composite));
  return KxHandOut(&Composite(), result);
}

HRESULT CKxModelCompositeAnnotationDefinition::get_Annotations(
    ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(Composite().GetComposite(composite));
  std::vector<DUx3DAnnotation*> members = composite->GetChildAnnos();
  KX_REQUIRE(composite->GetBaseAnno(), E_FAIL);
  // The base is not among the children, so it is put in front and becomes item 1. The check above
  // keeps a null out of the list.
  members.insert(members.begin(), composite->GetBaseAnno());
  std::vector<CComPtr<ModelAnnotation>> objects;
  objects.reserve(members.size());
  for (DUx3DAnnotation* member : members) {
    CComPtr<ModelAnnotation> object;
    // The composite's own occurrence is passed along, so the members are given in the same context
    // as the composite.
    KX_TRY(Composite().Hub().GetAnnotationObjectAs(member, Composite().Occurrence(),
                                                   KX_IID_AND_OUT(&object)));
    // A success that brings no object is turned into a failure, so the enumerator gets no null
    // item.
    KX_REQUIRE(object, E_FAIL);
    objects.push_back(object);
  }
  return KxCreate<CKxModelAnnotationsEnum>(result, objects);
}

HRESULT CKxModelCompositeAnnotationDefinition::get_PrimaryAnnotation(ModelAnnotation** result) {
  KX_CLEAR_OUT(result);
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(Composite().GetComposite(composite));
  KX_REQUIRE(composite->GetBaseAnno(), E_FAIL);
  return Composite().Hub().GetAnnotationObjectAs(composite->GetBaseAnno(), Composite().Occurrence(),
                                                 KX_IID_AND_OUT(result));
}

HRESULT CKxModelCompositeAnnotationDefinition::AddAnnotation(ModelAnnotation* annotation) {
  return Regroup(annotation, true);
}

HRESULT CKxModelCompositeAnnotationDefinition::RemoveAnnotation(ModelAnnotation* annotation) {
  return Regroup(annotation, false);
}

HRESULT CKxModelCompositeAnnotationDefinition::Copy(ModelCompositeAnnotationDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(Composite().GetComposite(composite));
  KX_REQUIRE(composite->GetBaseAnno(), E_FAIL);
  CComPtr<ModelAnnotation> primary;
  KX_TRY(get_PrimaryAnnotation(&primary));
  KX_REQUIRE(primary, E_FAIL);
  std::vector<CComPtr<ModelAnnotation>> members;
  // The children are gathered without the base, which travels separately as the primary;
  // AddAnnotation would refuse it as a repeat.
  for (DUx3DAnnotation* child : composite->GetChildAnnos()) {
    CComPtr<ModelAnnotation> member;
    KX_TRY(Composite().Hub().GetAnnotationObjectAs(child, Composite().Occurrence(),
                                                   KX_IID_AND_OUT(&member)));
    // A null member is not tested here, as MakeTransient refuses it.
    members.push_back(member);
  }
  return MakeTransient(Factory(), primary, members, result);
}

// The definition in memory.

HRESULT CKxTransientModelCompositeAnnotationDefinition::get_ApplicationDispatch(
    IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::get_ParentAnnotation(
    ModelCompositeAnnotation** result) {
  // This definition belongs to no composite, so there is no parent to give.
  return KxGetNullObject(result);
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::get_Annotations(
    ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  // The primary comes first, as in the definition of a made composite, so clients can read both
  // kinds alike.
  std::vector<CComPtr<ModelAnnotation>> objects{primary_};
  objects.insert(objects.end(), members_.begin(), members_.end());
  return KxCreate<CKxModelAnnotationsEnum>(result, objects);
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::get_PrimaryAnnotation(
    ModelAnnotation** result) {
  return KxHandOut(primary_, result);
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::AddAnnotation(ModelAnnotation* annotation) {
  KX_REQUIRE(annotation, KxRefuseArgument(E_INVALIDARG, L"annotation", KxArgumentFault::kNotGiven));
  // Annotations are compared by interface pointer and are not resolved to internal ones here. An
  // object that is no annotation of the library is refused when KxReadCompositeDefinition reads
  // this definition.
  KX_REQUIRE(annotation != primary_ &&
                 std::find(members_.begin(), members_.end(), annotation) == members_.end(),
             KxFailByOwnRule(*this, E_FAIL, L"the annotation is in the composite already"));
  members_.emplace_back(annotation);
  return S_OK;
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::RemoveAnnotation(
    ModelAnnotation* annotation) {
  KX_REQUIRE(annotation, KxRefuseArgument(E_INVALIDARG, L"annotation", KxArgumentFault::kNotGiven));
  // The primary is tested by itself because it is not kept in `members_`; the search below would
  // report it as not in the composite.
  KX_REQUIRE(annotation != primary_,
             KxRefuseArgument(E_INVALIDARG, L"annotation", KxArgumentFault::kWrongKind,
                              L"a member of the composite other than its primary"));
  const auto found = std::find(members_.begin(), members_.end(), annotation);
  KX_REQUIRE(found != members_.end(),
             KxFailByOwnRule(*this, E_FAIL, L"the annotation is not in the composite"));
  // Erasing one entry is enough, since AddAnnotation lets no annotation in twice.
  members_.erase(found);
  return S_OK;
}

HRESULT CKxTransientModelCompositeAnnotationDefinition::Copy(
    ModelCompositeAnnotationDefinition** result) {
  KX_CLEAR_OUT(result);
  // The copy has a list of its own but refers to the same annotation objects.
  return MakeTransient(Factory(), primary_, members_, result);
}
