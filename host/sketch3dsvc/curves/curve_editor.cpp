/*
 * Creates, redefines, refreshes and deletes the generators that produce curves in a 3D sketch:
 * curves on faces, intersections, projections and silhouettes. An add call checks its input, opens
 * a transaction on the sketch, turns the pathed objects into sources in the sketch's fragment,
 * creates the generator and has its geometry made. A redefine call opens the transaction on the
 * generator instead, replaces its inputs, removes the geometry it made before and makes it again.
 * Projections and silhouettes share two templates for this and differ only in the reader that
 * fills their definition. The helpers that create or delete nodes expect a transaction to be open
 * already. The editor methods here keep nothing between calls; what lasts is held in the sketch
 * and its generators.
 */
#include "curve_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/source.h"
#include "idl/sketch3d/codes.h"
#include "modelquery/entity.h"
#include "paramcore/fragment.h"

namespace {

// Shared transaction title for redefining, toggling and refreshing; adding and deleting pass
// titles of their own.
constexpr wchar_t kEditName[] = L"Edit 3D Sketch";

// Makes one source per object, in the same order, so an object listed twice yields two sources. It
// creates them in the fragment, so call it within a transaction.
std::vector<RDxSketchSource*> MakeSources(RDxFragment& fragment,
                                          const std::vector<FBxPathedObject>& objects) {
  std::vector<RDxSketchSource*> sources;
  for (const FBxPathedObject& object : objects) {
    sources.push_back(RDxSketchSource::Create(fragment, object));
  }
  return sources;
}

// E_INVALIDARG, saying why, unless a curve on faces can stand on the faces (the first input of
// its members) and run through the points of the sketch (the second).
HRESULT RequireOnFaceInputs(const RDxSketch3d& sketch, const std::vector<FBxPathedObject>& faces,
                            const std::vector<RDxPoint3*>& points) {
  KX_REQUIRE(!faces.empty(), KxFailBecause(E_INVALIDARG, L"inputOne holds no face"));
  KX_REQUIRE(points.size() >= 2,
             KxFailBecause(E_INVALIDARG, L"inputTwo holds fewer than two points"));
  // A null pointer in the list fails this test too, and is refused with the same message as a
  // point of another sketch.
  const bool own = std::ranges::all_of(
      points, [&](const RDxPoint3* point) { return point && point->GetSketch3d() == &sketch; });
  KX_REQUIRE(own, KxFailBecause(E_INVALIDARG, L"inputTwo holds a point of another sketch"));
  return S_OK;
}

// Within a transaction: the geometry that the generator makes goes, with the end points that
// nothing else uses.
HRESULT RemoveGenerated(RDxCurveGenerator3& generator) {
  // The list is copied into the nodes to delete, and the loop walks the original, because
  // appending end points to the vector being walked would invalidate its iterators.
  const std::vector<RDxGeometry3*> made = generator.GetGeneratedGeometries();
  RDxNodes nodes(made.begin(), made.end());
  for (const RDxGeometry3* geometry : made) {
    // Generated geometry that is not a curve casts to null, so both ends below are null and are
    // skipped; it is still deleted, being in the list already.
    const auto* curve = KxMetaCast<RDxCurve3>(geometry);
    for (RDxPoint3* end :
         {curve ? curve->GetStartPoint() : nullptr, curve ? curve->GetEndPoint() : nullptr}) {
      // Skips a point that is already due for deletion, such as the corner shared by two generated
      // curves, so it is not listed twice.
      if (!end || std::ranges::count(nodes, end) > 0) {
        continue;
      }
      const std::vector<RDxCurve3*> uses = end->GetCurveUses();
      // An end point goes only if each curve using it goes as well. With generated curves A from p
      // to q and B from q to r, and a drawn line C also ending at r, p and q are deleted with A
      // and B, while r stays for C.
      if (std::ranges::all_of(uses,
                              [&](RDxCurve3* use) { return std::ranges::count(nodes, use) > 0; })) {
        nodes.push_back(end);
      }
    }
  }
  return RDxFragment::DeleteNodes(nodes);
}

// Within a transaction: the generator's geometry made again from its inputs as they now are.
HRESULT Regenerate(RDxCurveGenerator3& generator) {
  // Removal comes first, since it asks the generator which geometry it made; after a new build the
  // old curves could no longer be told from the new ones. Callers change the inputs before this,
  // so it relies on the generator still listing its earlier geometry then.
  KX_TRY(RemoveGenerated(generator));
  return KxMakeGeneratedGeometry(generator);
}

// Within a transaction: a new generator of the sketch, named and made whole.
template <class Generator, class... Inputs>
HRESULT MakeGenerator(RDxSketch3d& sketch, const wchar_t* name, Generator*& made,
                      const Inputs&... inputs) {
  RDxFragment& fragment = *sketch.GetFragment();
  // The pointer is set before the geometry is made, so it is not null even when this function then
  // fails. Callers therefore receive it in a local variable and pass it on only after the
  // transaction succeeds.
  made = fragment.Create<Generator>(&sketch, inputs...);
  made->SetName(fragment.NextName(name));
  return KxMakeGeneratedGeometry(*made);
}

// A new generator of the sketch from a definition that `read` fills from the fragment, as one
// transaction under `title`.
template <class Generator, class Read>
HRESULT AddDefinedGenerator(RDxPart& part, RDxSketch3d& sketch, const wchar_t* title,
                            const wchar_t* name, const Read& read, Generator*& curve) {
  // Cleared before the first check, so a caller sees null on each failing path.
  curve = nullptr;
  // Sources and generator are created in the sketch's fragment, so the part given must own that
  // same fragment.
  KX_REQUIRE(sketch.GetFragment() == part.GetFragment(), E_INVALIDARG);
  Generator* made = nullptr;
  KX_TRY(sketch.Transact(title, [&]() -> HRESULT {
    typename Generator::Definition definition;
    KX_TRY(read(*sketch.GetFragment(), definition));
    return MakeGenerator(sketch, name, made, definition);
  }));
  curve = made;
  return S_OK;
}

// The generator of the sketch given a definition that `read` fills, and made again.
template <class Generator, class Read>
HRESULT RedefineDefinedGenerator(RDxPart& part, RDxSketch3d* sketch, const Read& read,
                                 Generator& curve) {
  // A null sketch, or one that does not hold this generator, gives E_FAIL; a sketch of another
  // part gives E_INVALIDARG on the next check.
  KX_REQUIRE(sketch && curve.GetSketch3d() == sketch, E_FAIL);
  KX_REQUIRE(sketch->GetFragment() == part.GetFragment(), E_INVALIDARG);
  return curve.Transact(kEditName, [&]() -> HRESULT {
    typename Generator::Definition definition;
    // The definition is read in full before the generator is touched, so refused input returns
    // before Redefine and before any old geometry is removed.
    KX_TRY(read(*curve.GetFragment(), definition));
    curve.Redefine(definition);
    return Regenerate(curve);
  });
}

// Translates the caller's type code, then checks the inputs, then creates sources. One surface and
// no curves, for example, is refused before any source exists.
HRESULT ReadProjection(RDxFragment& fragment, const KxProjectionCurveInput& input,
                       RDxCurveToSurfaceProjection::Definition& definition) {
  switch (input.type) {
    case kProjectAlongDirection:
      definition.type = RDxProjectionType::kAlongDirection;
      break;
    case kProjectToNearestPoint:
      definition.type = RDxProjectionType::kToNearestPoint;
      break;
    // A known code that is not supported, so it fails with a reason of its own, unlike the unknown
    // codes below, which are refused as a bad argument.
    case kProjectByWrapping:
      return KxFailBecause(E_FAIL, L"wrapping curves onto surfaces is beyond this host");
    default:
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode);
  }
  KX_REQUIRE(!input.surfaces.empty() && !input.curves.empty(), E_INVALIDARG);
  definition.surfaces = MakeSources(fragment, input.surfaces);
  definition.curves = MakeSources(fragment, input.curves);
  // A direction given with the nearest point type is ignored. With the directional type it may be
  // absent, and the definition then keeps its initial direction.
  if (input.direction && definition.type == RDxProjectionType::kAlongDirection) {
    definition.direction = RDxSketchSource::Create(fragment, *input.direction);
  }
  return S_OK;
}

