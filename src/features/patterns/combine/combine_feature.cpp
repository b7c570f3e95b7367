/*
 * Makes combines of a base body with tool bodies, and reads or changes those that exist. Add and
 * SetInputs share ReadBodies, which resolves the client's bodies in one part before an edit or a
 * creation is started, so a refused body changes nothing. The setters then open the edit with
 * BeginEdit and pass it on to the creator's combine operations. The getters read the state stored
 * in the feature and translate it for the client.
 */
#include "features/patterns/combine/combine_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/enumerators/host_object_enumerators.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/patterns/combine_operations.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/topology.h"

namespace {

// The base body and the tools, each a body of the part; no tools at all is E_INVALIDARG.
HRESULT ReadBodies(const RDxPart& part, SurfaceBody* base, ObjectCollection* tools,
                   RDxBody*& baseBody, RDxBodies& toolBodies) {
  KxPartBody resolved;
  // The base is resolved before the tools, so when both are bad the refusal names baseBody.
  KX_TRY(KxResolvePartBody(base, part, resolved,
                           {.withoutSupport = E_INVALIDARG, .argument = L"baseBody"}));
  baseBody = resolved.body;
  KX_TRY(KxReadBodyList(tools, &part, toolBodies,
                        {.withoutSupport = E_INVALIDARG,
                         .kind = KxBodyKind::kSurfaceBody,
                         .argument = L"toolBodies"}));
  return toolBodies.empty() ? KxRefuseArgument(E_INVALIDARG, L"toolBodies", KxArgumentFault::kEmpty)
                            : S_OK;
}

}  // namespace

// The feature.

HRESULT CKxCombineFeature::SetInputs(SurfaceBody* base, ObjectCollection* tools, LONG operation) {
  KX_REQUIRE(base, KxRefuseArgument(E_INVALIDARG, L"baseBody", KxArgumentFault::kNotGiven));
  KX_REQUIRE(tools, KxRefuseArgument(E_INVALIDARG, L"toolBodies", KxArgumentFault::kNotGiven));
  RDxFeature* combine = nullptr;
  KX_TRY(GetFeature(combine));
  // The part comes from the feature's own fragment, and the new bodies must resolve in that part.
  // A fragment held by another kind of container ends in E_FAIL.
  auto* part = KxMetaCast<RDxPart>(combine->GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBody* baseBody = nullptr;
  RDxBodies toolBodies;
  KX_TRY(ReadBodies(*part, base, tools, baseBody, toolBodies));
  IKxFeatureCreator* creator = nullptr;
  // The edit begins only once all the bodies are resolved; begun earlier, it would already be open
  // when a bad argument is refused.
  KX_TRY(BeginEdit(combine, creator));
  return creator->Combines().SetCombineInputs(*combine, *baseBody, toolBodies, operation);
}

HRESULT CKxCombineFeature::get_KeepToolBodies(VARIANT_BOOL* keep) {
  return GetStateFlag(RDxCombine::kKeepToolBodies, keep);
}

HRESULT CKxCombineFeature::get_Operation(LONG* operation) {
  // A read that fails leaves a join behind.
  KX_TRY(KxGetValue(kJoinOperation, operation));
  RDxOperationEnum stored{};
  KX_TRY(GetStateValue(RDxCombine::kOperation, stored));
  switch (stored) {
    // The two stored values are not told apart. What the client sees depends on whether this is
    // the body's base feature: a stored kJoin is answered as a new body there, and a stored
    // kNewBody as a join elsewhere.
    case RDxOperationEnum::kNewBody:
    case RDxOperationEnum::kJoin:
      *operation = IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation;
      return S_OK;
    case RDxOperationEnum::kCut:
      *operation = kCutOperation;
      return S_OK;
    case RDxOperationEnum::kIntersect:
      *operation = kIntersectOperation;
      return S_OK;
    case RDxOperationEnum::kSurface:
      *operation = kSurfaceOperation;
      return S_OK;
  }
  // A stored value that matches no case ends here, with the join that was set at the start still
  // in the client's variable.
  return E_FAIL;
}

HRESULT CKxCombineFeature::put_Operation(LONG operation) {
  RDxFeature* combine = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(combine, creator));
  return creator->Combines().SetCombineOperation(*combine, operation);
}

HRESULT CKxCombineFeature::get_ToolBodies(SurfaceBodies** bodies) {
  KX_CLEAR_OUT(bodies);
  RDxBodyStateSet* tools = nullptr;
  KX_TRY(GetState(RDxCombine::kToolBodies, tools));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList items;
  for (const RDxBody* tool : tools->GetBodies()) {
    CComPtr<IUnknown> item;
    // A tool that cannot be turned into an object is left out and does not fail the call: three
    // tools with one such body give a list of two.
    if (SUCCEEDED(
            objects->ObjectFromEntity(tool->GetEntity(), Occurrence(), KX_IID_AND_OUT(&item)))) {
      items.push_back(item);
    }
  }
  // With nothing to list, the client gets a null result and S_OK, so a caller has to test the
  // pointer as well as the code.
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, bodies);
}

// The collection.

HRESULT CKxCombineFeatures::Add(SurfaceBody* base, ObjectCollection* tools, LONG operation,
                                VARIANT_BOOL keep, CombineFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(base, KxRefuseArgument(E_INVALIDARG, L"baseBody", KxArgumentFault::kNotGiven));
  KX_REQUIRE(tools, KxRefuseArgument(E_INVALIDARG, L"toolBodies", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Hub().Factory(), part));
  RDxBody* baseBody = nullptr;
  RDxBodies toolBodies;
  // Every body is resolved in the document's part, the same part that the feature is then created
  // in.
  KX_TRY(ReadBodies(*part, base, tools, baseBody, toolBodies));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Combines().CreateCombineFeature(*part, *baseBody, toolBodies, operation,
                                                  keep != VARIANT_FALSE, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
