#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "apikit/color_record.h"
#include "dsgmodel/geometry.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/sketch/sketch.h"
#include "geomlib/curve.h"
#include "geomlib/plane.h"
#include "platform/export.h"

enum class RDxWorkFlag : std::uint32_t {
  kWork = 1 << 0,          // A work plane, work axis or work point.
  kConstruction = 1 << 1,  // In place of kWork: one that has no place in the browser.
  kBase = 1 << 2,          // Part of the origin.
  kGrounded = 1 << 3,
  kAdaptive = 1 << 4,
  kAutoResizable = 1 << 5,
  kDwg = 1 << 6,
  kPatternOccurrence = 1 << 7,
  kHidden = 1 << 8,
  kPartMark = 1 << 9,  // These two are kept for clients; the model does not read them.
  kFeatureMark = 1 << 10,
  k3DPrintPlane = 1 << 11,
};

class RDxConstraint3;
class RDxCurve3;
class RDxGeometry3;
class RDxProfile3d;

// A sketch in space. Its geometry is what names it as its sketch.
class KX_HOST_API RDxSketch3d : public RDxSketch {
  RSE_OBJECT(RDxSketch3d, RDxSketch);

  LONG GetTypeCode() const override;

  // Its geometry, in order of creation.
  std::vector<RDxGeometry3*> GetGeometries() const;
  // What relates its geometry, in order of creation, without the groups that define work
  // features and their members.
  std::vector<RDxConstraint3*> GetConstraints() const;
  // The curves that profiles and paths are made of: all but construction geometry.
  std::vector<RDxCurve3*> GetProfileCurves() const;
  // Its profiles, in order of creation.
  std::vector<RDxProfile3d*> GetProfile3ds() const;
  // The place, from 1, of the first of its profiles that takes the geometry; 0 for none.
  LONG GetProfileNumber(const RDxGeometry3& geometry) const;

  // Changes with the kinds and the shapes of the geometry.
  std::uint32_t GetCheckSumValue() const;

  // The colour that all of its geometry is drawn in, if it has one of its own.
  const std::optional<GKxColor>& GetColor() const { return *color_; }
  void SetColor(const std::optional<GKxColor>& color) { color_.Set(color); }

  // There is no solver: what is tied to other geometry, or derived, is determined by it, and so
  // is what a bend places; the rest may move freely.
  bool IsGeometryDetermined(const RDxGeometry3& geometry) const;

  // A mark that the part keeps for the sketch; the model does not read it.
  bool IsPartFlagOn() const { return *partFlag_; }
  void SetPartFlag(bool on) { partFlag_.Set(on); }

 private:
  RSeField<std::optional<GKxColor>> color_{this};
  RSeField<bool> partFlag_{this};
};

// Geometry in the space of a component: a work feature, an entity of a 3D sketch, or a helper.
class KX_HOST_API RDxGeometry3 : public RDxGeometry {
  RSE_OBJECT(RDxGeometry3, RDxGeometry);

  bool IsWorkFlagOn(RDxWorkFlag flag) const { return workFlags_.Has(flag); }
  void SetWorkFlag(RDxWorkFlag flag, bool on) { workFlags_.Set(flag, on); }

  bool IsWorkGeometry() const {
    return IsWorkFlagOn(RDxWorkFlag::kWork) || IsConstructionWorkFeature();
  }
  bool IsWorkPoint() const;
  bool IsWorkLine() const;
  bool IsWorkPlane() const;
  bool IsConstructionWorkFeature() const { return IsWorkFlagOn(RDxWorkFlag::kConstruction); }
  bool IsBaseGeometry() const { return IsWorkFlagOn(RDxWorkFlag::kBase); }
  bool IsGrounded() const { return IsWorkFlagOn(RDxWorkFlag::kGrounded); }
  bool IsAdaptive() const { return IsWorkFlagOn(RDxWorkFlag::kAdaptive); }
  bool IsAutoResizable() const { return IsWorkFlagOn(RDxWorkFlag::kAutoResizable); }
  bool IsDwgGeometry() const { return IsWorkFlagOn(RDxWorkFlag::kDwg); }
  bool IsPatternOccurrenceWorkFeature() const {
    return IsWorkFlagOn(RDxWorkFlag::kPatternOccurrence);
  }

  // Something that users see is built on it.
  bool IsConsumed() const;

  RDxSketch3d* GetSketch3d() const { return sketch_; }
  void SetSketch3d(RDxSketch3d* sketch) { sketch_.Set(sketch); }
  // Geometry of a reference 3D sketch takes no edit of its own (E_FAIL), as its sketch.
  HRESULT Transact(std::wstring_view name, RSeEdit edit) const;

