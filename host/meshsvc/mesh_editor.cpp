/*
 * Carries out edits and queries on mesh features, their folders and their bodies. Edits that
 * accept either a feature or a folder check the node with IsMeshNode first; display and
 * suppression then reach the features through FeaturesOf, so one call on a folder covers its
 * members. Property changes run inside a named transaction on the edited node, after the arguments
 * have been checked. Geometric queries pass a set of facets to the body and turn a missing answer
 * into E_FAIL.
 */
#include "meshsvc/mesh_editor.h"

#include <algorithm>
#include <array>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "compmodel/underlays.h"
#include "dsgmodel/mesh.h"
#include "featsvc/appearances.h"
#include "geomlib/plane.h"
#include "meshsvc/mesh_data.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

namespace {

// Convert compares its text with these two exactly, case and spacing included.
constexpr wchar_t kAsPart[] = L"As Part";
constexpr wchar_t kAsFeature[] = L"As Feature";

// The features that an operation on `node` applies to: a folder's, or the feature itself.
// Empty for a node of another kind.
std::vector<RDxMeshFeature*> FeaturesOf(RDxNode& node) {
  std::vector<RDxMeshFeature*> features;
  if (auto* feature = KxMetaCast<RDxMeshFeature>(&node)) {
    features.push_back(feature);
  } else if (KxIsA<RDxMeshFolder>(&node)) {
    // Children of another kind are passed over. A folder inside this one is not descended into, so
    // its features are not in the result.
    for (RDxNode* child : RDxBrowserUtil::GetBrowserChildren(node)) {
      if (auto* member = KxMetaCast<RDxMeshFeature>(child))
        features.push_back(member);
    }
  }
  return features;
}

bool IsMeshNode(const RDxNode& node) {
  return KxIsA<RDxMeshFeature>(&node) || KxIsA<RDxMeshFolder>(&node);
}

}  // namespace

HRESULT KxMeshEditor::Rename(RDxNode& node, const std::wstring& name) {
  KX_REQUIRE(IsMeshNode(node), E_INVALIDARG);
  // The node's kind is checked before the name, so a node of the wrong kind gets the plain
  // E_INVALIDARG even when the name is empty too.
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return node.Transact(L"Rename", [&] { node.SetName(name); });
}

HRESULT KxMeshEditor::SetDisplayed(RDxNode& node, bool displayed) {
  KX_REQUIRE(IsMeshNode(node), E_INVALIDARG);
  // One transaction spans all the features of a folder. The flag is set on the features and not on
  // the folder itself, so a folder without features goes through with nothing changed.
  return node.Transact(L"Visibility", [&] {
    for (RDxMeshFeature* feature : FeaturesOf(node))
      feature->SetSceneVisible(displayed);
  });
}

HRESULT KxMeshEditor::GetDisplayed(const RDxMeshFeature& feature, bool& displayed) {
  displayed = feature.IsSceneVisible();
  return S_OK;
}

HRESULT KxMeshEditor::SetContainerFlag(RDxObject& container, RDxMeshFolder& folder, bool flag) {
  // The caller must name the very object that contains the folder's fragment, compared by address.
  // The fragment is tested first because a folder without one has no container to ask for.
  KX_REQUIRE(folder.GetFragment() && folder.GetFragment()->GetContainer() == &container,
             E_INVALIDARG);
  return folder.Transact(L"Container Flag", [&] { folder.SetContainerFlag(flag); });
}

// The bodies depend on their feature and go with it; a folder's features go with the folder.
HRESULT KxMeshEditor::DeleteMesh(RDxNode& node, bool, bool) {
  KX_REQUIRE(IsMeshNode(node), E_INVALIDARG);
  RDxNodes nodes = {&node};
  // FeaturesOf returns a feature as its own single member, so calling it for a feature would list
  // that node twice. Folder and members go to DeleteNodes in one list, hence in one deletion.
  if (KxIsA<RDxMeshFolder>(&node)) {
    for (RDxMeshFeature* feature : FeaturesOf(node))
      nodes.push_back(feature);
  }
  return RDxFragment::DeleteNodes(nodes);
}

HRESULT KxMeshEditor::Suppress(RDxNode& node, bool suppress) {
  KX_REQUIRE(IsMeshNode(node), E_INVALIDARG);
  // As with display, a folder passes the state to its features and keeps none itself; the
  // transaction's name tells the two directions apart.
  return node.Transact(suppress ? L"Suppress" : L"Unsuppress", [&] {
    for (RDxMeshFeature* feature : FeaturesOf(node))
      feature->SetSuppressed(suppress);
  });
}

