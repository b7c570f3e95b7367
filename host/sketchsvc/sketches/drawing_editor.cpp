/*
 * Manages the sketches that drawing views own, where an instance node ties a view to its planar
 * sketch. Owners arrive as general objects and are cast to a view before anything is changed.
 * Adding and copying run in transactions, and a copy is an added sketch that a geometry copier
 * then fills.
 */
#include "drawing_editor.h"

#include <utility>

#include "apikit/object_collection.h"
#include "app/automation_objects.h"
#include "dsgmodel/sketch/projection.h"
#include "geometry_copier.h"

HRESULT KxDrawingSketchEditor::ListSketches(RSeIDed& owner, RDxNodes& sketches) {
  const auto* view = KxMetaCast<RDxDrawingView>(&owner);
  KX_REQUIRE(view, E_INVALIDARG);
  sketches = RDxFragment::GetImmediateDependents(*view, RDxFragment::IsKind<RDxSketchInstance>);
  return S_OK;
}

HRESULT KxDrawingSketchEditor::AddSketch(RSeIDed& owner, RDxSketchInstance*& instance) {
  auto* view = KxMetaCast<RDxDrawingView>(&owner);
  KX_REQUIRE(view, E_INVALIDARG);
  return view->Transact(L"Create Sketch", [&] {
    RDxFragment& fragment = *view->GetFragment();
    RDxPlanarSketch* sketch = RDxPlanarSketch::Create(fragment, view->GetTransform());
    instance = fragment.Create<RDxSketchInstance>(view, sketch);
    instance->SetName(fragment.NextName(L"Sketch"));
  });
}

RDxSketchInstance* KxDrawingSketchEditor::FindInstance(const RDxPlanarSketch& sketch) {
  return RDxFragment::GetImmediateKindOfSuccessor<RDxSketchInstance>(sketch);
}

HRESULT KxDrawingSketchEditor::GetParent(RSeIDed& object, IDispatch** parent) {
  const auto* instance = KxMetaCast<RDxSketchInstance>(&object);
  // An instance answers with the view that owns it, a view answers with itself, and any other
  // object ends in E_FAIL.
  RDxDrawingView* view = instance ? instance->GetOwner() : KxMetaCast<RDxDrawingView>(&object);
  KX_REQUIRE(view, E_FAIL);
  return KxGetAutomationObject(FBxPathedObject(FBxIDedObject(view)), KX_IID_AND_OUT(parent));
}

HRESULT KxDrawingSketchEditor::GetProjectedCurves(RDxSketchInstance& instance, IDispatch** curves) {
  KxObjectList objects;
  for (const auto* reference : instance.GetSketch()->Dependents().Items<RDxReferenceId>()) {
    // The new empty slot is filled through its address, and one failure gives up the whole list.
    KX_TRY(KxGetAutomationObject(reference->GetSource()->GetPathedObject(),
                                 KX_IID_AND_OUT(&objects.emplace_back())));
  }
  return KxCreate<CKxObjectCollection>(curves, std::move(objects));
}

HRESULT KxDrawingSketchEditor::CopySketch(RDxSketchInstance& instance, RSeIDed* owner,
                                          RDxSketchInstance*& copy) {
  // Without an owner the copy goes into the view of the original. A given owner must be in the
  // same database.
  KX_REQUIRE(!owner || owner->Database() == instance.Database(), E_INVALIDARG);
  return instance.Transact(L"Copy Sketch", [&] {
    KX_TRY(AddSketch(owner ? *owner : *instance.GetOwner(), copy));
    // No motion is passed, so the geometry keeps its sketch coordinates. The sketch that AddSketch
    // made must exist by now, as it is the copier's target.
    KxGeometryCopier(*copy->GetSketch()).CopyAll(instance.GetSketch()->GetGeometries().Items());
    return S_OK;
  });
}
