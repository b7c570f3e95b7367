/*
 * Makes fillet features in a part or an assembly from what a client describes, and gives an
 * existing fillet its definition and flags. AddFromDefinition picks one of three readers by the
 * definition's kind, and each turns the client's sets into one plain input; AddFromEdges builds
 * such an input straight from edges and a radius. All four end in Create, which asks the part's or
 * the assembly's service for the feature and wraps what comes back. Client input is read and
 * checked first, so a refusal on the way returns before any creating call.
 */
#include "features/placed/fillet/fillet_feature.h"

#include <algorithm>
#include <set>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/fillet_operations.h"
#include "features/base/required_inputs.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "modelquery/blend.h"

// The feature.

HRESULT KxFilletReading::GetDefinition(CKxPartFeatureBase& fillet,
                                       KxChild<CKxFilletDefinition>& definition,
                                       FilletDefinition** result) {
  KX_CLEAR_OUT(result);
  // The definition is made on the first call and kept in the caller's child slot; later calls hand
  // out the same object without reading the type again.
  if (!definition.Get()) {
    const CComPtr<CKxFilletDefinition> made = definition.GetOrCreate(KxFeatureOwner(fillet));
    KX_REQUIRE(made, E_OUTOFMEMORY);
    RDxFilletTypeEnum type = {};
    KX_TRY(fillet.GetStateValue(RDxFillet::kFilletType, type));
    // The stored type serves as an offset from the edge kind: type 0 gives kEdgeFilletDefinition
    // itself, type 1 the value after it.
    made->SetDefinitionType(static_cast<LONG>(kEdgeFilletDefinition) + static_cast<LONG>(type));
  }
  return KxHandOut(definition.Get(), result);
}

HRESULT KxFilletReading::GetFlag(CKxPartFeatureBase& fillet, RDxStateSlot<bool> slot,
                                 VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  // The state is read only while the fillet still has a factory with a document behind it.
  KX_REQUIRE(fillet.Factory() && fillet.Factory()->DocumentSupport(), E_FAIL);
  return fillet.GetStateFlag(slot, value);
}

HRESULT KxFilletReading::GetInvertedFlag(CKxPartFeatureBase& fillet, RDxStateSlot<bool> slot,
                                         VARIANT_BOOL* value) {
  // A failed read returns here, before the inversion, so that a cleared value is not turned into
  // VARIANT_TRUE beside an error code.
  KX_TRY(GetFlag(fillet, slot, value));
  *value = *value ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

// The collection.

namespace {

// Any nonzero value counts as true. A client may pass 1, which a comparison with VARIANT_TRUE,
// that is -1, would take for false.
bool IsTrue(VARIANT_BOOL flag) {
  return flag != VARIANT_FALSE;
}

// The entity of each face of a client's faces object, once each. An item with no way back to
// the model is E_INVALIDARG; E_FAIL when none lies in a part's body.
HRESULT CollectFaces(CCalvoraPvtFactory& factory, IDispatch* faces, std::vector<MIxFACE>& listed) {
  KX_REQUIRE(faces && KxIsInputInDocument(faces, factory.DocumentSupport()), E_FAIL);
  KX_TRY(KxForEachItem(faces, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(
        KxAnswersAny<_IKxObjectSupport>(item),
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"faces of the model"));
    const KxObjectHandle handle = KxGetObjectHandle(item);
    // A handle without an entity becomes a null one, so that it ends in the same refusal as an
    // entity that is not a face.
    const auto* entity = handle.Detail<MIxENTITY>();
    const MIxFACE face(entity ? *entity : MIxENTITY());
    KX_REQUIRE(face, E_FAIL);
    // The search keeps the client's order and drops repeats: A, B, A is listed as A, B.
    if (std::ranges::find(listed, face) == listed.end()) {
      listed.push_back(face);
    }
    return S_OK;
  }));
  return listed.empty() ? E_FAIL : S_OK;
}

// One common face is enough to refuse: {A, B} against {B, C} fails on B. Repeats inside one list
// do not matter here, since CollectFaces has dropped them.
HRESULT CheckDisjoint(const std::vector<MIxFACE>& first, const std::vector<MIxFACE>& second) {
  const bool shared = std::ranges::any_of(
      first, [&](const MIxFACE& face) { return std::ranges::find(second, face) != second.end(); });
  return shared ? E_FAIL : S_OK;
}

