/*
 * Makes edge, face and full-round fillets and edits the setbacks at their corners. A Create call
 * opens a transaction, makes the feature and hands it to a Fill function, which checks the
 * entities, turns lengths into parameters with dimensions and stores it all in the feature's
 * states. The FilletPlace passed along says in which fragment the bodies lie and through which
 * occurrence, so the same Fill functions serve parts and assemblies. They open no transaction and
 * can fail with parameters already made, so they must run inside one. Later edits find a corner by
 * its vertex or by its position in the kSetbacks state.
 */
#include "fillet_editor.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "annomodel/feature_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"
#include "dsgmodel/topology_sets.h"
#include "modelquery/blend.h"
#include "modelquery/smooth_edges.h"

namespace {

constexpr wchar_t kEditFilletName[] = L"Edit Fillet";

// A fillet is a plain RDxFeature made from RDxFillet::kTemplate, so the template's GUID, not its
// type, tells it from other features. A deleted one does not count.
bool IsFillet(const RDxFeature& fillet) {
  return !fillet.IsDeleted() && fillet.GetTemplateGUID() == RDxFillet::g_guid;
}

HRESULT RefuseEdges(KxArgumentFault fault, std::wstring_view detail = {}) {
  return KxRefuseArgument(E_INVALIDARG, L"edges", fault, detail);
}

// The bodies of the part in the fragment that the entities lie on; E_INVALIDARG, naming
// `argument`, for an entity that is gone or lies elsewhere.
class BodiesOfPart {
 public:
  explicit BodiesOfPart(RDxFragment& fragment, std::wstring_view argument = L"edges")
      : fragment_(fragment), argument_(argument) {}

  // A null entity is refused in the same way as one in another fragment or one on a body that is
  // not solid.
  HRESULT Add(const MIxENTITY& entity) {
    RDxBody* body = entity ? entity.Body() : nullptr;
    KX_REQUIRE(body && body->GetFragment() == &fragment_ && body->IsSolid(),
               KxRefuseArgument(E_INVALIDARG, argument_, KxArgumentFault::kWrongKind,
                                L"of a solid body of the part"));
    // Each body is listed once, however many entities lie on it: four edges of one block give one
    // body.
    if (std::ranges::find(bodies_, body) == bodies_.end()) {
      bodies_.push_back(body);
    }
    return S_OK;
  }
  template <class Entities>
  HRESULT AddAll(const Entities& entities) {
    // An empty list is refused here, so each edge set or face group that passes holds at least one
    // entity.
    KX_REQUIRE(!entities.empty(),
               KxRefuseArgument(E_INVALIDARG, argument_, KxArgumentFault::kEmpty));
    for (const MIxENTITY& entity : entities) {
      KX_TRY(Add(entity));
    }
    return S_OK;
  }

  const RDxBodies& Bodies() const { return bodies_; }

 private:
  RDxFragment& fragment_;
  std::wstring_view argument_;
  RDxBodies bodies_;
};

bool InPart(const RDxFragment& fragment) {
  return KxIsA<RDxPart>(fragment.GetContainer());
}

// Where a fillet's entities lie: on the bodies of its own part, or for a fillet of an assembly on
// those of the part that one of its occurrences places, seen through that occurrence.
struct FilletPlace {
  RDxFragment& fragment;              // The fillet's.
  RDxFragment& bodies;                // That of the bodies.
  RDxOccurrencePath occurrence = {};  // Empty in a part.

