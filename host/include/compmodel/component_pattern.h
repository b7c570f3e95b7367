#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dsgmodel/component_instance.h"
#include "objpaths/pathed_object.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/real_to_int.h"

class RDxComponentPattern;

// What a pattern follows along or about: an edge, a work axis or a face, as the assembly sees it.
struct RDxDirection {
  // 0 none, 1 an edge, 2 a work axis, 3 a face, 4 to 6 further kinds of reference.
  int type = 0;
  FBxPathedObject entity;

  int GetDirectionType() const { return type; }
};

// How a pattern is set out, beside the values that its copy node holds.
struct RDxComponentPatternData {
  RDxDirection column;  // The axis of a circular pattern.
  RDxDirection row;
  bool columnFlip = false;
  bool rowFlip = false;
  bool columnMidPlane = false;
  bool rowMidPlane = false;
  bool lockRotation = false;
  bool incremental = true;
  FBxPathedObject basePoint;
  FBxPathedObject associatedFeature;  // Of a feature-based pattern.
};

// One place of a pattern: the occurrences that stand there. Element 1 holds the pattern's parents
// themselves; the others hold copies, which depend on their element and go with it.
class KX_HOST_API RDxComponentPatternElement : public RDxNode {
  RSE_OBJECT(RDxComponentPatternElement, RDxNode);

  static constexpr LONG kTypeCode = 0x4004E00;

  RDxComponentPatternElement(RDxComponentPattern* pattern, int number)
      : pattern_(pattern), number_(this, number) {}

  LONG GetTypeCode() const override { return kTypeCode; }

  RDxComponentPattern* GetParentPattern() const { return pattern_; }
  // Its place in the pattern's list, from 1.
  int GetElementNumber() const { return *number_; }

  bool IsIndependent() const { return *independent_; }
  void SetIndependent(bool independent) { independent_.Set(independent); }
  bool IsSuppressed() const { return *suppressed_; }
  void SetSuppressed(bool suppressed) { suppressed_.Set(suppressed); }

  // Those still there, in the order of the pattern's parents.
  std::vector<RDxComponentInstance*> GetComponentInstances() const;
  void SetComponentInstances(const std::vector<RDxComponentInstance*>& instances);

 private:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kDeleteToo;
  }

  RSeRef<RDxComponentPattern> pattern_;
  RSeField<int> number_;
  RSeField<bool> independent_{this};
  RSeField<bool> suppressed_{this};
  RSeField<std::vector<RSeRef<RDxComponentInstance>>> instances_{this};
};

// The node that holds a pattern's counts and values, whose changes reach the pattern through its
// input node (RDxComponentPatternInput).
class KX_HOST_API RDxComponentPatternConstraint : public RDxConstraint {
  RSE_OBJECT(RDxComponentPatternConstraint, RDxConstraint);

  // The node through which the pattern follows this one.
  RDxNode* GetPatternNode() const;
};

// The counts and angle of a circular pattern. The count parameter is also a direct input, so
// that an edit of it is known for a count; the angle reaches the pattern directly.
class KX_HOST_API RDxPolarUnassociatedComponentPatternCopy : public RDxComponentPatternConstraint {
  RSE_OBJECT(RDxPolarUnassociatedComponentPatternCopy, RDxComponentPatternConstraint);

  RDxPolarUnassociatedComponentPatternCopy(RDxIntCount* count, RDxReal* angle)
      : count_(this, count), countParameter_(this, count->GetParameter()), angle_(angle) {}

  RDxIntCount* GetCount() const { return count_; }
  RDxReal* GetCountParameter() const { return countParameter_; }
  RDxReal* GetAngle() const { return angle_; }
  // The reversal flag: set, the pattern turns against the axis.
  bool GetReversed() const { return *reversed_; }
  void SetReversed(bool reversed) { reversed_.Set(reversed); }

 private:
  RDxLink<RDxIntCount> count_;
  RDxLink<RDxReal> countParameter_;
  RSeRef<RDxReal> angle_;
  RDxInput<bool> reversed_{this};
};

// The two counts and offsets of a rectangular pattern: column first, then row.
class KX_HOST_API RDxRectUnassociatedComponentPatternCopy : public RDxComponentPatternConstraint {
  RSE_OBJECT(RDxRectUnassociatedComponentPatternCopy, RDxComponentPatternConstraint);

  RDxRectUnassociatedComponentPatternCopy(RDxIntCount* columnCount, RDxReal* columnOffset,
                                          RDxIntCount* rowCount, RDxReal* rowOffset)
      : columnCount_(this, columnCount),
        columnParameter_(this, columnCount->GetParameter()),
        columnOffset_(columnOffset),
        rowCount_(this, rowCount),
        rowParameter_(this, rowCount->GetParameter()),
        rowOffset_(rowOffset) {}

  RDxIntCount* GetColumnCount() const { return columnCount_; }
  RDxReal* GetColumnCountParameter() const { return columnParameter_; }
  RDxReal* GetColumnOffset() const { return columnOffset_; }
  RDxIntCount* GetRowCount() const { return rowCount_; }
  RDxReal* GetRowCountParameter() const { return rowParameter_; }
  RDxReal* GetRowOffset() const { return rowOffset_; }

 private:
  RDxLink<RDxIntCount> columnCount_;
  RDxLink<RDxReal> columnParameter_;
  RSeRef<RDxReal> columnOffset_;
  RDxLink<RDxIntCount> rowCount_;
  RDxLink<RDxReal> rowParameter_;
  RSeRef<RDxReal> rowOffset_;
};

