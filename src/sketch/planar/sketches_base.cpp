#include "sketch/planar/sketches_base.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/part.h"
#include "idl/topology.h"
#include "sketch/base/sketch_argument.h"
#include "sketchsvc/placement_operations.h"

HRESULT CKxPlanarSketchesBase::GetSketchInterface(RDxPlanarSketch& sketch,
                                                  IKxComponentOccurrence* context, REFIID iid,
                                                  void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchBase> object;
  KX_TRY(GetSketchObject(sketch, context, object));
  return KxHandOut(object, iid, result);
}

HRESULT CKxPlanarSketchesBase::Add(IDispatch* planarEntity, VARIANT_BOOL projectEdges,
                                   PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{planarEntity, L"plane"}}));
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(MakeSketch(planarEntity, projectEdges != VARIANT_FALSE, sketch));
  return GetSketchInterface(*sketch, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPlanarSketchesBase::AddWithOrientation(IDispatch* planarEntity, IDispatch* axisEntity,
                                                  VARIANT_BOOL naturalAxisDirection,
                                                  VARIANT_BOOL axisIsX, IDispatch* originPoint,
                                                  VARIANT_BOOL projectEdges,
                                                  PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven(
      {{planarEntity, L"plane"}, {axisEntity, L"axis"}, {originPoint, L"originPoint"}}));
  RSeDatabase* database = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(Factory()->GetDatabase(database));
  KX_TRY(GetSketchService(service));

  CComPtr<PlanarSketch> object;
  KX_TRY(database->Transact(L"Edit Sketch Coordinate System", [&] {
    RDxPlanarSketch* sketch = nullptr;
    KX_TRY(MakeSketch(planarEntity, projectEdges != VARIANT_FALSE, sketch));
    KX_TRY(GetSketchInterface(*sketch, nullptr, KX_IID_AND_OUT(&object)));
    KX_TRY(object->put_AxisEntity(axisEntity));
    KX_TRY(object->put_OriginPoint(originPoint));
    return service->Placement().SetSketchAlignment(*sketch, axisIsX != VARIANT_FALSE,
                                                   naturalAxisDirection == VARIANT_FALSE);
  }));
  return KxHandOut(object, result);
}

HRESULT CKxPlanarSketchesBase::MakeSketch(IDispatch* planarEntity, bool projectEdges,
                                          RDxPlanarSketch*& sketch) {
  IKxSketchService* service = nullptr;
  RDxComponent* root = nullptr;
  KX_TRY(GetSketchService(service));
  KX_TRY(GetRoot(root));

  const bool onFace = KxAnswersAny<Face>(planarEntity);
  KX_REQUIRE(onFace || KxAnswers(planarEntity, kWorkPlaneId),
             KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kWrongKind,
                              L"a work plane or a planar face"));
  FBxPathedObject plane;
  const HRESULT read = KxGetPathedObject(planarEntity, plane);
  KX_REQUIRE(SUCCEEDED(read),
             KxRefuseMissingNode(onFace ? E_INVALIDARG : read, planarEntity, L"plane"));
  // A part takes its own planes however they are seen, as it takes its own faces.
  const bool isOwn = plane.Database() == root->Database() && KxIsA<RDxPart>(root);
  const RSeDatabase* seenIn = plane.Path().IsNull() ? plane.Database() : plane.Path().Start();
  KX_REQUIRE(isOwn || seenIn == root->Database(),
             KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kOtherDocument));

  return onFace ? MakeSketchOnFace(service->Placement(), *root, plane, projectEdges, sketch)
                : service->Placement().MakeSketchOnPlane(
                      *root, isOwn ? plane.SeenThrough({}) : plane, sketch);
}

HRESULT CKxPlanarSketchesBase::ListItems(RDxNodes& sketches) {
  RDxComponent* root = nullptr;
  KX_TRY(GetRoot(root));
  return ListSketches(*root->GetFragment(), sketches);
}

HRESULT CKxPlanarSketchesBase::WrapItem(RDxNode* const& node, PlanarSketch** result) {
  const auto* feature = KxMetaCast<RDxAssemblySketch>(node);
  RDxPlanarSketch* sketch = feature ? feature->GetSketch() : KxMetaCast<RDxPlanarSketch>(node);
  KX_REQUIRE(sketch, E_INVALIDARG);
  return GetSketchInterface(*sketch, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxPlanarSketchesBase::NamesOf(RDxNode* const& node) {
  std::wstring label;
  return {SUCCEEDED(KxGetBrowserName(node, label)) ? label : std::wstring(), node->GetName()};
}

HRESULT CKxPlanarSketchesBase::GetRoot(RDxComponent*& root) {
  RDxComplexTemplate* model = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, model));
  root = KxMetaCast<RDxComponent>(model);
  return root ? S_OK : E_FAIL;
}

HRESULT CKxPlanarSketchesBase::GetSketchService(IKxSketchService*& service) {
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, service);
}