// Writes the entity only on success; an object without a model entity behind it is E_FAIL. Whether
// the entity is an edge or a vertex is left to the caller.
HRESULT EntityOf(IDispatch* object, MIxENTITY& entity) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && *found, E_FAIL);
  entity = *found;
  return S_OK;
}

// Where the client's help point lies: on the first face within the modeler's resolution, the left
// faces tried first.
HRESULT ReadHelpPoint(const VARIANT& given, const std::vector<MIxFACE>& left,
                      const std::vector<MIxFACE>& right, RDxFilletHelpPoint& help) {
  // The help point is optional: without one the call succeeds and leaves the caller's help as it
  // was.
  if (KxIsMissing(given)) {
    return S_OK;
  }
  const auto refuse = [](KxArgumentFault fault, std::wstring_view detail = {}) {
    return KxRefuseArgument(E_INVALIDARG, L"helpPoint", fault, detail);
  };
  CComVariant value;
  // The conversion accepts a reference to an object as well as the object itself. A null object
  // converts with success too, hence the second test.
  KX_REQUIRE(SUCCEEDED(value.ChangeType(VT_DISPATCH, &given)) && value.pdispVal,
             refuse(KxArgumentFault::kWrongKind, L"a point"));
  const CComQIPtr<Point> point(value.pdispVal);
  KX_REQUIRE(point, refuse(KxArgumentFault::kWrongKind, L"a point"));
  ZmGePoint3d at;
  KX_REQUIRE(SUCCEEDED(point->get_X(&at.x)) && SUCCEEDED(point->get_Y(&at.y)) &&
                 SUCCEEDED(point->get_Z(&at.z)),
             refuse(KxArgumentFault::kWrongKind, L"a point"));
  // The third field of the result records the side. A point on the border between a left and a
  // right face matches both and is taken as left, because the search stops at the first hit. A
  // face whose distance cannot be had is passed over.
  for (const auto* faces : {&left, &right}) {
    for (const MIxFACE& face : *faces) {
      const std::optional<double> distance = mix::face_point_distance(face, at);
      if (distance && *distance <= mix::get_resabs()) {
        help = {true, at, faces == &left};
        return S_OK;
      }
    }
  }
  return refuse(KxArgumentFault::kOutOfRange, L"on a face of the set");
}

HRESULT RefuseOccurrences() {
  return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                          L"objects seen through one occurrence of the assembly");
}

// The one occurrence, in the assembly at the top, through which every item of the collections is
// seen: E_INVALIDARG for items of none or of several.
HRESULT CommonOccurrence(const std::vector<IUnknown*>& sources, RDxOccurrencePath& occurrence) {
  std::optional<FBxPath> common;
  for (IUnknown* source : sources) {
    std::vector<FBxPathedObject> objects;
    KX_TRY(KxCollectDistinctPathedObjects(source, objects));
    for (const FBxPathedObject& object : objects) {
      // The first object sets the path and each later one must equal it: paths P, P, Q are refused
      // at Q.
      KX_REQUIRE(!common || object.Path() == *common, RefuseOccurrences());
      common = object.Path();
    }
  }
  // Still unset when the collections held no objects at all, which is refused like objects that
  // are seen through no occurrence.
  KX_REQUIRE(common && !common->IsNull(), RefuseOccurrences());
  occurrence = RDxOccurrenceUtil::GetPath(*common);
  return occurrence.IsEmpty() ? RefuseOccurrences() : S_OK;
}

}  // namespace

// The member pointer names the part operation to call; for an assembly it is not used, and the
// type of the input goes to one common operation instead. The sources matter only for an assembly,
// where they give the occurrence. With refusalIsFailure a failed creation is returned as E_FAIL
// with its reason, if it has one; without it the service's own code is returned.
template <class Input>
HRESULT CKxFilletFeatures::Create(HRESULT (IKxFilletOperations::*create)(RDxFragment&, const Input&,
                                                                         RDxFeature*&),
                                  const Input& input, const std::vector<IUnknown*>& sources,
                                  FilletFeature** result, bool refusalIsFailure) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxNode* fillet = nullptr;
  HRESULT created = S_OK;
  if (Side().IsPart()) {
    RDxFeature* made = nullptr;
    created = (service->Fillets().*create)(*root, input, made);
    fillet = made;
  } else {
    // A side that is not a part must have an assembly at its root; the cast gives null for any
    // other container.
    auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxOccurrencePath occurrence;
    KX_TRY(CommonOccurrence(sources, occurrence));
    RDxBodyModifyingFeature* made = nullptr;
    created =
        service->AssemblyFeatures().CreateFilletFeature(*assembly, occurrence, input, {}, made);
    fillet = made;
  }
  if (FAILED(created) && !refusalIsFailure) {
    return created;
  }
  if (FAILED(created)) {
    const std::wstring reason = KxFailureReason(created);
    return reason.empty() ? E_FAIL : KxFailBecause(E_FAIL, reason);
  }
  return WrapNewFeature(fillet, result);
}

