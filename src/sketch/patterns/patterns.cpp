/*
 * Implements the sketch's pattern collections and pattern objects, with one body for both kinds. A
 * collection finds patterns through the pattern dimensions of the sketch, while Add first applies
 * a definition to the model and then wraps the node that results; both end in GetPatternObject,
 * which looks in the cache before it makes a wrapper. Properties of a pattern object fetch the
 * model node anew on each call, so an object whose pattern is gone fails instead of giving old
 * answers. The kind struct supplies the node type, the codes and the calls that apply or delete.
 * Two file-local helpers gather the range box.
 */
#include "sketch/patterns/patterns.h"

#include <algorithm>
#include <utility>

#include "core/enumerators/enumerator.h"
#include "core/transient.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/pattern2.h"
#include "geomlib/bound_block.h"
#include "idl/sketch/entity.h"
#include "sketch/base/sketch_argument.h"
#include "sketch/base/sketch_base.h"
#include "sketch/patterns/apply.h"
#include "sketchsvc/pattern_operations.h"

namespace {

using CKxPatternConstraintsEnumerator =
    CKxNewEnumT<SketchConstraintsEnumerator, IDispatch, kSketchConstraintsEnumeratorObject>;

// Negative, so that swell draws a curve's box in rather than widening it.
constexpr double kPatternRangeSwell = -1e-8;
// Constraint states 0 to 3 are added to this code: state 2 reads as 0xCA03, and state 3 as 0xCA04,
// the unknown code. A state of 7 would pass the last code and so reads as 0xCA04 too.
constexpr LONG kFirstSketchStatus = 0xCA01;
constexpr LONG kUnknownSketchStatus = 0xCA04;

// Declared ahead because the two helpers call each other: a block's definition may itself hold
// blocks.
HRESULT AddRangeOf(const RDxGeometry2& geometry, ZmGeBoundBlock2d& range);

// The box of what a block's definition draws, as the block places it; the origin stands for an
// empty definition.
HRESULT AddInstanceRange(const RDxRigidSetInstance2& instance, ZmGeBoundBlock2d& range) {
  // Gathered in the definition's own coordinates; the transform is applied once, to the finished
  // box.
  ZmGeBoundBlock2d inside;
  if (const RDxSketchRigidSetDef* definition = instance.GetDefinition()) {
    for (const RDxGeometry2* each : definition->GetGeometries()) {
      // The insertion point is left out, or it could stretch the box beyond what the block draws.
      if (each != definition->GetInsertPoint()) {
        KX_TRY(AddRangeOf(*each, inside));
      }
    }
  }
  // Also the case when the instance has no definition. The block then adds one placed point to the
  // range.
  if (inside.isEmpty()) {
    inside.add(ZmGePoint2d());
  }
  const ZmGeMatrix2d& transform = instance.GetInstanceTransform();
  // Two opposite corners are not enough once the block is turned. For a box from (0,0) to (2,1)
  // turned by 45 degrees, they reach x from 0 to about 0.71, while all four reach from about -0.71
  // to 1.41. The result bounds the turned box, so it can be wider than the geometry inside.
  const ZmGePoint2d corners[] = {inside.minPoint,
                                 {inside.minPoint.x, inside.maxPoint.y},
                                 inside.maxPoint,
                                 {inside.maxPoint.x, inside.minPoint.y}};
  for (const ZmGePoint2d& corner : corners) {
    range.add(transform * corner);
  }
  return S_OK;
}

HRESULT AddRangeOf(const RDxGeometry2& geometry, ZmGeBoundBlock2d& range) {
  // Points and blocks are sorted out first; what is left has to be a curve.
  if (const auto* point = KxMetaCast<RDxPoint2>(&geometry)) {
    range.add(point->GetPosition());
    return S_OK;
  }
  if (const auto* instance = KxMetaCast<RDxRigidSetInstance2>(&geometry)) {
    return AddInstanceRange(*instance, range);
  }
  const RDxICurve2 curve(&geometry);
  // One degenerate curve, or a node that is no curve, fails the whole range, nested blocks
  // included.
  KX_REQUIRE(curve && !curve.IsDegenerate(), E_FAIL);
  const ZmGeBoundBlock2d shrunk =
      curve.AllocZmGeCurve2d()->orthoBoundBlock().swell(kPatternRangeSwell);
  range.add(shrunk.minPoint).add(shrunk.maxPoint);
  return S_OK;
}

}  // namespace

