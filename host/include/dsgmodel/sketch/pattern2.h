#pragma once

// A pattern of sketch geometry stands in the dependency graph as
//
//   parent geometry, reference entities, counts, angle, spacings <- pattern <- elements, copies
//
// Its first element is the parent geometry itself; every other element holds copies of it, which
// follow each of its inputs whenever the pattern is computed: moved in place while they are copies
// of the same pieces, so that what stands on a copy keeps it, and made anew only where they are
// not.

#include <optional>
#include <vector>

#include "dsgmodel/sketch/constraint2.h"
#include "geomlib/matrix.h"
#include "paramcore/parameters/real_to_int.h"
#include "platform/export.h"

class RDx2dSketchPattern;

using RDxGeometries2 = std::vector<RDxGeometry2*>;

// One instance of a pattern: the parent geometry or one set of its copies.
class KX_HOST_API RDx2dSketchPatternElement : public RDxNode {
  RSE_OBJECT(RDx2dSketchPatternElement, RDxNode);

  explicit RDx2dSketchPatternElement(RDx2dSketchPattern& pattern);

  RDx2dSketchPattern* GetPattern() const { return *pattern_; }

  // What of it is still there, in the order of the parent geometry.
  RDxGeometries2 GetAllGeometry() const;
  void SetGeometry(RDxGeometries2 geometry) { geometry_.Assign(std::move(geometry)); }

  // Its pictures and texts that are still there, in the order of the parent ones.
  RDxNodes GetAllItems() const;
  void SetItems(RDxNodes items) { items_.Assign(std::move(items)); }

  bool IsSuppressed() const { return *suppressed_; }
  void SetSuppressedFlag(bool suppressed) { suppressed_.Set(suppressed); }

  // Each is a transaction of its own. Suppression is recorded; the copies stay as they are.
  HRESULT SetExplicitlySuppressed();
  HRESULT UnsetExplicitlySuppressed();

 private:
  RSeField<RDx2dSketchPattern*> pattern_;
  RSeList<RDxGeometry2*> geometry_{this};
  RSeList<RDxNode*> items_{this};
  RSeField<bool> suppressed_{this};
};

// The relation by which the sketch lists a pattern: one for each element, on its geometry.
class KX_HOST_API RDxPatternDim2 : public RDxConstraint2 {
  RSE_OBJECT(RDxPatternDim2, RDxConstraint2);

  RDxPatternDim2(RDx2dSketchPattern& pattern, Operands operands);

  RDx2dSketchPattern* GetPattern() const { return *pattern_; }

 private:
  RSeField<RDx2dSketchPattern*> pattern_;
};

// Where a pattern's boundary keeps its inclusion condition and point. Boundaries are recorded,
// and no element is clipped by them.
class KX_HOST_API RDxPattern2BoundaryConstraint : public RDxConstraint2 {
  RSE_OBJECT(RDxPattern2BoundaryConstraint, RDxConstraint2);

  // Conditions: 0 for the whole of each element, 1 for its centre, 2 for the side of the point.
  RDxPattern2BoundaryConstraint(RDx2dSketchPattern& pattern, int condition, RDxGeometry2* point);

  int GetBoundaryCondition() const { return *condition_; }
  // Null without one.
  RDxGeometry2* GetBoundaryPoint() const;

 private:
  RSeField<int> condition_;
};

// What the two kinds of sketch pattern share.
class KX_HOST_API RDx2dSketchPattern : public RDxNode {
  RSE_OBJECT(RDx2dSketchPattern, RDxNode);

  // Counts beyond this many elements in all are refused.
  static constexpr int kMaximumElements = 1000;

  // That of its parent geometry; null while there is none.
  RDxPlanarSketch* GetPlanarSketch() const;

  const RDxGeometries2& GetParentGeometry() const { return parents_.Items(); }
  void SetParentGeometry(RDxGeometries2 parents);

  // Pictures and texts patterned with the parent geometry, which holds their frames and anchors.
  const RDxNodes& GetParentItems() const { return items_.Items(); }
  void SetParentItems(RDxNodes items);

  // Row after row, the first direction varying fastest.
  const std::vector<RDx2dSketchPatternElement*>& GetElements() const { return elements_.Items(); }
  // Null outside the current counts.
  RDx2dSketchPatternElement* GetElement(int row, int column) const;
  // The geometry of every element, element after element.
  RDxGeometries2 GetGeometry() const;

  // The current element counts of the two directions; the second of a circular pattern is 1.
  virtual int GetCurCount1() const = 0;
  virtual int GetCurCount2() const { return 1; }

  bool GetFirstOption() const { return *firstOption_; }
  int GetSecondOption() const { return *secondOption_; }
  void SetOptions(bool first, int second);

  // Which elements are to be suppressed, from 0, once the pattern has them all.
  void RequestSuppression(std::vector<int> positions) { requestedSuppression_.Set(positions); }

