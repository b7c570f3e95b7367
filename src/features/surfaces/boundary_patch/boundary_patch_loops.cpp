#include "features/surfaces/boundary_patch/boundary_patch_loops.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/model/closed_inputs.h"
#include "dsgmodel/profile/profile3.h"
#include "features/surfaces/boundary_patch/boundary_patch_feature.h"
#include "idl/collections.h"
#include "idl/features/swept/path.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"

namespace {

HRESULT AppendPathed(IUnknown* item, std::vector<FBxPathedObject>& members) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_INVALIDARG);
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(item, pathed));
  if (!pathed.IsNull()) {
    members.push_back(std::move(pathed));
  }
  return S_OK;
}

HRESULT AppendEdgesOf(EdgeLoop& loop, std::vector<FBxPathedObject>& members) {
  CComPtr<Edges> edges;
  KX_TRY(loop.get_Edges(&edges));
  KX_REQUIRE(edges, E_FAIL);
  LONG count = 0;
  KX_TRY(edges->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<Edge> edge;
    KX_TRY(edges->get_Item(index, &edge));
    KX_TRY(AppendPathed(edge, members));
  }
  return S_OK;
}

// The sketch curves that a path runs over, in its order.
HRESULT CurvesOf(Path& path, std::vector<CComPtr<IDispatch>>& curves) {
  LONG count = 0;
  KX_TRY(path.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<PathEntity> entity;
    KX_TRY(path.Item(index, &entity));
    KX_REQUIRE(entity, E_FAIL);
    KX_TRY(entity->get_SketchEntity(&curves.emplace_back()));
  }
  return S_OK;
}

HRESULT AppendCurvesOf(Path& path, std::vector<FBxPathedObject>& members) {
  std::vector<CComPtr<IDispatch>> curves;
  KX_TRY(CurvesOf(path, curves));
  for (const CComPtr<IDispatch>& curve : curves) {
    KX_TRY(AppendPathed(curve, members));
  }
  return S_OK;
}

HRESULT AppendItemsOf(ObjectCollection& collection, std::vector<FBxPathedObject>& members) {
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection.get_Item(index, &item));
    KX_TRY(AppendPathed(item, members));
  }
  return S_OK;
}

CComPtr<IUnknown> QueryAs(IUnknown* object, REFIID iid) {
  CComPtr<IUnknown> result;
  if (object) {
    object->QueryInterface(iid, reinterpret_cast<void**>(&result));
  }
  return result;
}

bool IsSameAs(IUnknown* first, IUnknown* second, REFIID iid) {
  const CComPtr<IUnknown> answer = QueryAs(first, iid);
  return answer && answer == QueryAs(second, iid);
}

// The identity of a client's object, by which its values are kept.
CComPtr<IUnknown> IdentityOf(IUnknown* object) {
  return QueryAs(object, IID_IUnknown);
}

// Whether a member is an edge of an edge loop, or an item of a collection. A failing call ends
// the walk with the answer no.
bool IsEdgeOfLoop(EdgeLoop& loop, IUnknown* member) {
  CComPtr<Edges> edges;
  LONG count = 0;
  if (FAILED(loop.get_Edges(&edges)) || !edges || FAILED(edges->get_Count(&count))) {
    return false;
  }
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<Edge> edge;
    if (FAILED(edges->get_Item(index, &edge))) {
      return false;
    }
    if (IsSameAs(edge, member, IidOf<Edge>())) {
      return true;
    }
  }
  return false;
}

bool IsItemOfCollection(IUnknown* collection, IUnknown* member) {
  const CComQIPtr<IEnumUnknown> items(collection);
  if (!items || FAILED(items->Reset())) {
    return false;
  }
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    if (items->Next(1, &item, &fetched) != S_OK) {
      return false;
    }
    if (IsSameAs(item, member, kSketchEntityId) || IsSameAs(item, member, kSketchEntity3DId) ||
        IsSameAs(item, member, IidOf<Edge>())) {
      return true;
    }
  }
}

