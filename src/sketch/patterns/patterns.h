/*
 * Models both kinds of sketch pattern with one pair of class templates, a collection and its
 * pattern objects, each taking a kind struct with the types, codes and static calls that differ.
 * The collection holds the cache of pattern objects; a pattern object reaches its sketch through
 * the collection and keeps its elements and definition as children. To make a pattern, a client
 * calls CreateDefinition on a concrete collection and passes the result to Add; to change it, the
 * client works on the pattern's definition.
 */
#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "idl/sketch/patterns.h"
#include "sketch/patterns/circular_definition.h"
#include "sketch/patterns/elements.h"
#include "sketch/patterns/owner.h"
#include "sketch/patterns/rectangular_definition.h"

class RDx2dCircularPattern;
class RDx2dRectPattern;

// What tells the two kinds of sketch pattern apart.
struct KxCircularPatternKind {
  using Collection = SketchCircularPatterns;
  using Pattern = SketchCircularPattern;
  using Definition = SketchCircularPatternDefinition;
  using DefinitionClass = CKxSketchCircularPatternDefinition;
  using Node = RDx2dCircularPattern;
  static constexpr LONG kCollectionType = kSketchCircularPatternsObject;
  // Serves both as the object's TypeCode and as the value of its Type property.
  static constexpr LONG kPatternType = kSketchCircularPatternObject;

  // With edit false, as Add calls it, pattern comes in empty and carries the new node out. With
  // edit true an existing pattern is changed.
  static HRESULT Apply(Definition& definition, RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                       bool edit);
  // Removes the pattern from the model only. The automation object has to be taken out of the
  // cache and unbound afterwards, as CKxSketchPattern::Delete does.
  static HRESULT Delete(CKxSketchBase& sketch, Node& pattern);
};

struct KxRectangularPatternKind {
  using Collection = SketchRectangularPatterns;
  using Pattern = SketchRectangularPattern;
  using Definition = SketchRectangularPatternDefinition;
  using DefinitionClass = CKxSketchRectangularPatternDefinition;
  using Node = RDx2dRectPattern;
  static constexpr LONG kCollectionType = kSketchRectangularPatternsObject;
  static constexpr LONG kPatternType = kSketchRectangularPatternObject;

  static HRESULT Apply(Definition& definition, RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                       bool edit);
  static HRESULT Delete(CKxSketchBase& sketch, Node& pattern);
};

template <class Kind>
class KxSketchPatterns;

// One pattern of a sketch: its live definition, its elements, the constraints on its geometry.
template <class Kind>
class CKxSketchPattern final
    : public KxAutomation<KxSketchPatternObjectBase, typename Kind::Pattern> {
  using Definition = typename Kind::Definition;
  using DefinitionClass = typename Kind::DefinitionClass;

 public:
  CKxSketchPattern(KxSketchPatterns<Kind>& owner, typename Kind::Node& pattern);

  LONG TypeCode() const override { return Kind::kPatternType; }
  // Goes by way of the collection, so it needs no model node and still answers after Delete.
  CKxSketchBase& GetOwnerSketch() const override;

  HRESULT get_Type(LONG* value) override;
  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_Constraints(SketchConstraintsEnumerator** result) override;
  HRESULT get_SketchStatus(LONG* value) override;
  HRESULT get_Definition(Definition** result) override;
  // Copies values into the live definition; the object passed in is not kept as the pattern's
  // definition.
  HRESULT put_Definition(Definition* value) override;
  HRESULT Delete() override;
  HRESULT get_PatternElements(SketchPatternElements** result) override;
  HRESULT get_Parent(Sketch** result) override;
  HRESULT get_RangeBox(Box2d** result) override;

 private:
  // Relies on the constructor, which accepts no other owner than a collection of the same kind.
  KxSketchPatterns<Kind>& Collection() const {
    return this->template OwnerAs<KxSketchPatterns<Kind>>();
  }
  // Expects a node just fetched with GetPatternAs, which is where a pattern that is gone gets
  // turned away.
  CComPtr<DefinitionClass> LiveDefinition(typename Kind::Node& pattern);

  // Both children are made on first request, and later requests find them here.
  KxChild<CKxSketchPatternElements> elements_;
  KxChild<DefinitionClass> definition_;
};

