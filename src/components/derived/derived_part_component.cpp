/*
 * Answers for one derived part: its definition, its link, the replacement of its source, and what
 * it brought into the part. An edit fetches the collector, the part and the operations through
 * GetEditing and leaves the change to the operations. A list starts from the collector, gathers
 * model nodes from the fragment, the predecessors or the copier, and hands them out as objects
 * seen through this component's occurrence, if it has one. A definition from get_Definition can go
 * back through put_Definition, which uses it up once it has been applied.
 */
#include "components/derived/derived_part_component.h"

#include <map>
#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/definitions.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "components/base/collector_link.h"
#include "components/base/file_names.h"
#include "components/derived/derived_part_components.h"
#include "components/derived/derived_part_definition.h"
#include "components/hub/reference_components.h"
#include "core/enumerators/enumerator.h"
#include "core/enumerators/sketches_enumerator.h"
#include "core/factory/private_factory.h"
#include "core/model/owners.h"
#include "core/own_object.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/work/ucs.h"
#include "featsvc/feature_creator.h"
#include "idl/assembly/qbind.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/features/patterns/reference.h"
#include "idl/sketch/blocks.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch3d/sketch3d.h"
#include "parameters/parameter_object.h"
#include "partmodel/derived_parameters.h"
#include "platform/atl/com_bstr.h"
#include "sketch/blocks/blocks.h"

namespace {

// A copy that a derived part made, and not what a client built on one, which depends on the
// derived part as well.
bool IsReferenceObject(const RDxSketch& sketch) {
  return sketch.IsReferenceSketch();
}

bool IsReferenceObject(const RDxGeometry3& feature) {
  // A feature that has a 3D sketch is not counted, even if it is linked to the source.
  return feature.IsLinkedToSource() && !feature.GetSketch3d();
}

bool IsReferenceObject(const RDxCompInterfaceDefinition& half) {
  return half.IsDerived();
}

// What the derived part brought of a kind into its part, in the order of creation.
template <class Kind>
std::vector<Kind*> BroughtOfKind(const RDxDerivedPart& derived) {
  std::vector<Kind*> brought;
  for (Kind* node : derived.GetFragment()->GetNodes().Items<Kind>()) {
    // The fragment may hold the copies of several derived parts, so the bringing part is compared
    // by identity. If A brought three sketches and B two into the same fragment, asking for A
    // gives three.
    if (IsReferenceObject(*node) && RDxKxUtil::GetBringingDerivedPart(*node) == &derived)
      brought.push_back(node);
  }
  return brought;
}

// The reference features that bring its bodies, solids or surfaces.
std::vector<RDxFeature*> ReferenceFeaturesOf(const RDxDerivedPart& derived, bool surfaces) {
  std::vector<RDxFeature*> features;
  // Only the immediate predecessors of the derived part are walked, not the whole fragment. A
  // feature goes by IsSurfaceFeature into either the solid or the surface list, never into both.
  for (RDxFeature* feature : RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(derived)) {
    if (feature->IsSurfaceFeature() == surfaces)
      features.push_back(feature);
  }
  return features;
}

using CKxSketches3DEnumerator =
    CKxNewEnumT<Sketches3DEnumerator, Sketch3D, kSketches3DEnumeratorObject>;
using CKxSketchBlockDefinitionsEnumerator =
    CKxNewEnumT<SketchBlockDefinitionsEnumerator, SketchBlockDefinition,
                kSketchBlockDefinitionsEnumeratorObject>;
using CKxReferenceFeaturesEnumerator =
    CKxNewEnumT<ReferenceFeaturesEnumerator, ReferenceFeature, kReferenceFeaturesEnumeratorObject>;

}  // namespace

CKxDerivedPartComponentBase::CKxDerivedPartComponentBase(CKxDerivedPartComponents& owner,
                                                         RDxDerivedPart* part,
                                                         IKxComponentOccurrence* occurrence)
    : CKxCollectorLinkComponent(owner, part, occurrence) {}

// The constructor takes no other type of owner, which is what this cast relies on.
CKxDerivedPartComponents& CKxDerivedPartComponentBase::Components() const {
  return OwnerAs<CKxDerivedPartComponents>();
}

LONG CKxDerivedPartComponentBase::TypeCode() const {
  return InContext() ? kDerivedPartComponentProxyObject : kDerivedPartComponentObject;
}

HRESULT CKxDerivedPartComponentBase::GetType(LONG* type) {
  // TypeCode looks at the context alone, so without this check a component that is gone would
  // still answer a type.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedPartComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return Components().get_Parent(parent);
}