  // Geometry of a 3D sketch that helps to draw the rest and takes no part in profiles.
  bool IsConstructionFlagUsed() const { return *construction_; }
  void SetConstruction(bool construction) { construction_.Set(construction); }
  RDxNode* GetBrowserOwner() const override { return sketch_; }

  // How an assembly's helper reaches what it follows; empty when that is in the same document.
  const RDxOccurrencePath& GetOccurrence() const { return *occurrence_; }
  void SetOccurrence(RDxOccurrencePath path) { occurrence_.Set(std::move(path)); }

 private:
  RSeField<RDxOccurrencePath> occurrence_{this};
  RSeFlags<RDxWorkFlag> workFlags_{this};
  RDxLink<RDxSketch3d> sketch_{this};
  RDxInput<bool> construction_{this};
};

class RDxCurve3;

// A position.
class KX_HOST_API RDxPoint3 : public RDxGeometry3 {
  RSE_OBJECT(RDxPoint3, RDxGeometry3);

  explicit RDxPoint3(const ZmGePoint3d& point = {}) : point_(this, point) {}

  // A mark that clients keep on a point of a 3D sketch; the model does not read it.
  static constexpr std::uint32_t kPointFlag = 0x8000000;

  LONG GetTypeCode() const override;
  const ZmGePoint3d& GetPoint() const { return *point_; }
  void SetPoint(const ZmGePoint3d& point) { point_.Set(point); }

  // The curves that start or end here, each once, in order of creation.
  std::vector<RDxCurve3*> GetCurveUses() const;
  // The point at the far end of a spline's handle, which moves with the handle.
  bool IsSplineHandleTip() const;

 private:
  RDxInput<ZmGePoint3d> point_;
};

// A direction.
class KX_HOST_API RDxVector3 : public RDxGeometry3 {
  RSE_OBJECT(RDxVector3, RDxGeometry3);

  explicit RDxVector3(const ZmGeVector3d& vector = {}) : vector_(this, vector) {}

  const ZmGeVector3d& GetVector() const { return *vector_; }
  void SetVector(const ZmGeVector3d& vector) { vector_.Set(vector); }

 private:
  RDxInput<ZmGeVector3d> vector_;
};

// Any curve in space.
class KX_HOST_API RDxCurve3 : public RDxGeometry3 {
  RSE_OBJECT(RDxCurve3, RDxGeometry3);

  // A mark that clients keep on splines, circles and ellipses; the model does not read it.
  static constexpr std::uint32_t kCurveFlag = 0x10000000;

  // Each is null for a curve that has no such point.
  virtual RDxPoint3* GetStartPoint() const { return nullptr; }
  virtual RDxPoint3* GetEndPoint() const { return nullptr; }
  // Whether the curve stands on the point: at an end, or as a spline through it.
  virtual bool UsesPoint(const RDxPoint3& point) const {
    return GetStartPoint() == &point || GetEndPoint() == &point;
  }

  // False for a curve that closes on itself, as a full circle does.
  virtual bool IsOpen() const { return true; }

  // The shape as it is now; null for a curve whose shape the model does not hold.
  virtual std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const { return nullptr; }
  // The box of that shape; E_FAIL without one, or for one that is not valid.
  virtual HRESULT GetRangeBox(ZmGeBoundBlock3d& box) const;
  // The length of that shape over its interval, where it is a B-spline; E_FAIL otherwise.
  virtual HRESULT GetSplineLength(double& length) const;
};

// A straight line.
class KX_HOST_API RDxLine3 : public RDxCurve3 {
  RSE_OBJECT(RDxLine3, RDxCurve3);

  explicit RDxLine3(const ZmGeLine3d& line = {}) : line_(this, line) {}

  LONG GetTypeCode() const override;
  const ZmGeLine3d& GetLine3() const { return *line_; }
  void SetLine3(const ZmGeLine3d& line) { line_.Set(line); }
  const ZmGePoint3d& GetRootPosition() const { return line_->pointOnLine(); }
  const ZmGeVector3d& GetDirection() const { return line_->direction(); }

 private:
  RDxInput<ZmGeLine3d> line_;
};

// Any surface.
class KX_HOST_API RDxSurface : public RDxGeometry3 {
  RSE_OBJECT(RDxSurface, RDxGeometry3);
};

// A plane, with axes of its own.
class KX_HOST_API RDxPlane : public RDxSurface {
  RSE_OBJECT(RDxPlane, RDxSurface);

  explicit RDxPlane(const ZmGePlane& plane = {}) : plane_(this, plane) {}

  LONG GetTypeCode() const override;
  const ZmGePlane& GetPlane() const { return *plane_; }
  void SetPlane(const ZmGePlane& plane) { plane_.Set(plane); }

 private:
  RDxInput<ZmGePlane> plane_;
};
