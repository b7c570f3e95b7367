/*
 * Lists the derived parts of a part, hands out one API object per derived part and context, and
 * adds new ones from definitions. Each road to a component goes through GetOrCreateComponent,
 * whose cache is the shared state that keeps object identity. Adding takes two calls: a Create
 * method opens the source file into a node owned by a new definition, then Add checks that
 * definition, runs the operation on a copy of its node and consumes it. The free functions lead
 * from a brought node to its reference component or its source object.
 */
#include "components/derived/derived_part_components.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/qbind/qbind.h"
#include "compmodel/derived_components.h"
#include "compmodel/newer_release.h"
#include "components/base/file_names.h"
#include "components/derived/derived_part_definition.h"
#include "components/hub/reference_components.h"
#include "components/newer/future_parts.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/block.h"
#include "featsvc/feature_creator.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/components.h"
#include "sketch/base/sketch_base.h"
#include "sketch/factory/sketch_factory.h"

CKxReferenceComponents& CKxDerivedPartComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxDerivedPartComponents::GetPart(RDxPart*& part) {
  return KxGetPartOfComponents(Factory(), part);
}

HRESULT CKxDerivedPartComponents::GetDerivedParts(std::vector<RDxDerivedPart*>& parts) {
  // Emptied before anything can fail, so a refusal leaves the caller no parts instead of those of
  // an earlier call.
  parts.clear();
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  // Those of newer-release files are the newer-release collection's.
  for (RDxDerivedPart* derived : part->GetFragment()->GetNodes().Items<RDxDerivedPart>()) {
    if (!RDxFutureDerivedSynchronizer::Of(*derived))
      parts.push_back(derived);
  }
  return S_OK;
}

HRESULT CKxDerivedPartComponents::GetOrCreateComponent(
    RDxDerivedPart* part, IKxComponentOccurrence* occurrence,
    CComPtr<CKxDerivedPartComponent>& component) {
  // Released first, so a failed call does not leave the caller holding the component it passed in.
  component.Release();
  KX_REQUIRE(part, E_INVALIDARG);
  // The key pairs the derived part with the occurrence: one part seen through two occurrences has
  // two components, and a repeated call for the same pair gets the one already made. A null
  // occurrence stands for the component seen directly in its own part.
  component =
      components_.GetOrCreate({RSeFatTransactedRef(part), occurrence}, *this, part, occurrence);
  return component ? S_OK : E_FAIL;
}

HRESULT CKxDerivedPartComponents::GetComponentObject(RDxDerivedPart* part,
                                                     IKxComponentOccurrence* occurrence, REFIID iid,
                                                     void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxDerivedPartComponent> component;
  KX_TRY(GetOrCreateComponent(part, occurrence, component));
  return KxHandOut(component, iid, result);
}

HRESULT CKxDerivedPartComponents::WrapItem(RDxDerivedPart* const& part,
                                           DerivedPartComponent** result) {
  KX_REQUIRE(part, E_INVALIDARG);
  // Items of the collection are seen directly, so they share their cache entries with those that
  // get__NewEnum and Add hand out.
  return GetComponentObject(part, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedPartComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

// Where the derived parts cannot be listed, as in an assembly, there are none to walk; one that
// cannot be wrapped fails the whole list.
HRESULT CKxDerivedPartComponents::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries parts;
  if (FAILED(GetDerivedParts(parts)))
    parts.clear();
  std::vector<CComVariant> items;
  for (RDxDerivedPart* part : parts) {
    CComPtr<IDispatch> item;
    KX_TRY(GetComponentObject(part, nullptr, KX_IID_AND_OUT(&item)));
    // The variant takes its own reference, which keeps the item alive after the pointer of this
    // pass is gone.
    items.emplace_back(item);
  }
  return KxMakeVariantEnumerator(items, result);
}

HRESULT CKxDerivedPartComponents::Add(DerivedPartDefinition* definition,
                                      DerivedPartComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(Hub().GetDerivedEditing(part, operations));
  KxDerivationNode* node = nullptr;
  DerivedComponentStyleEnum style = kDeriveAsMultipleBodies;
  KX_TRY(KxPrepareDerivedPartDefinition(definition, node, style));
  // Compared by identity: a definition made for part A and given to the collection of part B ends
  // here, before either part is changed.
  KX_REQUIRE(node->target.get() == part,
             KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kOtherDocument));
  // The operation works on a copy, so the style written for it does not reach the definition's own
  // tree.
  KxDerivationNode adding = *node;
  adding.tree.style = style;
  RDxDerivedPart* derived = nullptr;
  KX_TRY(operations->CreateDerivedPart(*part, adding, derived));
  CComPtr<CKxDerivedPartComponent> component;
  KX_TRY(GetOrCreateComponent(derived, nullptr, component));
  // Consumed only once the derived part and its component exist; a refusal further up leaves the
  // definition with its node. The cast needs no test, as KxPrepareDerivedPartDefinition has
  // already refused foreign objects.
  KxOwnObject<CKxDerivedPartDefinition>(definition)->Consume();
  return KxHandOut(component, result);
}

