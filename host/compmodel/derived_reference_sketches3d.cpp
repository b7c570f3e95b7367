// The reference 3D sketches that a derived part brings: a copy of each piece of the source's
// geometry, moved by the tree's motion, which follows its source.
//
// Under a rigid motion with a uniform scale every piece keeps its kind. Under any other matrix a
// circle or an arc is an ellipse or an arc of one, which is its exact image; fixed and
// control-point splines are moved exactly through their points and shapes; a spline laid through
// fit points would not be laid again where its image runs, so it keeps its moved shape alone.
// Splines whose definitions live in the source (helices, equations, ties) keep their moved shape
// alone whatever the motion: their parameters and what they are tied to are the source's.

#include "compmodel/derived_reference_sketches3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "apikit/early_return.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/control_polygon3.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "dsgmodel/sketch3d/line3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/codes.h"
#include "paramcore/fragment.h"

// A spline of a reference 3D sketch that holds the moved shape of its source, and nothing that
// would shape it again. It answers as an equation curve where its source is one.
class RDxDerivedSpline3 final : public RDxRefSpline3 {
  RSE_OBJECT(RDxDerivedSpline3, RDxRefSpline3);

  RDxDerivedSpline3(const ZmGeNurbCurve3d& shape, bool equations)
      : shape_(this, shape), equations_(this, equations) {}

  LONG GetTypeCode() const override {
    if (!GetSketch3d()) {
      return RDxRefSpline3::GetTypeCode();
    }
    return *equations_ ? kSketchEquationCurve3DObject : kSketchSpline3DObject;
  }
  bool IsEquationDrivenCurve() const override { return *equations_; }
  bool IsOpen() const override { return !shape_->isClosed(); }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override { return shape_->clone(); }

  const ZmGeNurbCurve3d& GetShape() const { return *shape_; }
  void SetShape(const ZmGeNurbCurve3d& shape) { shape_.Set(shape); }

 private:
  RSeField<ZmGeNurbCurve3d> shape_;
  RSeField<bool> equations_;
};

RSE_DEFINE_OBJECT(RDxDerivedSpline3);

namespace {

// The marks that clients keep on geometry, which a copy keeps too.
constexpr std::uint32_t kCopiedMarks[] = {RDxPoint3::kPointFlag, RDxCurve3::kCurveFlag};

// What a piece of the source becomes in the copy.
enum class KxCopyKind {
  kNone,  // No entity of the sketch: it is not brought.
  kPoint,
  kLine,
  kPolygonLine,  // Laid with its spline.
  kHandle,       // Made with its spline.
  kArc,
  kCircle,
  kEllipse,
  kSpline,
  kMovedShape,
};

bool SameNurb(const ZmGeNurbCurve3d& one, const ZmGeNurbCurve3d& other) {
  const ZmGeNurbDefinition<3>& a = one.getDefinitionData();
  const ZmGeNurbDefinition<3>& b = other.getDefinitionData();
  return a.periodic == b.periodic && a.knots == b.knots && a.weights == b.weights &&
         std::ranges::equal(a.poles, b.poles, [](const ZmGePoint3d& p, const ZmGePoint3d& q) {
           return p.isEqualTo(q);
         });
}

// The whole ellipse that an arc of it lies on.
ZmGeEllipArc3d WholeOf(const ZmGeEllipArc3d& ellipse) {
  return {ellipse.center(), ellipse.majorAxis(), ellipse.minorAxis(), ellipse.majorRadius(),
          ellipse.minorRadius()};
}

bool SameConic(const ZmGeConicArc<3>& one, const ZmGeConicArc<3>& other) {
  return one.center().isEqualTo(other.center()) &&
         one.firstSemiAxis().isEqualTo(other.firstSemiAxis()) &&
         one.secondSemiAxis().isEqualTo(other.secondSemiAxis());
}

// The shape of a spline of the source, null while it has none.
std::optional<ZmGeNurbCurve3d> SplineShapeOf(const RDxCurve3& curve) {
  if (const auto* spline = KxMetaCast<RDxSpline3>(&curve)) {
    return spline->GetSpline3() ? std::optional(*spline->GetSpline3()) : std::nullopt;
  }
  const std::unique_ptr<ZmGeCurve3d> shape = curve.AllocZmGeCurve3d();
  if (!shape || !shape->isKindOf(ZmGeEntityKind::kNurbCurve3d)) {
    return std::nullopt;
  }
  return static_cast<const ZmGeNurbCurve3d&>(*shape);
}

// A spline laid through its fit points: a general matrix moves its shape off what they lay.
bool IsLaidThroughFitPoints(const RDxSpline3& spline) {
  return !spline.IsFixed() && !spline.IsControlPolygonSpline();
}

// Copies the geometry of a source 3D sketch into a reference 3D sketch, and moves it there again.
class KxSketch3dCopier {
 public:
  KxSketch3dCopier(RDxDerivedPart& derived, RDxSketch3d& copy, const ZmGeMatrix3d& motion)
      : derived_(derived), copy_(copy), motion_(motion) {
    double squared = 1;
    similar_ = RDxKxUtil::IsSimilarity(motion, squared);
  }

