// The reference objects that a derived part brings: copies of the source's work features,
// sketches and block definitions, moved by its tree's motion, which follow their sources.

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_reference_bindings.h"
#include "compmodel/derived_reference_sketches3d.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/spline2.h"
#include "dsgmodel/transform.h"
#include "paramcore/fragment.h"
#include "sketchsvc/sketches/geometry_copier.h"

namespace {

// How a sketch goes over: the frame of its copy, and the map of its coordinates into that frame.
// Under a rigid motion with a uniform scale the frame is orthonormal and the coordinates are
// scaled; under any other matrix the frame carries the matrix and the coordinates stay.
struct SketchMotion {
  ZmGeMatrix3d frame;
  double scale = 1;
};

SketchMotion MoveSketch(const ZmGeMatrix3d& sketchToModel, const ZmGeMatrix3d& motion) {
  const ZmGeMatrix3d moved = motion * sketchToModel;
  double squared = 1;
  if (!RDxKxUtil::IsSimilarity(motion, squared)) {
    return {moved, 1};
  }
  const ZmGeVector3d x = moved.xAxis().normalized();
  const ZmGeVector3d y = moved.yAxis().normalized();
  return {ZmGeMatrix3d(moved.origin(), x, y, x.cross(y)), std::sqrt(squared)};
}

ZmGePlane MovePlane(const ZmGePlane& plane, const ZmGeMatrix3d& motion) {
  return {motion * plane.pointOnPlane(), motion * plane.xAxis(), motion * plane.yAxis()};
}

ZmGeLine3d MoveLine(const ZmGeLine3d& line, const ZmGeMatrix3d& motion) {
  return {motion * line.pointOnLine(), motion * line.direction()};
}

// Gives a copied work feature the moved position of its source, where it differs.
void MoveWorkFeature(const RDxGeometry3& source, RDxGeometry3& copy, const ZmGeMatrix3d& motion) {
  if (const auto* plane = KxMetaCast<RDxPlane>(&source)) {
    auto& target = static_cast<RDxPlane&>(copy);
    const ZmGePlane moved = MovePlane(plane->GetPlane(), motion);
    const ZmGePlane& now = target.GetPlane();
    if (now.pointOnPlane() != moved.pointOnPlane() || now.xAxis() != moved.xAxis() ||
        now.yAxis() != moved.yAxis()) {
      target.SetPlane(moved);
    }
  } else if (const auto* axis = KxMetaCast<RDxLine3>(&source)) {
    auto& target = static_cast<RDxLine3&>(copy);
    const ZmGeLine3d moved = MoveLine(axis->GetLine3(), motion);
    if (target.GetRootPosition() != moved.pointOnLine() ||
        target.GetDirection() != moved.direction()) {
      target.SetLine3(moved);
    }
  } else if (const auto* point = KxMetaCast<RDxPoint3>(&source)) {
    auto& target = static_cast<RDxPoint3&>(copy);
    const ZmGePoint3d moved = motion * point->GetPoint();
    if (target.GetPoint() != moved) {
      target.SetPoint(moved);
    }
  }
}

RDxGeometry3* CreateWorkFeature(RDxFragment& fragment, const RDxGeometry3& source) {
  if (KxIsA<RDxPlane>(&source)) {
    return fragment.Create<RDxPlane>();
  }
  if (KxIsA<RDxLine3>(&source)) {
    return fragment.Create<RDxLine3>();
  }
  return fragment.Create<RDxPoint3>();
}

// Scales what a copy holds of its shape beyond its points: a circle's radius, an ellipse's radii,
// the shape of a curve that its points do not make.
void ScaleShape(const RDxGeometry2& original, RDxGeometry2& copy, double scale) {
  if (const auto* freeform = KxMetaCast<RDxFreeformCurve2>(&original);
      freeform && freeform->IsRigid()) {
    auto& target = static_cast<RDxFreeformCurve2&>(copy);
    ZmGeNurbCurve2d shape = freeform->GetNurb();
    shape.transformBy(ZmGeMatrix2d::scaling(scale));
    if (!(target.GetNurb().getDefinitionData() == shape.getDefinitionData()))
      target.SetNurb(std::move(shape));
  } else if (const auto* arc = KxMetaCast<RDxArc2>(&original); arc && arc->IsCircle()) {
    auto& circle = static_cast<RDxArc2&>(copy);
    if (circle.GetRadius() != arc->GetRadius() * scale)
      circle.SetCircleRadius(arc->GetRadius() * scale);
  } else if (const auto* handle = KxMetaCast<RDxHandle2>(&original)) {
    auto& target = static_cast<RDxHandle2&>(copy);
    if (target.GetWeight() != handle->GetWeight())
      target.SetWeight(handle->GetWeight());
  } else if (const auto* ellipse = KxMetaCast<RDxEllipticArc2>(&original)) {
    auto& target = static_cast<RDxEllipticArc2&>(copy);
    const RDxEllipseAxes axes{ellipse->GetMajorAxis(), ellipse->GetMajorRadius() * scale,
                              ellipse->GetMinorRadius() * scale};
    if (target.GetMajorAxis() != axes.majorAxis.normalized() ||
        target.GetMajorRadius() != axes.majorRadius ||
        target.GetMinorRadius() != axes.minorRadius) {
      target.SetAxes(axes);
    }
  }
}

// A sketch's own geometry, without the blocks that it shows, which are not copied.
RDxGeometries2 CopiedGeometryOf(const RDxPlanarSketch& sketch) {
  RDxGeometries2 geometries;
  for (RDxGeometry2* geometry : sketch.GetGeometries().Items()) {
    if (!KxIsA<RDxRigidSetInstance2, RDxRigidSetInstanceGeom2>(geometry))
      geometries.push_back(geometry);
  }
  return geometries;
}

// Everything of the copy's geometry that came from a piece of the source sketch, by that piece.
std::map<const RDxNode*, RDxGeometry2*> CopiesOf(const RDxDerivedPart& derived,
                                                 const RDxPlanarSketch& copy) {
  std::map<const RDxNode*, RDxGeometry2*> copies;
  for (RDxGeometry2* geometry : copy.GetGeometries().Items()) {
    const RDxNode* original = derived.GetSourceOf(*geometry);
    if (original && !KxIsA<RDxRigidSetInstance2>(geometry))
      copies.emplace(original, geometry);
  }
  return copies;
}

// The copy's spline makes its handles itself; each, with its tip, stands for the source's handle,
// so that the sketch keeps them while it follows.
void MarkHandles(RDxDerivedPart& derived, const RDxPlanarSketch& source, RDxPlanarSketch& copy) {
  const std::map<const RDxNode*, RDxGeometry2*> copies = CopiesOf(derived, copy);
  for (RDxGeometry2* original : CopiedGeometryOf(source)) {
    const auto* spline = KxMetaCast<RDxSpline2>(original);
    const auto made = spline ? copies.find(spline) : copies.end();
    if (made == copies.end() || !KxIsA<RDxSpline2>(made->second))
      continue;
    const auto& twin = static_cast<const RDxSpline2&>(*made->second);
    for (RDxPoint2* point : spline->GetRawPointUses()) {
      RDxHandle2* handle = spline->GetHandleAt(*point);
      const auto fit = handle ? copies.find(point) : copies.end();
      RDxHandle2* mine =
          fit == copies.end() ? nullptr : twin.GetHandleAt(static_cast<RDxPoint2&>(*fit->second));
      if (!mine)
        continue;
      for (const auto& [piece, from] : {std::pair<RDxGeometry2*, RDxGeometry2*>{mine, handle},
                                        {mine->GetTangentPoint(), handle->GetTangentPoint()}}) {
        piece->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
        derived.SetSourceOf(*piece, *from);
      }
    }
  }
}

void CopyGeometry(RDxDerivedPart& derived, const RDxPlanarSketch& source, RDxPlanarSketch& copy,
                  double scale) {
  KxGeometryCopier copier(copy, ZmGeMatrix2d::scaling(scale));
  for (RDxGeometry2* original : CopiedGeometryOf(source)) {
    for (RDxGeometry2* made : copier.CopyAll({original})) {
      made->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
      ScaleShape(*original, *made, scale);
      derived.SetSourceOf(*made, *original);
    }
  }
  MarkHandles(derived, source, copy);
  const auto* definition = KxMetaCast<RDxSketchRigidSetDef>(&source);
  if (RDxPoint2* insertPoint = definition ? definition->GetInsertPoint() : nullptr) {
    const std::map<const RDxNode*, RDxGeometry2*> copies = CopiesOf(derived, copy);
    if (const auto found = copies.find(insertPoint); found != copies.end())
      static_cast<RDxSketchRigidSetDef&>(copy).SetInsertPoint(
          static_cast<RDxPoint2*>(found->second));
  }
}

// The placement of a block in the copy: in the copy's coordinates, that are the source's scaled.
ZmGeMatrix2d MoveBlock(const RDxRigidSetInstance2& block, double scale) {
  return ZmGeMatrix2d::scaling(scale) * block.GetInstanceTransform() *
         ZmGeMatrix2d::scaling(1 / scale);
}

// Gives the copy of a sketch a copy of each block that the source shows and the tree includes,
// of the definition that the derived part brought, and takes away the others.
HRESULT FollowBlocks(RDxDerivedPart& derived, const KxDerivedNode& leaf,
                     const RDxPlanarSketch& source, RDxPlanarSketch& copy, double scale,
                     const std::map<const RDxNode*, RDxNode*>& definitions) {
  std::map<const RDxNode*, RDxRigidSetInstance2*> copies;
  RDxNodes gone;
  for (RDxNode* node : copy.GetSketchBlockInstances()) {
    auto* block = static_cast<RDxRigidSetInstance2*>(node);
    if (const RDxNode* original = derived.GetSourceOf(*block))
      copies.emplace(original, block);
    else
      gone.push_back(block);
  }
  for (const KxDerivedNode& child : leaf.children) {
    const auto* block =
        KxMetaCast<RDxRigidSetInstance2>(source.GetFragment()->GetNode(child.source));
    const auto definition = definitions.find(block ? block->GetDefinition() : nullptr);
    if (!block || !child.IsBrought() || definition == definitions.end())
      continue;
    const ZmGeMatrix2d placement = MoveBlock(*block, scale);
    if (const auto found = copies.find(block); found != copies.end()) {
      if (!(found->second->GetInstanceTransform() == placement))
        found->second->SetInstanceTransform(placement);
      copies.erase(found);
      continue;
    }
    auto* made = copy.Add<RDxRigidSetInstance2>(
        static_cast<RDxSketchRigidSetDef*>(definition->second), placement);
    made->SetName(block->GetName());
    made->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
    derived.SetSourceOf(*made, const_cast<RDxRigidSetInstance2&>(*block));
  }
  for (const auto& [original, block] : copies) {
    gone.push_back(block);
  }
  for (RDxNode* block : gone) {
    derived.ForgetBrought(*block);
  }
  return gone.empty() ? S_OK : RDxFragment::DeleteNodes(gone);
}

// Gives the copy the moved shape of its source: in place while it has the same pieces, else by
// copying them again.
HRESULT FollowSketch(RDxDerivedPart& derived, const RDxPlanarSketch& source, RDxPlanarSketch& copy,
                     const ZmGeMatrix3d& motion) {
  const SketchMotion moved = MoveSketch(source.GetTransform()->GetTransform(), motion);
  if (!(copy.GetTransform()->GetTransform() == moved.frame)) {
    copy.GetTransform()->SetTransform(moved.frame);
  }
  const RDxGeometries2 originals = CopiedGeometryOf(source);
  std::map<const RDxNode*, RDxGeometry2*> copies = CopiesOf(derived, copy);
  // A piece whose source is gone has none, and leaves the pieces no longer the same.
  const bool samePieces =
      copies.size() == originals.size() && copies.size() == CopiedGeometryOf(copy).size() &&
      std::ranges::all_of(originals, [&](const RDxGeometry2* one) { return copies.contains(one); });
  if (samePieces) {
    for (const RDxGeometry2* original : originals) {
      RDxGeometry2& made = *copies.at(original);
      if (const auto* point = KxMetaCast<RDxPoint2>(original)) {
        const ZmGePoint2d position = ZmGeMatrix2d::scaling(moved.scale) * point->GetPosition();
        auto& target = static_cast<RDxPoint2&>(made);
        if (target.GetPosition() != position)
          target.SetPosition(position);
      }
      ScaleShape(*original, made, moved.scale);
    }
    return S_OK;
  }
  RDxNodes former;
  for (RDxGeometry2* geometry : copy.GetGeometries().Items()) {
    if (!KxIsA<RDxRigidSetInstance2>(geometry)) {
      derived.ForgetBrought(*geometry);
      former.push_back(geometry);
    }
  }
  KX_TRY(RDxFragment::DeleteNodes(former));
  CopyGeometry(derived, source, copy, moved.scale);
  return S_OK;
}

RDxPlanarSketch* CreateSketch(RDxDerivedPart& derived, const RDxPlanarSketch& source,
                              const ZmGeMatrix3d& motion) {
  RDxFragment& fragment = *derived.GetFragment();
  const SketchMotion moved = MoveSketch(source.GetTransform()->GetTransform(), motion);
  RDxPlanarSketch* copy = KxIsA<RDxSketchRigidSetDef>(&source)
                              ? RDxPlanarSketch::Create<RDxSketchRigidSetDef>(fragment, moved.frame)
                              : RDxPlanarSketch::Create(fragment, moved.frame);
  copy->SetName(source.GetName());
  copy->SetFlag(RDxSketch::kReferenceSketchFlag, true);
  copy->AddDependency(&derived);
  copy->ShowInBrowser(&derived);
  derived.SetSourceOf(*copy, const_cast<RDxPlanarSketch&>(source));
  CopyGeometry(derived, source, *copy, moved.scale);
  return copy;
}

RDxGeometry3* CreateWorkFeatureCopy(RDxDerivedPart& derived, RDxGeometry3& source) {
  RDxFragment& fragment = *derived.GetFragment();
  RDxDerivedPartCopier* copier = RDxKxUtil::GetWorkFeatureCopier(derived);
  if (!copier) {
    copier = fragment.Create<RDxDerivedPartCopier>();
    copier->AddDependency(&derived);
  }
  RDxGeometry3* copy = CreateWorkFeature(fragment, source);
  copy->SetName(source.GetName());
  copy->SetWorkFlag(RDxWorkFlag::kWork, true);
  copier->SetSourceOf(*copy, source);
  copy->ShowInBrowser(&derived);
  derived.SetSourceOf(*copy, source);
  return copy;
}

// The source objects that the tree includes of the folders that bring reference objects, with
// their leaves: work features, block definitions, the sketches that show them, 3D sketches.
std::vector<std::pair<RDxNode*, const KxDerivedNode*>> IncludedSources(
    const RDxPart& source, const KxDerivedPartTree& tree) {
  std::vector<std::pair<RDxNode*, const KxDerivedNode*>> included;
  for (const int type : {KxDerivedFolder::kOthers, KxDerivedFolder::kBlockDefinitions,
                         KxDerivedFolder::kSketches, KxDerivedFolder::kSketches3d}) {
    const KxDerivedNode* folder = tree.Folder(type);
    if (!folder)
      continue;
    for (const KxDerivedNode& leaf : folder->children) {
      RDxNode* node = leaf.IsBrought() ? source.GetFragment()->GetNode(leaf.source) : nullptr;
      const bool fits = leaf.kind == KxDerivedKind::kWorkFeature ? KxIsA<RDxGeometry3>(node)
                        : leaf.kind == KxDerivedKind::kSketch3d  ? KxIsA<RDxSketch3d>(node)
                                                                 : KxIsA<RDxPlanarSketch>(node);
      if (node && fits)
        included.emplace_back(node, &leaf);
    }
  }
  return included;
}

}  // namespace

