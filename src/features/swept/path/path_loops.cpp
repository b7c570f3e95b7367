/*
 * Turns what a client passes, be it a sketch curve, a collection of them or a path object, into
 * the RDxLoop3 that features are built on, and words the refusal when that fails. The two creating
 * functions check each curve for its kind, its document and the use of its sketch, then have the
 * part's feature creator or the assembly's feature service make the chain. KxResolvePathLoop
 * starts from an existing path object instead, gets its chain through CKxPath::GetLoop3 and tests
 * it against the caller's KxPathRules. KxSetHeldPath relies on it for definitions that keep a path
 * between calls.
 */
#include "features/swept/path/path_loops.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/sketch_items.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/swept/path_operations.h"
#include "features/swept/path/path.h"
#include "idl/collections.h"

namespace {

// What the argument that the member is about is said to be when it is no curve of a sketch: the
// curve itself, or the collection that holds it.
constexpr std::wstring_view kNoCurve = L" is no curve of a sketch";
constexpr std::wstring_view kHoldsNoCurve = L" holds what is no curve of a sketch";

HRESULT RefuseUsedSketch(HRESULT failure) {
  return KxFailBecauseOfArgument(failure, L" runs over a sketch that a feature uses");
}

HRESULT RefuseMixedSketches() {
  return KxFailBecauseOfArgument(E_INVALIDARG,
                                 L" holds curves of sketches in a plane and of 3D sketches alike");
}

HRESULT RefuseCrossing(HRESULT failure) {
  return KxFailBecauseOfArgument(failure, L" makes a chain that crosses itself");
}

// The curve behind a 2D sketch entity of the document, whose sketch features may still use;
// `refused` for what is no curve or lies in such a sketch.
HRESULT ReadSketchCurve(const CCalvoraPvtFactory& factory, IUnknown* entity,
                        RDxSketchOccGeom& curve, HRESULT refused, std::wstring_view noCurve) {
  const RDxICurve2 view(KxGetSketchEntityView(entity));
  // The order of the checks settles the answer: first that there is a curve with a sketch, then
  // that the sketch is of this document, and only then whether a feature uses it. `curve` is
  // written last, so a refusal leaves it untouched.
  KX_REQUIRE(view && view.GetPlanarSketch(), KxFailBecauseOfArgument(refused, noCurve));
  KX_TRY(KxRequireOwnNode(&factory, view.GetPlanarSketch()));
  KX_REQUIRE(KxIsSketchAvailable(*view.GetPlanarSketch()), RefuseUsedSketch(refused));
  curve = view.GetSketchOccGeom();
  return S_OK;
}

// The curve behind a 3D sketch entity of the document, whose sketch features may still use;
// `refused` for what is no curve or lies in such a sketch.
HRESULT ReadSketchCurve3(const CCalvoraPvtFactory& factory, IUnknown* entity, RDxCurve3*& curve,
                         HRESULT refused, std::wstring_view noCurve) {
  KX_TRY(KxReadOwnNode(&factory, entity, curve));
  KX_REQUIRE(curve && curve->GetSketch3d(), KxFailBecauseOfArgument(refused, noCurve));
  const RDxSketch3d& sketch = *curve->GetSketch3d();
  // The rule of KxIsSketchAvailable, written out because that function takes sketches in a plane
  // only.
  KX_REQUIRE(sketch.IsShared() || !sketch.IsConsumed(), RefuseUsedSketch(refused));
  return S_OK;
}

// A part's feature creator makes its chains; an assembly's feature service makes its own.
HRESULT GetPathOperations(CCalvoraPvtFactory& factory, IKxPathOperations*& paths) {
  paths = nullptr;
  // An assembly has no feature creator: its features' paths come from its feature service.
  if (factory.GetDocumentType() == KxDocumentType::kAssembly) {
    IKxFeatureService* service = nullptr;
    KX_TRY(factory.GetFeatureService(service));
    KX_REQUIRE(service, E_FAIL);
    paths = &service->AssemblyFeatures().Paths();
    return S_OK;
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator));
  paths = &creator->Paths();
  return S_OK;
}

constexpr std::wstring_view kOneKindOfSketch = L"a path over the curves of one kind of sketch";

// `failure`, saying why of the argument that the rules name; where they name none, of the
// argument that the member is about.
HRESULT Refuse(const KxPathRules& rules, HRESULT failure, KxArgumentFault fault,
               std::wstring_view detail = {}) {
  return KxRefuseArgument(failure, rules.argument, fault, detail);
}