  KxCopyKind KindOf(const RDxGeometry3& original) const {
    if (const auto* handle = KxMetaCast<RDxHandle3>(&original)) {
      return ComesWithItsSpline(*handle) ? KxCopyKind::kHandle : KxCopyKind::kNone;
    }
    if (KxIsA<RDxPolygonLine3>(&original)) {
      return KxCopyKind::kPolygonLine;
    }
    if (const auto* point = KxMetaCast<RDxPoint3>(&original)) {
      for (const RDxHandle3* handle : point->Dependents().Items<RDxHandle3>()) {
        if (handle->GetTipPoint() == point && !ComesWithItsSpline(*handle))
          return KxCopyKind::kNone;
      }
      return KxCopyKind::kPoint;
    }
    if (const auto* line = KxMetaCast<RDxSketchLine3>(&original)) {
      return line->GetStartPoint() && line->GetEndPoint() ? KxCopyKind::kLine : KxCopyKind::kNone;
    }
    if (KxIsA<RDxSketchArc3>(&original)) {
      return similar_ ? KxCopyKind::kArc : KxCopyKind::kEllipse;
    }
    if (KxIsA<RDxSketchCircle3>(&original)) {
      return similar_ ? KxCopyKind::kCircle : KxCopyKind::kEllipse;
    }
    if (KxIsA<RDxSketchEllipse3>(&original)) {
      return KxCopyKind::kEllipse;
    }
    const auto* curve = KxMetaCast<RDxCurve3>(&original);
    if (!curve || !SplineShapeOf(*curve)) {
      return KxCopyKind::kNone;
    }
    if (const auto* spline = KxMetaCast<RDxSpline3>(&original)) {
      return similar_ || !IsLaidThroughFitPoints(*spline) ? KxCopyKind::kSpline
                                                          : KxCopyKind::kMovedShape;
    }
    return KxIsA<RDxRefSpline3>(&original) ? KxCopyKind::kMovedShape : KxCopyKind::kNone;
  }

  // A spline that keeps its moved shape alone has no handles, nor their tips.
  bool ComesWithItsSpline(const RDxHandle3& handle) const {
    const RDxSpline3* spline = handle.GetOwnerSpline();
    return spline && KindOf(*spline) == KxCopyKind::kSpline;
  }

  // The pieces of the source that have copies.
  std::vector<RDxGeometry3*> BroughtOf(const RDxSketch3d& source) const {
    std::vector<RDxGeometry3*> brought;
    for (RDxGeometry3* geometry : source.GetGeometries()) {
      if (KindOf(*geometry) != KxCopyKind::kNone)
        brought.push_back(geometry);
    }
    return brought;
  }