HRESULT KxMeshEditor::GetRangeBox(const RDxMeshFeature& feature, ZmGePoint3d& minimum,
                                  ZmGePoint3d& maximum) {
  for (const RDxMeshBody* body : feature.GetMeshBodies()) {
    for (const ZmGePoint3d& vertex : body->GetVertices()) {
      minimum = {std::min(minimum.x, vertex.x), std::min(minimum.y, vertex.y),
                 std::min(minimum.z, vertex.z)};
      maximum = {std::max(maximum.x, vertex.x), std::max(maximum.y, vertex.y),
                 std::max(maximum.z, vertex.z)};
    }
  }
  return S_OK;
}

HRESULT KxMeshEditor::GetConversion(const RDxMeshFeature& feature, KxMeshConversion& conversion) {
  conversion.asPart = feature.IsConvertedAsPart();
  conversion.asFeature = feature.IsConvertedAsFeature();
  conversion.source = feature.GetSource();
  return S_OK;
}

// Turning facets into a solid needs a modelling kernel, which the host lacks.
HRESULT KxMeshEditor::Convert(RDxMeshFeature&, const std::wstring& text) {
  // The two results differ for the caller: E_INVALIDARG means an unknown text, E_NOTIMPL a known
  // conversion that is not offered. No path returns success.
  KX_REQUIRE(text == kAsPart || text == kAsFeature, E_INVALIDARG);
  return E_NOTIMPL;
}

HRESULT KxMeshEditor::SetAppearance(RDxMeshFeature& feature, LONG source,
                                    const std::wstring& appearance) {
  // Checked before the transaction opens, so a refused name leaves the feature untouched.
  KX_REQUIRE(KxIsAppearanceName(appearance), E_INVALIDARG);
  return feature.Transact(L"Appearance", [&] { feature.SetAppearance(source, appearance); });
}

HRESULT KxMeshEditor::GetFacePlane(const RDxMeshBody& body,
                                   const std::vector<std::uint32_t>& facets, ZmGePoint3d& root,
                                   ZmGeVector3d& normal) {
  const std::optional<ZmGePlane> plane = body.FacetPlane(facets);
  // The body gives no plane for these facets. Root and normal are written only after this check
  // and keep the caller's values on failure.
  KX_REQUIRE(plane, E_FAIL);
  root = plane->pointOnPlane();
  normal = plane->normal();
  return S_OK;
}

HRESULT KxMeshEditor::GetNearestEdge(const RDxMeshBody& body,
                                     const std::vector<std::uint32_t>& facets,
                                     const ZmGePoint3d& point, ZmGePoint3d& start,
                                     ZmGePoint3d& end) {
  const auto edge = body.NearestFacetEdge(facets, point);
  KX_REQUIRE(edge, E_FAIL);
  start = edge->first;
  end = edge->second;
  return S_OK;
}

HRESULT KxMeshEditor::GetNearestCorner(const RDxMeshBody& body,
                                       const std::vector<std::uint32_t>& facets,
                                       const ZmGePoint3d& point, ZmGePoint3d& corner) {
  const std::optional<ZmGePoint3d> nearest = body.NearestFacetCorner(facets, point);
  KX_REQUIRE(nearest, E_FAIL);
  corner = *nearest;
  return S_OK;
}

HRESULT KxMeshEditor::GetDeclaredCurve(const RDxMeshBody& body,
                                       const std::vector<std::uint32_t>& facets,
                                       std::unique_ptr<ZmGeCurve3d>& curve) {
  const RDxMeshCurveFit* declared = body.DeclaredCurve(facets);
  // A declared fit with a null curve stands for a straight line, which GetDeclaredLine serves. For
  // the same facets at most one of the two calls succeeds, so a caller that accepts either must
  // try both.
  KX_REQUIRE(declared && declared->curve, E_FAIL);
  // A clone, so the caller owns its curve and may change it without touching the body's
  // declaration.
  curve = declared->curve->clone();
  return S_OK;
}

HRESULT KxMeshEditor::GetDeclaredLine(const RDxMeshBody& body,
                                      const std::vector<std::uint32_t>& facets, ZmGeLine3d& line) {
  const RDxMeshCurveFit* declared = body.DeclaredCurve(facets);
  // The reverse of the test in GetDeclaredCurve: the line is read only when no curve is held.
  KX_REQUIRE(declared && !declared->curve, E_FAIL);
  line = declared->line;
  return S_OK;
}

HRESULT KxMeshEditor::GetDeclaredSurface(const RDxMeshBody& body,
                                         const std::vector<std::uint32_t>& facets,
                                         std::optional<ZmGeCurvedSurface>& surface) {
  const ZmGeCurvedSurface* declared = body.DeclaredSurface(facets);
  KX_REQUIRE(declared, E_FAIL);
  surface = *declared;
  return S_OK;
}

HRESULT KxMeshEditor::GetMeshStates(const RDxMeshBody& body, LONG& first, LONG& second) {
  first = body.GetFirstState();
  second = body.GetSecondState();
  return S_OK;
}

HRESULT KxMeshEditor::CreateMeshData(RDxMeshBody& body, REFIID iid, void** result) {
  return KxMakeMeshData(body, iid, result);
}