HRESULT KxCircularPatternKind::Apply(Definition& definition, RSeFatTransactedRef& pattern,
                                     CKxSketchBase& sketch, bool edit) {
  return KxApplyCircularPatternDefinition(definition, pattern, sketch, edit);
}

HRESULT KxCircularPatternKind::Delete(CKxSketchBase& sketch, Node& pattern) {
  IKxSketchService* service = nullptr;
  // Nothing in the model is touched unless the sketch yields its service. The wrapper is left to
  // the caller, CKxSketchPattern::Delete.
  KX_TRY(sketch.GetSketchService(service));
  return service->Patterns().DeleteCircularPattern(pattern);
}

HRESULT KxRectangularPatternKind::Apply(Definition& definition, RSeFatTransactedRef& pattern,
                                        CKxSketchBase& sketch, bool edit) {
  return KxApplyRectangularPatternDefinition(definition, pattern, sketch, edit);
}

HRESULT KxRectangularPatternKind::Delete(CKxSketchBase& sketch, Node& pattern) {
  IKxSketchService* service = nullptr;
  KX_TRY(sketch.GetSketchService(service));
  return service->Patterns().DeleteRectangularPattern(pattern);
}

template <class Kind>
CKxSketchPattern<Kind>::CKxSketchPattern(KxSketchPatterns<Kind>& owner,
                                         typename Kind::Node& pattern)
    : CKxSketchPattern::KxAutomation(owner, &pattern) {}

