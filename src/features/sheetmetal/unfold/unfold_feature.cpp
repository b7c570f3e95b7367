/*
 * Implements unfold and refold features: creating them, redefining them, and reading back their
 * bends, stationary face and sketches. Both kinds share the `KxUnfolding` functions. A
 * `KxUnfoldingKind` supplies the calls that differ for an existing feature, and a flag does so in
 * `Create`. Client arguments are first gathered by `ReadInputs` into a `KxUnfoldingValues`, and
 * only a complete set reaches the unfold operations of the sheet-metal service. The getters go the
 * other way, from the states of the internal feature to API objects.
 */
#include "features/sheetmetal/unfold/unfold_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/object_support.h"
#include "core/arguments/collections.h"
#include "core/arguments/own_objects.h"
#include "core/enumerators/sketches_enumerator.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "featsvc/sheetmetal/unfold_operations.h"
#include "features/sheetmetal/bend/bends_enumerator.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/private_factory.h"
#include "idl/topology.h"
#include "sheetmodel/unfolding.h"

namespace {

// A free function, because `KxUnfoldingKind` holds plain function pointers and a member function
// of the service does not fit one.
HRESULT RedefineUnfold(IKxUnfoldOperations& operations, RDxFeature& feature,
                       const KxUnfoldingValues& values) {
  return operations.RedefineUnfold(feature, values);
}

HRESULT RedefineRefold(IKxUnfoldOperations& operations, RDxFeature& feature,
                       const KxUnfoldingValues& values) {
  return operations.RedefineRefold(feature, values);
}

// E_FAIL for an object that is no model object, or that stands for no face.
HRESULT ReadFace(IDispatch* face, MIxENTITY& entity) {
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"stationaryFace", KxArgumentFault::kNotGiven));
  // The query gives a null pointer when the object lacks the interface, which tells a foreign
  // object from one whose face is gone.
  CComQIPtr<_IKxObjectSupport> support(face);
  KX_REQUIRE(support,
             KxRefuseArgument(E_FAIL, L"stationaryFace", KxArgumentFault::kWrongKind, L"a face"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const MIxENTITY* found = handle.Detail<MIxENTITY>();
  // Two cases fail here: the handle carries no entity at all, or it carries one that is empty.
  KX_REQUIRE(found && *found, KxRefuseArgument(E_FAIL, L"stationaryFace", KxArgumentFault::kGone));
  entity = *found;
  return S_OK;
}

// The readers' failures as they are, or the bends reader's as `bendsRefused`. A sketch of another
// document than the factory's is E_INVALIDARG.
HRESULT ReadInputs(const CCalvoraPvtFactory* factory, IDispatch* face, const VARIANT& bends,
                   const VARIANT& sketches, HRESULT bendsRefused, KxUnfoldingValues& values) {
  KX_TRY(ReadFace(face, values.stationaryFace));
  std::vector<KxObjectHandle> bendFaces;
  const HRESULT bendsRead = KxReadOptionalBends(bends, bendFaces, values.allBends);
  // S_OK as `bendsRefused` means that the reader's failure is kept, since S_OK is no failure to
  // recode to. `Create` passes S_OK, so a reader's E_INVALIDARG comes back as it is;
  // `SetDefinition` passes E_FAIL, and the same failure is recoded with it.
  KX_REQUIRE(SUCCEEDED(bendsRead),
             bendsRefused == S_OK ? bendsRead : KxRecode(bendsRead, bendsRefused));
  // `values` is filled as the reading goes on and may be half full after a failure, so callers
  // must drop it then, as both do.
  for (const KxObjectHandle& handle : bendFaces) {
    const MIxENTITY* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity, E_FAIL);
    values.bends.push_back(*entity);
  }
  std::vector<RSeIDed*> given;
  KX_TRY(KxReadOptionalSketches(sketches, given));
  for (RSeIDed* sketch : given) {
    // Ownership is tested before the kind, so a node of another document fails as such even when
    // it is no planar sketch.
    KX_TRY(KxRequireOwnNode(factory, sketch));
    auto* planar = KxMetaCast<RDxPlanarSketch>(sketch);
    KX_REQUIRE(planar, KxRefuseArgument(E_INVALIDARG, L"sketches", KxArgumentFault::kWrongKind));
    values.sketches.push_back(planar);
  }
  return S_OK;
}