// Checks the combination of inputs, then fills the definition for one of two algorithms. The kind
// with options needs a body and may have no faces; the plain kind needs a body or at least one
// face.
HRESULT ReadSilhouette(RDxFragment& fragment, const KxSilhouetteCurveInput& input,
                       RDxSilhouette3DCurves::Definition& definition) {
  const bool options = input.algorithm == RDxSilhouette3DCurves::kBodyAndOptions;
  KX_REQUIRE(options || input.algorithm == RDxSilhouette3DCurves::kPlain, E_INVALIDARG);
  KX_REQUIRE(input.body || !input.faces.empty(), E_INVALIDARG);
  KX_REQUIRE(!options || input.body, E_INVALIDARG);
  definition.algorithm = input.algorithm;
  if (input.body) {
    definition.body = RDxSketchSource::Create(fragment, *input.body);
    // The entity is looked up through the source, so this check can come only after the source is
    // created; a path leading to something other than a body ends the read here.
    KX_REQUIRE(MIxBODY(definition.body->GetEntity()), E_INVALIDARG);
  }
  // The plain kind takes a body or faces, never both.
  if (options || !input.body) {
    // For the plain kind a body wins: given a body and two faces, the definition gets the body and
    // an empty face list, and the loop below has nothing to check.
    definition.faces = MakeSources(fragment, input.faces);
  }
  for (const RDxSketchSource* face : definition.faces) {
    KX_REQUIRE(MIxFACE(face->GetEntity()), E_INVALIDARG);
  }
  definition.direction = RDxSketchSource::Create(fragment, input.direction);
  // Each flag counts for one algorithm only and is forced to false for the other, so a stray flag
  // from the caller never reaches the definition.
  definition.keepCoincident = !options && input.keepCoincident;
  definition.excludeStraightFaces = options && input.excludeStraightFaces;
  definition.excludeInternalFaces = options && input.excludeInternalFaces;
  return S_OK;
}

