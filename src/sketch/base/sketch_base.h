#pragma once

#include <cstddef>
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "basekit/part_representation.h"
#include "core/cache.h"
#include "core/node_object.h"
#include "dsgmodel/sketch/sketch.h"
#include "idl/sketch/sketch.h"
#include "sketch/base/entity_input.h"
#include "sketchsvc/point_input.h"
#include "sketchsvc/sketch_service.h"

class RDx2dCircularPattern;
class RDx2dRectPattern;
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

// What an operation on a sketch as a whole starts from.
struct KxSketchEdit {
  RDxNode* node = nullptr;  // What the object stands for, which may be the owner of `sketch`.
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchService* service = nullptr;
};

// What every 2D sketch is: the owner of its collections, and the one place where its geometry
// becomes automation objects. KxServe puts the members of `Sketch` on an interface.
class CKxSketchBase : public KxNodeObject {
 public:
  // The one bit of a sketch's database state.
  static constexpr LONG kSketchState = 0x2;

  // The planar sketch that holds the geometry: by default, the model object itself.
  virtual RDxPlanarSketch* GetInternalSketch() { return NodeAs<RDxPlanarSketch>(); }

  // The same for the first line of a member: E_FAIL while there is none.
  HRESULT RequireInternalSketch(RDxPlanarSketch*& sketch);

  HRESULT GetSketchService(IKxSketchService*& service);

  // E_FAIL while the sketch, or its document, is gone.
  HRESULT BeginEdit(KxSketchEdit& edit);

  // Checks, in this order, that no point is null, that the sketch is there, and that each point
  // is a transient point or a point of this sketch; a refusal names the point.
  HRESULT BeginAddition(std::initializer_list<KxSketchArgument> points, KxSketchAddition& addition);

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

  // E_INVALIDARG for a null pattern.
  HRESULT GetCircularPatternObject(RDx2dCircularPattern* pattern, REFIID iid, void** result);
  HRESULT GetRectangularPatternObject(RDx2dRectPattern* pattern, REFIID iid, void** result);

  // The block at the end of a path of instances.
  HRESULT GetSketchBlockObject(const RDxSketchOccPath& path, REFIID iid, void** result);

  // The innermost block, or all from the outermost, of a path without its last `leftOut` entries.
  HRESULT GetContainingSketchBlock(const RDxSketchOccPath& path, std::size_t leftOut,
                                   SketchBlock** result);
  HRESULT GetContainingSketchBlocks(const RDxSketchOccPath& path, std::size_t leftOut,
                                    SketchBlocksEnumerator** result);

  // Members of `Sketch` that every sketch serves alike.
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_Visible(VARIANT_BOOL* value);
  HRESULT Edit();
  HRESULT ExitEdit();
  HRESULT get_DatabaseState(LONG* value);
  HRESULT put_DatabaseState(LONG value);
  HRESULT get_ConstraintStatus(SketchConstraintStatusEnum* value);
  HRESULT get_DeferUpdates(VARIANT_BOOL* value);
  HRESULT put_DeferUpdates(VARIANT_BOOL value);
  HRESULT SketchServiceOperation49();

  // How all of its geometry is drawn.
  HRESULT get_Color(Color** result);
  HRESULT put_Color(Color* value);
  HRESULT get_LineType(LineTypeEnum* value);
  HRESULT put_LineType(LineTypeEnum value);
  HRESULT get_LineWeight(double* value);
  HRESULT put_LineWeight(double value);
  HRESULT GetCustomLineType(BSTR* name, BSTR* description);
  HRESULT SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace);

  // Edits of several items at once.
  HRESULT TransformByVector(IDispatch* items, IDispatch* vector, VARIANT_BOOL copy,
                            VARIANT_BOOL detach, ObjectsEnumerator** result);
  HRESULT TransformAboutPoint(IDispatch* items, IDispatch* center, double angle, VARIANT_BOOL copy,
                              VARIANT_BOOL detach, ObjectsEnumerator** result);
  HRESULT TransferToSketch(Sketch* target);
  HRESULT TransferEntitiesToSketch(IDispatch* items, Sketch* target, VARIANT position);
  HRESULT OffsetByDistance(IDispatch* curves, double distance, VARIANT_BOOL rightSide,
                           VARIANT_BOOL followChain, VARIANT_BOOL construction,
                           SketchEntitiesEnumerator** result);
  HRESULT OffsetThroughPoint(IDispatch* curves, IDispatch* point, VARIANT_BOOL followChain,
                             VARIANT_BOOL construction, SketchEntitiesEnumerator** result);

  // Slots, whose size is their width.
  HRESULT AddByTwoPointsAndSize1(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result);
  HRESULT AddByTwoPointsAndSize2(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result);
  HRESULT AddByTwoPointsAndSize3(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result);
  HRESULT AddByThreePointsAndSize(IDispatch* first, IDispatch* second, IDispatch* third,
                                  double size, SketchEntitiesEnumerator** result);
  HRESULT AddByTwoPointsAngleAndSize(IDispatch* first, IDispatch* second, double angle, double size,
                                     SketchEntitiesEnumerator** result);

  // What it holds.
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

  // The part representation in which the object was made.
  UTxPartRepID Representation() const { return representation_; }

  HRESULT GetSketchFlag(bool (RDxPlanarSketch::*query)() const, VARIANT_BOOL* value);

  // `Name` of a sketch that goes by the name of its node. The name that it has changes nothing.
  HRESULT GetNodeName(BSTR* name) const;
  HRESULT ChangeNodeName(BSTR name);

 private:
  const UTxPartRepID representation_ = UTxUtil::GetPartRepID();
  KxCache<std::type_index, KxObject, KxKeep::kWhileOwnerLives> children_;
};