RDxDerivedPartCopier* RDxKxUtil::GetWorkFeatureCopier(const RDxDerivedPart& derived) {
  for (RDxNode* dependent : derived.Dependents()) {
    if (auto* copier = KxMetaCast<RDxDerivedPartCopier>(dependent); copier && !copier->IsDeleted())
      return copier;
  }
  return nullptr;
}

HRESULT RDxKxUtil::BringReferenceObjects(RDxDerivedPart& derived) {
  const auto* source = KxMetaCast<RDxPart>(derived.GetCompDef());
  KX_REQUIRE(source && source->GetFragment(), S_OK);
  const KxDerivedPartTree& tree = derived.GetTree();
  ZmGeMatrix3d motion;
  KX_TRY(tree.transform.GetMotion(motion));
  KX_REQUIRE(!motion.isSingular(), E_FAIL);
  KX_TRY(BringReferenceFeatures(derived, *source, motion));

  // What it brought before of the sketches and work features, by their sources.
  std::map<const RDxNode*, RDxNode*> brought;
  RDxNodes gone;
  for (const auto& [node, original] : derived.GetBrought()) {
    if (RDxKxUtil::IsBroughtBinding(*node))
      continue;
    const auto* geometry = KxMetaCast<RDxGeometry3>(node);
    if (KxIsA<RDxGeometry2, RDxFeature>(node) || (geometry && geometry->GetSketch3d()))
      continue;
    if (original)
      brought.emplace(original, node);
    else
      gone.push_back(node);
  }
  // The block definitions that it brought, by their sources, for the blocks of its sketches.
  std::map<const RDxNode*, RDxNode*> definitions;
  for (const auto& [original, leaf] : IncludedSources(*source, tree)) {
    const auto found = brought.find(original);
    RDxNode* copy = found == brought.end() ? nullptr : found->second;
    if (found != brought.end())
      brought.erase(found);
    if (auto* feature = KxMetaCast<RDxGeometry3>(original)) {
      MoveWorkFeature(
          *feature,
          copy ? static_cast<RDxGeometry3&>(*copy) : *CreateWorkFeatureCopy(derived, *feature),
          motion);
      continue;
    }
    if (auto* sketch3d = KxMetaCast<RDxSketch3d>(original)) {
      if (copy) {
        KX_TRY(KxFollowReferenceSketch3d(derived, *sketch3d, static_cast<RDxSketch3d&>(*copy),
                                         motion));
      } else {
        KxCreateReferenceSketch3d(derived, *sketch3d, motion);
      }
      continue;
    }
    const auto& sketch = static_cast<const RDxPlanarSketch&>(*original);
    if (copy) {
      KX_TRY(FollowSketch(derived, sketch, static_cast<RDxPlanarSketch&>(*copy), motion));
    } else {
      copy = CreateSketch(derived, sketch, motion);
    }
    if (KxIsA<RDxSketchRigidSetDef>(original)) {
      definitions.emplace(original, copy);
      continue;
    }
    KX_TRY(FollowBlocks(derived, *leaf, sketch, static_cast<RDxPlanarSketch&>(*copy),
                        MoveSketch(sketch.GetTransform()->GetTransform(), motion).scale,
                        definitions));
  }
  // What the tree no longer includes, or the source no longer has, goes.
  for (const auto& [original, copy] : brought) {
    gone.push_back(copy);
  }
  for (RDxNode* node : gone) {
    derived.ForgetBrought(*node);
    if (const auto* sketch = KxMetaCast<RDxPlanarSketch>(node)) {
      for (RDxGeometry2* geometry : sketch->GetGeometries().Items())
        derived.ForgetBrought(*geometry);
    }
    if (const auto* sketch = KxMetaCast<RDxSketch3d>(node)) {
      for (RDxGeometry3* geometry : sketch->GetGeometries())
        derived.ForgetBrought(*geometry);
    }
  }
  KX_TRY(RDxKxUtil::BringReferenceBindings(derived, *source, motion));
  return gone.empty() ? S_OK : RDxFragment::DeleteNodes(gone);
}