// The patterns of one kind in a sketch. It lists those that the sketch's pattern relations name,
// each once, and is the one place where a pattern becomes an automation object.
template <class Kind>
class KxSketchPatterns
    : public KxCollection<KxAutomation<KxSketchPatternsBase, typename Kind::Collection>,
                          typename Kind::Pattern, typename Kind::Node*> {
  using Pattern = typename Kind::Pattern;

 public:
  using KxSketchPatterns::KxCollection::KxCollection;

  LONG TypeCode() const override { return Kind::kCollectionType; }

  HRESULT Add(typename Kind::Definition* definition, Pattern** result) override;

  // Shared by Add and WrapItem, so that both use the same cache. A null pattern gives
  // E_INVALIDARG, and iid picks the interface handed out.
  HRESULT GetPatternObject(typename Kind::Node* pattern, REFIID iid, void** result);

  // Forgets a pattern that is gone.
  void ErasePattern(const RSeFatTransactedRef& pattern) { patterns_.Erase(pattern); }

 private:
  // Final, as is WrapItem: the concrete collections add CreateDefinition and leave listing and
  // wrapping alone.
  HRESULT ListItems(std::vector<typename Kind::Node*>& patterns) final;
  HRESULT WrapItem(typename Kind::Node* const& pattern, Pattern** result) final {
    return GetPatternObject(pattern, KX_IID_AND_OUT(result));
  }

  // Keyed by a transacted reference to the node. GetPatternObject adds entries and ErasePattern
  // removes them, so an erase needs the reference while it still names the node.
  KxCache<RSeFatTransactedRef, CKxSketchPattern<Kind>> patterns_;
};

// The circular patterns of a sketch.
class CKxSketchCircularPatterns final : public KxSketchPatterns<KxCircularPatternKind> {
 public:
  using KxSketchPatterns::KxSketchPatterns;

  // Makes a free definition and leaves the sketch unchanged; reserved is not read.
  HRESULT CreateDefinition(ObjectCollection* parentGeometry, IDispatch* axisEntity,
                           VARIANT naturalDirection, VARIANT count, VARIANT angle, VARIANT midPlane,
                           VARIANT firstOption, VARIANT secondOption, VARIANT suppressedElements,
                           VARIANT reserved, SketchCircularPatternDefinition** result) override;
};

// The rectangular patterns of a sketch.
class CKxSketchRectangularPatterns final : public KxSketchPatterns<KxRectangularPatternKind> {
 public:
  using KxSketchPatterns::KxSketchPatterns;

  // The second direction is optional: only parentGeometry and directionOneEntity have to be given.
  HRESULT CreateDefinition(ObjectCollection* parentGeometry, IDispatch* directionOneEntity,
                           VARIANT countOne, VARIANT naturalDirectionOne, VARIANT midPlaneOne,
                           VARIANT spacingOne, VARIANT directionTwoEntity, VARIANT countTwo,
                           VARIANT naturalDirectionTwo, VARIANT midPlaneTwo, VARIANT spacingTwo,
                           VARIANT firstOption, VARIANT secondOption, VARIANT suppressedElements,
                           VARIANT reserved, SketchRectangularPatternDefinition** result) override;
};

// Keeps files that include this header from instantiating the templates, whose bodies they cannot
// see. Each line pairs with one at the end of patterns.cpp.
extern template class CKxSketchPattern<KxCircularPatternKind>;
extern template class CKxSketchPattern<KxRectangularPatternKind>;
extern template class KxSketchPatterns<KxCircularPatternKind>;
extern template class KxSketchPatterns<KxRectangularPatternKind>;