// Derive type 0 is a uniform scale, 1 a general matrix and 2 a coordinate system; share-aware
// inclusion leaves out the bodies that are not shared, unless there is only one.
template <class Definition, class Interface>
HRESULT CKxDerivedPartComponents::CreateDefinitionOfKind(BSTR fullFileName, int deriveType,
                                                         bool shareAware, Interface** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(KxRequireFileName(fullFileName, L"fullFileName", true));
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Hub().GetFeatureCreator(creator));
  std::unique_ptr<KxDerivationNode> node;
  const HRESULT opened = KxDerivation::OpenSource(*part, fullFileName, node);
  // The code of the failed opening is kept, so that the refusal can be made from it and still name
  // the argument.
  KX_REQUIRE(SUCCEEDED(opened), KxRefuseSourceName(opened, L"fullFileName"));
  node->canDeriveNonShared = true;
  KxDerivedPartTree& tree = node->tree;
  if (shareAware) {
    KxDerivedNode& bodies = *tree.Folder(KxDerivedFolder::kBodies);
    // A lone body is included whatever its flag. With two or more, say A shared and B not, both
    // included, B becomes excluded and A stays. A source without bodies passes through the loop
    // with no effect.
    if (bodies.children.size() == 1) {
      bodies.children.front().SetState(KxDerivedState::kIncluded);
    } else {
      for (KxDerivedNode& body : bodies.children) {
        // Only an included body is switched off; one in another state, such as reference, keeps
        // it.
        if (body.GetState() == KxDerivedState::kIncluded && !body.shared)
          body.SetState(KxDerivedState::kExcluded);
      }
    }
  } else {
    // Here the bodies keep the states that opening the source gave them, while the interface and
    // parameter folders are switched on whole.
    tree.Folder(KxDerivedFolder::kInterfaces)->SetState(KxDerivedState::kIncluded);
    tree.Folder(KxDerivedFolder::kParameters)->SetState(KxDerivedState::kIncluded);
  }
  // Type 0 leaves the transform as it was opened. Types 1 and 2 both start from a default matrix,
  // and `general` alone tells them apart: true for 1, false for 2, the same test by which
  // KxMakeDerivedPartDefinition picks the class.
  if (deriveType != 0) {
    tree.transform.explicitTransform = true;
    tree.transform.general = deriveType == 1;
    tree.transform.matrix = ZmGeMatrix3d();
  }
  // The node moves into the definition, which owns it from here on; the component is null because
  // none exists until Add.
  return KxCreate<Definition>(result, *this, std::move(node), nullptr);
}

HRESULT CKxDerivedPartComponents::CreateDefinition(BSTR fullFileName,
                                                   DerivedPartUniformScaleDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartUniformScaleDef>(fullFileName, 0, false, result);
}

HRESULT CKxDerivedPartComponents::CreateUniformScaleDef(BSTR fullFileName,
                                                        DerivedPartUniformScaleDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartUniformScaleDef>(fullFileName, 0, true, result);
}

HRESULT CKxDerivedPartComponents::CreateTransformDef(BSTR fullFileName,
                                                     DerivedPartTransformDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartTransformDef>(fullFileName, 1, true, result);
}

