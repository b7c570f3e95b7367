#include "sketch/blocks/blocks.h"

#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "dsgmodel/sketch/point2.h"
#include "sketch/base/sketch_argument.h"
#include "sketchsvc/block_operations.h"

HRESULT CKxSketchBlocks::GetBlockObject(const RDxSketchOccPath& path, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!path.empty() && path.IsValid(), E_FAIL);
  return KxHandOut(blocks_.GetOrCreate(path, *this, path), iid, result);
}

HRESULT CKxSketchBlocks::ListItems(RDxNodes& instances) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  instances = sketch->GetSketchBlockInstances();
  return S_OK;
}

HRESULT CKxSketchBlocks::WrapItem(RDxNode* const& instance, SketchBlock** result) {
  return WrapInstance(KxMetaCast<RDxRigidSetInstance2>(instance), result);
}

KxItemNames CKxSketchBlocks::NamesOf(RDxNode* const& instance) {
  return {instance->GetName()};
}

HRESULT CKxSketchBlocks::WrapInstance(RDxRigidSetInstance2* instance, SketchBlock** result) {
  KX_REQUIRE(instance, E_INVALIDARG);
  return GetBlockObject(RDxSketchOccPath({RSeFatTransactedRef(instance)}), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlocks::BeginInsertion(RDxPlanarSketch*& sketch, IKxSketchService*& service) {
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  return GetOwnerSketch().GetSketchService(service);
}

HRESULT CKxSketchBlocks::AddByService(IDispatch* definition, IDispatch* pattern, VARIANT position,
                                      SketchBlock** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{definition, L"definition"}, {pattern, L"pattern"}}));
  ZmGePoint2d point;
  const bool noPosition = KxIsMissing(position);
  if (!noPosition) {
    CComPtr<IDispatch> given;
    KX_TRY(KxConvertVariant(position, given));
    KX_TRY(KxExplainTransientRead(given, KxReadTransient(given.p, point), L"position"));
  }
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginInsertion(sketch, service));
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(service->Blocks().InsertBlock(definition, *sketch, noPosition, pattern, point, instance));
  return WrapInstance(instance, result);
}

HRESULT CKxSketchBlocks::Add(IDispatch* definition, Point2d* position, SketchBlock** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{definition, L"definition"}, {position, L"position"}}));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(definition),
             KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind));
  RDxSketchRigidSetDef* blockDefinition = nullptr;
  const HRESULT resolved = KxResolveNode(definition, blockDefinition);
  KX_REQUIRE(SUCCEEDED(resolved), KxRefuseMissingNode(resolved, definition, L"definition"));

  RDxPlanarSketch* sketch = nullptr;
  IKxSketchService* service = nullptr;
  ZmGePoint2d point;
  KX_TRY(BeginInsertion(sketch, service));
  KX_TRY(KxExplainTransientRead(position, KxReadTransient(position, point), L"position"));
  const RDxPoint2* insertPoint = blockDefinition->GetInsertPoint();
  KX_REQUIRE(insertPoint, E_FAIL);

  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(service->Blocks().InsertDefinition(*blockDefinition, *sketch,
                                            point - insertPoint->GetPosition(), instance));
  return WrapInstance(instance, result);
}
