/*
 * Declares the editor through which mesh features, folders and bodies are changed and queried. The
 * class adds no data members: each call works on the node, feature or body passed to it, and no
 * call here prepares another. Results come back through reference or pointer arguments beside an
 * HRESULT, which must be checked before they are read.
 */
#pragma once

#include "meshsvc/mesh_operations.h"

// Edits the meshes of a part and their folders.
class KxMeshEditor final : public IKxMeshOperations {
 public:
  HRESULT Rename(RDxNode& node, const std::wstring& name) override;
  HRESULT SetDisplayed(RDxNode& node, bool displayed) override;
  HRESULT GetDisplayed(const RDxMeshFeature& feature, bool& displayed) override;
  HRESULT SetContainerFlag(RDxObject& container, RDxMeshFolder& folder, bool flag) override;
  // Both flags are ignored; what is deleted depends on the node alone.
  HRESULT DeleteMesh(RDxNode& node, bool first, bool second) override;
  HRESULT Suppress(RDxNode& node, bool suppress) override;
  HRESULT GetRangeBox(const RDxMeshFeature& feature, ZmGePoint3d& minimum,
                      ZmGePoint3d& maximum) override;
  HRESULT GetConversion(const RDxMeshFeature& feature, KxMeshConversion& conversion) override;
  // Checks the text and then reports E_NOTIMPL, so the feature is never changed.
  HRESULT Convert(RDxMeshFeature& feature, const std::wstring& text) override;
  HRESULT CreateMeshData(RDxMeshBody& body, REFIID iid, void** result) override;
  HRESULT GetFacePlane(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                       ZmGePoint3d& root, ZmGeVector3d& normal) override;
  HRESULT GetNearestEdge(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                         const ZmGePoint3d& point, ZmGePoint3d& start, ZmGePoint3d& end) override;
  HRESULT GetNearestCorner(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                           const ZmGePoint3d& point, ZmGePoint3d& corner) override;
  // Fails for facets declared as a straight line; those are read with GetDeclaredLine, which in
  // turn fails for a curve.
  HRESULT GetDeclaredCurve(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                           std::unique_ptr<ZmGeCurve3d>& curve) override;
  HRESULT GetDeclaredLine(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                          ZmGeLine3d& line) override;
  HRESULT GetDeclaredSurface(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                             std::optional<ZmGeCurvedSurface>& surface) override;
  HRESULT GetMeshStates(const RDxMeshBody& body, LONG& first, LONG& second) override;
  HRESULT SetAppearance(RDxMeshFeature& feature, LONG source,
                        const std::wstring& appearance) override;
};
