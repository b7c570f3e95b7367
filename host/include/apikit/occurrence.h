#pragma once

#include "geomlib/forward.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

class FBxPath;
class RDxPassiveOccPath;

KX_DECLARE_INTERFACE(IKxComponentOccurrence, IUnknown, "9D7CECDD-2CF1-11D4-B7A8-0060B0F159EF");

// One placement of a component, however deeply nested, seen from the assembly at the top. A path
// has one such object at a time, so its address can key a cache. It also answers
// ComponentOccurrence and _IKxObjectSupport. Once it is deleted or closed its members give E_FAIL.
struct IKxComponentOccurrence : IUnknown {
  // The document of the assembly at the top.
  virtual HRESULT GetContextDocument(REFIID iid, void** document) = 0;
  // The document of the component that is placed.
  virtual HRESULT GetDefinitionDocument(REFIID iid, void** document) = 0;
  virtual HRESULT GetPath(FBxPath* path) = 0;
  // From the component's space to that of the assembly at the top.
  virtual HRESULT GetTransform(ZmGeMatrix3d* transform) = 0;
};

// Makes the occurrence objects of one assembly.
class IKxOccurrenceFactory {
 public:
  virtual ~IKxOccurrenceFactory() = default;

  // E_FAIL for a path through an occurrence whose document is closed, which it names;
  // E_INVALIDARG for one that is empty or leads nowhere else.
  virtual HRESULT GetOccurrence(const RDxPassiveOccPath& path, REFIID iid, void** result) = 0;
};

// The occurrence object that the assembly at the top has for a path.
KX_HOST_API HRESULT KxGetOccurrenceAtPath(const FBxPath& path, REFIID iid, void** result);
