/*
 * Turns a client's loops, conditions, weights and guide rails into the nodes of a boundary patch,
 * and edits patches that exist. Client objects are read and checked first, into LoopValues and
 * rail nodes, and nodes are made only afterwards inside a transaction, so refused input changes
 * nothing. MakeLoop builds or refills a loop, and WriteLoops stores the whole list while keeping
 * the feature's weight dependencies in step with it. LoopsOf reads that list back, and the
 * zero-based loop indexes of the edits refer to its order.
 */
#include "boundary_patch_editor.h"

#include <algorithm>

#include "annomodel/feature_dimension.h"
#include "apikit/early_return.h"
#include "apikit/object_list.h"
#include "apikit/object_support.h"
#include "dsgmodel/geometry3.h"
#include "idl/collections.h"
#include "idl/features/swept/path.h"
#include "idl/sketch/profiles.h"
#include "idl/sketch3d/entity.h"
#include "idl/sketch3d/profiles.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "paramcore/parameters/param_util.h"
#include "platform/atl/com_variant.h"

namespace {

using Patch = RDxBoundaryPatch;

// The weight of a member for which none is given, as in ValuesOf.
constexpr double kDefaultWeight = 0.5;

// A member of a boundary with the condition and weight that it is to have.
struct MemberValues {
  FBxPathedObject object;
  int condition = 0;  // The host's value.
  RDxParameterInput weight = kDefaultWeight;
};

// A boundary as it is to be made.
struct LoopValues {
  // When a profile is set it is the whole boundary and the members stay empty; otherwise the
  // members describe it.
  RDxProfile* profile = nullptr;
  std::vector<MemberValues> members;
};

// Patches of either template are edited by the same code, since their loops are read and written
// through the same states.
bool IsPatch(const RDxFeature& feature) {
  return !feature.IsDeleted() && (feature.GetTemplateGUID() == RDxBoundaryPatch::g_guid ||
                                  feature.GetTemplateGUID() == RDxBoundaryPatch3d::g_guid);
}

// The host counts conditions from 0, so the client's code is shifted by the first one:
// kContactCondition gives 0 and the code after it gives 1. A code outside the range gives no
// value, which callers turn into E_INVALIDARG.
std::optional<int> HostCondition(LONG code) {
  if (code < kContactCondition || code > kSmoothCondition) {
    return std::nullopt;
  }
  return static_cast<int>(code - kContactCondition);
}

HRESULT GetHandle(IUnknown* object, KxObjectHandle& handle) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  return support->GetObject(&handle);
}

// Unlike GetHandle, this keeps the path by which the object was reached, and it refuses an object
// that resolves to nothing.
HRESULT GetPathed(IUnknown* object, FBxPathedObject& pathed) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  KX_TRY(support->GetPathedObject(&pathed));
  KX_REQUIRE(!pathed.IsNull(), E_INVALIDARG);
  return S_OK;
}

// A number, an expression, or a parameter whose value it takes.
HRESULT ReadWeight(const VARIANT& weight, RDxParameterInput& input) {
  CComVariant plain;
  // Resolves a variant passed by reference, so that the type tests below see the value itself.
  KX_REQUIRE(SUCCEEDED(plain.CopyIndirect(&weight)), E_INVALIDARG);
  if (plain.vt == VT_BSTR) {
    // A BSTR may be null, and a wstring must not be built from a null pointer.
    KX_REQUIRE(plain.bstrVal, E_INVALIDARG);
    input = std::wstring(plain.bstrVal);
    return S_OK;
  }
  if (plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN) {
    KxObjectHandle handle;
    // IDispatch derives from IUnknown, so punkVal serves for both types. A null pointer is refused
    // in GetHandle.
    KX_TRY(GetHandle(plain.punkVal, handle));
    const auto* parameter = handle.As<RDxReal>();
    KX_REQUIRE(parameter, E_INVALIDARG);
    // Only the present number is taken. The weight is not tied to the parameter, so a later change
    // of that parameter does not reach it.
    input = parameter->GetValue();
    return S_OK;
  }
  // Other types pass if they convert to a double: an integer 1 becomes 1.0.
  KX_REQUIRE(SUCCEEDED(plain.ChangeType(VT_R8)), E_INVALIDARG);
  input = plain.dblVal;
  return S_OK;
}