// Whether a member belongs to the input of a client's loop, by the kind of the two.
HRESULT IsMemberOfInput(IUnknown* input, IUnknown* member, bool& belongs) {
  belongs = false;
  const bool edge = KxAnswersAny<Edge>(member);
  const bool curve = KxAnswers(member, kSketchEntity3DId) || KxAnswers(member, kSketchEntityId);
  if (KxAnswers(input, kProfile3DId)) {
    const auto* profile = KxMetaCast<RDxSketch3dGeomTraverser>(KxGetInternalObject(input));
    KX_REQUIRE(profile, E_FAIL);
    const RSeIDed* curve3 =
        KxAnswers(member, kSketchEntity3DId) ? KxGetInternalObject(member) : nullptr;
    belongs = curve3 && std::ranges::any_of(profile->GetTraversals(),
                                            [&](const RDxCurve3Traversal* traversal) {
                                              return traversal->GetCurve3() == curve3;
                                            });
  } else if (const CComQIPtr<Path> path{input}) {
    std::vector<CComPtr<IDispatch>> curves;
    KX_TRY(CurvesOf(*path, curves));
    belongs = curve && std::ranges::any_of(curves, [&](const CComPtr<IDispatch>& item) {
                return IsSameAs(item, member, kSketchEntityId);
              });
  } else if (const CComQIPtr<EdgeLoop> loop{input}) {
    belongs = edge && IsEdgeOfLoop(*loop, member);
  } else if (KxAnswersAny<ObjectCollection>(input)) {
    belongs = (edge || curve) && IsItemOfCollection(input, member);
  }
  return S_OK;
}

// E_INVALIDARG unless the input is a closed loop.
HRESULT CheckClosed(IUnknown* input) {
  bool closed = false;
  const HRESULT tested = KxIsClosedLoopInput(input, closed);
  // A profile that cannot be read, being deleted, is said to be so.
  KX_REQUIRE(SUCCEEDED(tested),
             KxRefuseMissingNode(E_INVALIDARG, input, L"input", L"a closed loop"));
  KX_REQUIRE(closed, KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kWrongKind,
                                      L"a closed loop"));
  return S_OK;
}

LONG ConditionCode(const std::optional<int>& condition) {
  switch (condition.value_or(0)) {
    case 1:
      return kTangentCondition;
    case 2:
      return kSmoothCondition;
    default:
      return kContactCondition;
  }
}

bool IsConditionCode(LONG code) {
  return code == kContactCondition || code == kTangentCondition || code == kSmoothCondition;
}

}  // namespace

HRESULT KxConvertLoopInput(IUnknown* input, KxBoundaryLoopInput& loop) {
  loop = {};
  if (const CComQIPtr<Path> path{input}) {
    return AppendCurvesOf(*path, loop.members);
  }
  if (KxAnswers(input, kProfileId)) {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(input), E_FAIL);
    return KxResolveNode(input, loop.profile);
  }
  // A 3D profile's curves are the members of its loop.
  if (KxAnswers(input, kProfile3DId)) {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(input), E_FAIL);
    const auto* profile = KxMetaCast<RDxSketch3dGeomTraverser>(KxGetInternalObject(input));
    KX_REQUIRE(profile && !profile->GetTraversals().empty(), E_INVALIDARG);
    for (const RDxCurve3Traversal* traversal : profile->GetTraversals()) {
      KX_REQUIRE(traversal->GetCurve3(), E_FAIL);
      loop.members.emplace_back(RDxFBxObject(traversal->GetCurve3()));
    }
    return S_OK;
  }
  if (const CComQIPtr<EdgeLoop> edges{input}) {
    return AppendEdgesOf(*edges, loop.members);
  }
  if (const CComQIPtr<ObjectCollection> items{input}) {
    return AppendItemsOf(*items, loop.members);
  }
  return E_FAIL;
}