  // The set is created in the fillet's own fragment even when the edges lie in another. In an
  // assembly each edge gets a path at its own index, so three edges go with three copies of the
  // same path.
  RDxEdgeSet* Edges(std::span<const MIxEDGE> edges) const {
    if (occurrence.IsEmpty()) {
      return RDxEdgeSet::Create(fragment, edges);
    }
    return RDxEdgeSet::Create(fragment, edges,
                              std::vector<RDxOccurrencePath>(edges.size(), occurrence));
  }
  RDxFaceSet* Faces(std::span<const MIxFACE> faces) const {
    if (occurrence.IsEmpty()) {
      return RDxFaceSet::Create(fragment, faces);
    }
    return RDxFaceSet::Create(fragment, faces,
                              std::vector<RDxOccurrencePath>(faces.size(), occurrence));
  }
  // The bodies a fillet of a part changes; one of an assembly changes its occurrence's alone.
  HRESULT SetAffectedBodies(RDxFeature& fillet, const RDxBodies& changed) const {
    return occurrence.IsEmpty() ? fillet.SetAffectedBodies(changed) : S_OK;
  }
};

// The place of a fillet that exists: an assembly's sees its entities through the occurrence that
// the ids of its edges name.
std::optional<FilletPlace> PlaceOf(RDxFeature& fillet) {
  RDxFragment& fragment = *fillet.GetFragment();
  if (InPart(fragment)) {
    return FilletPlace{fragment, fragment};
  }
  // The path is read back from an id of the fillet. Without an id, or with a path whose component
  // is not a part, there is no place, and SetVertexSetbacks answers E_FAIL.
  const RDxBrepId* id = RDxBrepId::FindOccurrenceIdBefore(fillet);
  const auto* part =
      id ? KxMetaCast<RDxPart>(RDxOccurrenceUtil::GetComponent(id->GetOccurrencePath())) : nullptr;
  if (!part) {
    return std::nullopt;
  }
  return FilletPlace{fragment, *part->GetFragment(), id->GetOccurrencePath()};
}

// A new length or fraction of the fillet, shown as its dimension. E_INVALIDARG for a value out of
// its range.
HRESULT MakeValue(RDxFeature& fillet, const KxFeatureValue& value, RDxUnitKind kind,
                  RDxReal*& parameter) {
  // The input can be text as well as a number, so it becomes a parameter first and the range is
  // tested on the parameter's value. A refused value has by then made a parameter, so callers need
  // a transaction around this.
  KX_TRY(RDxParamUtil::MakeModelParameter(*fillet.GetFragment(), value.Input(), kind, parameter));
  const double number = parameter->GetValue();
  const bool length = kind == RDxUnitKind::kLength;
  // A length of 0 is refused, while a fraction may be 0 or 1 itself: 0.25 and 1 pass, 1.2 does
  // not. NaN fails both tests.
  const bool fits = length ? number > 0 : number >= 0 && number <= 1;
  KX_REQUIRE(fits, KxFailBecause(E_INVALIDARG, length ? L"a radius or distance of it is not above 0"
                                                      : L"a position of it is not from 0 to 1"));
  fillet.AddAttribute<UCxFeatureDimensionStateAttr>(parameter);
  return S_OK;
}

HRESULT MakeLength(RDxFeature& fillet, const KxFeatureValue& value, RDxReal*& parameter) {
  return MakeValue(fillet, value, RDxUnitKind::kLength, parameter);
}

// The positions do not follow the flags' numbers: the second entry goes to kFlag8 and the third to
// kFlag3. Reordering these lines would change what the callers' arrays mean.
void SetFlags(RDxFeature& fillet, const KxFilletFlags& flags) {
  fillet.SetValue(RDxFillet::kFlag2, flags[0]);
  fillet.SetValue(RDxFillet::kFlag8, flags[1]);
  fillet.SetValue(RDxFillet::kFlag3, flags[2]);
  fillet.SetValue(RDxFillet::kFlag4, flags[3]);
  fillet.SetValue(RDxFillet::kFlag5, flags[4]);
}

// The second flag concerns edge fillets only; a fillet of faces keeps it off.
void SetFaceFilletFlags(RDxFeature& fillet, KxFilletFlags flags) {
  flags[1] = false;
  SetFlags(fillet, flags);
}

// Whether the edges meet at the vertex, each once.
bool JoinsCorner(const KxFilletCorner& corner) {
  const std::vector<MIxEDGE> there = mix::get_edges_from_vertex(corner.vertex);
  // The set drops repeats, so edges a, b, a give 2 distinct against 3 listed and are refused.
  // Distances belong to edges by index, hence the equal counts.
  const std::set<MIxENTITY> distinct(corner.edges.begin(), corner.edges.end());
  return corner.vertex && distinct.size() == corner.edges.size() &&
         corner.distances.size() == corner.edges.size() &&
         std::ranges::all_of(corner.edges, [&](const MIxEDGE& edge) {
           return std::ranges::find(there, edge) != there.end();
         });
}

HRESULT MakeCorner(RDxFeature& fillet, const FilletPlace& place, const KxFilletCorner& corner,
                   RDxVertexSetback*& made) {
  KX_REQUIRE(JoinsCorner(corner), E_INVALIDARG);
  RDxFragment& fragment = *fillet.GetFragment();
  std::vector<RDxReal*> distances;
  for (const KxFeatureValue& distance : corner.distances) {
    // emplace_back adds a null pointer and MakeLength fills it through the reference. That
    // reference is done with before the next element is added, which could move the others.
    KX_TRY(MakeLength(fillet, distance, distances.emplace_back()));
  }
  made = fragment.CreateHelper<RDxVertexSetback>(place.Edges(corner.edges), distances);
  return S_OK;
}

// The dimensions of parameters that the fillet no longer has, which would show nothing.
void DropDimensions(RDxFeature& fillet, const std::vector<RDxReal*>& parameters) {
  for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(fillet)) {
    if (std::ranges::find(parameters, dimension->GetFeatureDimReal()) != parameters.end()) {
      fillet.RemoveAttribute(*dimension);
    }
  }
}