// Appends the items in the order of the collection, which counts from 1 like the other client
// collections read here. A null item fails the whole read.
HRESULT ReadItems(ObjectCollection& collection, KxObjectList& items) {
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection.get_Item(index, &item));
    KX_REQUIRE(item, E_INVALIDARG);
    items.emplace_back(item.p);
  }
  return S_OK;
}

HRESULT ReadEdges(EdgeLoop& loop, KxObjectList& items) {
  CComPtr<Edges> edges;
  KX_TRY(loop.get_Edges(&edges));
  KX_REQUIRE(edges, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(edges->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<Edge> edge;
    KX_TRY(edges->get_Item(index, &edge));
    KX_REQUIRE(edge, E_INVALIDARG);
    items.emplace_back(edge.p);
  }
  return S_OK;
}

// The sketch curves that a path runs over.
HRESULT ReadCurves(Path& path, KxObjectList& items) {
  LONG count = 0;
  KX_TRY(path.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<PathEntity> entity;
    KX_TRY(path.Item(index, &entity));
    KX_REQUIRE(entity, E_INVALIDARG);
    CComPtr<IDispatch> curve;
    KX_TRY(entity->get_SketchEntity(&curve));
    KX_REQUIRE(curve, E_INVALIDARG);
    items.emplace_back(curve.p);
  }
  return S_OK;
}

// The sketch curves of a 3D profile, path after path.
HRESULT ReadCurves(Profile3D& profile, KxObjectList& items) {
  LONG paths = 0;
  KX_TRY(profile.get_Count(&paths));
  for (LONG index = 1; index <= paths; ++index) {
    CComPtr<ProfilePath3D> path;
    KX_TRY(profile.Item(index, &path));
    KX_REQUIRE(path, E_INVALIDARG);
    LONG count = 0;
    KX_TRY(path->get_Count(&count));
    for (LONG step = 1; step <= count; ++step) {
      CComPtr<ProfileEntity3D> entity;
      KX_TRY(path->Item(step, &entity));
      KX_REQUIRE(entity, E_INVALIDARG);
      CComPtr<SketchEntity3D> curve;
      KX_TRY(entity->get_SketchEntity(&curve));
      KX_REQUIRE(curve, E_INVALIDARG);
      items.emplace_back(curve.p);
    }
  }
  return S_OK;
}

// A profile, or the client's objects for the members of the boundary.
HRESULT ReadBoundary(IUnknown* boundary, RDxProfile*& profile, KxObjectList& members) {
  profile = nullptr;
  KX_REQUIRE(boundary, E_INVALIDARG);
  // A profile is handed on as one object and not taken apart, so the members stay empty in this
  // case alone.
  if (CComQIPtr<Profile>(boundary)) {
    KxObjectHandle handle;
    KX_TRY(GetHandle(boundary, handle));
    profile = handle.As<RDxProfile>();
    KX_REQUIRE(profile, E_INVALIDARG);
    return S_OK;
  }
  if (const CComQIPtr<EdgeLoop> loop{boundary}) {
    KX_TRY(ReadEdges(*loop, members));
  } else if (const CComQIPtr<Path> path{boundary}) {
    KX_TRY(ReadCurves(*path, members));
  } else if (const CComQIPtr<Profile3D> spatial{boundary}) {
    KX_TRY(ReadCurves(*spatial, members));
  } else if (const CComQIPtr<ObjectCollection> collection{boundary}) {
    KX_TRY(ReadItems(*collection, members));
  } else {
    return E_INVALIDARG;
  }
  // An empty loop, path or collection bounds nothing, so it is refused before any node is made.
  // The test relies on the caller passing an empty list.
  KX_REQUIRE(!members.empty(), E_INVALIDARG);
  return S_OK;
}

// Each loop with what the client gave its members.
HRESULT ReadLoops(BoundaryPatchLoops& loops, std::vector<LoopValues>& values) {
  LONG count = 0;
  KX_TRY(loops.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<BoundaryPatchLoop> loop;
    CComPtr<IDispatch> boundary;
    KX_TRY(loops.get_Item(index, &loop));
    KX_REQUIRE(loop, E_INVALIDARG);
    KX_TRY(loop->GetBoundary(&boundary));
    LoopValues& read = values.emplace_back();
    KxObjectList members;
    KX_TRY(ReadBoundary(boundary, read.profile, members));
    // Conditions and weights are asked for member by member, with the same object that the
    // boundary gave. For a profile the list is empty, so nothing is asked.
    for (IUnknown* member : members) {
      const CComQIPtr<IDispatch> object(member);
      MemberValues& memberValues = read.members.emplace_back();
      KX_TRY(GetPathed(member, memberValues.object));
      BoundaryPatchConditionEnum code = kContactCondition;
      CComVariant weight;
      KX_TRY(loop->GetCondition(object, &code));
      KX_TRY(loop->GetWeight(object, &weight));
      const std::optional<int> condition = HostCondition(code);
      KX_REQUIRE(condition, E_INVALIDARG);
      memberValues.condition = *condition;
      KX_TRY(ReadWeight(weight, memberValues.weight));
    }
  }
  return S_OK;
}

HRESULT ReadRails(IDispatch* rails, RDxNodes& nodes) {
  // No rails is valid input and leaves the list empty, which the callers take as a patch without
  // guide rails.
  if (!rails) {
    return S_OK;
  }
  const CComQIPtr<ObjectCollection> collection(rails);
  KX_REQUIRE(collection, E_INVALIDARG);
  KxObjectList items;
  KX_TRY(ReadItems(*collection, items));
  for (IUnknown* item : items) {
    KxObjectHandle handle;
    KX_TRY(GetHandle(item, handle));
    auto* node = handle.As<RDxNode>();
    KX_REQUIRE(node, E_INVALIDARG);
    nodes.push_back(node);
  }
  return S_OK;
}

// Makes an edge segment for a modeler object and a wire segment for a sketch curve. SegmentIs has
// to recognise both kinds, so a change to what is stored here needs a matching change there.
HRESULT MakeSegment(RDxFragment& fragment, const FBxPathedObject& member,
                    RDxBoundarySegment*& segment) {
  if (const auto* modeler = member.As<MIxFBxObject>()) {
    const MIxEDGE edge(modeler->Entity());
    // A modeler object can be something other than an edge, such as a face; the MIxEDGE is then
    // empty and the member is refused.
    KX_REQUIRE(edge, E_INVALIDARG);
    segment = fragment.CreateHelper<RDxBoundarySegmentEdge>(
        fragment.CreateHelper<RDxEdgeId>(modeler->Entity()));
    return S_OK;
  }
  RDxGeometry* curve = KxMetaCast<RDxCurve2>(member.StoredObject());
  if (!curve) {
    // A 3D curve has to belong to a 3D sketch and stand in the same fragment as the patch.
    auto* spatial = KxMetaCast<RDxCurve3>(member.StoredObject());
    KX_REQUIRE(spatial && spatial->GetSketch3d() && spatial->GetFragment() == &fragment,
               E_INVALIDARG);
    curve = spatial;
  }
  segment = fragment.CreateHelper<RDxBoundarySegmentWire>(curve);
  return S_OK;
}

// Tells whether a segment was made from this member, comparing edges by their modeler entity and
// curves by the stored object itself.
bool SegmentIs(const RDxBoundarySegment& segment, const FBxPathedObject& member) {
  if (const auto* edge = KxMetaCast<RDxBoundarySegmentEdge>(&segment)) {
    const auto* modeler = member.As<MIxFBxObject>();
    return modeler && edge->GetEdge() && edge->GetEdge()->GetEdge() == MIxEDGE(modeler->Entity());
  }
  const auto* wire = KxMetaCast<RDxBoundarySegmentWire>(&segment);
  // The curve is tested for null first, so that a wire without a curve does not match a member
  // without a stored object.
  return wire && wire->GetCurve() && wire->GetCurve() == member.StoredObject();
}

// Within the caller's transaction: one selection set per member.
HRESULT MakeSelectionSets(RDxFeature& feature, const LoopValues& values,
                          std::vector<RDxBoundarySegmentSelectionSet*>& sets) {
  // Reached with no members when SetBoundaryPatchLoop is given neither a profile nor objects.
  KX_REQUIRE(!values.members.empty(), E_INVALIDARG);
  RDxFragment& fragment = *feature.GetFragment();
  for (const MemberValues& member : values.members) {
    RDxBoundarySegment* segment = nullptr;
    RDxReal* weight = nullptr;
    KX_TRY(MakeSegment(fragment, member.object, segment));
    KX_TRY(
        RDxParamUtil::MakeModelParameter(fragment, member.weight, RDxUnitKind::kUnitless, weight));
    feature.AddAttribute<UCxFeatureDimensionStateAttr>(weight);
    // A set holds a single segment, which lets the condition and weight of one member change
    // without touching its neighbours.
    sets.push_back(fragment.CreateHelper<RDxBoundarySegmentSelectionSet>(std::vector{segment},
                                                                         member.condition, weight));
  }
  return S_OK;
}

// Within the caller's transaction: a profile stands for itself, and other boundaries get a loop
// of their members. A loop of members that is given new ones stays the same node, so that what
// stands for it keeps standing for it, through undo as well.
HRESULT MakeLoop(RDxFeature& feature, const LoopValues& values, RDxNode* former, RDxNode*& loop) {
  if (values.profile) {
    loop = values.profile;
    return S_OK;
  }
  std::vector<RDxBoundarySegmentSelectionSet*> sets;
  KX_TRY(MakeSelectionSets(feature, values, sets));
  // Only a former boundary loop can be refilled. If the former node is a profile, a new loop takes
  // its place in the list.
  if (auto* kept = KxMetaCast<RDxBoundaryLoop>(former)) {
    kept->SetSelectionSets(sets);
    loop = kept;
    return S_OK;
  }
  loop = feature.GetFragment()->CreateHelper<RDxBoundaryLoop>(sets);
  return S_OK;
}

// Gives the loops in index order whichever way WriteLoops stored them: a single profile from the
// wire set, or the list of the loop set. The wire set is looked at first, so it must not linger
// once a patch has a loop set.
RDxNodes LoopsOf(const RDxFeature& feature) {
  if (const RDxWireSet* wire = feature.GetState(Patch::kWireSet)) {
    return {wire->GetProfile()};
  }
  const RDxBoundaryLoopSet* set = feature.GetState(Patch::kLoopSet);
  return set ? set->GetLoops() : RDxNodes();
}

// Collects the weights of all members, loop after loop. Profiles have no members here and add
// none.
RDxNodes WeightsOf(const RDxNodes& loops) {
  RDxNodes weights;
  for (const RDxNode* loop : loops) {
    const auto* members = KxMetaCast<RDxBoundaryLoop>(loop);
    for (const RDxBoundarySegmentSelectionSet* set :
         members ? members->GetSelectionSets() : std::vector<RDxBoundarySegmentSelectionSet*>()) {
      weights.push_back(set->GetWeight());
    }
  }
  return weights;
}

// A patch of one profile keeps it in a wire set, any other its loops in a loop set. The weights
// of the members are parameters of the feature itself; `former` are those that it had.
void WriteLoops(RDxFeature& feature, const RDxNodes& loops, const RDxNodes& former) {
  RDxFragment& fragment = *feature.GetFragment();
  const RDxNodes weights = WeightsOf(loops);
  // Only the difference is applied. If the feature had weights a and b and now has b and c, then c
  // is added, a is removed and b is left alone.
  for (RDxNode* weight : weights) {
    if (std::ranges::count(former, weight) == 0) {
      feature.AddDependency(weight);
    }
  }
  for (RDxNode* weight : former) {
    if (std::ranges::count(weights, weight) == 0) {
      feature.RemoveDependency(weight);
    }
  }
  if (loops.size() == 1 && KxIsA<RDxProfile>(loops.front())) {
    feature.SetState(Patch::kWireSet,
                     fragment.CreateHelper<RDxWireSet>(KxMetaCast<RDxProfile>(loops.front())));
    // Just one of the two states may be set, or LoopsOf would read a list that no longer holds.
    feature.ClearState(Patch::kLoopSet);
    return;
  }
  feature.ClearState(Patch::kWireSet);
  feature.SetState(Patch::kLoopSet, fragment.CreateHelper<RDxBoundaryLoopSet>(loops));
}

// Indexes count from 0: with three loops, 0 to 2 pass. -1 is refused too, so a caller that gives
// it a meaning has to test for it first.
HRESULT CheckIndex(const RDxNodes& loops, LONG index) {
  KX_REQUIRE(index >= 0 && static_cast<std::size_t>(index) < loops.size(), E_INVALIDARG);
  return S_OK;
}

// The selection set of a member of the loop at `index`.
HRESULT FindSelectionSet(const RDxFeature& feature, LONG index, const FBxPathedObject& member,
                         RDxBoundarySegmentSelectionSet*& found) {
  KX_REQUIRE(IsPatch(feature), E_INVALIDARG);
  const RDxNodes loops = LoopsOf(feature);
  KX_TRY(CheckIndex(loops, index));
  const auto* loop = KxMetaCast<RDxBoundaryLoop>(loops[index]);
  // A profile has no selection sets, so its members have no condition or weight to find.
  KX_REQUIRE(loop, E_INVALIDARG);
  for (RDxBoundarySegmentSelectionSet* set : loop->GetSelectionSets()) {
    for (const RDxBoundarySegment* segment : set->GetSegments()) {
      if (SegmentIs(*segment, member)) {
        found = set;
        return S_OK;
      }
    }
  }
  return E_INVALIDARG;
}

// Only the objects are taken from the input, so each member starts with condition 0, which is
// contact, and the default weight. Replacing a loop therefore drops the conditions and weights
// that its members had.
LoopValues ValuesOf(const KxBoundaryLoopInput& input) {
  LoopValues values{input.profile, {}};
  for (const FBxPathedObject& member : input.members) {
    values.members.push_back({member});
  }
  return values;
}

}  // namespace

