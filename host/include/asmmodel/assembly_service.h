#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "asmmodel/constraints.h"
#include "geomlib/forward.h"
#include "platform/com.h"

class FBxPath;
class IKxDriveService;
class RDxAssembly;
struct KxJointRecord;
struct KxJointValuesEdit;
class RDxGeometry3;
class RDxNode;
class RSeIDed;
class RDxComponentPattern;
class RDxComponentPatternElement;
class KxMirrorData;

// A relation as a client defines it, to make one or to rebuild one in place.
struct KxConstraintRecord {
  RDxAssyConstraintKind kind = RDxAssyConstraintKind::kMate;
  // Two entities, and a third for a symmetry's plane or an angle's reference.
  std::vector<FBxPathedObject> entities;
  std::vector<ZmGePoint3d> points;  // Near which each of the first two holds; may be empty.
  // The value as an expression in the document's units, or the name of the value of one being
  // rebuilt, which keeps it; empty for a kind without one, and refused for a kind with one.
  std::wstring value;
  std::uint32_t flags = 0;     // By number, from 0.
  std::uint32_t switches = 0;  // Masks of RDxAssyConstraint::Switch.
  std::wstring clientId;       // Of a custom relation.
};

// The kind of entity that a relation's side is.
enum class KxConstraintEntityKind : LONG {
  kPlaneOrOther = 0x6101,
  kLine = 0x6102,
  kPoint = 0x6103,
};

// A circular or rectangular pattern as a client defines it. A value is its number unless a text
// is given, which stands as an expression, an empty one too. A redefinition also gives the lock,
// base point and incremental flag of a circular one, and the mid-planes of a rectangular one.
struct KxCircularOccurrencePatternRecord {
  std::vector<FBxPathedObject> components;
  FBxPathedObject axis;
  bool naturalDirection = true;
  int count = 0;
  std::optional<std::wstring> countText;
  double angle = 0;
  std::optional<std::wstring> angleText;
  bool lockRotation = false;
  FBxPathedObject basePoint;
  bool keepBasePoint = false;  // The pattern's own base point stays.
  bool incremental = true;
};

struct KxRectangularOccurrencePatternRecord {
  std::vector<FBxPathedObject> components;
  FBxPathedObject columnEntity;
  bool columnNaturalDirection = true;
  int columnCount = 0;
  std::optional<std::wstring> columnCountText;
  double columnOffset = 0;
  std::optional<std::wstring> columnOffsetText;
  FBxPathedObject rowEntity;  // Null for one direction.
  bool rowNaturalDirection = false;
  int rowCount = 1;
  std::optional<std::wstring> rowCountText;
  double rowOffset = 0;
  std::optional<std::wstring> rowOffsetText;
  bool rowMidPlane = false;
  bool columnMidPlane = false;
};

// What only an assembly document can do or tell.
class IKxAssemblyService {
 public:
  virtual ~IKxAssemblyService() = default;

  // From the space of `object` to that of the assembly, which sees it through `path`. E_FAIL when
  // the path leads nowhere.
  virtual HRESULT GetOccurrenceTransform(const RSeIDed& object, const FBxPath& path,
                                         ZmGeMatrix3d& transform) = 0;

  // These two are for the assembly's own work features.
  virtual HRESULT SetWorkFeatureGrounded(RDxGeometry3& feature, bool grounded) = 0;
  virtual HRESULT ToggleConstruction(RDxGeometry3& feature) = 0;

  // Whether the assembly draws the work feature that it sees through `path`, which is null for one
  // of its own. Each occurrence has its own answer.
  virtual HRESULT GetWorkFeatureVisible(const RDxGeometry3& feature, const FBxPath& path,
                                        bool& visible) = 0;
  virtual HRESULT SetWorkFeatureVisible(RDxGeometry3& feature, const FBxPath& path,
                                        bool visible) = 0;