HRESULT CKxDerivedPartComponentBase::GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                                                IKxDerivedComponentOperations*& operations) {
  // Cleared first so that a failure in GetNode leaves no stale pointer to the operations. The
  // collector is resolved before the hub is asked, so a component that is gone fails before any
  // editing is set up.
  operations = nullptr;
  KX_TRY(GetNode(derived));
  return Components().Hub().GetDerivedEditing(part, operations);
}

HRESULT CKxDerivedPartComponentBase::BreakLink() {
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  // What a client feature owns stays linked while the feature does.
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(derived), E_FAIL);
  // Takes a list of collectors, here just this one, and no part; `part` is fetched only because
  // GetEditing fills it.
  return operations->BreakLink({derived});
}

HRESULT CKxDerivedPartComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  // The null occurrence asks for the component outside any context, whatever occurrence this
  // object is seen through.
  return Components().GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedPartComponentBase::put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  // A link that is broken or disabled is left alone: the answer is S_FALSE, and no operation is
  // run. The same goes for a call that would lift the suppression.
  KX_REQUIRE(KxIsLinkedToFile(*derived), S_FALSE);
  return operations->SuppressLink(*part, *derived, suppressed != VARIANT_FALSE);
}

// An unusable link gives no definition.
HRESULT CKxDerivedPartComponentBase::get_Definition(DerivedPartDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(derived->IsLinkLive(), S_FALSE);
  std::unique_ptr<KxDerivationNode> node;
  // Whatever code NodeOf fails with, the client sees E_FAIL.
  KX_REQUIRE(SUCCEEDED(KxDerivation::NodeOf(*derived, node)), E_FAIL);
  node->canDeriveNonShared = true;
  // The cast picks one interface base to query from, and the definition is given this component as
  // DerivedPartComponent.
  const CComQIPtr<DerivedPartComponent> self(static_cast<IKxGeometryProxy*>(this));
  // The node moves into the call, so `node` is empty afterwards and must not be used here again.
  return KxMakeDerivedPartDefinition(Components(), std::move(node), self, result);
}

HRESULT CKxDerivedPartComponentBase::put_Definition(DerivedPartDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  KX_TRY(GetNode(derived));
  // A link that is not live is a failure here, while get_Definition answers it with S_FALSE:
  // reading may come back with nothing, but a definition can't be applied to it.
  KX_REQUIRE(derived->IsLinkLive(), E_FAIL);
  KX_TRY(GetEditing(derived, part, operations));
  // A definition without a tree answers no type; here that is no definition of this component.
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(definition->get_Type(&type)),
             KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kWrongKind,
                              L"a definition that is not used up yet"));
  KxDerivationNode* node = nullptr;
  DerivedComponentStyleEnum style = kDeriveAsMultipleBodies;
  KX_TRY(KxPrepareDerivedPartDefinition(definition, node, style));
  // Compared before the collector, so a definition that targets another part is refused as one of
  // another document and not as one of the wrong kind.
  KX_REQUIRE(node->target.get() == part,
             KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kOtherDocument));
  // The target alone is not enough, as one part can hold several derived parts. A definition whose
  // node belongs to derived part B passes the check above when it is put on A in the same part,
  // and stops here.
  KX_REQUIRE(node->collector == derived,
             KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kWrongKind,
                              L"the definition of this component"));
  KX_TRY(operations->ApplyDefinition(*part, *derived, *node, style));
  // Comes after ApplyDefinition has succeeded. If that fails, the method has returned already and
  // the definition is not used up by it.
  KxOwnObject<CKxDerivedPartDefinition>(definition)->Consume();
  return S_OK;
}

HRESULT CKxDerivedPartComponentBase::Replace(BSTR fullFileName, NameValueMap* options) {
  // The name is checked before the component, so a bad name is reported even when the component is
  // gone. The last argument refuses an empty name.
  KX_TRY(KxRequireFileName(fullFileName, L"fullFileName", false));
  RDxDerivedPart* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  KX_TRY(GetEditing(derived, part, operations));
  std::wstring modelState;
  CComVariant value;
  // The model state is optional: with no options, a failed lookup or a value that is no string,
  // the replacement goes on with an empty `modelState`. The test of bstrVal matters because a null
  // BSTR is a legal VT_BSTR value, but assigning a null pointer to a std::wstring is undefined.
  if (options && SUCCEEDED(options->get_Item(CComVariant(L"ModelState"), &value)) &&
      value.vt == VT_BSTR && value.bstrVal) {
    modelState = value.bstrVal;
  }
  return operations->ReplaceSource(*part, *derived, fullFileName, modelState);
}

