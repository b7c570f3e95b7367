/*
 * Makes ruled surface features in a part and edits their edges, distance, angle, side, direction
 * and type. Picked edges and directions are first checked against the fragment by CheckEdges and
 * ResolveDirection; the writers then fill the feature inside a transaction. A picked direction
 * travels from check to writer in a Direction, so MakeDirection need not look at the pick again.
 * The three setters of a type meet in ChangeType, which writes edges, distance, side and direction
 * together with the type.
 */
#include "ruled_surface_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/part.h"
#include "featsvc/model_paths.h"
#include "featsvc/picks.h"

namespace {

using Ruled = RDxRuledSurface;
using Type = RDxRuledSurfaceTypeEnum;

constexpr wchar_t kEditName[] = L"Edit Ruled Surface";

bool IsRuledSurface(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == Ruled::g_guid;
}

// Null and deleted nodes count as not belonging, so callers need not test for them first.
bool IsOf(const RDxFragment& fragment, const RDxNode* node) {
  return node && !node->IsDeleted() && node->GetFragment() == &fragment;
}

// An entity belongs where its body does.
bool IsEntityOf(const RDxFragment& fragment, const MIxENTITY& entity) {
  return entity && IsOf(fragment, entity.Body());
}

// The refusals of these checks leave the argument unnamed, for the caller to name.
HRESULT CheckEdges(const RDxFragment& fragment, const KxRuledSurfaceEdges& edges) {
  // Pairs or a path will do. The path is not judged here but when WriteEdges builds it. Pairs are
  // checked even when a path is given, although WriteEdges then uses the path alone.
  KX_REQUIRE(!edges.pairs.empty() || edges.path,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  for (const KxRuledSurfaceEdge& pair : edges.pairs) {
    KX_REQUIRE(IsEntityOf(fragment, pair.edge) && IsEntityOf(fragment, pair.face),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  }
  return S_OK;
}

// What a direction pick stands for, checked against the fragment.
struct Direction {
  // Once ResolveDirection has succeeded, the first member that is set, in the order declared here,
  // is the one that counts.
  MIxFACE face;
  MIxEDGE edge;
  RDxPlane* workPlane = nullptr;
  RDxLine3* workAxis = nullptr;
  RDxLine2* sketchLine = nullptr;
};

HRESULT ResolveDirection(const RDxFragment& fragment, const FBxPathedObject& pick,
                         Direction& direction) {
  direction = {};
  using enum KxArgumentFault;
  const auto otherDocument = [] { return KxRefuseArgument(E_INVALIDARG, {}, kOtherDocument); };
  const auto wrongKind = [] {
    return KxRefuseArgument(E_INVALIDARG, {}, kWrongKind,
                            L"a face, a straight edge, a work plane or axis, or a sketch line");
  };
  // The pick is tried as one kind after another, and the first kind that fits settles the result,
  // even if that is a refusal. A curved edge, for example, is refused as an edge and not tried as
  // a sketch line.
  direction.face = MIxFACE(KxPickedEntity(pick));
  if (direction.face) {
    return IsEntityOf(fragment, direction.face) ? S_OK : otherDocument();
  }
  direction.edge = MIxEDGE(KxPickedEntity(pick));
  if (direction.edge) {
    KX_REQUIRE(IsEntityOf(fragment, direction.edge), otherDocument());
    // A curved edge has no single direction to give.
    KX_REQUIRE(direction.edge.IsLinear(), wrongKind());
    return S_OK;
  }
  direction.workPlane = KxPickedNode<RDxPlane>(pick);
  direction.workAxis = KxPickedNode<RDxLine3>(pick);
  direction.sketchLine = KxPickedNode<RDxLine2>(pick);
  if (direction.workPlane) {
    // The cast alone is not enough: the plane must also report that it is a work plane, as the
    // axis below must report that it is a work line.
    KX_REQUIRE(direction.workPlane->IsWorkPlane(), wrongKind());
    KX_REQUIRE(IsOf(fragment, direction.workPlane), otherDocument());
    return S_OK;
  }
  if (direction.workAxis) {
    KX_REQUIRE(direction.workAxis->IsWorkLine(), wrongKind());
    KX_REQUIRE(IsOf(fragment, direction.workAxis), otherDocument());
    return S_OK;
  }
  // No kind is left to try, so null here means that the pick was none of them.
  KX_REQUIRE(direction.sketchLine, wrongKind());
  KX_REQUIRE(IsOf(fragment, direction.sketchLine), otherDocument());
  return S_OK;
}

// Within a transaction, as are the writers below.
RDxVector3* MakeDirection(RDxFragment& fragment, const Direction& direction) {
  // Tests the members in the same order as ResolveDirection, so the one used is the one that was
  // checked. The last branch takes the sketch line without a test and so relies on that check
  // having succeeded.
  if (direction.face) {
    return RDxGeometryOf<RDxFaceVectorId>(fragment, direction.face);
  }
  if (direction.edge) {
    return RDxGeometryOf<RDxEdgeVectorId>(fragment, direction.edge);
  }
  // A face or an edge gives its vector directly. The other kinds feed a plain vector through a
  // helper added as its dependency.
  RDxVector3* vector = fragment.CreateHelper<RDxVector3>();
  if (direction.workPlane) {
    vector->AddDependency(fragment.CreateHelper<RDxPlaneToVectorAdapter>(direction.workPlane));
  } else if (direction.workAxis) {
    vector->AddDependency(fragment.CreateHelper<RDxLineVectorId>(direction.workAxis));
  } else {
    vector->AddDependency(fragment.CreateHelper<RDxSketchLineVector>(direction.sketchLine));
  }
  return vector;
}

HRESULT WriteEdges(RDxFeature& surface, const KxRuledSurfaceEdges& edges) {
  RDxFragment& fragment = *surface.GetFragment();
  // A path wins over pairs when both are given.
  if (edges.path) {
    // A path over curves of a 3D sketch, or of a sketch in a plane.
    RDxNode* path = nullptr;
    // An empty list of traversals is what sends a path to RDxPath3; any other goes through
    // KxMakeModelPath.
    if (edges.path->GetTraversals().empty()) {
      path = RDxPath3::Create(fragment, *edges.path);
      KX_REQUIRE(path, E_INVALIDARG);
    } else {
      RDxPath* flat = nullptr;
      KX_TRY(KxMakeModelPath(fragment, *edges.path, flat));
      path = flat;
    }
    RDxWire* wire = fragment.CreateHelper<RDxWire>();
    wire->AddDependency(path);
    // The wire and the edge and face sets are alternatives, so writing one clears the other.
    // Otherwise a surface changed from pairs to a path would still hold its old pairs.
    surface.ClearState(Ruled::kEdgeFaceSets);
    surface.SetState(Ruled::kWire, wire);
    return S_OK;
  }
  std::vector<RDxEdgeFaceSet*> sets;
  for (const KxRuledSurfaceEdge& pair : edges.pairs) {
    // Each pair gets its own sets of one edge and one face, which keeps every edge with its face:
    // three pairs give three RDxEdgeFaceSet helpers.
    const MIxEDGE edge[] = {pair.edge};
    const MIxFACE face[] = {pair.face};
    sets.push_back(fragment.CreateHelper<RDxEdgeFaceSet>(RDxEdgeSet::Create(fragment, edge),
                                                         RDxFaceSet::Create(fragment, face)));
  }
  surface.ClearState(Ruled::kWire);
  surface.SetState(Ruled::kEdgeFaceSets, fragment.CreateHelper<RDxEdgeFaceSetSet>(sets));
  return S_OK;
}

HRESULT WriteAngle(RDxFeature& surface, const std::wstring& angle) {
  // Empty text means an angle of zero, unlike an empty distance, which is refused. Other text is
  // passed on as it stands.
  return surface.SetParameter(Ruled::kAngle,
                              angle.empty() ? RDxParameterInput(0.0) : RDxParameterInput(angle),
                              RDxUnitKind::kAngle);
}

// The surface's compute judges the length.
HRESULT WriteDistance(RDxFeature& surface, const std::wstring& distance) {
  // There is no default length to fall back on.
  KX_REQUIRE(!distance.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  return surface.SetParameter(Ruled::kDistance, RDxParameterInput(distance), RDxUnitKind::kLength);
}

// The caller passes a resolved direction for the direction type and null for the others. The angle
// is not an argument and keeps its value.
HRESULT ChangeType(RDxFeature& surface, Type type, const KxRuledSurfaceEdges& edges,
                   const Direction* direction, const std::wstring& distance, bool alternateSide) {
  const RDxFragment& fragment = *surface.GetFragment();
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  KX_TRY(KxNameTheArgument(CheckEdges(fragment, edges), L"edges"));
  return surface.Transact(kEditName, [&]() -> HRESULT {
    KX_TRY(WriteEdges(surface, edges));
    // An empty distance is found only here, inside the transaction and after the edges are
    // written; the lambda hands the failure to Transact.
    KX_TRY(KxNameTheArgument(WriteDistance(surface, distance), L"distance"));
    surface.SetValue(Ruled::kType, type);
    surface.SetValue(Ruled::kAlternateSide, alternateSide);
    if (direction) {
      surface.SetState(Ruled::kDirection, MakeDirection(*surface.GetFragment(), *direction));
    } else {
      // The face types take no direction, so one stored under an earlier direction type is
      // removed.
      surface.ClearState(Ruled::kDirection);
    }
    return S_OK;
  });
}

}  // namespace

HRESULT KxRuledSurfaceEditor::CreateRuledSurface(RDxPart& part, const KxRuledSurfaceInputs& inputs,
                                                 RDxFeature*& feature) {
  feature = nullptr;
  RDxFragment* fragment = part.GetFragment();
  KX_REQUIRE(fragment, E_FAIL);
  // What the definition holds is judged under the names of its properties.
  KX_TRY(KxNameTheProperty(CheckEdges(*fragment, inputs.edges), L"Edges"));
  Direction direction;
  // For the other types inputs.direction is neither checked nor written, even if the caller filled
  // it.
  const bool directed = inputs.type == Type::kDirection;
  if (directed) {
    KX_TRY(
        KxNameTheProperty(ResolveDirection(*fragment, inputs.direction, direction), L"Direction"));
  }
  RDxFeature* made = nullptr;
  KX_TRY(part.Transact(L"Ruled Surface", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(Ruled::kTemplate);
    KX_TRY(KxNameTheProperty(WriteEdges(*made, inputs.edges), L"Edges"));
    made->SetValue(Ruled::kType, inputs.type);
    KX_TRY(KxNameTheProperty(WriteDistance(*made, inputs.distance), L"Distance"));
    KX_TRY(KxNameTheProperty(WriteAngle(*made, inputs.angle), L"Angle"));
    made->SetValue(Ruled::kAlternateSide, inputs.alternateSide);
    if (directed) {
      made->SetState(Ruled::kDirection, MakeDirection(*fragment, direction));
    }
    return made->StartBody(false);
  }));
  // Set only after the transaction has succeeded; on failure the caller keeps the null from above.
  feature = made;
  return S_OK;
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceDistance(RDxFeature& surface,
                                                      const std::wstring& distance) {
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  return surface.Transact(kEditName, [&] { return WriteDistance(surface, distance); });
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceAngle(RDxFeature& surface, const std::wstring& angle) {
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  return surface.Transact(kEditName, [&] { return WriteAngle(surface, angle); });
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceEdges(RDxFeature& surface,
                                                   const KxRuledSurfaceEdges& edges) {
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  KX_TRY(CheckEdges(*surface.GetFragment(), edges));
  // Replaces all the edges and may turn a surface of pairs into one of a path or the reverse; its
  // type and direction stay.
  return surface.Transact(kEditName, [&] { return WriteEdges(surface, edges); });
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceAlternateSide(RDxFeature& surface,
                                                           bool alternateSide) {
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  return surface.Transact(kEditName,
                          [&] { surface.SetValue(Ruled::kAlternateSide, alternateSide); });
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceDirection(RDxFeature& surface,
                                                       const FBxPathedObject& direction) {
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  // ChangeType keeps a direction only with the direction type, and this check holds to the same
  // rule. To change the type as well, call SetRuledSurfaceDirectionType.
  KX_REQUIRE(surface.GetValue(Ruled::kType) == Type::kDirection, E_INVALIDARG);
  Direction resolved;
  KX_TRY(ResolveDirection(*surface.GetFragment(), direction, resolved));
  return surface.Transact(kEditName, [&] {
    surface.SetState(Ruled::kDirection, MakeDirection(*surface.GetFragment(), resolved));
  });
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceFirstFaceType(RDxFeature& surface,
                                                           const KxRuledSurfaceEdges& edges,
                                                           const std::wstring& distance,
                                                           bool alternateSide) {
  // The null direction makes ChangeType clear the stored one.
  return ChangeType(surface, Type::kFirstFace, edges, nullptr, distance, alternateSide);
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceSecondFaceType(RDxFeature& surface,
                                                            const KxRuledSurfaceEdges& edges,
                                                            const std::wstring& distance,
                                                            bool alternateSide) {
  return ChangeType(surface, Type::kSecondFace, edges, nullptr, distance, alternateSide);
}

HRESULT KxRuledSurfaceEditor::SetRuledSurfaceDirectionType(RDxFeature& surface,
                                                           const KxRuledSurfaceEdges& edges,
                                                           const FBxPathedObject& direction,
                                                           const std::wstring& distance,
                                                           bool alternateSide) {
  // ChangeType makes this check too, but the surface's fragment is read here before that call.
  KX_REQUIRE(IsRuledSurface(surface), E_INVALIDARG);
  Direction resolved;
  // Resolved before ChangeType checks the edges, so when both are bad the direction is the one
  // reported.
  KX_TRY(ResolveDirection(*surface.GetFragment(), direction, resolved));
  return ChangeType(surface, Type::kDirection, edges, &resolved, distance, alternateSide);
}