HRESULT KxBoundaryPatchEditor::CreateBoundaryPatch(const KxBoundaryPatchInputs& inputs,
                                                   RDxFeature*& feature) {
  feature = nullptr;
  KX_REQUIRE(inputs.part && inputs.loops, E_INVALIDARG);
  std::vector<LoopValues> loops;
  RDxNodes rails;
  KX_TRY(ReadLoops(*inputs.loops, loops));
  KX_TRY(ReadRails(inputs.guideRails, rails));
  KX_REQUIRE(!loops.empty(), E_INVALIDARG);
  RDxFragment& fragment = *inputs.part;
  RDxFeature* created = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Boundary Patch", [&]() -> HRESULT {
    created = fragment.Create<RDxFeature>(RDxBoundaryPatch::kTemplate);
    RDxNodes nodes;
    for (const LoopValues& values : loops) {
      // The new slot is filled through the reference that emplace_back returns, so the nodes keep
      // the order of the client's loops.
      KX_TRY(MakeLoop(*created, values, nullptr, nodes.emplace_back()));
    }
    // A new feature has no former weights, so all of them are added as dependencies.
    WriteLoops(*created, nodes, {});
    if (!rails.empty()) {
      created->SetState(Patch::kGuideRails, fragment.CreateHelper<RDxGuideRailSet>(rails));
    }
    return created->StartBody(false);
  }));
  // Set only after the transaction succeeds; on failure the caller is left with null.
  feature = created;
  return S_OK;
}