// The plain kind's definition given to a silhouette of the kind with options changes its
// direction, and its body where one is given: its kind, its faces and its flags stay.
KxSilhouetteCurveInput KeepingOptions(const RDxSilhouette3DCurves& curve,
                                      const KxSilhouetteCurveInput& input) {
  if (input.algorithm != RDxSilhouette3DCurves::kPlain ||
      curve.GetAlgorithmType() != RDxSilhouette3DCurves::kBodyAndOptions) {
    // Any other pairing of input and existing kind is taken as given, including a change from
    // plain to the kind with options.
    return input;
  }
  KxSilhouetteCurveInput kept = input;
  kept.algorithm = RDxSilhouette3DCurves::kBodyAndOptions;
  // The caller's body takes precedence and the stored one only fills a gap. If neither exists,
  // ReadSilhouette refuses the result, because this kind needs a body.
  if (const RDxSketchSource* body = curve.GetSilhouetteInputBody(); body && !kept.body) {
    kept.body = body->GetPathedObject();
  }
  // The copy still holds the caller's faces, so they are dropped before the stored ones are added.
  // With stored faces F1 and F2 and an input naming F3, the result names F1 and F2.
  kept.faces.clear();
  for (const RDxSketchSource* face : curve.GetSilhouetteInputFaces()) {
    kept.faces.push_back(face->GetPathedObject());
  }
  kept.excludeStraightFaces = curve.GetExcludeStraightFaces();
  kept.excludeInternalFaces = curve.GetExcludeInternalFaces();
  return kept;
}

}  // namespace

HRESULT KxSketch3dCurveEditor::AddOnFaceCurve(RDxSketch3d& sketch,
                                              const std::vector<FBxPathedObject>& faces,
                                              const std::vector<RDxPoint3*>& points,
                                              RDxCurveOnSurface*& curve) {
  curve = nullptr;
  KX_TRY(RequireOnFaceInputs(sketch, faces, points));
  RDxCurveOnSurface* made = nullptr;
  KX_TRY(sketch.Transact(L"Create Curve on Face", [&]() -> HRESULT {
    // Sources are new nodes of the fragment, so they are made inside the transaction, after the
    // inputs have passed their checks.
    const std::vector<RDxSketchSource*> sources = MakeSources(*sketch.GetFragment(), faces);
    return MakeGenerator(sketch, L"Curve on Face", made, sources, points);
  }));
  curve = made;
  return S_OK;
}

HRESULT KxSketch3dCurveEditor::RedefineOnFaceCurve(RDxCurveOnSurface& curve,
                                                   const std::vector<FBxPathedObject>& faces,
                                                   const std::vector<RDxPoint3*>& points) {
  RDxSketch3d* sketch = curve.GetSketch3d();
  // The sketch comes from the curve itself, and the points are checked against it, so a curve
  // without a sketch cannot be redefined.
  KX_REQUIRE(sketch, E_FAIL);
  KX_TRY(RequireOnFaceInputs(*sketch, faces, points));
  return curve.Transact(kEditName, [&]() -> HRESULT {
    curve.Redefine(MakeSources(*curve.GetFragment(), faces), points);
    return Regenerate(curve);
  });
}

HRESULT KxSketch3dCurveEditor::ToggleOnFaceCurvePeriodic(RDxCurveOnSurface& curve) {
  // At least three input points are needed, and the check applies in both directions, so a curve
  // with two points can be neither closed nor opened here.
  KX_REQUIRE(curve.GetInputPoints().size() > 2, E_FAIL);
  return curve.Transact(kEditName, [&]() -> HRESULT {
    curve.SetPeriodic(!curve.IsPeriodic());
    // Changing the flag alone leaves the old geometry in place, so the curve is made again in the
    // same transaction.
    return Regenerate(curve);
  });
}