// Gives one object for each node, in the order of `nodes`. The first failure ends the call and
// leaves the objects made so far in the list, so a caller must not use the list after an error.
// The factory is required even for an empty list.
template <class Node>
HRESULT CKxDerivedPartComponentBase::ObjectsOf(const std::vector<Node*>& nodes,
                                               KxObjectList& objects) {
  objects.clear();
  KX_REQUIRE(Factory(), E_FAIL);
  for (Node* node : nodes) {
    CComPtr<IUnknown> object;
    KX_TRY(Factory()->GetObjectFromRefInContext(node, Occurrence(), KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return S_OK;
}

template <class Enumerator, class Node, class Interface>
HRESULT CKxDerivedPartComponentBase::EnumerateBrought(const std::vector<Node*>& nodes,
                                                      Interface** result) {
  KX_CLEAR_OUT(result);
  KxObjectList objects;
  KX_TRY(ObjectsOf(nodes, objects));
  // Nothing brought is no error: the client gets S_OK and a null enumerator, not an empty one, and
  // has to test for null.
  KX_REQUIRE(!objects.empty(), S_OK);
  return KxCreate<Enumerator>(result, objects);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSolidFeature(ReferenceFeature** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  const std::vector<RDxFeature*> features = ReferenceFeaturesOf(*derived, false);
  // One check with two outcomes: without a solid feature the answer is S_OK and null, and with one
  // but no factory it is E_FAIL.
  KX_REQUIRE(!features.empty() && Factory(), features.empty() ? S_OK : E_FAIL);
  // If there are several solid features, this gives the first; get_SolidReferenceFeatures lists
  // them all.
  return Factory()->GetObjectFromRefInContext(features.front(), Occurrence(),
                                              KX_IID_AND_OUT(result));
}

// Block definitions are sketches too, and are listed as such.
HRESULT CKxDerivedPartComponentBase::get_DerivedSketches(SketchesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  std::vector<RDxPlanarSketch*> sketches = BroughtOfKind<RDxPlanarSketch>(*derived);
  // The scan by RDxPlanarSketch finds block definitions as well. Of five planar sketches of which
  // two are block definitions, three stay; get_DerivedSketchBlockDefinitions gives the other two.
  std::erase_if(sketches,
                [](const RDxPlanarSketch* sketch) { return KxIsA<RDxSketchRigidSetDef>(sketch); });
  KxObjectList objects;
  KX_TRY(ObjectsOf(sketches, objects));
  KX_REQUIRE(!objects.empty(), S_OK);
  return KxMakeSketchesEnumerator(objects, result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedFolder9Objects(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(Factory(), E_FAIL);
  // The planes, axes and origin of a coordinate system come with it.
  std::vector<RDxGeometry3*> features = BroughtOfKind<RDxGeometry3>(*derived);
  std::erase_if(features, [](const RDxGeometry3* feature) {
    // Only the first browser parent is looked at. A feature without parents stays in the list, and
    // the test for empty has to come before front().
    const RDxNodes parents = feature->GetBrowserParents();
    return !parents.empty() && KxIsA<RDxUCS>(parents.front());
  });
  KX_REQUIRE(!features.empty(), S_OK);
  // The collection is made from references to the nodes, so no objects are made here through
  // ObjectsOf.
  const std::vector<RSeFatTransactedRef> references(features.begin(), features.end());
  return Factory()->MakeCollectionFromRefs(references, Occurrence(), KX_IID_AND_OUT(result));
}

// E_FAIL without a derived part, S_OK and null for another kind of component.
HRESULT CKxDerivedPartComponentBase::get_SurfaceReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  // Asked separately because a failing GetNode is turned into S_OK below, which would hide that
  // the component is gone.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  RDxDerivedPart* derived = nullptr;
  KX_REQUIRE(SUCCEEDED(GetNode(derived)), S_OK);
  return EnumerateBrought<CKxReferenceFeaturesEnumerator>(ReferenceFeaturesOf(*derived, true),
                                                          result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedParameters(ParametersEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RDxReal*> parameters;
  // A derived part without a copier has no parameters and ends with S_OK and null, like one whose
  // copies hold no RDxReal.
  if (const RDxDerivedCopier* copier = derived->GetDerivedPartCopier()) {
    for (RDxScalar* copy : copier->GetCopies()) {
      // Copies of other scalar types are passed over: of four copies with one that is no RDxReal,
      // three are listed.
      if (auto* real = KxMetaCast<RDxReal>(copy))
        parameters.push_back(real);
    }
  }
  KX_REQUIRE(!parameters.empty(), S_OK);
  return KxMakeParametersEnumerator(*Factory(), parameters, result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketches3D(Sketches3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return EnumerateBrought<CKxSketches3DEnumerator>(BroughtOfKind<RDxSketch3d>(*derived), result);
}

// S_OK and null whenever there is no derived part.
HRESULT CKxDerivedPartComponentBase::get_SolidReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_REQUIRE(SUCCEEDED(GetNode(derived)), S_OK);
  return EnumerateBrought<CKxReferenceFeaturesEnumerator>(ReferenceFeaturesOf(*derived, false),
                                                          result);
}

// The halves that it brought, as the part's halves seen in this component's context; a half of
// a kind without a class is left out.
HRESULT CKxDerivedPartComponentBase::get_DerivedqBindDefinitions(
    qBindDefinitionsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  // A tree without the interfaces folder is E_FAIL, while a folder from which no half was brought
  // gives S_OK and null.
  KX_REQUIRE(derived->GetTree().Folder(KxDerivedFolder::kInterfaces), E_FAIL);
  const std::vector<RDxCompInterfaceDefinition*> halves =
      BroughtOfKind<RDxCompInterfaceDefinition>(*derived);
  KX_REQUIRE(!halves.empty(), S_OK);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<qBindDefinitions> collection;
  KX_TRY(Factory()->GetqBindDefinitions(KX_IID_AND_OUT(&collection)));
  // GetOrCreateDefinitionObject is called on the class, so the interface is turned back into it.
  // `definitions` is a plain pointer; `collection` holds the reference that keeps it alive through
  // the loop.
  auto* definitions = KxOwnObject<CKxqBindDefinitions>(collection);
  KX_REQUIRE(definitions, E_FAIL);
  std::vector<CComPtr<qBindDefinition>> objects;
  for (RDxCompInterfaceDefinition* half : halves) {
    CComPtr<qBindDefinition> object;
    const HRESULT made =
        definitions->GetOrCreateDefinitionObject(*half, Occurrence(), KX_IID_AND_OUT(&object));
    // Only a half without a class is left out: memory that runs out fails the call.
    KX_REQUIRE(SUCCEEDED(made) || made == E_FAIL, made);
    // A half that made E_FAIL has no object and is skipped here, as is a call that succeeded
    // without giving one.
    if (object)
      objects.push_back(object);
  }
  // If every half was skipped, the enumerator is made from an empty list, unlike the null that is
  // returned when there were no halves at all.
  return KxMakeqBindDefinitionsEnumerator(objects, result);
}

HRESULT CKxDerivedPartComponentBase::get_DerivedSketchBlockDefinitions(
    SketchBlockDefinitionsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  return EnumerateBrought<CKxSketchBlockDefinitionsEnumerator>(
      BroughtOfKind<RDxSketchRigidSetDef>(*derived), result);
}

// The blocks of the brought sketches by name, the first of each name, as each sketch hands them
// out.
HRESULT CKxDerivedPartComponentBase::get_DerivedSketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  std::vector<RDxPlanarSketch*> sketches = BroughtOfKind<RDxPlanarSketch>(*derived);
  std::erase_if(sketches,
                [](const RDxPlanarSketch* sketch) { return KxIsA<RDxSketchRigidSetDef>(sketch); });
  KxObjectList objects;
  KX_TRY(ObjectsOf(sketches, objects));
  // The map decides the order of the result: blocks come out sorted by name, not in the order of
  // the sketches.
  std::map<std::wstring, CComPtr<IUnknown>> byName;
  for (const CComPtr<IUnknown>& object : objects) {
    const CComQIPtr<PlanarSketch> sketch(object);
    CComPtr<SketchBlocks> blocks;
    LONG count = 0;
    // Unlike a half without a class, a sketch that does not answer PlanarSketch fails the whole
    // call.
    KX_REQUIRE(sketch, E_FAIL);
    KX_TRY(sketch->get_SketchBlocks(&blocks));
    KX_TRY(blocks->get_Count(&count));
    // The collection counts from 1, so `count` itself is a valid index.
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<SketchBlock> block;
      CComBSTR name;
      KX_TRY(blocks->Item(CComVariant(index), &block));
      KX_TRY(block->get_Name(&name));
      // try_emplace leaves an existing entry alone. If the first sketch has blocks Nut and Bolt
      // and the second another Bolt, the result is the first sketch's Bolt, then Nut. Names are
      // compared exactly, so a difference in case makes two entries.
      byName.try_emplace(std::wstring(name.View()), block);
    }
  }
  KxObjectList found;
  for (const auto& [name, block] : byName)
    found.push_back(block);
  // There is no early exit for an empty list here: with no blocks found, the enumerator is still
  // asked for, where the lists of sketches return null.
  return KxMakeSketchBlocksEnumerator(std::move(found), result);
}