// The corner's vertex as the edges of its set meet now.
MIxVERTEX VertexOf(const RDxVertexSetback& corner) {
  // The vertex is worked out from the stored edges at each call, so it follows the current
  // topology. It is null when the corner has no edge set or its edges share no vertex; if they
  // share two, the first is taken.
  const RDxEdgeSet* edges = corner.GetEdgeSet();
  if (!edges) {
    return {};
  }
  const std::vector<MIxEDGE> listed = edges->GetEdges();
  const std::vector<MIxVERTEX> common = MIxBlend::find_common_vertices(listed);
  return common.empty() ? MIxVERTEX() : common.front();
}

RDxVertexSetback* CornerAt(const RDxFeature& fillet, std::size_t corner) {
  // Null covers a feature that is no fillet, one without setbacks and a position past the end, so
  // callers need a single test. With three corners, positions 0 to 2 are found and 3 is not.
  const RDxEdgeSetback* setbacks =
      IsFillet(fillet) ? fillet.GetState(RDxFillet::kSetbacks) : nullptr;
  if (!setbacks || corner >= setbacks->GetVertices().size()) {
    return nullptr;
  }
  return setbacks->GetVertices()[corner];
}

HRESULT FillEdgeFillet(RDxFeature& fillet, const FilletPlace& place,
                       const KxEdgeFilletInput& input) {
  RDxFragment& fragment = *fillet.GetFragment();
  BodiesOfPart bodies(place.bodies);
  std::set<MIxENTITY> used;
  // `used` spans the constant and the variable sets, so an edge listed in two sets, or twice in
  // one, is refused.
  const auto take = [&](const std::vector<MIxEDGE>& edges) -> HRESULT {
    KX_TRY(bodies.AddAll(edges));
    for (const MIxEDGE& edge : edges) {
      KX_REQUIRE(used.insert(edge).second,
                 RefuseEdges(KxArgumentFault::kWrongKind, L"edges that no other set holds"));
    }
    return S_OK;
  };
  std::vector<RDxEdgeRad*> constant;
  for (const KxConstantFilletSet& set : input.constant) {
    KX_TRY(take(set.edges));
    RDxReal* radius = nullptr;
    KX_TRY(MakeLength(fillet, set.radius, radius));
    // selectionModeA wins: the mode is 3 when both flags are set, 4 for selectionModeB alone and 0
    // for neither.
    const int mode = set.selectionModeA ? 3 : (set.selectionModeB ? 4 : 0);
    constant.push_back(fragment.CreateHelper<RDxEdgeRad>(place.Edges(set.edges), radius, mode,
                                                         set.inverted, set.smooth));
  }
  std::vector<RDxEdgePoint*> variable;
  for (const KxVariableFilletSet& set : input.variable) {
    KX_TRY(take(set.edges));
    // Its radius runs from one end of its edges to the other, so they must join without a corner.
    const std::optional<bool> smooth = mix::is_smooth_run(set.edges);
    // The two failures are kept apart: no answer about the edges is E_FAIL, while a plain "not
    // smooth" blames the edges that the caller gave.
    KX_REQUIRE(smooth, E_FAIL);
    KX_REQUIRE(*smooth,
               RefuseEdges(KxArgumentFault::kWrongKind, L"edges that join without a corner"));
    RDxReal* start = nullptr;
    RDxReal* end = nullptr;
    KX_TRY(MakeLength(fillet, set.start, start));
    KX_TRY(MakeLength(fillet, set.end, end));
    std::vector<RDxInternalPointRad*> between;
    for (const KxIntermediateFilletRadius& point : set.between) {
      // The point must lie on an edge of this very set; an edge of another set of the same fillet
      // is refused.
      KX_REQUIRE(std::ranges::find(set.edges, point.edge) != set.edges.end(),
                 KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                                  L"an edge of its set"));
      RDxReal* radius = nullptr;
      RDxReal* position = nullptr;
      KX_TRY(MakeLength(fillet, point.radius, radius));
      KX_TRY(MakeValue(fillet, point.position, RDxUnitKind::kUnitless, position));
      const MIxEDGE one[] = {point.edge};
      between.push_back(
          fragment.CreateHelper<RDxInternalPointRad>(place.Edges(one), radius, position));
    }
    variable.push_back(fragment.CreateHelper<RDxEdgePoint>(place.Edges(set.edges), start, end,
                                                           between, set.smooth));
  }
  // Empty sets were refused by `take`, so one set is enough to know that there is an edge. Corners
  // alone make no fillet.
  KX_REQUIRE(!constant.empty() || !variable.empty(), RefuseEdges(KxArgumentFault::kEmpty));
  std::vector<RDxVertexSetback*> corners;
  for (const KxFilletCorner& corner : input.corners) {
    KX_TRY(MakeCorner(fillet, place, corner, corners.emplace_back()));
  }
  // All three helpers are set even when their lists are empty. SetVertexSetbacks relies on this:
  // it appends to the kSetbacks helper and fails with E_FAIL when there is none.
  fillet.SetState(RDxFillet::kConstantSets, fragment.CreateHelper<RDxEdgeRadSet>(constant));
  fillet.SetState(RDxFillet::kVariableSets, fragment.CreateHelper<RDxEdgePointSet>(variable));
  fillet.SetState(RDxFillet::kSetbacks, fragment.CreateHelper<RDxEdgeSetback>(corners));
  fillet.SetValue(RDxFillet::kFilletType, RDxFilletTypeEnum::kEdge);
  SetFlags(fillet, input.flags);
  return place.SetAffectedBodies(fillet, bodies.Bodies());
}