RDxNodes KxGetPatchLoops(const RDxFeature& feature) {
  if (const RDxWireSet* wire = feature.GetState(RDxBoundaryPatch::kWireSet)) {
    return {wire->GetProfile()};
  }
  const RDxBoundaryLoopSet* set = feature.GetState(RDxBoundaryPatch::kLoopSet);
  return set ? set->GetLoops() : RDxNodes();
}

HRESULT KxCheckPatchEdgeInputs(const RDxFeature& feature,
                               const std::vector<FBxPathedObject>& members) {
  const auto entity = std::ranges::find_if(members, [](const FBxPathedObject& member) {
    return member.Object()->MajorType() == FBxMajorType::kModeler;
  });
  KX_REQUIRE(entity == members.end() || !RDxBrowserUtil::IsAnyNodeAboveStopNode(feature),
             E_INVALIDARG);
  return S_OK;
}

// A loop.

CKxBoundaryPatchLoop::CKxBoundaryPatchLoop(CKxBoundaryPatchLoops& owner, IUnknown* input)
    : KxAutomation(owner), input_(input) {}

CKxBoundaryPatchLoop::CKxBoundaryPatchLoop(CKxBoundaryPatchLoops& owner, RDxNode& loop)
    : KxAutomation(owner), loop_(&loop) {}

CKxBoundaryPatchLoops& CKxBoundaryPatchLoop::Owner() const {
  return OwnerAs<CKxBoundaryPatchLoops>();
}

