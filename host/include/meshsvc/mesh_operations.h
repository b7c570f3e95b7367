#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dsgmodel/mesh.h"
#include "geomlib/curve.h"
#include "geomlib/line.h"
#include "geomlib/point.h"
#include "geomlib/vector.h"
#include "platform/com.h"

class RDxMeshBody;
class RDxMeshFeature;
class RDxMeshFolder;
class RDxNode;
class RDxObject;

// What a mesh has been turned into, as the host records it.
struct KxMeshConversion {
  std::wstring source;  // The file or document that the mesh came from.
  bool asPart = false;
  bool asFeature = false;
};

// The feature creator's operations on the meshes brought into a part and on their folders. A
// folder's operation applies to each mesh feature under it. Each edit is one transaction.
class IKxMeshOperations {
 public:
  virtual ~IKxMeshOperations() = default;

  // E_INVALIDARG for an empty name.
  virtual HRESULT Rename(RDxNode& node, const std::wstring& name) = 0;
  virtual HRESULT SetDisplayed(RDxNode& node, bool displayed) = 0;
  virtual HRESULT GetDisplayed(const RDxMeshFeature& feature, bool& displayed) = 0;
  // Marks a folder of `container` as made by the container's creator, or clears the mark.
  virtual HRESULT SetContainerFlag(RDxObject& container, RDxMeshFolder& folder, bool flag) = 0;
  // Takes the meshes, their bodies and a folder out of the part.
  virtual HRESULT DeleteMesh(RDxNode& node, bool first, bool second) = 0;
  virtual HRESULT Suppress(RDxNode& node, bool suppress) = 0;
  // Widens the corners, which the caller starts empty, by the vertices of the feature's bodies.
  virtual HRESULT GetRangeBox(const RDxMeshFeature& feature, ZmGePoint3d& minimum,
                              ZmGePoint3d& maximum) = 0;
  virtual HRESULT GetConversion(const RDxMeshFeature& feature, KxMeshConversion& conversion) = 0;
  // Turns the mesh into a part ("As Part") or a feature ("As Feature").
  virtual HRESULT Convert(RDxMeshFeature& feature, const std::wstring& text) = 0;
  // An object that answers the body's mesh data (its vertices, facets and their normals) while
  // the body is there.
  virtual HRESULT CreateMeshData(RDxMeshBody& body, REFIID iid, void** result) = 0;
  // What a pick on some of a body's facets stands for, by closed forms alone. Each is E_FAIL where
  // the facets give none: no plane unless they all lie in one, and nothing for no facets or for
  // an index that the body lacks. The point is in the body's space.
  virtual HRESULT GetFacePlane(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                               ZmGePoint3d& root, ZmGeVector3d& normal) = 0;
  virtual HRESULT GetNearestEdge(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                                 const ZmGePoint3d& point, ZmGePoint3d& start,
                                 ZmGePoint3d& end) = 0;
  virtual HRESULT GetNearestCorner(const RDxMeshBody& body,
                                   const std::vector<std::uint32_t>& facets,
                                   const ZmGePoint3d& point, ZmGePoint3d& corner) = 0;
  // The curve declared for exactly these facets, in the body's space; E_FAIL where there is none
  // or where it is a line without ends, which the second gives.
  virtual HRESULT GetDeclaredCurve(const RDxMeshBody& body,
                                   const std::vector<std::uint32_t>& facets,
                                   std::unique_ptr<ZmGeCurve3d>& curve) = 0;
  virtual HRESULT GetDeclaredLine(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                                  ZmGeLine3d& line) = 0;
  // The curved surface declared for exactly these facets; E_FAIL where there is none.
  virtual HRESULT GetDeclaredSurface(const RDxMeshBody& body,
                                     const std::vector<std::uint32_t>& facets,
                                     std::optional<ZmGeCurvedSurface>& surface) = 0;
  // The two states that the host keeps for the body, each from 0 to 3.
  virtual HRESULT GetMeshStates(const RDxMeshBody& body, LONG& first, LONG& second) = 0;
  // Gives the mesh the named appearance, taken from `source` (a StyleSourceTypeEnum);
  // E_INVALIDARG for a name that is no appearance of a part.
  virtual HRESULT SetAppearance(RDxMeshFeature& feature, LONG source,
                                const std::wstring& appearance) = 0;
};