// E_INVALIDARG for groups that share a face.
HRESULT CheckApart(const std::vector<MIxFACE>& first, const std::vector<MIxFACE>& second) {
  // One group goes into a set and the other is looked up in it: {a, b} and {b, c} share b and are
  // refused.
  const std::set<MIxENTITY> faces(first.begin(), first.end());
  const bool shared =
      std::ranges::any_of(second, [&](const MIxFACE& face) { return faces.contains(face); });
  return shared ? KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                   L"groups of faces that share none")
                : S_OK;
}

RDxFilletFaceSet* MakeGroup(const FilletPlace& place, const std::vector<MIxFACE>& faces,
                            bool flag) {
  return place.fragment.CreateHelper<RDxFilletFaceSet>(place.Faces(faces), flag);
}

HRESULT FillFaceFillet(RDxFeature& made, const FilletPlace& place, const KxFaceFilletInput& input) {
  RDxFragment& fragment = place.fragment;
  BodiesOfPart bodies(place.bodies, L"faces");
  KX_TRY(bodies.AddAll(input.left));
  KX_TRY(bodies.AddAll(input.right));
  KX_TRY(CheckApart(input.left, input.right));
  RDxReal* radius = nullptr;
  KX_TRY(MakeLength(made, input.radius, radius));
  made.SetState(RDxFillet::kFaceRadius, radius);
  // The left group comes first and the right one last. The null between them is the place of the
  // center group, which only a full-round fillet has.
  made.SetState(RDxFillet::kFaceSets,
                fragment.CreateHelper<RDxFilletFaceSetSet>(
                    MakeGroup(place, input.left, input.leftFlag), nullptr,
                    MakeGroup(place, input.right, input.rightFlag), input.help));
  made.SetValue(RDxFillet::kOptionFlag, input.option);
  made.SetValue(RDxFillet::kFilletType, RDxFilletTypeEnum::kFace);
  SetFaceFilletFlags(made, input.flags);
  return place.SetAffectedBodies(made, bodies.Bodies());
}

