// Where a sketch hands out the objects of its patterns.

#include "dsgmodel/sketch/pattern2.h"
#include "sketch/base/sketch_base.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/patterns/patterns.h"

namespace {

// Both kinds of pattern share this path: the sketch hands over its child collection of the wanted
// type, and that collection answers for the node.
template <class Collection, class Node>
HRESULT GetPatternOf(CKxSketchBase& sketch, Node* pattern, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(pattern, E_INVALIDARG);
  const CComPtr<Collection> patterns = sketch.Child<Collection>();
  KX_REQUIRE(patterns, E_FAIL);
  return patterns->GetPatternObject(pattern, iid, result);
}

// Turns the planar sketch that holds the pattern into a sketch object seen through `context`,
// which the factory methods below then ask for the pattern.
template <class Node>
HRESULT GetSketchOfPattern(CKxSketchFactory& factory, Node* pattern,
                           IKxComponentOccurrence* context, CComPtr<CKxSketchBase>& sketch) {
  // Has to come first, because the next statement calls a method on the node.
  KX_REQUIRE(pattern, E_INVALIDARG);
  return factory.GetSketchObject(pattern->GetPlanarSketch(), context, sketch);
}

}  // namespace

HRESULT CKxSketchBase::GetCircularPatternObject(RDx2dCircularPattern* pattern, REFIID iid,
                                                void** result) {
  return GetPatternOf<CKxSketchCircularPatterns>(*this, pattern, iid, result);
}

HRESULT CKxSketchBase::GetRectangularPatternObject(RDx2dRectPattern* pattern, REFIID iid,
                                                   void** result) {
  return GetPatternOf<CKxSketchRectangularPatterns>(*this, pattern, iid, result);
}

HRESULT CKxSketchFactory::GetCircularPatternObject(RDx2dCircularPattern* pattern,
                                                   IKxComponentOccurrence* context, REFIID iid,
                                                   void** result) {
  // Cleared here although the sketch's method clears it again: if the sketch cannot be found, that
  // method is not reached, and the caller would keep whatever the pointer held before.
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(GetSketchOfPattern(*this, pattern, context, sketch));
  // `context` is not passed on, since it has already decided which sketch object is asked.
  return sketch->GetCircularPatternObject(pattern, iid, result);
}

HRESULT CKxSketchFactory::GetRectangularPatternObject(RDx2dRectPattern* pattern,
                                                      IKxComponentOccurrence* context, REFIID iid,
                                                      void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(GetSketchOfPattern(*this, pattern, context, sketch));
  return sketch->GetRectangularPatternObject(pattern, iid, result);
}