HRESULT CKxBoundaryPatchLoop::CheckUsable() const {
  // A live loop whose node is gone, as with the profile that it stood for, is deleted too.
  KX_REQUIRE(!detached_ && (input_ || loop_.GetTarget()), KxFailDetached(*this));
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::CheckMember(IDispatch* member) const {
  bool belongs = false;
  KX_TRY(IsMemberOfInput(input_, member, belongs));
  KX_REQUIRE(belongs, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kWrongKind,
                                       L"a member of the loop's boundary"));
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::get_Type(LONG* type) {
  KX_CLEAR_OUT(type);
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  *type = TypeCode();
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::GetBoundary(IDispatch** boundary) {
  KX_REQUIRE(boundary, E_INVALIDARG);
  KX_TRY(CheckUsable());
  KX_CLEAR_OUT(boundary);
  if (IsLive()) {
    return GetLiveBoundary(boundary);
  }
  return input_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(boundary));
}

HRESULT CKxBoundaryPatchLoop::GetLiveBoundary(IDispatch** boundary) {
  CKxBoundaryPatchFeature* feature = Owner().Feature();
  KX_REQUIRE(feature && feature->GetInternalFeature(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  RSeIDed* loop = loop_.GetTarget();
  if (KxIsA<RDxProfile>(loop)) {
    return feature->WrapInContext(loop, IID_IDispatch, reinterpret_cast<void**>(boundary));
  }
  const auto* members = KxMetaCast<RDxBoundaryLoop>(loop);
  KX_REQUIRE(members, E_INVALIDARG);
  KxObjectList found;
  bool hasCurves = false;
  for (const RDxBoundarySegmentSelectionSet* set : members->GetSelectionSets()) {
    for (const RDxBoundarySegment* segment : set->GetSegments()) {
      CComPtr<IUnknown> object;
      if (const auto* edge = KxMetaCast<RDxBoundarySegmentEdge>(segment)) {
        KX_REQUIRE(edge->GetEdge(), E_FAIL);
        const MIxEDGE modelEdge = edge->GetEdge()->GetEdge();
        if (!modelEdge) {
          continue;
        }
        KX_TRY(objects->ObjectFromEntity(modelEdge, feature->Occurrence(), IID_IUnknown,
                                         reinterpret_cast<void**>(&object)));
      } else if (const auto* wire = KxMetaCast<RDxBoundarySegmentWire>(segment)) {
        KX_REQUIRE(wire->GetCurve(), E_FAIL);
        KX_REQUIRE(SUCCEEDED(feature->WrapInContext(wire->GetCurve(), IID_IDispatch,
                                                    reinterpret_cast<void**>(&object))),
                   E_FAIL);
        hasCurves = true;
      } else {
        continue;
      }
      KX_REQUIRE(object, E_FAIL);
      found.push_back(object);
    }
  }
  if (hasCurves) {
    return KxCreate<CKxObjectCollection>(boundary, found);
  }
  return KxCreate<CKxEdgeCollection>(boundary, found, kPlainEdgeCollection);
}

HRESULT CKxBoundaryPatchLoop::BeginLiveEdit(bool wireSetAllowed, RDxFeature*& feature, LONG& index,
                                            IKxBoundaryPatchOperations*& operations) const {
  KX_REQUIRE(Owner().Holds(*this), KxFailDetached(*this));
  const CKxBoundaryPatchFeature* owner = Owner().Feature();
  KX_REQUIRE(owner, KxFailDetached(*this));
  KX_TRY(owner->BeginPatchEdit(feature, operations));
  if (feature->GetState(RDxBoundaryPatch::kWireSet)) {
    KX_REQUIRE(wireSetAllowed,
               KxFailBecause(E_FAIL,
                             L"the patch is bounded by one profile, whose loop is edited "
                             L"by its boundary alone"));
    index = 0;
    return S_OK;
  }
  const RDxBoundaryLoopSet* set = feature->GetState(RDxBoundaryPatch::kLoopSet);
  KX_REQUIRE(set, E_FAIL);
  const RDxNodes& loops = set->GetLoops();
  for (std::size_t position = 0; position < loops.size(); ++position) {
    KX_REQUIRE(loops[position], E_FAIL);
    if (loops[position] == loop_.GetTarget()) {
      index = static_cast<LONG>(position);
      return S_OK;
    }
  }
  return KxFailDetached(*this);
}

HRESULT CKxBoundaryPatchLoop::SetBoundary(IDispatch* input) {
  KX_REQUIRE(input, KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kNotGiven));
  KX_TRY(CheckUsable());
  KX_TRY(CheckClosed(input));
  if (!IsLive()) {
    input_ = input;
    conditions_.clear();
    weights_.clear();
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxBoundaryPatchOperations* operations = nullptr;
  LONG index = 0;
  KX_TRY(BeginLiveEdit(true, feature, index, operations));
  KxBoundaryLoopInput loop;
  KX_TRY(KxConvertLoopInput(input, loop));
  KX_REQUIRE(loop.profile || !loop.members.empty(),
             KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kEmpty));
  KX_TRY(KxCheckPatchEdgeInputs(*feature, loop.members));
  KX_TRY(operations->SetBoundaryPatchLoop(*feature, loop, index));

  // A loop of members keeps its node. One that turns from a profile into members, or into
  // another profile, is a new node, which this object then stands for.
  const RDxNodes loops = KxGetPatchLoops(*feature);
  RDxNode* now = static_cast<std::size_t>(index) < loops.size() ? loops[index] : nullptr;
  if (now && now != loop_.GetTarget()) {
    Owner().Rebind(*this, *now);
  }
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::FindLiveSelectionSet(IDispatch* member,
                                                   RDxBoundarySegmentSelectionSet*& found) const {
  const auto* loop = KxMetaCast<RDxBoundaryLoop>(loop_.GetTarget());
  KX_REQUIRE(loop, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(member),
             KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kWrongKind));
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(member, pathed));
  MIxEDGE edge;
  if (pathed.Object()->MajorType() == FBxMajorType::kDesignModel) {
    KX_REQUIRE(KxIsA<RDxCurve2>(pathed.StoredObject()) || KxIsA<RDxCurve3>(pathed.StoredObject()),
               E_FAIL);
  } else if (const auto* modeler = pathed.As<MIxFBxObject>()) {
    edge = MIxEDGE(modeler->Entity());
    KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kWrongKind));
  }
  const std::vector<RDxBoundarySegmentSelectionSet*> sets = loop->GetSelectionSets();
  KX_REQUIRE(!sets.empty(), E_FAIL);
  for (RDxBoundarySegmentSelectionSet* set : sets) {
    for (const RDxBoundarySegment* segment : set->GetSegments()) {
      bool matches = false;
      if (const auto* edgeSegment = KxMetaCast<RDxBoundarySegmentEdge>(segment)) {
        KX_REQUIRE(edgeSegment->GetEdge(), E_FAIL);
        const MIxEDGE modelEdge = edgeSegment->GetEdge()->GetEdge();
        KX_REQUIRE(modelEdge, E_FAIL);
        matches = edge && modelEdge == edge;
      } else if (const auto* wire = KxMetaCast<RDxBoundarySegmentWire>(segment)) {
        KX_REQUIRE(wire->GetCurve(), E_FAIL);
        matches = wire->GetCurve() == pathed.StoredObject();
      }
      if (matches) {
        found = set;
        return S_OK;
      }
    }
  }
  return E_FAIL;
}

