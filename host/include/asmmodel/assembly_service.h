#pragma once

#include "geomlib/forward.h"
#include "platform/com.h"

class FBxPath;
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
};