HRESULT FillFullRoundFillet(RDxFeature& made, const FilletPlace& place,
                            const KxFullRoundFilletInput& input) {
  BodiesOfPart bodies(place.bodies, L"faces");
  KX_TRY(bodies.AddAll(input.left));
  KX_TRY(bodies.AddAll(input.center));
  KX_TRY(bodies.AddAll(input.right));
  // CheckApart compares two groups at a time, so three groups take three calls; without one of
  // them that pair could share a face.
  KX_TRY(CheckApart(input.left, input.right));
  KX_TRY(CheckApart(input.left, input.center));
  KX_TRY(CheckApart(input.right, input.center));
  // The input has no radius, so no kFaceRadius is set, and it has no flags for its groups, so each
  // gets false.
  made.SetState(RDxFillet::kFaceSets,
                place.fragment.CreateHelper<RDxFilletFaceSetSet>(
                    MakeGroup(place, input.left, false), MakeGroup(place, input.center, false),
                    MakeGroup(place, input.right, false), RDxFilletHelpPoint()));
  made.SetValue(RDxFillet::kOptionFlag, input.option);
  made.SetValue(RDxFillet::kFilletType, RDxFilletTypeEnum::kFullRound);
  SetFaceFilletFlags(made, input.flags);
  return place.SetAffectedBodies(made, bodies.Bodies());
}

HRESULT Create(RDxFragment& fragment, RDxFeature*& fillet,
               const std::function<HRESULT(RDxFeature&)>& fill) {
  // `fillet` is null from the start and is set only after the transaction succeeds, so a failed
  // call hands out no feature. Fragments outside a part are refused here; fillets of an assembly
  // are written through KxWriteFilletInOccurrence.
  fillet = nullptr;
  KX_REQUIRE(InPart(fragment), E_INVALIDARG);
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Fillet", [&]() -> HRESULT {
    // The feature must exist before `fill` runs, because MakeValue attaches dimensions to it and
    // takes the fragment from it.
    made = fragment.Create<RDxFeature>(RDxFillet::kTemplate);
    return fill(*made);
  }));
  fillet = made;
  return S_OK;
}

}  // namespace

HRESULT KxFilletEditor::CreateEdgeFillet(RDxFragment& fragment, const KxEdgeFilletInput& input,
                                         RDxFeature*& fillet) {
  return Create(fragment, fillet, [&](RDxFeature& made) {
    return FillEdgeFillet(made, {fragment, fragment}, input);
  });
}

HRESULT KxFilletEditor::CreateFaceFillet(RDxFragment& fragment, const KxFaceFilletInput& input,
                                         RDxFeature*& fillet) {
  return Create(fragment, fillet, [&](RDxFeature& made) {
    return FillFaceFillet(made, {fragment, fragment}, input);
  });
}

HRESULT KxFilletEditor::CreateFullRoundFillet(RDxFragment& fragment,
                                              const KxFullRoundFilletInput& input,
                                              RDxFeature*& fillet) {
  return Create(fragment, fillet, [&](RDxFeature& made) {
    return FillFullRoundFillet(made, {fragment, fragment}, input);
  });
}

namespace {

// The place of the primitive of an assembly's fillet, on the part that the occurrence places.
std::optional<FilletPlace> OccurrencePlace(RDxFeature& fillet,
                                           const RDxOccurrencePath& occurrence) {
  // The path comes from the caller, as a new fillet has no ids yet from which PlaceOf could read
  // it. An empty path is refused because FilletPlace would take it to mean a fillet in a part.
  const auto* part = KxMetaCast<RDxPart>(RDxOccurrenceUtil::GetComponent(occurrence));
  if (!part || occurrence.IsEmpty()) {
    return std::nullopt;
  }
  return FilletPlace{*fillet.GetFragment(), *part->GetFragment(), occurrence};
}

template <class Input, class Fill>
HRESULT WriteInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                          const Input& input, Fill fill) {
  const std::optional<FilletPlace> place = OccurrencePlace(fillet, occurrence);
  KX_REQUIRE(place, E_INVALIDARG);
  return fill(fillet, *place, input);
}

}  // namespace

HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxEdgeFilletInput& input) {
  return WriteInOccurrence(fillet, occurrence, input, FillEdgeFillet);
}

HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxFaceFilletInput& input) {
  return WriteInOccurrence(fillet, occurrence, input, FillFaceFillet);
}

HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxFullRoundFilletInput& input) {
  return WriteInOccurrence(fillet, occurrence, input, FillFullRoundFillet);
}

// Only the vertex of `corner` matters when switching a setback off; its edges and distances are
// read just when one is made.
HRESULT KxFilletEditor::SetVertexSetbacks(RDxFeature& fillet, bool on,
                                          const KxFilletCorner& corner) {
  KX_REQUIRE(IsFillet(fillet) && corner.vertex, E_INVALIDARG);
  RDxEdgeSetback* setbacks = fillet.GetState(RDxFillet::kSetbacks);
  KX_REQUIRE(setbacks, E_FAIL);
  RDxVertexSetback* present = nullptr;
  for (RDxVertexSetback* item : setbacks->GetVertices()) {
    if (VertexOf(*item) == corner.vertex) {
      present = item;
    }
  }
  // There is nothing to do when the state asked for is already there. With `on` and a corner
  // present, the distances in `corner` are not written; SetSetbackDistance changes those.
  if (on == (present != nullptr)) {
    return S_OK;
  }
  return fillet.Transact(kEditFilletName, [&]() -> HRESULT {
    if (!on) {
      // The dimensions go first, while the corner can still be asked for its parameters.
      DropDimensions(fillet, present->GetSetbacks());
      setbacks->Remove(*present);
      return S_OK;
    }
    // The fillet may be one of an assembly, so its place is looked up and not taken to be its own
    // fragment.
    const std::optional<FilletPlace> place = PlaceOf(fillet);
    KX_REQUIRE(place, E_FAIL);
    RDxVertexSetback* made = nullptr;
    KX_TRY(MakeCorner(fillet, *place, corner, made));
    setbacks->Append(*made);
    return S_OK;
  });
}

HRESULT KxFilletEditor::GetVertexOption(const RDxFeature& fillet, std::size_t corner,
                                        bool& option) {
  const RDxVertexSetback* found = CornerAt(fillet, corner);
  KX_REQUIRE(found, E_INVALIDARG);
  option = found->GetOption();
  return S_OK;
}

HRESULT KxFilletEditor::SetVertexOption(RDxFeature& fillet, std::size_t corner, bool option) {
  RDxVertexSetback* found = CornerAt(fillet, corner);
  KX_REQUIRE(found, E_INVALIDARG);
  return fillet.Transact(kEditFilletName, [&] {
    // The option is kept by the corner's helper, so the fillet itself is touched as well.
    found->SetOption(option);
    fillet.Touch();
  });
}

HRESULT KxFilletEditor::SetSetbackDistance(RDxFeature& fillet, std::size_t corner,
                                           std::size_t setback, const KxFeatureValue& distance) {
  RDxVertexSetback* found = CornerAt(fillet, corner);
  // A position out of range is refused with E_INVALIDARG; a valid position that holds no parameter
  // is E_FAIL.
  KX_REQUIRE(found && setback < found->GetSetbacks().size(), E_INVALIDARG);
  RDxReal* parameter = found->GetSetbacks()[setback];
  KX_REQUIRE(parameter, E_FAIL);
  return fillet.Transact(kEditFilletName, [&]() -> HRESULT {
    // The value is known only once the parameter is set, so the test follows inside the
    // transaction and its refusal becomes the transaction's result. A distance of 0 is refused
    // like a negative one.
    KX_TRY(RDxParamUtil::SetParameter(*parameter, distance.Input()));
    if (parameter->GetValue() <= 0) {
      return KxFailBecause(E_INVALIDARG, L"its setback distance is not above 0");
    }
    fillet.Touch();
    return S_OK;
  });
}