// Replaces the loop at the index, or appends one when the index is -1. The whole list is written
// again, because the change can also switch the patch between a wire set and a loop set.
HRESULT KxBoundaryPatchEditor::SetBoundaryPatchLoop(RDxFeature& feature,
                                                    const KxBoundaryLoopInput& loop, LONG index) {
  KX_REQUIRE(IsPatch(feature), E_INVALIDARG);
  RDxNodes loops = LoopsOf(feature);
  if (index != -1) {
    KX_TRY(CheckIndex(loops, index));
  }
  // Must be read before MakeLoop, which can give the kept loop new selection sets; after that the
  // old weights could not be found and their dependencies would stay.
  const RDxNodes former = WeightsOf(loops);
  return feature.Transact(L"Edit Boundary Patch", [&]() -> HRESULT {
    RDxNode* made = nullptr;
    KX_TRY(MakeLoop(feature, ValuesOf(loop), index == -1 ? nullptr : loops[index], made));
    if (index == -1) {
      loops.push_back(made);
    } else {
      loops[index] = made;
    }
    WriteLoops(feature, loops, former);
    return S_OK;
  });
}

HRESULT KxBoundaryPatchEditor::SetBoundaryPatchCondition(RDxFeature& feature, LONG index,
                                                         const FBxPathedObject& member,
                                                         LONG condition) {
  const std::optional<int> value = HostCondition(condition);
  KX_REQUIRE(value, E_INVALIDARG);
  RDxBoundarySegmentSelectionSet* set = nullptr;
  KX_TRY(FindSelectionSet(feature, index, member, set));
  // An unchanged condition opens no transaction.
  if (set->GetCondition() == value) {
    return S_OK;
  }
  return feature.Transact(L"Edit Boundary Patch", [&] {
    set->SetCondition(*value);
    // The condition lies in the selection set and no state of the feature is written, so the
    // feature has to be touched explicitly.
    feature.Touch();
  });
}