HRESULT KxSketch3dCurveEditor::AddIntersectionCurve(RDxPart& part, RDxSketch3d& sketch,
                                                    const std::vector<FBxPathedObject>& one,
                                                    const std::vector<FBxPathedObject>& two,
                                                    RDxIntersectionCurve*& curve) {
  curve = nullptr;
  KX_REQUIRE(sketch.GetFragment() == part.GetFragment(), E_INVALIDARG);
  // Both sets must hold something, since an intersection needs two sides; either one being empty
  // is refused before the transaction opens.
  KX_REQUIRE(!one.empty() && !two.empty(), E_INVALIDARG);
  RDxIntersectionCurve* made = nullptr;
  KX_TRY(sketch.Transact(L"Create Intersection Curve", [&]() -> HRESULT {
    RDxFragment& fragment = *sketch.GetFragment();
    const std::vector<RDxSketchSource*> first = MakeSources(fragment, one);
    const std::vector<RDxSketchSource*> second = MakeSources(fragment, two);
    return MakeGenerator(sketch, L"Intersection Curve", made, first, second);
  }));
  curve = made;
  return S_OK;
}

HRESULT KxSketch3dCurveEditor::RedefineIntersectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                                         const std::vector<FBxPathedObject>& one,
                                                         const std::vector<FBxPathedObject>& two,
                                                         RDxIntersectionCurve& curve) {
  KX_REQUIRE(sketch && curve.GetSketch3d() == sketch, E_FAIL);
  KX_REQUIRE(sketch->GetFragment() == part.GetFragment(), E_INVALIDARG);
  KX_REQUIRE(!one.empty() && !two.empty(), E_INVALIDARG);
  return curve.Transact(kEditName, [&]() -> HRESULT {
    RDxFragment& fragment = *curve.GetFragment();
    // Both source lists are replaced together, even if only one set differs from before.
    curve.Redefine(MakeSources(fragment, one), MakeSources(fragment, two));
    return Regenerate(curve);
  });
}

HRESULT KxSketch3dCurveEditor::AddProjectionCurve(RDxPart& part, RDxSketch3d& sketch,
                                                  const KxProjectionCurveInput& input,
                                                  RDxCurveToSurfaceProjection*& curve) {
  // Type and input checks run in the reader, inside the transaction; only the match between sketch
  // and part is tested before it opens.
  return AddDefinedGenerator(
      part, sketch, L"Create Projected Curve", L"Projected Curve",
      [&](RDxFragment& fragment, RDxCurveToSurfaceProjection::Definition& definition) {
        return ReadProjection(fragment, input, definition);
      },
      curve);
}

HRESULT KxSketch3dCurveEditor::RedefineProjectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                                       const KxProjectionCurveInput& input,
                                                       RDxCurveToSurfaceProjection& curve) {
  return RedefineDefinedGenerator(
      part, sketch,
      [&](RDxFragment& fragment, RDxCurveToSurfaceProjection::Definition& definition) {
        return ReadProjection(fragment, input, definition);
      },
      curve);
}

HRESULT KxSketch3dCurveEditor::UpdateGeneratedCurves(RDxCurveGenerator3& generator) {
  // Only touches the generator within a transaction; unlike the redefine methods, it does not
  // itself remove or remake geometry.
  return generator.Transact(kEditName, [&] { generator.Touch(); });
}

HRESULT KxSketch3dCurveEditor::AddSilhouetteCurve(RDxPart& part, RDxSketch3d& sketch,
                                                  const KxSilhouetteCurveInput& input,
                                                  RDxSilhouette3DCurves*& curve) {
  return AddDefinedGenerator(
      part, sketch, L"Create Silhouette Curve", L"Silhouette Curve",
      [&](RDxFragment& fragment, RDxSilhouette3DCurves::Definition& definition) {
        return ReadSilhouette(fragment, input, definition);
      },
      curve);
}

HRESULT KxSketch3dCurveEditor::RedefineSilhouetteCurve(RDxPart& part, RDxSketch3d* sketch,
                                                       const KxSilhouetteCurveInput& input,
                                                       RDxSilhouette3DCurves& curve) {
  return RedefineDefinedGenerator(
      part, sketch,
      [&](RDxFragment& fragment, RDxSilhouette3DCurves::Definition& definition) {
        // The stored options are read here, before Redefine replaces them; called any later,
        // KeepingOptions would read back the new definition.
        return ReadSilhouette(fragment, KeepingOptions(curve, input), definition);
      },
      curve);
}

HRESULT KxSketch3dCurveEditor::DeleteSilhouetteCurve(RDxSilhouette3DCurves& curve) {
  return curve.Transact(L"Delete", [&]() -> HRESULT {
    // The generated geometry must go first, because the list of it is read from the generator,
    // which the next step deletes.
    KX_TRY(RemoveGenerated(curve));
    return RDxFragment::DeleteNodes({&curve});
  });
}