HRESULT CKxDerivedPartComponents::CreateCoordinateSystemDef(
    BSTR fullFileName, DerivedPartCoordinateSystemDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartCoordinateSystemDef>(fullFileName, 2, true, result);
}

HRESULT CKxDerivedPartComponents::CreateDefinition2(BSTR fullFileName,
                                                    DerivedPartUniformScaleDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartUniformScaleDef>(fullFileName, 0, false, result);
}

// Differs from CreateTransformDef only in how the tree starts: interfaces and parameters are
// included, and bodies that are not shared are not left out.
HRESULT CKxDerivedPartComponents::CreateTransformDefinition(BSTR fullFileName,
                                                            DerivedPartTransformDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartTransformDef>(fullFileName, 1, false, result);
}

HRESULT CKxDerivedPartComponents::CreateCoordinateSystemDefinition(
    BSTR fullFileName, DerivedPartCoordinateSystemDef** result) {
  return CreateDefinitionOfKind<CKxDerivedPartCoordinateSystemDef>(fullFileName, 2, false, result);
}

CComPtr<CKxDerivedPartComponents> KxGetDerivedPartComponents(CCalvoraPvtFactory& factory) {
  CComPtr<CKxReferenceComponents> hub;
  // A hub that cannot be had also ends as null, so a caller tests the pointer, as
  // KxGetReferenceComponentOf does.
  return SUCCEEDED(KxGetReferenceComponents(factory, hub)) ? hub->GetDerivedPartComponents()
                                                           : nullptr;
}

HRESULT KxGetReferenceComponentOf(CCalvoraPvtFactory& factory, const RDxNode& node,
                                  IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxDerivedPart* derived = RDxKxUtil::GetBringingDerivedPart(node);
  KX_REQUIRE(derived, S_OK);
  // GetDerivedParts leaves these out, so their components must come from the other collection too;
  // otherwise two objects could stand for one derived part.
  if (RDxFutureDerivedSynchronizer::Of(*derived)) {
    const CComPtr<CKxDerivedFuturePartComponents> future =
        KxGetDerivedFuturePartComponents(factory);
    KX_REQUIRE(future, E_FAIL);
    return future->GetComponentObject(derived, occurrence, iid, result);
  }
  const CComPtr<CKxDerivedPartComponents> components = KxGetDerivedPartComponents(factory);
  KX_REQUIRE(components, E_FAIL);
  return components->GetComponentObject(derived, occurrence, iid, result);
}

HRESULT KxGetDerivedSourceOf(const RDxNode& node, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const RDxDerivedPart* derived = RDxKxUtil::GetBringingDerivedPart(node);
  RDxNode* source = derived ? derived->GetSourceOf(node) : nullptr;
  KX_REQUIRE(source, S_OK);
  return KxGetSourceObject(*source, iid, result);
}

HRESULT KxGetSourceObject(RDxNode& source, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // Taken from the source object itself, since it lives in a document of its own, whose factory
  // must hand it out, not that of the part it was brought into.
  const CComPtr<CCalvoraPvtFactory> factory = KxGetPvtFactoryOfObject(&source);
  KX_REQUIRE(factory, E_FAIL);
  // A block is handed out by its sketch, as the path of one instance.
  if (auto* block = KxMetaCast<RDxRigidSetInstance2>(&source)) {
    CComPtr<CKxSketchFactory> sketches;
    KX_TRY(factory->PerDocument(sketches));
    CComPtr<CKxSketchBase> sketch;
    KX_TRY(sketches->GetSketchObject(block->GetPlanarSketch(), nullptr, sketch));
    return sketch->GetSketchBlockObject(RDxSketchOccPath({RSeFatTransactedRef(block)}), iid,
                                        result);
  }
  // A connection half is handed out by the factory of its kind.
  if (KxIsA<RDxCompInterfaceDefinition>(&source))
    return factory->GetqBindDefinitionObject(&source, nullptr, iid, result);
  // The general lookup by reference comes last, after the two kinds that need a road of their own.
  return factory->GetObjectFromRef(&source, iid, result);
}
