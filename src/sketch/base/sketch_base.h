#pragma once

#include <cstddef>
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "core/cache.h"
#include "core/node_object.h"
#include "dsgmodel/sketch/sketch.h"
#include "idl/sketch/sketch.h"
#include "sketchsvc/point_input.h"
#include "sketchsvc/sketch_service.h"

class RDxConstraint2;
struct SketchBlock;
struct SketchBlocks;
struct SketchBlocksEnumerator;

// What an operation that adds to a sketch starts from.
struct KxSketchAddition {
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchService* service = nullptr;
  std::vector<KxPoint2dInput> points;
};

// What every 2D sketch is: the owner of its collections, and the one place where its geometry
// becomes automation objects. CKxSketch puts the members of `Sketch` on an interface.
class CKxSketchBase : public KxNodeObject {
 public:
  // The planar sketch that holds the geometry: by default, the model object itself.
  virtual RDxPlanarSketch* GetInternalSketch() { return NodeAs<RDxPlanarSketch>(); }

  // The same for the first line of a member: E_FAIL while there is none.
  HRESULT RequireInternalSketch(RDxPlanarSketch*& sketch);

  HRESULT GetSketchService(IKxSketchService*& service);

  // Checks, in this order, that no point is null, that the sketch is there, and that each point
  // is a transient point or a sketch point.
  HRESULT BeginAddition(std::initializer_list<IUnknown*> points, KxSketchAddition& addition);

  // The sketch's one `Class`, made on first use and kept as long as the sketch lives. Null when
  // memory is exhausted.
  template <class Class>
  CComPtr<Class> Child() {
    return static_cast<Class*>(children_.GetOrCreate<Class>(typeid(Class), *this).p);
  }

  // The entity of geometry that this sketch shows; S_FALSE and null for a kind that has none.
  HRESULT GetEntityObject(const RDxIGeometry2& geometry, REFIID iid, void** result);

  // Both leave out what is gone, is no geometry, or is never shown to clients.
  HRESULT MakeEntitiesEnumerator(const RDxSketchOccGeoms& geometries,
                                 SketchEntitiesEnumerator** result);
  HRESULT MakeEntitiesEnumeratorFromRefs(const RDxNodes& nodes, SketchEntitiesEnumerator** result);

  HRESULT GetConstraintObject(RDxConstraint2* constraint, REFIID iid, void** result);

  // The block at the end of a path of instances.
  HRESULT GetSketchBlockObject(const RDxSketchOccPath& path, REFIID iid, void** result);

  // The innermost block, or all from the outermost, of a path without its last `leftOut` entries.
  HRESULT GetContainingSketchBlock(const RDxSketchOccPath& path, std::size_t leftOut,
                                   SketchBlock** result);
  HRESULT GetContainingSketchBlocks(const RDxSketchOccPath& path, std::size_t leftOut,
                                    SketchBlocksEnumerator** result);

  HRESULT get_Name(BSTR* name);
  HRESULT get_DataIO(DataIO** result);
  HRESULT get_SketchEntities(SketchEntitiesEnumerator** result);
  HRESULT get_SketchPoints(SketchPoints** result);
  HRESULT get_SketchLines(SketchLines** result);
  HRESULT get_SketchArcs(SketchArcs** result);
  HRESULT get_SketchCircles(SketchCircles** result);
  HRESULT get_SketchEllipses(SketchEllipses** result);
  HRESULT get_SketchEllipticalArcs(SketchEllipticalArcs** result);
  HRESULT get_SketchSplines(SketchSplines** result);
  HRESULT get_SketchFixedSplines(SketchFixedSplines** result);
  HRESULT get_SketchOffsetSplines(SketchOffsetSplines** result);
  HRESULT get_SketchControlPointSplines(SketchControlPointSplines** result);
  HRESULT get_SketchEquationCurves(SketchEquationCurves** result);
  HRESULT get_GeometricConstraints(GeometricConstraints** result);
  HRESULT get_DimensionConstraints(DimensionConstraints** result);
  HRESULT get_TextBoxes(TextBoxes** result);
  HRESULT get_SketchBlocks(SketchBlocks** result);
  HRESULT get_SketchRectangularPatterns(SketchRectangularPatterns** result);
  HRESULT get_SketchCircularPatterns(SketchCircularPatterns** result);

 protected:
  using KxNodeObject::KxNodeObject;

 private:
  KxCache<std::type_index, KxObject, KxKeep::kWhileOwnerLives> children_;
};
