/*
 * Creates sketches on planes and faces, changes how they are aligned, and projects model geometry
 * into them. Model objects are first wrapped in a sketch source, which then feeds either the
 * aligner that positions the sketch or a reference that adds an image to it. Making a sketch on a
 * face builds on making one on a plane, and both kinds of projection share one path. Changes run
 * in transactions, nested where one operation uses another.
 */
#include "placement_editor.h"

#include <functional>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/sketch/aligner.h"
#include "dsgmodel/sketch/projection.h"
#include "modelquery/fbx_object.h"

namespace {

constexpr wchar_t kCreateSketchName[] = L"Create Sketch";

RDxSketchSource* SourceFor(const RDxPlanarSketch& sketch, const FBxPathedObject& object,
                           const FBxPath& sketchPath = {}) {
  return RDxSketchSource::Create(*sketch.GetFragment(), object, sketchPath);
}

void StandOn(RDxPlanarSketch& sketch, const FBxPathedObject& plane) {
  RDxSketchSource* source = SourceFor(sketch, plane);
  // An aligner already there only gets a new plane, without its axis, origin or direction being
  // set again here. Otherwise a new one is made and the sketch's transform is made to depend on
  // it.
  if (RDxAligner* aligner = RDxSketchUtil::SketchAligner(sketch)) {
    aligner->SetPlaneInput(source);
  } else {
    sketch.GetTransform()->AddDependency(sketch.GetFragment()->CreateHelper<RDxAligner>(source));
  }
}

HRESULT Realign(RDxPlanarSketch& sketch, const std::function<void(RDxAligner&)>& change) {
  RDxAligner* aligner = RDxSketchUtil::SketchAligner(sketch);
  // Axis, origin and direction are inputs of the aligner, so a sketch without one is turned down
  // before a transaction starts.
  KX_REQUIRE(aligner, E_FAIL);
  return sketch.Transact(L"Align Sketch", [&] { change(*aligner); });
}

RDxGeometry2* AddImageOf(RDxPlanarSketch& sketch, RDxSketchSource* source, RDxShapeBuilder& builder,
                         const ZmGePoint3d& nearPoint = {}) {
  auto* reference = sketch.GetFragment()->CreateHelper<RDxReferenceId>(&sketch, source, nearPoint);
  // The result can be null when the source gives no image; both callers test for that and turn it
  // into a failure.
  return reference->AddImage(builder);
}

HRESULT ProjectEdgesOf(const FBxPathedObject& face, RDxPlanarSketch& sketch) {
  RDxShapeBuilder builder(sketch);
  for (const MIxEDGE& edge : face.Object()->MIxObj()->Entity().Related<MIxEDGE>()) {
    // The edge takes over the path of the face, so it is found in the same place in the assembly
    // as the face. A single edge without an image fails the whole projection.
    const FBxPathedObject pathed(MIxFBxObject(edge), face.Path());
    KX_REQUIRE(AddImageOf(sketch, SourceFor(sketch, pathed), builder), E_FAIL);
  }
  return S_OK;
}

}  // namespace

HRESULT KxSketchPlacementEditor::MakeSketchOnPlane(RDxComponent& owner, Input plane,
                                                   RDxPlanarSketch*& sketch) {
  return owner.Transact(kCreateSketchName, [&] {
    RDxFragment& fragment = *owner.GetFragment();
    sketch = RDxPlanarSketch::Create(fragment);
    StandOn(*sketch, plane);

    RDxNode* shown = sketch;
    if (KxIsA<RDxAssembly>(&owner)) {
      // In an assembly the name and the browser entry go to this wrapping node, while the caller
      // still receives the planar sketch.
      shown = fragment.Create<RDxAssemblySketch>(sketch);
    }
    shown->SetName(fragment.NextName(L"Sketch"));
    shown->ShowInBrowser();
  });
}

HRESULT KxSketchPlacementEditor::MakeSketchOnFace(RDxComponent& owner, Input face,
                                                  bool projectEdges, RDxPlanarSketch*& sketch) {
  KX_REQUIRE(face.As<MIxFBxObject>(), E_INVALIDARG);
  // The outer transaction joins both steps, so a failed projection also takes back the sketch just
  // made.
  return owner.Transact(kCreateSketchName, [&] {
    KX_TRY(MakeSketchOnPlane(owner, face, sketch));
    return projectEdges ? ProjectEdgesOf(face, *sketch) : S_OK;
  });
}

HRESULT KxSketchPlacementEditor::RedefineSketchPlane(RDxPlanarSketch& sketch, Input plane) {
  return sketch.Transact(L"Redefine Sketch", [&] { StandOn(sketch, plane); });
}

HRESULT KxSketchPlacementEditor::SetSketchAxisEntity(RDxPlanarSketch& sketch, Input axis,
                                                     bool reversed) {
  return Realign(sketch, [&](RDxAligner& aligner) {
    aligner.SetAxisDirInput(SourceFor(sketch, axis));
    // SetSketchAlignment writes this same setting, so the later of the two calls decides the
    // direction.
    aligner.SetReversed(reversed);
  });
}

HRESULT KxSketchPlacementEditor::SetSketchOriginEntity(RDxPlanarSketch& sketch, Input origin) {
  return Realign(sketch,
                 [&](RDxAligner& aligner) { aligner.SetOriginPtInput(SourceFor(sketch, origin)); });
}

HRESULT KxSketchPlacementEditor::SetSketchAlignment(RDxPlanarSketch& sketch, bool axisIsX,
                                                    bool reversed) {
  return Realign(sketch, [&](RDxAligner& aligner) {
    aligner.SetAxisX(axisIsX);
    aligner.SetReversed(reversed);
  });
}

HRESULT KxSketchPlacementEditor::ProjectObject(RDxPlanarSketch& sketch, const FBxPath& sketchPath,
                                               Input object, RDxGeometry2*& geometry) {
  // The origin stands in for a near point that the caller does not have, and passes the finite
  // test.
  return ProjectSilhouette(sketch, sketchPath, object, ZmGePoint3d::kOrigin, geometry);
}

HRESULT KxSketchPlacementEditor::ProjectSilhouette(RDxPlanarSketch& sketch,
                                                   const FBxPath& sketchPath, Input face,
                                                   const ZmGePoint3d& nearPoint,
                                                   RDxGeometry2*& geometry) {
  KX_REQUIRE(nearPoint.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotFinite));
  const HRESULT projected = sketch.Transact(L"Project Geometry", [&] {
    RDxShapeBuilder builder(sketch);
    geometry = AddImageOf(sketch, SourceFor(sketch, face, sketchPath), builder, nearPoint);
    return geometry ? S_OK : E_INVALIDARG;
  });
  // The reason follows the transaction, which its rolling back does not reach.
  KX_REQUIRE(SUCCEEDED(projected) || geometry,
             KxFailBecause(projected, L"face has no outline that the sketch can show"));
  // Reached on success, and also by a failure with `geometry` set, which goes out without the
  // reason about a missing outline.
  return projected;
}