// The carried sketches that have their copy constraint, or those copies.
std::vector<RDxPlanarSketch*> CarriedSketches(const RDxFeature& feature,
                                              const MBxUnconsumedSketchXformStateSet& set,
                                              bool copies) {
  std::vector<RDxPlanarSketch*> listed;
  for (RDxPlanarSketch* sketch : set.GetSketches()) {
    const MBxURCopySketchConstraint* constraint = MBxGetCopyConstraintOf(*sketch, feature);
    // Both lists skip a sketch without a constraint, and the list of copies also skips a
    // constraint without a copied sketch. Of three sketches, one with no constraint and one with
    // no copy, two are listed as carried and one as a copy. The two lists therefore cannot be
    // matched by position.
    if (!constraint) {
      continue;
    }
    RDxPlanarSketch* item = copies ? constraint->GetCopiedSketch() : sketch;
    if (item) {
      listed.push_back(item);
    }
  }
  return listed;
}

// The face across the stored edge from the stored face, or that face itself.
MIxENTITY StationaryEntity(const RDxFeature& feature, const MIxENTITY& face) {
  const RDxEdge* edge = feature.GetState(MBxUnfoldingStates::kStationaryEdge);
  // A feature may have no stored edge, or an edge that resolves to no entity. Both cases fall back
  // to the stored face.
  const std::vector<MIxENTITY> edges = edge ? edge->GetEntities() : std::vector<MIxENTITY>{};
  if (edges.empty() || !edges.front()) {
    return face;
  }
  // For an edge between faces A and B with A stored, the answer is B. If the edge has no face but
  // A, the loop finds nothing and A is returned.
  for (const MIxFACE& other : edges.front().Related<MIxFACE>()) {
    if (other != face) {
      return other;
    }
  }
  return face;
}

}  // namespace

// A namespace-scope const is local to its source file by default in C++. The extern declarations
// in the header give these two external linkage, so every user of the feature template refers to
// the same objects.
const KxUnfoldingKind kUnfoldKind = {MBxGetAPIBendsFromUnfoldFeature, RedefineUnfold};
const KxUnfoldingKind kRefoldKind = {MBxGetAPIBendsFromRefoldFeature, RedefineRefold};

HRESULT KxUnfolding::GetBends(CKxSheetMetalFeatureBase& feature, const KxUnfoldingKind& kind,
                              BendsEnumerator** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(feature.Factory(), sheetMetal));
  const RDxFeature* internal = feature.GetInternalFeature();
  KX_REQUIRE(internal, E_FAIL);
  std::vector<MBxAPIBend> records;
  KX_REQUIRE(kind.readBends(*internal, records), E_FAIL);
  std::vector<CComPtr<Bend>> bends;
  // One bend that cannot be wrapped fails the whole call. The enumerator is made last, so no
  // partial list is handed out.
  for (const MBxAPIBend& record : records) {
    CComPtr<Bend> bend;
    KX_TRY(sheetMetal->GetBendObject(record, KX_IID_AND_OUT(&bend)));
    bends.push_back(bend);
  }
  return KxMakeBendsEnumerator(bends, result);
}

