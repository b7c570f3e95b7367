/*
 * Edits geometry that is already in a sketch: moves and merges points, sets flags and attributes,
 * cuts references and deletes. Apart from deletion, the edits run in a transaction on the object
 * concerned. Points are moved through RDxPointDrag, whose Finish decides whether the edit
 * succeeds. Values that are not flags of the geometry, such as the database state, sit in
 * attributes that are made at the first write, while reading makes none.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/constraint2.h"
#include "entity_editor.h"
#include "point_drag.h"

namespace {

constexpr wchar_t kEditName[] = L"Edit Sketch Geometry";

// Holds the database state of an object that has been given one.
class RDxDatabaseState : public RDxAttribute {
  RSE_OBJECT(RDxDatabaseState, RDxAttribute);

  RSeField<LONG> value{this};
};

RSE_DEFINE_OBJECT(RDxDatabaseState);

HRESULT SetFlag(RDxGeometry2& geometry, std::uint32_t flag, bool on) {
  return geometry.Transact(kEditName, [&] { geometry.SetGeomFlag(flag, on); });
}

void HandOverUses(RDxPoint2& from, RDxPoint2& to) {
  for (RDxCurve2* curve : from.GetCurveUses()) {
    RDxPoints2 points = curve->GetRawPointUses();
    // Each occurrence is replaced, so a curve that starts and ends on `from` stays closed on `to`.
    std::ranges::replace(points, &from, &to);
    curve->SetPointUses(std::move(points));
  }
  for (RDxConstraint2* constraint : RDxConstraint2::On(from)) {
    RDxConstraint2::Operands operands = constraint->GetGeometries();
    // A constraint between the two points has nothing left to relate, and goes with the point.
    if (std::ranges::count(operands, &to) == 0) {
      std::ranges::replace(operands, &from, &to);
      constraint->SetGeometries(std::move(operands));
    }
  }
}

bool IsProtected(const RDxGeometry2* geometry) {
  return geometry->IsNonUserDeletable() || geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag);
}

// The sketch counts as part of itself, so a geometry's dependency on its own sketch is recognized
// too.
bool IsPartOfSketch(const RDxNode& node, const RDxPlanarSketch* sketch) {
  const auto* geometry = KxMetaCast<RDxGeometry2>(&node);
  return &node == sketch || (geometry && geometry->GetPlanarSketch() == sketch);
}

void FreeOfSource(RDxGeometry2& geometry) {
  // Geometry that carries no reference is left as it is, so callers need not test for one first.
  if (!geometry.IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    return;
  }
  geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, false);
  // Only dependencies within the sketch are kept, which cuts the tie to an outside source while
  // the points of a curve stay its inputs.
  geometry.SetDependencies(RDxFragment::GetImmediateDependencies(
      geometry,
      [&](const RDxNode& input) { return IsPartOfSketch(input, geometry.GetPlanarSketch()); }));
}

}  // namespace

HRESULT KxSketchEntityEditor::MovePoint(RDxPoint2& point, const ZmGePoint2d& position) {
  return point.Transact(L"Move Sketch Point", [&] {
    RDxPointDrag drag;
    drag.Send(point, position);
    return drag.Finish();
  });
}

HRESULT KxSketchEntityEditor::MergePoints(RDxPoint2& kept, RDxPoint2* merged) {
  // The merged point is the one argument of the member that merges.
  KX_REQUIRE(merged, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  // The null check has to stand before these, since the later ones call into `merged`.
  KX_REQUIRE(merged != &kept, KxFailBecauseOfArgument(E_INVALIDARG, L" is the point itself"));
  KX_REQUIRE(merged->GetPlanarSketch() == kept.GetPlanarSketch(),
             KxFailBecauseOfArgument(E_INVALIDARG, L" is a point of another sketch"));
  KX_REQUIRE(!merged->IsDriven() && !merged->IsNonUserDeletable(),
             KxFailBecauseOfArgument(E_FAIL,
                                     L" is projected, derived or kept by the sketch, and "
                                     L"cannot go"));

  return kept.Transact(L"Merge Sketch Points", [&] {
    RDxPointDrag drag;
    // Both points get the same target in one drag: with `kept` at (0, 0) and `merged` at (3, 4),
    // both are sent to (0, 0). The hand-over below then swaps points that share a position, so
    // curves do not jump.
    drag.Send(kept, kept.GetPosition());
    drag.Send(*merged, kept.GetPosition());
    KX_TRY(drag.Finish());

    // The point stays a helper only if both were helpers; merged with an ordinary point, it
    // becomes ordinary.
    kept.SetHelper(kept.IsHelper() && merged->IsHelper());
    // Comes before the deletion, while `merged` can still list the curves and constraints that use
    // it.
    HandOverUses(*merged, kept);
    return merged->Delete();
  });
}

HRESULT KxSketchEntityEditor::SetHoleCenter(RDxPoint2& point, bool holeCenter) {
  return SetFlag(point, RDxPoint2::kHoleCenterFlag, holeCenter);
}

HRESULT KxSketchEntityEditor::SetPointAttributes(RDxPoint2& point, bool insertion,
                                                 bool connection) {
  return point.Transact(kEditName, [&] {
    auto* attribute = KxEnsureAttribute<RDxPointAttribute>(point);
    attribute->SetInsertType(insertion);
    attribute->SetConnectType(connection);
  });
}

HRESULT KxSketchEntityEditor::SetLineFlag(RDxLine2& line, bool flag) {
  return SetFlag(line, RDxLine2::kLineFlag, flag);
}

HRESULT KxSketchEntityEditor::ToggleCurveFlag(RDxCurve2& curve) {
  // The flag is read before the transaction opens, and its opposite is written inside.
  return SetFlag(curve, RDxCurve2::kCurveFlag, !curve.IsGeomFlagOn(RDxCurve2::kCurveFlag));
}

HRESULT KxSketchEntityEditor::SetConstruction(RDxGeometry2& geometry, bool construction) {
  return geometry.Transact(kEditName, [&] { geometry.SetConstruction(construction); });
}

HRESULT KxSketchEntityEditor::SetSketchOnly(RDxGeometry2& geometry, bool sketchOnly) {
  // Only curves have this visibility, so a point is refused before a transaction is opened.
  auto* curve = KxMetaCast<RDxCurve2>(&geometry);
  KX_REQUIRE(curve, E_INVALIDARG);
  return curve->Transact(kEditName, [&] { curve->SetSketchOnlyVisible(sketchOnly); });
}

HRESULT KxSketchEntityEditor::BreakReference(RDxGeometry2& geometry, bool keepAsNormal) {
  return geometry.Transact(L"Break Reference", [&] {
    FreeOfSource(geometry);
    // Set even if the geometry carried no reference, in which case this is the edit's main effect.
    geometry.SetConstruction(!keepAsNormal);
    if (const auto* curve = KxMetaCast<RDxCurve2>(&geometry)) {
      for (RDxPoint2* point : curve->GetRawPointUses()) {
        // A point keeps its reference while a driven curve still uses it. The curve itself is
        // among the uses tested here, which is why it has to be freed before its points.
        if (std::ranges::none_of(point->GetCurveUses(), &RDxCurve2::IsDriven)) {
          FreeOfSource(*point);
        }
      }
    }
  });
}

HRESULT KxSketchEntityEditor::DeleteGeometry(RDxGeometry2& geometry) {
  // Only points need the look at their users: a point stays while a curve on it is derived or not
  // for the user to delete. Other geometry goes straight to Delete.
  if (const auto* point = KxMetaCast<RDxPoint2>(&geometry)) {
    KX_REQUIRE(std::ranges::none_of(point->GetCurveUses(), IsProtected), E_FAIL);
  }
  return geometry.Delete();
}

LONG KxSketchEntityEditor::GetDatabaseState(const RDxObject& object) {
  const auto* state = KxFindAttribute<RDxDatabaseState>(&object);
  // An object whose state was set to 0 therefore reads the same as one that was never given a
  // state.
  return state ? *state->value : 0;
}

HRESULT KxSketchEntityEditor::SetDatabaseState(RDxObject& object, LONG state) {
  return object.Transact(kEditName,
                         [&] { KxEnsureAttribute<RDxDatabaseState>(object)->value.Set(state); });
}

KxDocumentType KxSketchEntityEditor::GetDocumentType(const RDxGeometry2& geometry) {
  KxDocumentType type = KxDocumentType::kUnknown;
  const CComPtr<IKxDatabase> document = KxQueryDocument<IKxDatabase>(geometry.Database());
  // The type is used only if the call succeeds, so a value written by a failed call is dropped.
  return document && SUCCEEDED(document->GetDocumentType(&type)) ? type : KxDocumentType::kUnknown;
}