template <class Edit>
HRESULT CKxBoundaryPatchLoop::EditLiveMember(IDispatch* member, Edit edit) const {
  RDxFeature* feature = nullptr;
  IKxBoundaryPatchOperations* operations = nullptr;
  LONG index = 0;
  KX_TRY(BeginLiveEdit(false, feature, index, operations));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(member),
             KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kWrongKind));
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(member, pathed));
  KX_TRY(KxCheckPatchEdgeInputs(*feature, {pathed}));
  return edit(*operations, *feature, index, pathed);
}

HRESULT CKxBoundaryPatchLoop::GetCondition(IDispatch* member,
                                           BoundaryPatchConditionEnum* condition) {
  KX_REQUIRE(member, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kNotGiven));
  KX_REQUIRE(condition, E_INVALIDARG);
  KX_TRY(CheckUsable());
  if (!IsLive()) {
    KX_TRY(CheckMember(member));
    const auto stored = conditions_.find(IdentityOf(member));
    *condition = static_cast<BoundaryPatchConditionEnum>(
        stored == conditions_.end() ? kContactCondition : stored->second.condition);
    return S_OK;
  }
  RDxBoundarySegmentSelectionSet* set = nullptr;
  KX_TRY(FindLiveSelectionSet(member, set));
  *condition = static_cast<BoundaryPatchConditionEnum>(ConditionCode(set->GetCondition()));
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::SetCondition(IDispatch* member,
                                           BoundaryPatchConditionEnum condition) {
  KX_REQUIRE(member, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kNotGiven));
  KX_TRY(CheckUsable());
  if (!IsLive()) {
    KX_TRY(CheckMember(member));
    const CComPtr<IUnknown> identity = IdentityOf(member);
    MemberValue& stored = conditions_[identity];
    stored.member = identity;
    stored.condition = condition;
    return S_OK;
  }
  KX_REQUIRE(IsConditionCode(condition),
             KxRefuseArgument(E_INVALIDARG, L"condition", KxArgumentFault::kUnknownCode));
  return EditLiveMember(member, [&](IKxBoundaryPatchOperations& operations, RDxFeature& feature,
                                    LONG index, const FBxPathedObject& pathed) {
    return operations.SetBoundaryPatchCondition(feature, index, pathed, condition);
  });
}

HRESULT CKxBoundaryPatchLoop::GetWeight(IDispatch* member, VARIANT* weight) {
  KX_REQUIRE(member, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kNotGiven));
  KX_REQUIRE(weight, E_INVALIDARG);
  KX_TRY(CheckUsable());
  VariantInit(weight);
  if (!IsLive()) {
    KX_TRY(CheckMember(member));
    const auto stored = weights_.find(IdentityOf(member));
    const CComVariant value =
        stored == weights_.end() ? CComVariant(L"0.5") : stored->second.weight;
    return value.CopyTo(weight);
  }
  RDxBoundarySegmentSelectionSet* set = nullptr;
  KX_TRY(FindLiveSelectionSet(member, set));
  KX_REQUIRE(set->GetWeight(), E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), set->GetWeight(), IID_IDispatch,
                              reinterpret_cast<void**>(&parameter)));
  weight->vt = VT_DISPATCH;
  weight->pdispVal = parameter.Detach();
  return S_OK;
}