// Passes a copy node's changes on to its pattern.
class KX_HOST_API RDxComponentPatternInput : public RDxNode {
  RSE_OBJECT(RDxComponentPatternInput, RDxNode);

  explicit RDxComponentPatternInput(RDxComponentPatternConstraint* copy) : copy_(this, copy) {}

  RDxComponentPatternConstraint* GetCopy() const { return copy_; }

 private:
  RDxLink<RDxComponentPatternConstraint> copy_;
};

// Occurrences that repeat others: its elements, each placed from the parents' own places.
class KX_HOST_API RDxComponentPattern : public RDxConstraint {
  RSE_OBJECT(RDxComponentPattern, RDxConstraint);

  // 1 rectangular, 2 circular, 3 feature-based, 4 mirror.
  enum DataType : int { kRectangular = 1, kCircular = 2, kFeatureBased = 3, kMirror = 4 };
  // The most elements a pattern holds, however its counts are given.
  static constexpr int kMostElements = 1000000;

  RDxComponentPattern(DataType type, RDxComponentPatternInput* input);

  LONG GetTypeCode() const override;
  DataType GetPatternDataType() const { return *type_; }

  bool IsTopLevelPattern() const { return true; }
  bool IsSourcePattern() const { return false; }
  // Suppressed as a whole: the pattern's own suppression then stands for all its elements.
  bool IsRuleSuppression() const { return *ruleSuppression_; }
  void SetRuleSuppression(bool rule) { ruleSuppression_.Set(rule); }

  RDxComponentPatternInput* GetConstraintInput() const { return input_; }
  RDxComponentPatternConstraint* GetCopy() const;

  const RDxComponentPatternData& GetData() const { return *data_; }
  void SetData(const RDxComponentPatternData& data);

  // The parents that are still there, in the client's order; each is element 1's.
  std::vector<RDxComponentInstance*> GetParents() const;
  void SetParents(const std::vector<RDxComponentInstance*>& parents);

  const std::vector<RDxComponentPatternElement*>& GetElements() const { return elements_.Items(); }
  void SetElements(std::vector<RDxComponentPatternElement*> elements);
  // Keeps the first `kept` elements of the list and appends `added` after them.
  void KeepElements(std::size_t kept, const std::vector<RDxComponentPatternElement*>& added);
  // Whether its list is known to hold only elements that stand, element n at place n, as it did
  // when `NoteElementsInPlace` was last called; false where that cannot be told cheaply.
  bool ListsElementsInPlace() const;
  // Notes that the list holds only elements that stand, each at the place of its number, but for
  // those deleted after `stamp`.
  void NoteElementsInPlace(std::uint64_t stamp);
  // Every instance of every element, the parents first.
  std::vector<RDxComponentInstance*> GetAllInstances() const;

  // A mark kept for each path of occurrences through which the pattern is seen, by their ids.
  bool GetPathState(const std::vector<RDxNodeId>& path) const;
  void SetPathState(const std::vector<RDxNodeId>& path, bool state);

  // The number of elements that its count parameters ask for; 0 for a count below 1.
  int WantedElementCount() const;
  // Where element `number` (from 1) takes its parents' space, or nothing when its inputs do
  // not place it.
  std::optional<ZmGeMatrix3d> PlacementOf(int number) const;
  // Why it places no element, as a feature makes nothing: an offset that is not 0 lies beyond the
  // sizes that a measure holds. Empty where it places them. Its compute fails for it, so that
  // what a parameter brings makes it sick, and an edit of its own is refused.
  std::wstring WhyItPlacesNothing() const;

 private:
  HRESULT Compute() override;
  // Its elements follow their parents however the parents stand.
  bool FollowsInputs() const override { return false; }
  RDxNodes GetOwnedNodes() const override;
  // Its dependents are its elements, which it places itself.
  bool DependentsTakeOnlyItsState() const override { return true; }
  // What PlacementOf reads besides the element's number; empty where it is not known to read
  // only these.
  std::vector<double> PlacementInputs() const;
  // The elements to place: those stamped since they were last placed, or whose copies were, while
  // all that places them is as it was; else all of them.
  std::vector<RDxComponentPatternElement*> ElementsToPlace(
      const std::vector<double>& inputs, const std::vector<ZmGeMatrix3d>& parents) const;

  // What its elements were last placed from, and the store's stamp and playbacks then.
  struct Placed {
    const RSeDatabase* database = nullptr;
    std::uint64_t stamp = 0;
    std::uint64_t playbacks = 0;
    std::vector<double> inputs;
    std::vector<ZmGeMatrix3d> parents;
  };
  Placed placed_;
  // When its list was last known to hold its standing elements in their places, and its length.
  struct Listed {
    const RSeDatabase* database = nullptr;
    std::uint64_t stamp = 0;
    std::uint64_t playbacks = 0;
    std::size_t size = 0;
  };
  Listed listed_;

  RSeField<DataType> type_;
  RDxLink<RDxComponentPatternInput> input_;
  RSeField<RDxComponentPatternData> data_{this};
  RSeField<std::vector<RSeRef<RDxComponentInstance>>> parents_{this};
  RSeList<RDxComponentPatternElement*> elements_{this};
  RSeField<std::vector<std::vector<RDxNodeId>>> pathStates_{this};
  RSeField<bool> ruleSuppression_{this};
};

// The pattern of which the instance is a copy or a parent, and its element; null for one of no
// pattern.
KX_HOST_API RDxComponentPatternElement* RDxFindOwningElement(const RDxComponentInstance& instance);

// The patterns of an assembly, in the order in which they were made.
KX_HOST_API std::vector<RDxComponentPattern*> RDxComponentPatternsOf(const RDxFragment& assembly);