  // The same for a sketch within one of its occurrences.
  virtual HRESULT GetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool& visible) = 0;
  virtual HRESULT SetSketchVisible(const RDxNode& sketch, const FBxPath& path, bool visible) = 0;

  // Relations between occurrences, constraints and joints alike. Each edit is one transaction:
  // when it leaves a relation that is the only one acting on an ungrounded occurrence, that
  // occurrence moves so that it holds.

  // Makes the relation, or with `constraint` set rebuilds that one as the record says, keeping
  // its node and name. E_INVALIDARG for an entity that the assembly does not see or a value that
  // is no measure of the kind.
  virtual HRESULT DefineConstraint(RDxAssembly& assembly, const KxConstraintRecord& record,
                                   RDxAssyConstraint*& constraint) = 0;
  virtual HRESULT DeleteConstraint(RDxAssyConstraint& constraint) = 0;
  virtual HRESULT RenameConstraint(RDxAssyConstraint& constraint, const std::wstring& name) = 0;
  virtual HRESULT SuppressConstraint(RDxAssyConstraint& constraint, bool suppressed) = 0;
  // The first switch on of either limit makes both limits, at the value that the relation has.
  virtual HRESULT SetConstraintLimitFlags(RDxAssyConstraint& constraint, bool extra, bool lower,
                                          bool upper) = 0;
  // A mark that the host keeps for each relation, and only keeps.
  virtual HRESULT GetConstraintServiceFlag(const RDxAssyConstraint& constraint, bool& flag) = 0;
  virtual HRESULT SetConstraintServiceFlag(RDxAssyConstraint& constraint, bool flag) = 0;
  // The entity of one side, from 0. E_INVALIDARG beyond the last.
  virtual HRESULT GetOperandPathedObject(const RDxAssyConstraint& constraint, int operand,
                                         FBxPathedObject& entity) = 0;
  virtual HRESULT GetEntityKind(const FBxPathedObject& entity, KxConstraintEntityKind& kind) = 0;

  // What a joint's origin `index` (0 or 1) stands on: 0 its geometry, 1 its alignment, 2 and 3
  // its references. S_OK with a null object for one that it lacks.
  virtual HRESULT GetJointOriginPathedObject(const RDxAssyConstraint& joint, int index,
                                             int selector, FBxPathedObject& object) = 0;
  // Makes a joint from the record, and leaves it there, or rebuilds the one that it names.
  virtual HRESULT ApplyJointRecord(KxJointRecord& record) = 0;
  virtual HRESULT EditJointValues(RDxAssyConstraint& joint, const KxJointValuesEdit& edit) = 0;

  // The operations that drive constraints and joints (asmmodel/drive/drives.h).
  virtual IKxDriveService& Drives() = 0;
  // Occurrence patterns. Numbers are in database units (centimetres, radians); a text, where
  // one is given, wins over the number beside it. Each edit is one transaction.

  // Components are occurrences of the assembly itself. E_INVALIDARG for a component or direction
  // that the assembly does not see, or a count below 1.
  virtual HRESULT CreateCircularPattern(const KxCircularOccurrencePatternRecord& record,
                                        RDxComponentPattern*& pattern) = 0;
  virtual HRESULT CreateRectangularPattern(const KxRectangularOccurrencePatternRecord& record,
                                           RDxComponentPattern*& pattern) = 0;
  virtual HRESULT CreateFeatureBasedPattern(const std::vector<FBxPathedObject>& components,
                                            const FBxPathedObject& feature,
                                            RDxComponentPattern*& pattern) = 0;
  // Rebuild the pattern whole, writing the texts into its own parameters; its elements whose
  // numbers remain keep their nodes and occurrences.
  virtual HRESULT RedefineCircularPattern(RDxComponentPattern& pattern,
                                          const KxCircularOccurrencePatternRecord& record) = 0;
  virtual HRESULT RedefineRectangularPattern(
      RDxComponentPattern& pattern, const KxRectangularOccurrencePatternRecord& record) = 0;
  virtual HRESULT SetPatternComponents(RDxComponentPattern& pattern,
                                       const std::vector<FBxPathedObject>& components) = 0;
  virtual HRESULT SetPatternFeature(RDxComponentPattern& pattern,
                                    const FBxPathedObject& feature) = 0;
  virtual HRESULT RenamePattern(RDxComponentPattern& pattern, const std::wstring& name) = 0;
  // A mark that the host keeps for each pattern as it is seen, and only keeps.
  virtual HRESULT GetPatternPathState(const FBxPathedObject& pattern, bool& state) = 0;
  virtual HRESULT SetPatternPathState(const FBxPathedObject& pattern, bool state) = 0;
  // Deletes the pattern and its copies; the parents stay.
  virtual HRESULT DeletePattern(RDxComponentPattern& pattern) = 0;
  virtual HRESULT SuppressPattern(RDxComponentPattern& pattern, bool suppress, bool option) = 0;
  virtual HRESULT SetElementIndependent(RDxComponentPattern& pattern,
                                        RDxComponentPatternElement& element, bool independent) = 0;
  virtual HRESULT SetElementSuppressed(RDxComponentPattern& pattern,
                                       RDxComponentPatternElement& element, bool suppressed) = 0;

  // Descriptions of mirrors: that of a mirror pattern, whose edits edit it; a copy of one; a new
  // one. E_FAIL for a pattern that is no mirror.
  virtual HRESULT GetMirrorData(RDxComponentPattern& pattern,
                                std::shared_ptr<KxMirrorData>& data) = 0;
  virtual HRESULT NewMirrorData(std::shared_ptr<KxMirrorData>& data) = 0;
  // Whether the component and the plane can be mirrored.
  virtual HRESULT CanMirror(const FBxPathedObject& component, const FBxPathedObject& plane,
                            bool& can) = 0;
};

// Gives a relation's main value a new expression, and moves as any edit of the relation does.
// The value refuses what any parameter refuses, its own name among them. One transaction.
KX_HOST_API HRESULT KxSetConstraintValue(RDxAssyConstraint& constraint, const std::wstring& text);