// KxFailBecause is given the whole sentence, so the argument's name is put in front here: L"Path"
// gives "Path runs over a sketch that a feature uses". Without a name, the wording is left to
// KxFailBecauseOfArgument.
HRESULT RefuseUsed(const KxPathRules& rules) {
  if (rules.argument.empty()) {
    return KxFailBecauseOfArgument(rules.refused, L" runs over a sketch that a feature uses");
  }
  // Joining the strings can throw when memory runs out; the bare code is returned then, so the
  // refusal still reaches the caller as an HRESULT.
  try {
    return KxFailBecause(rules.refused,
                         std::wstring(rules.argument) + L" runs over a sketch that a feature uses");
  } catch (...) {
    return rules.refused;
  }
}

}  // namespace

bool KxIsSketchAvailable(const RDxPlanarSketch& sketch) {
  // A sketch that is both consumed and shared passes; only one that is consumed and not shared
  // fails.
  return sketch.IsShared() || !sketch.IsConsumed();
}

HRESULT KxCreatePathFromCurve(CCalvoraPvtFactory& factory, IDispatch* curve, RDxLoop3*& loop) {
  loop = nullptr;
  KX_REQUIRE(curve, E_INVALIDARG);
  IKxPathOperations* paths = nullptr;
  KX_TRY(GetPathOperations(factory, paths));
  // The 3D kind is asked for first, so whatever reaches the other branch must be a planar sketch
  // entity or is refused.
  if (KxAnswers(curve, kSketchEntity3DId)) {
    RDxCurve3* start = nullptr;
    KX_TRY(ReadSketchCurve3(factory, curve, start, E_FAIL, kNoCurve));
    KX_TRY(paths->CreatePathFromCurve3(*start, loop));
  } else {
    KX_REQUIRE(KxAnswers(curve, kSketchEntityId), KxFailBecauseOfArgument(E_FAIL, kNoCurve));
    // A part refuses what its sketch in a plane cannot give; an assembly's curves fail as a 3D
    // sketch's do.
    const bool inAssembly = factory.GetDocumentType() == KxDocumentType::kAssembly;
    RDxSketchOccGeom start;
    KX_TRY(ReadSketchCurve(factory, curve, start, inAssembly ? E_FAIL : E_INVALIDARG, kNoCurve));
    KX_TRY(paths->CreatePathFromCurve(start, loop));
  }
  // Crossing can be tested only once the chain is made. `loop` is already set when this refuses,
  // so a caller has to go by the result code and not by the pointer.
  KX_REQUIRE(!loop->IsSelfIntersecting(), RefuseCrossing(E_FAIL));
  return S_OK;
}

HRESULT KxCreatePathFromCurves(CCalvoraPvtFactory& factory, ObjectCollection& curves,
                               RDxLoop3*& loop) {
  loop = nullptr;
  IKxPathOperations* paths = nullptr;
  KX_TRY(GetPathOperations(factory, paths));
  LONG count = 0;
  KX_TRY(curves.get_Count(&count));
  KX_REQUIRE(count > 0, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  // Curves of one kind: of sketches in a plane, or of 3D sketches.
  RDxSketchOccGeoms steps;
  std::vector<RDxCurve3*> steps3;
  // Items of the collection count from 1, so the last one is read at `count` itself.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(curves.get_Item(index, &item));
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item),
               KxFailBecauseOfArgument(E_INVALIDARG, kHoldsNoCurve));
    if (KxAnswers(item, kSketchEntity3DId)) {
      // Each branch requires the other list to be empty, so the first curve fixes the kind:
      // planar, planar, 3D is refused at the third item.
      KX_REQUIRE(steps.empty(), RefuseMixedSketches());
      // The slot is added first and filled in place. A refusal leaves the function at once, so a
      // slot that was not filled never reaches the path operations.
      KX_TRY(ReadSketchCurve3(factory, item, steps3.emplace_back(), E_INVALIDARG, kHoldsNoCurve));
      continue;
    }
    KX_REQUIRE(KxAnswers(item, kSketchEntityId),
               KxFailBecauseOfArgument(E_INVALIDARG, kHoldsNoCurve));
    KX_REQUIRE(steps3.empty(), RefuseMixedSketches());
    KX_TRY(ReadSketchCurve(factory, item, steps.emplace_back(), E_INVALIDARG, kHoldsNoCurve));
  }
  // With at least one curve and no mixing, exactly one list is filled, so the empty one tells
  // which call to make.
  KX_TRY(steps3.empty() ? paths->CreatePathFromCurves(steps, loop)
                        : paths->CreatePathFromCurves3(steps3, loop));
  KX_REQUIRE(!loop->IsSelfIntersecting(), RefuseCrossing(E_INVALIDARG));
  return S_OK;
}