HRESULT CKxBoundaryPatchLoop::SetWeight(IDispatch* member, VARIANT weight) {
  KX_REQUIRE(member, KxRefuseArgument(E_INVALIDARG, L"member", KxArgumentFault::kNotGiven));
  KX_TRY(CheckUsable());
  if (!IsLive()) {
    KX_TRY(CheckMember(member));
    const CComPtr<IUnknown> identity = IdentityOf(member);
    CComVariant copy;
    KX_TRY(KxUtil::DereferenceVariant(weight, copy));
    MemberValue& stored = weights_[identity];
    stored.member = identity;
    stored.weight = copy;
    return S_OK;
  }
  return EditLiveMember(member, [&](IKxBoundaryPatchOperations& operations, RDxFeature& feature,
                                    LONG index, const FBxPathedObject& pathed) {
    return operations.SetBoundaryPatchWeight(feature, index, pathed, weight);
  });
}

HRESULT CKxBoundaryPatchLoop::Delete() {
  KX_TRY(CheckUsable());
  // The collection may hold the last reference.
  const CComPtr<CKxBoundaryPatchLoop> self(this);
  if (!IsLive()) {
    Owner().Remove(*this);
    Detach();
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxBoundaryPatchOperations* operations = nullptr;
  LONG index = 0;
  KX_REQUIRE(SUCCEEDED(BeginLiveEdit(false, feature, index, operations)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(operations->DeleteBoundaryPatchLoop(*feature, index)), E_FAIL);
  Owner().Remove(*this);
  Detach();
  return S_OK;
}

// The collection.

CKxBoundaryPatchLoops::CKxBoundaryPatchLoops(KxObject& definition)
    : KxAutomation(definition), live_(false) {}

CKxBoundaryPatchLoops::CKxBoundaryPatchLoops(CKxBoundaryPatchFeature& feature)
    : KxAutomation(feature), live_(true) {}

CKxBoundaryPatchFeature* CKxBoundaryPatchLoops::Feature() const {
  return live_ ? &OwnerAs<CKxBoundaryPatchFeature>() : nullptr;
}

bool CKxBoundaryPatchLoops::Holds(const CKxBoundaryPatchLoop& loop) const {
  const CComPtr<CKxBoundaryPatchLoop> held =
      live_ ? liveLoops_.Find(loop.LiveKey()) : transient_.Find(loop.Slot());
  return held == &loop;
}

void CKxBoundaryPatchLoops::Remove(CKxBoundaryPatchLoop& loop) {
  if (!Holds(loop)) {
    return;
  }
  if (live_) {
    liveLoops_.Erase(loop.LiveKey());
  } else {
    transient_.Erase(loop.Slot());
  }
}

CComPtr<CKxBoundaryPatchLoop> CKxBoundaryPatchLoops::WrapLiveLoop(RDxNode& loop) {
  return liveLoops_.GetOrCreate({&loop, nullptr}, *this, loop);
}

void CKxBoundaryPatchLoops::Rebind(CKxBoundaryPatchLoop& loop, RDxNode& node) {
  const CComPtr<CKxBoundaryPatchLoop> self(&loop);
  liveLoops_.Erase(loop.LiveKey());
  loop.Rebind(node);
  liveLoops_.Insert(loop.LiveKey(), &loop);
}

HRESULT CKxBoundaryPatchLoops::ListLiveLoops(RDxNodes& loops) const {
  const RDxFeature* feature = Feature()->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  const bool wireSet = feature->GetState(RDxBoundaryPatch::kWireSet) != nullptr;
  KX_REQUIRE(wireSet || feature->GetState(RDxBoundaryPatch::kLoopSet), E_FAIL);
  loops = KxGetPatchLoops(*feature);
  // A wire set counts only the profile that it leads to.
  KX_REQUIRE(!wireSet || loops.front(), E_FAIL);
  return S_OK;
}

HRESULT CKxBoundaryPatchLoops::FindLiveLoop(LONG index, RDxNode*& loop) const {
  const RDxFeature* feature = Feature()->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  RDxNodes loops;
  KX_TRY(ListLiveLoops(loops));
  KX_REQUIRE(static_cast<std::size_t>(index) <= loops.size(), E_FAIL);
  loop = loops[index - 1];
  KX_REQUIRE(loop, E_FAIL);
  return S_OK;
}

HRESULT CKxBoundaryPatchLoops::get_Item(LONG index, BoundaryPatchLoop** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(index >= 1, E_INVALIDARG);
  if (!live_) {
    const auto loops = transient_.Objects();
    KX_TRY(KxRequirePosition(index, loops.size(), L"index"));
    return KxHandOut(loops[index - 1], result);
  }
  RDxNode* loop = nullptr;
  KX_TRY(FindLiveLoop(index, loop));
  return KxHandOutMade(WrapLiveLoop(*loop), KX_IID_AND_OUT(result));
}

HRESULT CKxBoundaryPatchLoops::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  if (!live_) {
    *count = static_cast<LONG>(transient_.Size());
    return S_OK;
  }
  const RDxFeature* feature = Feature()->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  if (!feature->GetState(RDxBoundaryPatch::kWireSet) &&
      !feature->GetState(RDxBoundaryPatch::kLoopSet)) {
    return S_OK;
  }
  RDxNodes loops;
  KX_TRY(ListLiveLoops(loops));
  *count = static_cast<LONG>(loops.size());
  return S_OK;
}

HRESULT CKxBoundaryPatchLoops::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  if (!live_) {
    for (const CComPtr<CKxBoundaryPatchLoop>& loop : transient_.Objects()) {
      items.emplace_back(static_cast<BoundaryPatchLoop*>(loop.p));
    }
    return KxMakeEnumVariant(items, result);
  }
  RDxNodes loops;
  KX_TRY(ListLiveLoops(loops));
  for (RDxNode* loop : loops) {
    KX_REQUIRE(loop, E_FAIL);
    CComPtr<BoundaryPatchLoop> object;
    KX_TRY(KxHandOutMade(WrapLiveLoop(*loop), KX_IID_AND_OUT(&object)));
    items.emplace_back(object.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxBoundaryPatchLoops::Add(IDispatch* input, BoundaryPatchLoop** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(input, KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kNotGiven));
  KX_TRY(CheckClosed(input));
  if (live_) {
    return AddLive(input, result);
  }
  const CComPtr<CKxBoundaryPatchLoop> loop = KxNew<CKxBoundaryPatchLoop>(*this, input);
  KX_REQUIRE(loop, E_OUTOFMEMORY);
  loop->SetSlot(nextKey_++);
  KX_REQUIRE(transient_.Insert(loop->Slot(), loop), E_OUTOFMEMORY);
  return KxHandOut(loop, result);
}

HRESULT CKxBoundaryPatchLoops::AddLive(IDispatch* input, BoundaryPatchLoop** result) {
  RDxFeature* feature = nullptr;
  IKxBoundaryPatchOperations* operations = nullptr;
  KX_REQUIRE(Feature()->GetInternalFeature(), E_FAIL);
  KxBoundaryLoopInput loop;
  KX_TRY(KxConvertLoopInput(input, loop));
  KX_REQUIRE(loop.profile || !loop.members.empty(),
             KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kEmpty));
  KX_TRY(KxCheckPatchEdgeInputs(*Feature()->GetInternalFeature(), loop.members));
  KX_TRY(Feature()->BeginPatchEdit(feature, operations));
  KX_TRY(operations->SetBoundaryPatchLoop(*feature, loop, -1));

  const RDxNodes loops = KxGetPatchLoops(*feature);
  RDxNode* added = loops.empty() ? nullptr : loops.back();
  KX_REQUIRE(added, E_FAIL);
  return KxHandOutMade(WrapLiveLoop(*added), KX_IID_AND_OUT(result));
}