HRESULT CKxFilletFeatures::CreateDefinition(FilletDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // Owned by the collection and not by a feature, so the definition is transient and keeps what
  // the client puts in.
  return KxCreate<CKxFilletDefinition>(result, KxOwner(*this));
}

HRESULT CKxFilletFeatures::AddFromDefinition(IDispatch* definition, VARIANT_BOOL flag1,
                                             VARIANT_BOOL flag2, VARIANT_BOOL flag3,
                                             VARIANT_BOOL flag4, VARIANT_BOOL flag5,
                                             FilletFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{definition, L"definition"}}));
  // The cast asks for this very class, not just the interface, because the readers below take the
  // sets from its C++ members.
  auto* ours = dynamic_cast<CKxFilletDefinition*>(KxObject::From(definition));
  KX_REQUIRE(ours, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind,
                                    L"a fillet definition"));
  LONG kind = 0;
  KX_TRY(KxRecode(ours->GetFilletKind(&kind), E_FAIL));
  const KxFilletFlags flags = {IsTrue(flag1), IsTrue(flag2), IsTrue(flag3), IsTrue(flag4),
                               IsTrue(flag5)};
  switch (kind) {
    case kEdgeFilletDefinition:
      return AddEdgeFillet(*ours, flags, result);
    case kFaceFilletDefinition:
      return AddFaceFillet(*ours, flags, result);
    case kFullRoundFilletDefinition:
      return AddFullRoundFillet(*ours, flags, result);
    default:
      return KxFailBecause(E_FAIL, L"definition is of no kind of fillet that is made");
  }
}

