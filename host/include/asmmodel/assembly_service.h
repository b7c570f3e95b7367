#pragma once

#include "geomlib/forward.h"
#include "platform/com.h"

class FBxPath;
class RSeIDed;

// What only an assembly document can do or tell.
class IKxAssemblyService {
 public:
  virtual ~IKxAssemblyService() = default;

  // From the space of `object` to that of the assembly, which sees it through `path`. E_FAIL when
  // the path leads nowhere.
  virtual HRESULT GetOccurrenceTransform(const RSeIDed& object, const FBxPath& path,
                                         ZmGeMatrix3d& transform) = 0;
};