  RDxNode* GetBoundaryProfile() const { return boundaryProfile_; }
  RDxPattern2BoundaryConstraint* GetBoundaryConstraint() const;
  void SetBoundary(RDxNode* profile, RDxPattern2BoundaryConstraint* constraint);

 protected:
  explicit RDx2dSketchPattern(RDxGeometries2 parents);

  // Where element (row, column) lies, as a motion of the parent geometry.
  virtual HRESULT GetMotion(int row, int column, ZmGeMatrix2d& motion) const = 0;

 private:
  HRESULT Compute() override;
  // Counts that cannot be met fail every edit that would give them.
  bool RefusesFailure(bool) const override { return true; }
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

  HRESULT CheckCounts() const;
  HRESULT Regrow();

  RSeList<RDxGeometry2*> parents_{this};
  RSeList<RDxNode*> items_{this};
  RSeList<RDx2dSketchPatternElement*> elements_{this};
  RSeField<bool> firstOption_{this, true};
  RSeField<int> secondOption_{this};
  RDxLink<RDxNode> boundaryProfile_{this};
  RSeField<RDxPattern2BoundaryConstraint*> boundary_{this};
  RSeField<std::optional<std::vector<int>>> requestedSuppression_{this};
};

// Copies turned about a centre: a point, or the centre of a circle or arc.
class KX_HOST_API RDx2dCircularPattern : public RDx2dSketchPattern {
  RSE_OBJECT(RDx2dCircularPattern, RDx2dSketchPattern);

  RDx2dCircularPattern(RDxGeometries2 parents, RDxGeometry2* center, RDxIntCount* count,
                       RDxReal* angle);

  LONG GetTypeCode() const override;

  RDxGeometry2* GetRefPoint() const { return center_; }
  void SetRefPoint(RDxGeometry2* center) { center_.Set(center); }
  RDxIntCount* GetCount() const { return count_; }
  RDxReal* GetAngle() const { return angle_; }
  bool GetFlip() const { return *flip_; }
  bool GetMidPlane() const { return *midPlane_; }
  void SetFlip(bool flip) { flip_.Set(flip); }
  void SetMidPlane(bool midPlane) { midPlane_.Set(midPlane); }

  int GetCurCount() const { return count_ ? count_->GetValue() : 0; }
  int GetCurCount1() const override { return GetCurCount(); }

 private:
  HRESULT GetMotion(int row, int column, ZmGeMatrix2d& motion) const override;

  RDxLink<RDxGeometry2> center_;
  RDxLink<RDxIntCount> count_;
  RDxLink<RDxReal> angle_;
  RDxInput<bool> flip_{this};
  RDxInput<bool> midPlane_{this};
};

// Copies moved along one line, and across it or along a second line.
class KX_HOST_API RDx2dRectPattern : public RDx2dSketchPattern {
  RSE_OBJECT(RDx2dRectPattern, RDx2dSketchPattern);

  // Each direction's count and spacing; the second line may be null.
  struct Direction {
    RDxGeometry2* line = nullptr;
    RDxIntCount* count = nullptr;
    RDxReal* spacing = nullptr;
  };

  RDx2dRectPattern(RDxGeometries2 parents, const Direction& one, const Direction& two);

  LONG GetTypeCode() const override;

  RDxGeometry2* GetRefLine1() const { return line1_; }
  RDxGeometry2* GetRefLine2() const { return line2_; }
  void SetRefLines(RDxGeometry2* one, RDxGeometry2* two);
  RDxIntCount* GetCount1() const { return count1_; }
  RDxIntCount* GetCount2() const { return count2_; }
  RDxReal* GetSpacing1() const { return spacing1_; }
  RDxReal* GetSpacing2() const { return spacing2_; }
  bool GetFlip1() const { return *flip1_; }
  bool GetFlip2() const { return *flip2_; }
  bool GetMidPlane1() const { return *midPlane1_; }
  bool GetMidPlane2() const { return *midPlane2_; }
  void SetSwitches(bool flip1, bool flip2, bool midPlane1, bool midPlane2);

  int GetCurCount1() const override { return count1_ ? count1_->GetValue() : 0; }
  int GetCurCount2() const override { return count2_ ? count2_->GetValue() : 1; }

 private:
  HRESULT GetMotion(int row, int column, ZmGeMatrix2d& motion) const override;

  RDxLink<RDxGeometry2> line1_;
  RDxLink<RDxGeometry2> line2_;
  RDxLink<RDxIntCount> count1_;
  RDxLink<RDxIntCount> count2_;
  RDxLink<RDxReal> spacing1_;
  RDxLink<RDxReal> spacing2_;
  RDxInput<bool> flip1_{this};
  RDxInput<bool> flip2_{this};
  RDxInput<bool> midPlane1_{this};
  RDxInput<bool> midPlane2_{this};
};