  void CopyAll(const RDxSketch3d& source) {
    for (RDxGeometry3* original : BroughtOf(source)) {
      const auto* point = KxMetaCast<RDxPoint3>(original);
      const KxCopyKind kind = KindOf(*original);
      // Handles, their tips and the sides of control polygons come with their splines.
      if (kind == KxCopyKind::kHandle || kind == KxCopyKind::kPolygonLine ||
          (point && point->IsSplineHandleTip())) {
        continue;
      }
      Copy(*original, kind);
    }
  }

  // False when the copy is not of the kind that the original now makes.
  bool Reshape(const RDxGeometry3& original, RDxGeometry3& copy) const {
    switch (KindOf(original)) {
      case KxCopyKind::kPoint:
        return ReshapePoint(static_cast<const RDxPoint3&>(original), copy);
      case KxCopyKind::kLine:
        return KxIsA<RDxSketchLine3>(&copy) && !KxIsA<RDxPolygonLine3>(&copy);
      case KxCopyKind::kPolygonLine:
        return KxIsA<RDxPolygonLine3>(&copy);
      case KxCopyKind::kHandle:
        return ReshapeHandle(static_cast<const RDxHandle3&>(original), copy);
      case KxCopyKind::kArc:
        return ReshapeArc(static_cast<const RDxSketchArc3&>(original), copy);
      case KxCopyKind::kCircle:
        return ReshapeCircle(static_cast<const RDxSketchCircle3&>(original), copy);
      case KxCopyKind::kEllipse:
        return ReshapeEllipse(static_cast<const RDxCurve3&>(original), copy);
      case KxCopyKind::kSpline:
        return ReshapeSpline(static_cast<const RDxSpline3&>(original), copy);
      case KxCopyKind::kMovedShape:
        return ReshapeMovedShape(static_cast<const RDxCurve3&>(original), copy);
      case KxCopyKind::kNone:
        break;
    }
    return false;
  }

 private:
  // The copy stands in the reference sketch as its original's, and takes no edit of its own.
  void Bring(RDxGeometry3& made, const RDxGeometry3& original) {
    made.SetSketch3d(&copy_);
    made.SetConstruction(original.IsConstructionFlagUsed());
    for (const std::uint32_t mark : kCopiedMarks) {
      made.SetGeomFlag(mark, original.IsGeomFlagOn(mark));
    }
    made.SetGeomFlag(RDxGeometry::kReferenceFlag, true);
    made.SetGeomFlag(RDxGeometry::kDerivedFlag, true);
    derived_.SetSourceOf(made, const_cast<RDxGeometry3&>(original));
  }

  RDxFragment& Fragment() const { return *copy_.GetFragment(); }

  RDxPoint3* PointOf(const RDxPoint3* original) {
    if (!original) {
      return nullptr;
    }
    RDxPoint3*& made = points_[original];
    if (!made) {
      made = Fragment().Create<RDxPoint3>(motion_ * original->GetPoint());
      Bring(*made, *original);
    }
    return made;
  }

  // The image of a circle or an arc, as an ellipse: it is one under any matrix.
  ZmGeEllipArc3d MovedEllipse(const RDxCurve3& original) const {
    ZmGeEllipArc3d moved;
    if (const auto* ellipse = KxMetaCast<RDxSketchEllipse3>(&original)) {
      moved = ellipse->GetEllipse3();
    } else {
      const ZmGeCircArc3d& circle =
          KxIsA<RDxSketchArc3>(&original)
              ? static_cast<const RDxSketchArc3&>(original).GetCircle3()
              : static_cast<const RDxSketchCircle3&>(original).GetCircle3();
      moved = ZmGeEllipArc3d(circle.center(), circle.firstSemiAxis().normalized(),
                             circle.secondSemiAxis().normalized(), circle.radius(), circle.radius(),
                             circle.startAng(), circle.sweepAng());
    }
    moved.transformBy(motion_);
    return moved;
  }

  ZmGeCircArc3d MovedCircle(const ZmGeCircArc3d& circle) const {
    ZmGeCircArc3d moved = circle;
    moved.transformBy(motion_);
    return moved;
  }

