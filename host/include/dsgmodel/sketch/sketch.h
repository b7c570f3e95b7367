#pragma once

// How a 2D sketch stands in the dependency graph, each depending on what is to its left:
//
//   transform <- sketch <- points <- curves <- constraints, profiles and whatever else uses them
//
// So adding geometry computes nothing else, moving a point computes only what stands on it, and
// deleting a point takes its curves along. The points that are made for a curve are helpers,
// which go with their last user.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "dsgmodel/sketch/geometry2.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "dsgmodel/transform.h"
#include "paramcore/fragment.h"
#include "platform/export.h"

class RDxConstraint2;
class RDxSketch2dGeomTraverser;
class RDxString;

// Settings that a sketch keeps for clients; the model does not read them.
struct RDxSketchOptions {
  bool ownerOption = false;
  bool flag = false;
  LONG number = 0;
};

// The state that any sketch, in a plane or in space, has beside its geometry.
class KX_HOST_API RDxSketch : public RDxNode {
  RSE_OBJECT(RDxSketch, RDxNode);

  // For `IsFlagOn`: the sketch came from another document.
  static constexpr std::uint32_t kReferenceSketchFlag = 0x8000000;
  static constexpr std::uint32_t kStateOffFlag = 0x800000;

  bool IsReferenceSketch() const { return IsFlagOn(kReferenceSketchFlag); }
  // The edits that the sketch services make to the sketch and what it holds. A reference sketch
  // is a copy that follows its source, which would overwrite any edit of its own: it takes none
  // (E_FAIL).
  HRESULT Transact(std::wstring_view name, RSeEdit edit) const;
  bool IsStateOn() const { return !IsFlagOn(kStateOffFlag); }

  const RDxSketchOptions& GetOptions() const { return *options_; }
  void SetOptions(const RDxSketchOptions& options) { options_.Set(options); }

  bool IsAdaptive() const { return *adaptive_; }
  void SetAdaptive(bool adaptive) { adaptive_.Set(adaptive); }

  // A concealed sketch serves some feature and is not listed.
  bool IsConcealed() const { return *concealed_; }
  void SetConcealed(bool concealed) { concealed_.Set(concealed); }

  bool IsDeferUpdate() const { return *deferUpdate_; }
  void SetDeferUpdate(bool defer) { deferUpdate_.Set(defer); }

  // The features that are built on the sketch itself, and not just on something that refers to it.
  RDxNodes GetUsers() const;
  // Kept until the model next changes, since finding the users walks all of the sketch.
  bool IsConsumed() const;

 private:
  // Not part of the model: a cache of `IsConsumed`, valid for one revision of the database.
  mutable std::optional<std::pair<std::uint64_t, bool>> consumed_;
  RSeField<bool> adaptive_{this};
  RSeField<bool> concealed_{this};
  RSeField<bool> deferUpdate_{this};
  RSeField<RDxSketchOptions> options_{this};
};

// Whether dragging would move a piece of geometry.
enum class RDxMoveableStatus { kFree, kPartly, kFixed, kUnknown };

// Geometry on a plane.
class KX_HOST_API RDxPlanarSketch : public RDxSketch {
  RSE_OBJECT(RDxPlanarSketch, RDxSketch);

  // For `IsFlagOn`: the sketch is to be copied to the flat pattern, or is such a copy.
  static constexpr std::uint32_t kFPTransSourceFlag = 0x1;
  static constexpr std::uint32_t kFPTransCopyFlag = 0x2;

  explicit RDxPlanarSketch(RDxTransform* transform) : transform_(this, transform) {}

  // A new sketch with a transform of its own, as yet without a name or a place in the browser.
  template <class Kind = RDxPlanarSketch>
  static Kind* Create(RDxFragment& fragment, const ZmGeMatrix3d& sketchToModel = {}) {
    return fragment.Create<Kind>(fragment.CreateHelper<RDxTransform>(sketchToModel));
  }

  LONG GetTypeCode() const override;

  // From sketch space to that of the component.
  RDxTransform* GetTransform() const { return transform_; }
  ZmGeVector3d GetNormal() const { return transform_->GetTransform().zAxis(); }

  // New geometry of this sketch. If it is degenerate, the open transaction will fail.
  template <class Kind, class... Arguments>
  Kind* Add(Arguments&&... arguments) {
    return GetFragment()->Create<Kind>(*this, std::forward<Arguments>(arguments)...);
  }

  // A point for curves to stand on, which goes with the last of them.
  RDxPoint2* AddCurvePoint(const ZmGePoint2d& position);

  // The sketch's own geometry, in order of creation.
  const RSeObjectList<RDxGeometry2>& GetGeometries() const { return geometries_; }

  // The same, each block instance followed by what it shows; or those of them that pass a filter.
  using GeometryFilter = std::function<bool(const RDxGeometry2& geometry)>;
  RDxSketchOccGeoms GetAllSketchOccGeoms(const GeometryFilter& filter = {}) const;

  RDxNodes GetSketchBlockInstances() const;
  std::vector<RDxConstraint2*> GetConstraints() const;
  std::vector<RDxSketch2dGeomTraverser*> GetProfiles() const;
  std::vector<RDxString*> GetText() const;

  RDxMoveableStatus GetGeomMoveableStatus(const RDxGeometry2& geometry) const;

  // The worst state of any geometry; an empty sketch is fully constrained.
  RDxConstraintState GetConstraintState() const;

  // Changes with the kinds and the shapes of the geometry.
  std::uint32_t GetCheckSumValue() const;

  bool IsFPTransSourceSketch() const { return IsFlagOn(kFPTransSourceFlag); }
  bool IsFPTransCopiedSketch() const { return IsFlagOn(kFPTransCopyFlag); }

 private:
  friend class RDxGeometry2;

  RDxLink<RDxTransform> transform_;
  RSeObjectList<RDxGeometry2> geometries_{this};
};