HRESULT CKxFilletFeatures::AddEdgeFillet(CKxFilletDefinition& definition,
                                         const KxFilletFlags& flags, FilletFeature** result) {
  KxEdgeFilletInput input;
  input.flags = flags;
  // The sets' values are the service's to read: one that cannot be is its refusal, which names
  // the value and its set.
  std::size_t setNumber = 0;
  // The lambda sees setNumber by reference, so a refusal names the set being read at that moment,
  // such as "the start radius of edge set 2".
  const auto read = [&](const VARIANT& value, RDxUnitKind kind, KxFeatureValue& result,
                        const wchar_t* what = L"radius") {
    const HRESULT got = KxReadFilletValue(Factory(), value, kind, result);
    if (SUCCEEDED(got))
      return S_OK;
    const std::wstring subject =
        std::wstring(L"the ") + what + L" of edge set " + std::to_wstring(setNumber);
    return KxRecode(
        KxExplainRefusal(KxNameRefusal(got, subject), subject, KxArgumentFault::kNotExpression),
        E_FAIL);
  };
  // Shared by all sets, constant and variable: an edge may be used once in the whole fillet. With
  // sets {a, b} and {b, c} the second b is not inserted, and the fillet is refused.
  std::set<MIxENTITY> used;
  const auto take = [&](const std::vector<MIxEDGE>& edges) -> HRESULT {
    for (const MIxEDGE& edge : edges) {
      KX_REQUIRE(used.insert(edge).second, E_FAIL);
    }
    return S_OK;
  };
  for (const auto& set : definition.TransientEdgeSets()) {
    // Counted from 1 and across both types, as the client added them, although the input keeps
    // constant and variable sets in separate lists.
    ++setNumber;
    if (auto* constant = dynamic_cast<CKxFilletConstantRadiusEdgeSet*>(set.p)) {
      KxConstantFilletSet& made = input.constant.emplace_back();
      KX_TRY(read(constant->radius, RDxUnitKind::kLength, made.radius));
      made.smooth = constant->continuity == kSmoothFilletContinuity;
      made.inverted = constant->inverted;
      KX_TRY(KxCollectEdgeEntities(constant->EdgesObject(), made.edges));
      KX_TRY(take(made.edges));
      // A constant set is finished here; going on would refuse it for not being a variable one.
      continue;
    }
    auto* variable = dynamic_cast<CKxFilletVariableRadiusEdgeSet*>(set.p);
    KX_REQUIRE(variable, E_FAIL);
    KxVariableFilletSet& made = input.variable.emplace_back();
    KX_TRY(read(variable->startRadius, RDxUnitKind::kLength, made.start, L"start radius"));
    KX_TRY(read(variable->endRadius, RDxUnitKind::kLength, made.end, L"end radius"));
    // Fresh for each variable set: it allows one radius between per edge, and a second on the same
    // edge is refused.
    std::set<MIxENTITY> pointEdges;
    for (const auto& between : variable->Intermediates()) {
      KxIntermediateFilletRadius& point = made.between.emplace_back();
      KX_TRY(read(between->radius, RDxUnitKind::kLength, point.radius));
      KX_TRY(read(between->position, RDxUnitKind::kUnitless, point.position, L"position"));
      MIxENTITY edge;
      KX_TRY(EntityOf(between->edge, edge));
      point.edge = MIxEDGE(edge);
      KX_REQUIRE(point.edge && pointEdges.insert(edge).second, E_FAIL);
    }
    // A variable set needs a real edge collection, since its kind is asked for below; a constant
    // set's edges are only collected.
    const CComQIPtr<EdgeCollection> collection(variable->EdgesObject());
    KX_REQUIRE(collection, E_FAIL);
    EdgeCollectionEnum kind = kPlainEdgeCollection;
    KX_TRY(collection->get_Kind(&kind));
    KX_TRY(KxCollectEdgeEntities(collection, made.edges));
    KX_TRY(take(made.edges));
    // No edge or one edge passes in a collection of any kind; from two on the collection must be a
    // chain.
    KX_REQUIRE(made.edges.size() < 2 || kind == kChainEdgeCollection, E_FAIL);
    made.smooth = variable->continuity == kSmoothFilletContinuity;
  }
  for (const auto& vertex : definition.TransientVertices()) {
    KX_REQUIRE(vertex, E_FAIL);
    // A corner with its setbacks off adds nothing to the input, even if it holds distances.
    if (!vertex->hasSetbacks) {
      continue;
    }
    KxFilletCorner& corner = input.corners.emplace_back();
    MIxENTITY at;
    KX_TRY(EntityOf(vertex->vertex, at));
    corner.vertex = MIxVERTEX(at);
    for (const auto& setback : vertex->Setbacks()) {
      // Distances and edges grow in step: the distance at position i belongs to the edge at
      // position i.
      KX_TRY(read(setback->distance, RDxUnitKind::kLength, corner.distances.emplace_back()));
      MIxENTITY edge;
      KX_TRY(EntityOf(setback->edge, edge));
      corner.edges.emplace_back(edge);
    }
  }
  // These are plain pointers without a reference of their own; the definition's sets keep the
  // objects alive during the call.
  std::vector<IUnknown*> sources;
  for (const auto& set : definition.TransientEdgeSets()) {
    sources.push_back(set->EdgesObject());
  }
  return Create(&IKxFilletOperations::CreateEdgeFillet, input, sources, result);
}

HRESULT CKxFilletFeatures::AddFaceFillet(CKxFilletDefinition& definition,
                                         const KxFilletFlags& flags, FilletFeature** result) {
  KX_REQUIRE(Factory(), E_FAIL);
  const CKxFilletFaceSet* set = definition.FaceSet();
  // Null while the definition has no face set, so there is nothing to build from.
  KX_REQUIRE(set, E_FAIL);
  KxFaceFilletInput input;
  input.flags = flags;
  KX_TRY(CollectFaces(*Factory(), set->left, input.left));
  KX_TRY(CollectFaces(*Factory(), set->right, input.right));
  KX_TRY(CheckDisjoint(input.left, input.right));
  // Must follow both collections, because the point is looked for on exactly these faces.
  KX_TRY(ReadHelpPoint(set->helpPoint, input.left, input.right, input.help));
  KX_REQUIRE(
      SUCCEEDED(KxReadFilletValue(Factory(), set->radius, RDxUnitKind::kLength, input.radius)),
      E_FAIL);
  input.option = set->option;
  input.leftFlag = set->leftFlag;
  input.rightFlag = set->rightFlag;
  return Create(&IKxFilletOperations::CreateFaceFillet, input, {set->left, set->right}, result);
}