HRESULT KxBoundaryPatchEditor::SetBoundaryPatchWeight(RDxFeature& feature, LONG index,
                                                      const FBxPathedObject& member,
                                                      const VARIANT& weight) {
  RDxParameterInput input;
  KX_TRY(ReadWeight(weight, input));
  RDxBoundarySegmentSelectionSet* set = nullptr;
  KX_TRY(FindSelectionSet(feature, index, member, set));
  KX_REQUIRE(set->GetWeight(), E_FAIL);
  // The parameter is changed in place and stays the same node, so the feature's dependencies need
  // no update.
  return feature.Transact(L"Edit Boundary Patch",
                          [&] { return RDxParamUtil::SetParameter(*set->GetWeight(), input); });
}

HRESULT KxBoundaryPatchEditor::DeleteBoundaryPatchLoop(RDxFeature& feature, LONG index) {
  KX_REQUIRE(IsPatch(feature), E_INVALIDARG);
  RDxNodes loops = LoopsOf(feature);
  KX_TRY(CheckIndex(loops, index));
  // The last loop cannot be deleted, since a patch needs at least one.
  KX_REQUIRE(loops.size() > 1, E_FAIL);
  const RDxNodes former = WeightsOf(loops);
  loops.erase(loops.begin() + index);
  // The weights of the erased loop lose their dependency here. If one profile is all that remains,
  // the patch goes over to a wire set.
  return feature.Transact(L"Edit Boundary Patch", [&] { WriteLoops(feature, loops, former); });
}

HRESULT KxBoundaryPatchEditor::SetBoundaryPatchGuideRails(RDxFeature& feature, IDispatch* rails) {
  KX_REQUIRE(IsPatch(feature), E_INVALIDARG);
  RDxNodes nodes;
  KX_TRY(ReadRails(rails, nodes));
  return feature.Transact(L"Edit Boundary Patch", [&] {
    // The new rails replace the old ones as a whole; null or an empty collection clears the state.
    feature.SetState(
        Patch::kGuideRails,
        nodes.empty() ? nullptr : feature.GetFragment()->CreateHelper<RDxGuideRailSet>(nodes));
  });
}
