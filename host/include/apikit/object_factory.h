#pragma once

#include <functional>
#include <span>

#include "modelquery/entity.h"
#include "platform/com.h"
#include "platform/export.h"

class FBxPathedObject;
class RDxBody;
struct MIxWire;
struct IKxComponentOccurrence;

// Makes the host's automation objects of bodies, faces, loops, edges and vertices. An entity seen
// through one occurrence, or through none, has one object at a time.
class IKxObjectFactory {
 public:
  virtual ~IKxObjectFactory() = default;

  // E_FAIL for an entity that does not exist; E_INVALIDARG for one that the occurrence does not
  // place.
  virtual HRESULT ObjectFromEntity(const MIxENTITY& entity, IKxComponentOccurrence* occurrence,
                                   REFIID iid, void** result) = 0;

  // E_INVALIDARG unless the object is an `MIxFBxObject`.
  virtual HRESULT ObjectForPathedObject(const FBxPathedObject& object, REFIID iid,
                                        void** result) = 0;

  // The `FaceShell` that bounds a body; a body here has one. E_FAIL for a body that does not exist.
  virtual HRESULT ShellOfBody(const MIxBODY& body, IKxComponentOccurrence* occurrence, REFIID iid,
                              void** result) = 0;

  // A new `Wire` each time.
  virtual HRESULT ObjectFromWire(const MIxWire& wire, REFIID iid, void** result) = 0;

  // A `Faces`, `Edges`, `SurfaceBodies` or `ObjectsEnumerator`, as `iid` asks.
  virtual HRESULT ListFromEntities(std::span<const MIxENTITY> entities,
                                   IKxComponentOccurrence* occurrence, REFIID iid,
                                   void** result) = 0;

  // A `SurfaceBodies` of the bodies, seen directly, whose count, items and walks fail as
  // `readable` does each time they are read, and read the bodies while it answers S_OK.
  virtual HRESULT ListOfBodies(std::span<const MIxENTITY> bodies, std::function<HRESULT()> readable,
                               REFIID iid, void** result) = 0;
};

// E_FAIL while the body stands with a shape that is not known, saying whose and why; S_OK while
// its shape is known, and for a body that is deleted or not there.
KX_HOST_API HRESULT KxFailUnknownShape(const RDxBody& body);