HRESULT CKxFilletFeatures::AddFullRoundFillet(CKxFilletDefinition& definition,
                                              const KxFilletFlags& flags, FilletFeature** result) {
  KX_REQUIRE(Factory(), E_FAIL);
  const CKxFilletFullRoundSet* set = definition.FullRoundSet();
  KX_REQUIRE(set, E_FAIL);
  KxFullRoundFilletInput input;
  input.flags = flags;
  KX_TRY(CollectFaces(*Factory(), set->left, input.left));
  KX_TRY(CollectFaces(*Factory(), set->right, input.right));
  KX_TRY(CollectFaces(*Factory(), set->center, input.center));
  // Three groups make three pairs, and each is tested: a face may belong to one group only.
  KX_TRY(CheckDisjoint(input.left, input.right));
  KX_TRY(CheckDisjoint(input.left, input.center));
  KX_TRY(CheckDisjoint(input.right, input.center));
  input.option = set->option;
  return Create(&IKxFilletOperations::CreateFullRoundFillet, input,
                {set->left, set->right, set->center}, result);
}

HRESULT CKxFilletFeatures::AddFromEdges(IDispatch* edges, VARIANT radius, VARIANT_BOOL concave,
                                        VARIANT_BOOL convex, VARIANT_BOOL flag3, VARIANT_BOOL flag4,
                                        VARIANT_BOOL flag5, VARIANT_BOOL flag6,
                                        FilletFeature** result) {
  KX_CLEAR_OUT(result);
  // The edges may be left out only when a flag asks for the body's concave or convex edges
  // instead.
  KX_REQUIRE(edges || IsTrue(concave) || IsTrue(convex),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  KxEdgeFilletInput input;
  // The four flags are kept where the third to fifth creation flags and the second are.
  input.flags = {false, IsTrue(flag6), IsTrue(flag3), IsTrue(flag4), IsTrue(flag5)};
  KxConstantFilletSet& set = input.constant.emplace_back();
  if (!IsTrue(concave) && !IsTrue(convex)) {
    if (!KxIsInputInDocument(edges, Factory()->DocumentSupport())) {
      // The document test has failed, and the edges are collected once more only to tell an empty
      // collection, which gets its own refusal, from other input, which is a plain E_FAIL.
      const bool empty = SUCCEEDED(KxCollectEdgeEntities(edges, set.edges)) && set.edges.empty();
      return empty ? KxRefuseArgument(E_FAIL, L"edges", KxArgumentFault::kEmpty) : E_FAIL;
    }
    KX_TRY(KxCollectEdgeEntities(edges, set.edges));
  } else {
    RDxFragment* root = nullptr;
    KX_TRY(Factory()->GetRootFragment(root));
    const auto* part = KxMetaCast<RDxPart>(root->GetContainer());
    // The flags work on a part's stored solid body, so they are refused where the root holds
    // anything else. The client's edges are not added to the set in this branch.
    KX_REQUIRE(part, E_FAIL);
    const RDxBody* body = part->GetStoredSolidBody();
    KX_REQUIRE(body, E_FAIL);
    // With both flags on, the concave edges come first and the convex ones are appended.
    for (const auto& [wanted, find] : {std::pair(IsTrue(concave), &mix::get_all_concave_edges),
                                       std::pair(IsTrue(convex), &mix::get_all_convex_edges)}) {
      if (!wanted) {
        continue;
      }
      const std::optional<std::vector<MIxEDGE>> found = find(body->GetEntity());
      // No result at all is a failure; an empty list is a result and just adds no edges.
      KX_REQUIRE(found, E_FAIL);
      set.edges.insert(set.edges.end(), found->begin(), found->end());
    }
  }
  KX_TRY(KxGetStringOrDouble(radius, set.radius.number, set.radius.text));
  // The last argument of Create keeps the service's own failure code, which is passed on together
  // with the radius as the client gave it.
  return KxNameTheRefusedMeasure(
      Factory(), Create(&IKxFilletOperations::CreateEdgeFillet, input, {edges}, result, false),
      {{L"radius", radius, RDxUnitKind::kLength}});
}