  ZmGeNurbCurve3d MovedShape(const RDxCurve3& original) const {
    ZmGeNurbCurve3d moved = *SplineShapeOf(original);
    moved.transformBy(motion_);
    return moved;
  }

  // A handle's derivative of the moved spline: the spline's parameter runs along its chords, so
  // it scales with them and the derivative only turns.
  ZmGeVector3d MovedTangent(const RDxHandle3& handle) const {
    return (motion_ * handle.GetTangentVector()).normalized();
  }

  void Copy(const RDxGeometry3& original, KxCopyKind kind) {
    RDxGeometry3* made = nullptr;
    switch (kind) {
      case KxCopyKind::kPoint:
        PointOf(static_cast<const RDxPoint3*>(&original));
        return;
      case KxCopyKind::kLine: {
        const auto& line = static_cast<const RDxSketchLine3&>(original);
        made = Fragment().Create<RDxSketchLine3>(PointOf(line.GetStartPoint()),
                                                 PointOf(line.GetEndPoint()));
        break;
      }
      case KxCopyKind::kArc: {
        const auto& arc = static_cast<const RDxSketchArc3&>(original);
        const ZmGeCircArc3d moved = MovedCircle(arc.GetCircle3());
        made = Fragment().Create<RDxSketchArc3>(moved.center(), moved.normal(),
                                                PointOf(arc.GetStartPoint()),
                                                PointOf(arc.GetEndPoint()));
        break;
      }
      case KxCopyKind::kCircle:
        made = Fragment().Create<RDxSketchCircle3>(
            MovedCircle(static_cast<const RDxSketchCircle3&>(original).GetCircle3()));
        break;
      case KxCopyKind::kEllipse: {
        const auto& curve = static_cast<const RDxCurve3&>(original);
        if (curve.IsOpen()) {
          made = Fragment().Create<RDxSketchEllipse3>(
              MovedEllipse(curve), PointOf(curve.GetStartPoint()), PointOf(curve.GetEndPoint()));
        } else {
          made = Fragment().Create<RDxSketchEllipse3>(MovedEllipse(curve));
        }
        break;
      }
      case KxCopyKind::kSpline:
        made = CopySpline(static_cast<const RDxSpline3&>(original));
        break;
      case KxCopyKind::kMovedShape: {
        const auto& curve = static_cast<const RDxCurve3&>(original);
        const auto* reference = KxMetaCast<RDxRefSpline3>(&curve);
        made = Fragment().Create<RDxDerivedSpline3>(
            MovedShape(curve), reference && reference->IsEquationDrivenCurve());
        break;
      }
      case KxCopyKind::kNone:
      case KxCopyKind::kPolygonLine:
      case KxCopyKind::kHandle:
        return;
    }
    Bring(*made, original);
  }

  RDxSpline3* CopySpline(const RDxSpline3& original) {
    std::vector<RDxPoint3*> points;
    for (const RDxPoint3* point : original.GetFitPoints()) {
      points.push_back(PointOf(point));
    }
    auto* fitted = Fragment().Create<RDxFittedSpline3dConstraint>(points);
    auto* made =
        Fragment().Create<RDxSpline3>(fitted, original.GetFitMethod(), original.IsClosed());
    made->SetSketch3d(&copy_);
    made->SetTension(original.GetTension());
    if (original.IsFixed()) {
      made->SetFixedShape(MovedShape(original));
    } else if (original.IsControlPolygonSpline()) {
      // The knots come with the shape; the poles are the moved control points.
      made->SetControlShape(MovedShape(original));
      LayPolygon(original, *made);
    }
    for (const RDxHandle3* handle : original.GetHandles()) {
      CopyHandle(*handle, *made);
    }
    return made;
  }

