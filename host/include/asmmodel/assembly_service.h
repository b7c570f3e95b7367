#pragma once

#include <string>

#include "geomlib/forward.h"
#include "platform/com.h"

class FBxPath;
class FBxPathedObject;
class RDxAssyConstraint;
struct KxJointRecord;
struct KxJointValuesEdit;
class RDxGeometry3;
class RDxNode;
class RSeIDed;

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

  // Edits of a relation between occurrences, each one transaction.
  virtual HRESULT DeleteConstraint(RDxAssyConstraint& constraint) = 0;
  virtual HRESULT RenameConstraint(RDxAssyConstraint& constraint, const std::wstring& name) = 0;
  virtual HRESULT SuppressConstraint(RDxAssyConstraint& constraint, bool suppressed) = 0;
  // A mark that the host keeps for each relation, and only keeps.
  virtual HRESULT GetConstraintServiceFlag(const RDxAssyConstraint& constraint, bool& flag) = 0;
  virtual HRESULT SetConstraintServiceFlag(RDxAssyConstraint& constraint, bool flag) = 0;

  // What a joint's origin `index` (0 or 1) stands on: 0 its geometry, 1 its alignment, 2 and 3
  // its references. S_OK with a null object for one that it lacks.
  virtual HRESULT GetJointOriginPathedObject(const RDxAssyConstraint& joint, int index,
                                             int selector, FBxPathedObject& object) = 0;
  // Makes a joint from the record, and leaves it there, or rebuilds the one that it names.
  virtual HRESULT ApplyJointRecord(KxJointRecord& record) = 0;
  virtual HRESULT EditJointValues(RDxAssyConstraint& joint, const KxJointValuesEdit& edit) = 0;
};
