#include "features/swept/path/path_loops.h"

#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "core/own_object.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/feature_creator.h"
#include "featsvc/swept/path_operations.h"
#include "features/swept/path/path.h"
#include "idl/collections.h"

namespace {

// The curve behind a 2D sketch entity, whose sketch features may still use.
HRESULT ReadSketchCurve(IUnknown* entity, RDxSketchOccGeom& curve) {
  const RDxICurve2 view(KxGetSketchEntityView(entity));
  KX_REQUIRE(view && view.GetPlanarSketch(), E_INVALIDARG);
  KX_REQUIRE(KxIsSketchAvailable(*view.GetPlanarSketch()), E_INVALIDARG);
  curve = view.GetSketchOccGeom();
  return S_OK;
}

HRESULT GetPathOperations(CCalvoraPvtFactory& factory, IKxPathOperations*& paths) {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator));
  paths = &creator->Paths();
  return S_OK;
}

}  // namespace

bool KxIsSketchAvailable(const RDxPlanarSketch& sketch) {
  return sketch.IsShared() || !sketch.IsConsumed();
}

HRESULT KxCreatePathFromCurve(CCalvoraPvtFactory& factory, IDispatch* curve, RDxLoop3*& loop) {
  loop = nullptr;
  KX_REQUIRE(curve, E_INVALIDARG);
  IKxPathOperations* paths = nullptr;
  KX_TRY(GetPathOperations(factory, paths));
  if (!KxAnswers(curve, kSketchEntityId)) {
    return KxAnswers(curve, kSketchEntity3DId) ? KxNotYetAvailable("3D sketches") : E_FAIL;
  }
  RDxSketchOccGeom start;
  KX_TRY(ReadSketchCurve(curve, start));
  KX_TRY(paths->CreatePathFromCurve(start, loop));
  KX_REQUIRE(!loop->IsSelfIntersecting(), E_FAIL);
  return S_OK;
}

HRESULT KxCreatePathFromCurves(CCalvoraPvtFactory& factory, ObjectCollection& curves,
                               RDxLoop3*& loop) {
  loop = nullptr;
  IKxPathOperations* paths = nullptr;
  KX_TRY(GetPathOperations(factory, paths));
  LONG count = 0;
  KX_TRY(curves.get_Count(&count));
  KX_REQUIRE(count > 0, E_INVALIDARG);
  RDxSketchOccGeoms steps;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(curves.get_Item(index, &item));
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_INVALIDARG);
    if (!KxAnswers(item, kSketchEntityId)) {
      return KxAnswers(item, kSketchEntity3DId) ? KxNotYetAvailable("3D sketches") : E_INVALIDARG;
    }
    KX_TRY(ReadSketchCurve(item, steps.emplace_back()));
  }
  KX_TRY(paths->CreatePathFromCurves(steps, loop));
  KX_REQUIRE(!loop->IsSelfIntersecting(), E_INVALIDARG);
  return S_OK;
}

HRESULT KxResolvePathLoop(IUnknown* object, const KxPathRules& rules, KxPathLoop& path) {
  path = {};
  KX_REQUIRE(object, E_INVALIDARG);
  CKxPath* own = KxOwnObject<CKxPath>(object);
  KX_REQUIRE(own, rules.notAPath);
  RDxLoop3* loop = own->GetLoop3();
  KX_REQUIRE(loop, rules.notAPath);
  const RDxTraversals traversals = loop->GetTraversals();
  KX_REQUIRE(!traversals.empty(), rules.refused);
  for (const RDxCurve2Traversal* traversal : traversals) {
    const RDxPlanarSketch* sketch = traversal->GetSketch();
    KX_REQUIRE(sketch, rules.refused);
    KX_REQUIRE(!rules.refuseUsedSketch || KxIsSketchAvailable(*sketch), rules.refused);
    KX_REQUIRE(!rules.acceptsCurve || rules.acceptsCurve(RDxICurve2(traversal->GetCurve())),
               rules.wrongCurve);
  }
  path.loop = loop;
  path.path = own;
  return S_OK;
}

HRESULT KxGetHeldPath(const KxPathLoop& held, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(held.path, E_FAIL);
  return KxHandOut(held.path, result);
}

HRESULT KxSetHeldPath(IDispatch* path, KxPathLoop& held) {
  KX_REQUIRE(path, E_INVALIDARG);
  KxPathLoop read;
  KX_TRY(KxResolvePathLoop(path, {.refuseUsedSketch = false}, read));
  held = std::move(read);
  return S_OK;
}