  void CopyHandle(const RDxHandle3& original, RDxSpline3& spline) {
    RDxPoint3* fitPoint = PointOf(original.GetTangentPoint());
    const RDxPoint3* originalTip = original.GetTipPoint();
    if (!fitPoint || !originalTip) {
      return;
    }
    const ZmGeVector3d tangent = MovedTangent(original);
    auto* tip = Fragment().Create<RDxPoint3>(fitPoint->GetPoint());
    points_[originalTip] = tip;
    Bring(*tip, *originalTip);
    auto* handle =
        Fragment().Create<RDxHandle3>(&spline, fitPoint, tip, tangent, original.GetWeight());
    Bring(*handle, original);
    handle->Place(tangent, original.GetWeight());
    spline.AddHandle(*handle);
  }

  // Lays the sides of the copy's control polygon, each the copy of the source's side in its place.
  void LayPolygon(const RDxSpline3& original, RDxSpline3& made) {
    if (FAILED(RDxLayControlPolygon3(made))) {
      return;
    }
    const std::vector<RDxLine3*> sides =
        RDxGetControlPolygon3(original).value_or(RDxControlPolygon3()).lines;
    const std::vector<RDxLine3*> laid =
        RDxGetControlPolygon3(made).value_or(RDxControlPolygon3()).lines;
    for (std::size_t index = 0; index < laid.size(); ++index) {
      if (index < sides.size()) {
        Bring(*laid[index], *sides[index]);
      } else {
        laid[index]->SetGeomFlag(RDxGeometry::kReferenceFlag, true);
        laid[index]->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
      }
    }
  }

  // Edits the copy where it is of the kind; false where it is not.
  template <class Kind, class Edit>
  static bool ReshapeAs(RDxGeometry3& copy, const Edit& edit) {
    auto* made = KxMetaCast<Kind>(&copy);
    if (made) {
      edit(*made);
    }
    return made != nullptr;
  }

  bool ReshapePoint(const RDxPoint3& original, RDxGeometry3& copy) const {
    return ReshapeAs<RDxPoint3>(copy, [&](RDxPoint3& point) {
      const ZmGePoint3d moved = motion_ * original.GetPoint();
      // A handle puts its tip.
      if (!original.IsSplineHandleTip() && point.GetPoint() != moved) {
        point.SetPoint(moved);
      }
    });
  }

  bool ReshapeHandle(const RDxHandle3& original, RDxGeometry3& copy) const {
    return ReshapeAs<RDxHandle3>(copy, [&](RDxHandle3& handle) {
      const ZmGeVector3d tangent = MovedTangent(original);
      if (!handle.GetTangentVector().isEqualTo(tangent) ||
          handle.GetWeight() != original.GetWeight()) {
        handle.Place(tangent, original.GetWeight());
      }
    });
  }

  bool ReshapeArc(const RDxSketchArc3& original, RDxGeometry3& copy) const {
    return ReshapeAs<RDxSketchArc3>(copy, [&](RDxSketchArc3& arc) {
      const ZmGeCircArc3d moved = MovedCircle(original.GetCircle3());
      arc.PlaceCenter(moved.center(), moved.normal());
    });
  }

  bool ReshapeCircle(const RDxSketchCircle3& original, RDxGeometry3& copy) const {
    return ReshapeAs<RDxSketchCircle3>(copy, [&](RDxSketchCircle3& circle) {
      const ZmGeCircArc3d moved = MovedCircle(original.GetCircle3());
      if (!SameConic(circle.GetCircle3(), moved)) {
        circle.SetCircle3(moved);
      }
    });
  }

  // The copy of a whole ellipse is one, and that of an arc an arc.
  bool ReshapeEllipse(const RDxCurve3& original, RDxGeometry3& copy) const {
    const auto* ellipse = KxMetaCast<RDxSketchEllipse3>(&copy);
    if (!ellipse || ellipse->IsOpen() != original.IsOpen()) {
      return false;
    }
    return ReshapeAs<RDxSketchEllipse3>(copy, [&](RDxSketchEllipse3& made) {
      const ZmGeEllipArc3d moved = MovedEllipse(original);
      if (!SameConic(WholeOf(made.GetEllipse3()), WholeOf(moved))) {
        made.PlaceEllipse3(moved);
      }
    });
  }