template <class Kind>
CKxSketchBase& CKxSketchPattern<Kind>::GetOwnerSketch() const {
  return Collection().GetOwnerSketch();
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_Type(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDx2dSketchPattern* pattern = nullptr;
  // The node itself is not used. Fetching it makes the property fail once the pattern is gone,
  // though the answer is a constant; the companion, elements and parent properties do the same.
  KX_TRY(this->GetPattern(pattern));
  return KxGetValue(Kind::kPatternType, value);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return this->GetCompanion(result);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_Constraints(SketchConstraintsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  KX_REQUIRE(pattern->GetPlanarSketch(), E_FAIL);
  KxObjectList constraints;
  for (const RDxGeometry2* geometry : pattern->GetGeometry()) {
    for (RDxConstraint2* constraint : RDxConstraint2::On(*geometry)) {
      // Internal constraints are kept from clients.
      if (constraint->GetKind() != RDxConstraintKind2::kInternal) {
        CComPtr<IUnknown>& object = constraints.emplace_back();
        // The sketch makes the constraint's object, and one failure gives up the whole list.
        KX_TRY(GetOwnerSketch().GetConstraintObject(constraint, KX_IID_AND_OUT(&object)));
      }
    }
  }
  // The enumerator takes over the list as gathered now; constraints added to the geometry later do
  // not join it.
  return KxCreate<CKxPatternConstraintsEnumerator>(result, std::move(constraints));
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_SketchStatus(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  *value = kUnknownSketchStatus;
  // The value already reads as unknown here, so the failure below leaves a defined code behind.
  const RDxPlanarSketch* sketch = pattern->GetPlanarSketch();
  KX_REQUIRE(sketch, E_FAIL);
  // A state the codes do not name stays unknown rather than reading as a later code.
  const LONG state = static_cast<LONG>(sketch->GetConstraintState());
  *value = state <= kUnknownSketchStatus - kFirstSketchStatus ? kFirstSketchStatus + state
                                                              : kUnknownSketchStatus;
  return S_OK;
}

template <class Kind>
CComPtr<typename Kind::DefinitionClass> CKxSketchPattern<Kind>::LiveDefinition(
    typename Kind::Node& pattern) {
  // The first call makes the definition, owned by the collection and not by this object. Both the
  // getter and the setter of Definition come here, so they work on the same one.
  return definition_.GetOrCreate(static_cast<KxSketchPatternsBase&>(Collection()),
                                 static_cast<RDx2dSketchPattern*>(&pattern));
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_Definition(Definition** result) {
  KX_CLEAR_OUT(result);
  typename Kind::Node* pattern = nullptr;
  KX_TRY(this->GetPatternAs(pattern));
  return KxHandOut(LiveDefinition(*pattern), result);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::put_Definition(Definition* value) {
  KX_TRY(KxRequireGiven({{value, L"Definition"}}));
  typename Kind::Node* pattern = nullptr;
  KX_TRY(this->GetPatternAs(pattern));
  // The given definition does not replace the live one. Its values are taken over by EditFrom, so
  // clients that hold the live definition keep an object that still belongs to this pattern.
  const CComPtr<DefinitionClass> live = LiveDefinition(*pattern);
  KX_REQUIRE(live, E_OUTOFMEMORY);
  return live->EditFrom(*value);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::Delete() {
  typename Kind::Node* pattern = nullptr;
  KX_TRY(this->GetPatternAs(pattern));
  // The model goes first: if it refuses, the cache entry and the node reference stay as they were
  // and the object keeps working.
  KX_TRY(Kind::Delete(GetOwnerSketch(), *pattern));
  // The object stays with its clients, and answers for nothing from now on.
  const CComPtr<CKxSketchPattern> self(this);
  // The node reference is the cache key, so the entry has to go before Rebind empties it. Erasing
  // may drop the cache's hold on this object, which is why self keeps it alive until the return.
  Collection().ErasePattern(this->NodeRef());
  // With the reference empty, GetPatternAs takes its detached branch from here on.
  this->Rebind(nullptr);
  return S_OK;
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_PatternElements(SketchPatternElements** result) {
  KX_CLEAR_OUT(result);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return KxHandOut(elements_.GetOrCreate(*this), result);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_Parent(Sketch** result) {
  KX_CLEAR_OUT(result);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return KxHandOut(&GetOwnerSketch(), result);
}

template <class Kind>
HRESULT CKxSketchPattern<Kind>::get_RangeBox(Box2d** result) {
  KX_CLEAR_OUT(result);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  // The box starts from the first entity's, so that it holds the pattern's geometry alone.
  ZmGeBoundBlock2d range;
  const RDxGeometries2 geometry = pattern->GetGeometry();
  // A pattern without geometry is an error, not an empty box.
  KX_REQUIRE(!geometry.empty(), E_FAIL);
  for (const RDxGeometry2* each : geometry) {
    KX_TRY(AddRangeOf(*each, range));
  }
  return KxMakeTransient(this->Factory(), range, result);
}

template <class Kind>
HRESULT KxSketchPatterns<Kind>::ListItems(std::vector<typename Kind::Node*>& patterns) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(this->GetOwnerSketch().RequireInternalSketch(sketch));
  // The patterns are reached through the dimensions that name them. Several dimensions may name
  // one pattern, so relations naming P, P and Q give the list P, Q, in order of first mention.
  for (const RDxConstraint2* constraint : sketch->GetConstraints()) {
    const auto* relation = KxMetaCast<RDxPatternDim2>(constraint);
    // The cast to the kind's node drops patterns of the other kind, which the same constraint list
    // may name.
    auto* pattern = relation ? KxMetaCast<typename Kind::Node>(relation->GetPattern()) : nullptr;
    if (pattern && !pattern->IsDeleted() && std::ranges::count(patterns, pattern) == 0) {
      patterns.push_back(pattern);
    }
  }
  return S_OK;
}

template <class Kind>
HRESULT KxSketchPatterns<Kind>::GetPatternObject(typename Kind::Node* pattern, REFIID iid,
                                                 void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(pattern, E_INVALIDARG);
  CComPtr<CKxSketchPattern<Kind>> object = patterns_.Find(pattern);
  // A node that already has an object in the cache gets that one back; a second object would have
  // its own definition and elements.
  if (!object) {
    object = patterns_.Insert(pattern, KxNew<CKxSketchPattern<Kind>>(*this, *pattern));
  }
  KX_REQUIRE(object, E_FAIL);
  return KxHandOut(object, iid, result);
}

template <class Kind>
HRESULT KxSketchPatterns<Kind>::Add(typename Kind::Definition* definition, Pattern** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{definition, L"definition"}}));
  RSeFatTransactedRef made;
  // False asks for a new pattern. The reference starts empty, and Apply has to fill it with a node
  // of this kind, or the check below fails.
  KX_TRY(Kind::Apply(*definition, made, this->GetOwnerSketch(), false));
  auto* pattern = made.As<typename Kind::Node>();
  KX_REQUIRE(pattern, E_FAIL);
  // The new pattern enters the cache here, so a later listing finds this object.
  return GetPatternObject(pattern, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchCircularPatterns::CreateDefinition(ObjectCollection* parentGeometry,
                                                    IDispatch* axisEntity, VARIANT naturalDirection,
                                                    VARIANT count, VARIANT angle, VARIANT midPlane,
                                                    VARIANT firstOption, VARIANT secondOption,
                                                    VARIANT suppressedElements, VARIANT,
                                                    SketchCircularPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  // Just these two arguments are checked here; the variants go on to the definition as they came.
  // The unnamed last one is ignored.
  KX_TRY(KxRequireGiven({{parentGeometry, L"parentGeometry"}, {axisEntity, L"axisEntity"}}));
  // Holds the addresses of this call's own parameters, so the structure must not outlive the call.
  const CKxSketchCircularPatternDefinition::Arguments values{
      parentGeometry, axisEntity,    &naturalDirection,  &count, &angle, &midPlane,
      &firstOption,   &secondOption, &suppressedElements};
  return KxHandOut(KxNew<CKxSketchCircularPatternDefinition>(*this, values), result);
}

HRESULT CKxSketchRectangularPatterns::CreateDefinition(
    ObjectCollection* parentGeometry, IDispatch* directionOneEntity, VARIANT countOne,
    VARIANT naturalDirectionOne, VARIANT midPlaneOne, VARIANT spacingOne,
    VARIANT directionTwoEntity, VARIANT countTwo, VARIANT naturalDirectionTwo, VARIANT midPlaneTwo,
    VARIANT spacingTwo, VARIANT firstOption, VARIANT secondOption, VARIANT suppressedElements,
    VARIANT, SketchRectangularPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven(
      {{parentGeometry, L"parentGeometry"}, {directionOneEntity, L"directionOneEntity"}}));
  // The fields are filled by position. Many neighbours have the same type, so a swapped pair would
  // still compile and put a value in the wrong slot. Here too the addresses are good for this call
  // only.
  const CKxSketchRectangularPatternDefinition::Arguments values{
      parentGeometry, directionOneEntity,  &countOne,     &naturalDirectionOne, &midPlaneOne,
      &spacingOne,    &directionTwoEntity, &countTwo,     &naturalDirectionTwo, &midPlaneTwo,
      &spacingTwo,    &firstOption,        &secondOption, &suppressedElements};
  // The definition is not yet part of the sketch; it takes effect when it is passed to Add.
  return KxHandOut(KxNew<CKxSketchRectangularPatternDefinition>(*this, values), result);
}

// The template bodies are in this file alone, so the two kinds have to be instantiated here. A
// further kind needs its lines here and the matching extern ones in the header.
template class CKxSketchPattern<KxCircularPatternKind>;
template class CKxSketchPattern<KxRectangularPatternKind>;
template class KxSketchPatterns<KxCircularPatternKind>;
template class KxSketchPatterns<KxRectangularPatternKind>;