HRESULT KxUnfolding::GetStationaryFace(CKxSheetMetalFeatureBase& feature, Face** result) {
  KX_CLEAR_OUT(result);
  const RDxFeature* internal = feature.GetInternalFeature();
  KX_REQUIRE(internal, E_FAIL);
  const RDxFace* face = internal->GetState(MBxUnfoldingStates::kStationaryFace);
  KX_REQUIRE(face, E_FAIL);
  const std::vector<MIxENTITY> faces = face->GetEntities();
  // The state can exist while its face no longer resolves, so the list and its first entity are
  // both tested. Only the first entity is used.
  KX_REQUIRE(!faces.empty() && faces.front(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(feature.Factory()->GetObjectFactory(objects));
  // The face is asked for in the feature's own occurrence, so that a feature seen through an
  // assembly does not answer with a face outside that context.
  return objects->ObjectFromEntity(StationaryEntity(*internal, faces.front()), feature.Occurrence(),
                                   KX_IID_AND_OUT(result));
}

HRESULT KxUnfolding::GetSketches(CKxSheetMetalFeatureBase& feature, bool copies,
                                 SketchesEnumerator** result) {
  KX_CLEAR_OUT(result);
  const RDxFeature* internal = feature.GetInternalFeature();
  KX_REQUIRE(internal, E_FAIL);
  const auto* set = internal->GetState(MBxUnfoldingStates::kSketches);
  KX_REQUIRE(set, E_FAIL);
  const std::vector<RDxPlanarSketch*> sketches = CarriedSketches(*internal, *set, copies);
  // Having no sketches is a success with a null result, so callers must test the pointer as well
  // as the HRESULT.
  KX_REQUIRE(!sketches.empty(), S_OK);
  KxObjectList objects;
  for (RDxPlanarSketch* sketch : sketches) {
    CComPtr<IUnknown> object;
    KX_TRY(feature.WrapInContext(sketch, KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxMakeSketchesEnumerator(objects, result);
}

HRESULT KxUnfolding::SetDefinition(CKxSheetMetalFeatureBase& feature, const KxUnfoldingKind& kind,
                                   IDispatch* face, const VARIANT& bends, const VARIANT& sketches) {
  KxUnfoldingValues values;
  // All input is read before the feature is touched, so a refused argument leaves the old
  // definition in place.
  KX_TRY(ReadInputs(feature.Factory(), face, bends, sketches, E_FAIL, values));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(feature.GetSheetMetalService(service));
  RDxFeature* internal = feature.GetInternalFeature();
  KX_REQUIRE(internal, E_FAIL);
  return kind.redefine(service->Unfolds(), *internal, values);
}

HRESULT KxUnfolding::Create(CCalvoraPvtFactory* factory, IDispatch* face, const VARIANT& bends,
                            const VARIANT& sketches, bool refold, RDxNode*& made) {
  // Cleared first, and set again only after the service has succeeded, so a failure leaves it
  // null.
  made = nullptr;
  KxUnfoldingValues values;
  KX_TRY(ReadInputs(factory, face, bends, sketches, S_OK, values));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(factory, service));
  if (refold) {
    // Each branch needs a local of the exact type, because a reference to a base pointer cannot
    // bind to a derived pointer. The assignment to `made` then converts it.
    MBxRefoldFeature* node = nullptr;
    KX_TRY(service->Unfolds().CreateRefold(values, node));
    made = node;
  } else {
    MBxUnBendFeature* node = nullptr;
    KX_TRY(service->Unfolds().CreateUnfold(values, node));
    made = node;
  }
  return S_OK;
}

HRESULT CKxUnfoldFeatures::Add(IDispatch* face, VARIANT bends, VARIANT sketches,
                               UnfoldFeature** result) {
  // A null out pointer is E_FAIL here, as a null face is.
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  // `ReadFace` has the same refusal with the same code; here a null face ends the call before
  // `Create` is entered.
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"stationaryFace", KxArgumentFault::kNotGiven));
  RDxNode* unfold = nullptr;
  KX_TRY(KxUnfolding::Create(Factory(), face, bends, sketches, false, unfold));
  return WrapNewFeature(unfold, result, E_INVALIDARG);
}

// Must stay in step with the unfold's `Add`: only the flag given to `Create` and the feature type
// differ.
HRESULT CKxRefoldFeatures::Add(IDispatch* face, VARIANT bends, VARIANT sketches,
                               RefoldFeature** result) {
  // A null out pointer is E_FAIL here, as a null face is.
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"stationaryFace", KxArgumentFault::kNotGiven));
  RDxNode* refold = nullptr;
  KX_TRY(KxUnfolding::Create(Factory(), face, bends, sketches, true, refold));
  return WrapNewFeature(refold, result, E_INVALIDARG);
}