  bool ReshapeSpline(const RDxSpline3& original, RDxGeometry3& copy) const {
    const auto* spline = KxMetaCast<RDxSpline3>(&copy);
    if (!spline || spline->GetFitMethod() != original.GetFitMethod() ||
        spline->IsClosed() != original.IsClosed()) {
      return false;
    }
    return ReshapeAs<RDxSpline3>(copy, [&](RDxSpline3& made) {
      if (made.GetTension() != original.GetTension()) {
        made.SetTension(original.GetTension());
      }
      if (!original.IsFixed() && !original.IsControlPolygonSpline()) {
        return;
      }
      const ZmGeNurbCurve3d moved = MovedShape(original);
      if (made.GetSpline3() && SameNurb(*made.GetSpline3(), moved)) {
        return;
      }
      if (original.IsFixed()) {
        made.SetFixedShape(moved);
      } else {
        made.SetControlShape(moved);
      }
    });
  }

  bool ReshapeMovedShape(const RDxCurve3& original, RDxGeometry3& copy) const {
    const auto* reference = KxMetaCast<RDxRefSpline3>(&original);
    const bool equations = reference && reference->IsEquationDrivenCurve();
    const auto* spline = KxMetaCast<RDxDerivedSpline3>(&copy);
    if (!spline || spline->IsEquationDrivenCurve() != equations) {
      return false;
    }
    return ReshapeAs<RDxDerivedSpline3>(copy, [&](RDxDerivedSpline3& made) {
      const ZmGeNurbCurve3d moved = MovedShape(original);
      if (!SameNurb(made.GetShape(), moved)) {
        made.SetShape(moved);
      }
    });
  }

  RDxDerivedPart& derived_;
  RDxSketch3d& copy_;
  const ZmGeMatrix3d motion_;
  bool similar_ = true;
  std::map<const RDxPoint3*, RDxPoint3*> points_;
};

}  // namespace

RDxSketch3d* KxCreateReferenceSketch3d(RDxDerivedPart& derived, RDxSketch3d& source,
                                       const ZmGeMatrix3d& motion) {
  auto* copy = derived.GetFragment()->Create<RDxSketch3d>();
  copy->SetName(source.GetName());
  copy->SetFlag(RDxSketch::kReferenceSketchFlag, true);
  copy->AddDependency(&derived);
  copy->ShowInBrowser(&derived);
  derived.SetSourceOf(*copy, source);
  KxSketch3dCopier(derived, *copy, motion).CopyAll(source);
  return copy;
}

HRESULT KxFollowReferenceSketch3d(RDxDerivedPart& derived, const RDxSketch3d& source,
                                  RDxSketch3d& copy, const ZmGeMatrix3d& motion) {
  std::map<const RDxNode*, RDxGeometry3*> copies;
  for (RDxGeometry3* geometry : copy.GetGeometries()) {
    if (const RDxNode* original = derived.GetSourceOf(*geometry))
      copies.emplace(original, geometry);
  }
  KxSketch3dCopier copier(derived, copy, motion);
  const std::vector<RDxGeometry3*> originals = copier.BroughtOf(source);
  // A piece whose source is gone has none, and leaves the pieces no longer the same.
  const bool samePieces =
      copies.size() == originals.size() && copies.size() == copy.GetGeometries().size() &&
      std::ranges::all_of(originals,
                          [&](const RDxGeometry3* one) { return copies.contains(one); }) &&
      std::ranges::all_of(originals, [&](const RDxGeometry3* one) {
        return copier.Reshape(*one, *copies.at(one));
      });
  if (samePieces) {
    return S_OK;
  }
  RDxNodes former;
  for (RDxGeometry3* geometry : copy.GetGeometries()) {
    derived.ForgetBrought(*geometry);
    former.push_back(geometry);
  }
  KX_TRY(RDxFragment::DeleteNodes(former));
  KxSketch3dCopier(derived, copy, motion).CopyAll(source);
  return S_OK;
}