HRESULT KxResolvePathLoop(IUnknown* object, const KxPathRules& rules, KxPathLoop& path) {
  // Cleared first and filled only at the two successful ends, so after a refusal the caller holds
  // neither a chain nor a path.
  path = {};
  KX_REQUIRE(object, Refuse(rules, rules.notGiven, KxArgumentFault::kNotGiven));
  CKxPath* own = KxOwnObject<CKxPath>(object);
  KX_REQUIRE(own, Refuse(rules, rules.notAPath, KxArgumentFault::kWrongKind, L"a path"));
  RDxLoop3* loop = own->GetLoop3();
  KX_REQUIRE(loop, Refuse(rules, rules.notAPath, KxArgumentFault::kGone));
  if (rules.document) {
    KX_TRY(KxRequirePathOfDocument(rules.document, object, rules.argument));
  }
  const RDxTraversals traversals = loop->GetTraversals();
  // GetTraversals yields planar steps alone, so the counts tell the kinds apart. Three 3D steps
  // give 0 against 3 and are handled here; two planar and one 3D give 2 against 3 and are refused
  // as mixed; three planar give 3 against 3 and go on below.
  if (traversals.size() != loop->GetSteps().size()) {
    // Steps over curves of a 3D sketch, all of one sketch.
    KX_REQUIRE(traversals.empty(),
               Refuse(rules, rules.refused, KxArgumentFault::kWrongKind, kOneKindOfSketch));
    const RDxSketch3d* first = nullptr;
    for (const RDxCurveTraversal* step : loop->GetSteps()) {
      const auto* spatial = KxMetaCast<RDxCurve3Traversal>(step);
      const RDxSketch3d* sketch = spatial ? spatial->GetSketch3d() : nullptr;
      KX_REQUIRE(sketch, Refuse(rules, rules.refused, KxArgumentFault::kGone));
      KX_REQUIRE(!first || sketch == first,
                 Refuse(rules, rules.refused, KxArgumentFault::kWrongKind, kOneKindOfSketch));
      KX_REQUIRE(!rules.refuseUsedSketch || sketch->IsShared() || !sketch->IsConsumed(),
                 RefuseUsed(rules));
      // After the first step this no longer changes the value, since each later sketch has to
      // equal `first` to get here.
      first = sketch;
    }
    path.loop = loop;
    path.path = own;
    return S_OK;
  }
  // A chain without steps has equal counts, 0 and 0, so it passes by the branch above and is
  // refused here.
  KX_REQUIRE(!traversals.empty(), Refuse(rules, rules.refused, KxArgumentFault::kEmpty));
  for (const RDxCurve2Traversal* traversal : traversals) {
    const RDxPlanarSketch* sketch = traversal->GetSketch();
    KX_REQUIRE(sketch, Refuse(rules, rules.refused, KxArgumentFault::kGone));
    KX_REQUIRE(!rules.refuseUsedSketch || KxIsSketchAvailable(*sketch), RefuseUsed(rules));
    // One curve that the member does not take refuses the whole path, with rules.wrongCurve and
    // not rules.refused.
    KX_REQUIRE(!rules.acceptsCurve || rules.acceptsCurve(RDxICurve2(traversal->GetCurve())),
               Refuse(rules, rules.wrongCurve, KxArgumentFault::kWrongKind,
                      L"a path over curves that the member takes"));
  }
  path.loop = loop;
  path.path = own;
  return S_OK;
}

HRESULT KxRequirePathOfDocument(const CCalvoraPvtFactory* factory, IUnknown* path,
                                std::wstring_view argument) {
  CKxPath* own = KxOwnObject<CKxPath>(path);
  const HRESULT same = own ? KxRequireSameDocument(factory, own->Factory()) : S_OK;
  // Only E_INVALIDARG is reworded to name the argument; success and other failures pass through as
  // they came.
  if (same != E_INVALIDARG || argument.empty()) {
    return same;
  }
  return KxRefuseArgument(same, argument, KxArgumentFault::kOtherDocument);
}

HRESULT KxPathReadOrFail(HRESULT read) {
  // E_INVALIDARG from KxResolvePathLoop comes out as E_FAIL, and a success code such as S_FALSE as
  // plain S_OK.
  return SUCCEEDED(read) ? S_OK : KxRecode(read, E_FAIL);
}

HRESULT KxGetHeldPath(const KxPathLoop& held, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(held.path, E_FAIL);
  return KxHandOut(held.path, result);
}

HRESULT KxSetHeldPath(const CCalvoraPvtFactory* factory, IDispatch* path, KxPathLoop& held,
                      std::wstring_view argument) {
  // With refuseUsedSketch off, a definition may hold a path over a sketch that a feature already
  // uses; the codes for refusals keep their defaults.
  const KxPathRules rules = {.refuseUsedSketch = false, .document = factory, .argument = argument};
  KX_REQUIRE(path, Refuse(rules, rules.notGiven, KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory, E_FAIL);
  // Read into a local because KxResolvePathLoop clears its output at the start: reading straight
  // into `held` would lose the path that has to stay when the new one is refused.
  KxPathLoop read;
  KX_TRY(KxResolvePathLoop(path, rules, read));
  held = std::move(read);
  return S_OK;
}
