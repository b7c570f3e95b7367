#pragma once

#include <vector>

#include "dsgmodel/component_instance.h"
#include "objpaths/path.h"

// A path of occurrences as the design model keeps it: references to instances, outermost first.
class KX_HOST_API RDxOccurrencePath {
 public:
  using Instances = std::vector<RSeRef<RDxComponentInstance>>;

  bool IsEmpty() const { return instances_.empty(); }
  // Every instance, and the component that it places, is still there.
  bool IsValid() const;
  // An instance along it, or the document that one places, is of a document that is closed: the
  // path leads nowhere for good.
  bool IsClosed() const;

  const Instances& GetInstances() const { return instances_; }
  void Append(RDxComponentInstance* instance) { instances_.emplace_back(instance); }

  // The null path for one that is empty or whose first instance is gone.
  FBxPath ConvertTo() const;
  RDxPassiveOccPath GetPassivePath() const;

  // From the space of the last component to that of the first assembly. Needs a valid path.
  ZmGeMatrix3d EffectiveTransform() const;

  bool operator==(const RDxOccurrencePath& other) const;

 private:
  Instances instances_;
};

namespace RDxOccurrenceUtil {

// The instances along a path; not valid when the path leads nowhere.
KX_HOST_API RDxOccurrencePath GetPath(const FBxPath& path);

// The last instance, and the component that it places. Null for an empty or invalid path.
KX_HOST_API RDxComponentInstance* GetInstance(const RDxOccurrencePath& path);
KX_HOST_API RDxComponent* GetComponent(const RDxOccurrencePath& path);

// The identity for the null path; E_FAIL for one that leads nowhere.
KX_HOST_API HRESULT GetNetTransform(const FBxPath& path, ZmGeMatrix3d& transform);

}  // namespace RDxOccurrenceUtil
