#pragma once

#include <string_view>

#include "geomlib/matrix.h"
#include "idl/sketch/planar_sketch.h"
#include "sketch/base/sketch_base.h"

class IKxAssemblyService;
class RDxAligner;
class RDxSketchSource;

// What every sketch on a plane of the model is, be it a part's, an assembly's or a block
// definition. CKxPlanarSketchAndBlockDefinitionTemplate puts these members on an interface.
class CKxPlanarSketchAndBlockDefinitionBase : public CKxSketchBase {
 public:
  using CKxSketchBase::CKxSketchBase;

  // Placement.
  HRESULT get_PlanarEntity(IDispatch** result);
  HRESULT put_PlanarEntity(IDispatch* entity);
  HRESULT get_AxisEntity(IDispatch** result);
  HRESULT put_AxisEntity(IDispatch* entity);
  HRESULT get_OriginPoint(IDispatch** result);
  HRESULT put_OriginPoint(IDispatch* entity);
  HRESULT get_NaturalAxisDirection(VARIANT_BOOL* value);
  HRESULT put_NaturalAxisDirection(VARIANT_BOOL value);
  HRESULT get_AxisIsX(VARIANT_BOOL* value);
  HRESULT put_AxisIsX(VARIANT_BOOL value);

  // Spaces. Model space is that of the assembly for a sketch that is seen through an occurrence.
  HRESULT get_PlanarEntityGeometry(Plane** result);
  HRESULT get_AxisEntityGeometry(Line** result);
  HRESULT get_OriginPointGeometry(Point** result);
  HRESULT get_Transformation(Matrix** result);
  HRESULT get_ModelToSketchTransform(Matrix** result);
  HRESULT SketchToModelSpace(IDispatch* point, Point** result);
  HRESULT ModelToSketchSpace(IDispatch* point, Point2d** result);

  // Projection.
  HRESULT AddByProjectingEntity(IDispatch* entity, SketchEntity** result);
  HRESULT AddByProjectingFace(IDispatch* face, IDispatch* point, SketchEntity** result);

  // States and relations.
  HRESULT get_Visible(VARIANT_BOOL* value);
  HRESULT get_Adaptive(VARIANT_BOOL* value);
  HRESULT put_Adaptive(VARIANT_BOOL value);
  HRESULT get_StateFlag(VARIANT_BOOL* value);
  HRESULT put_StateFlag(VARIANT_BOOL value);
  HRESULT get_Exported(VARIANT_BOOL* value);
  HRESULT put_Exported(VARIANT_BOOL value);
  HRESULT get_Reference(VARIANT_BOOL* value);
  HRESULT get_Consumed(VARIANT_BOOL* value);
  HRESULT get_Dependents(ObjectsEnumerator** result);
  HRESULT get_SourceSketch(PlanarSketch** result);
  HRESULT SketchServiceOperation45();

 protected:
  HRESULT GetAligner(RDxAligner*& aligner);

  // The path of the occurrence; the null path for a sketch that is seen directly.
  HRESULT GetContextPath(FBxPath& path) const;

  // The service of the assembly that sees the sketch, and the path along which it does.
  HRESULT GetViewingAssembly(IKxAssemblyService*& assembly, FBxPath& path) const;

 private:
  HRESULT GetSketchToModel(ZmGeMatrix3d& transform);
  HRESULT GetInputObject(RDxSketchSource* (RDxAligner::*input)() const, IDispatch** result);
  HRESULT ReadInput(IUnknown* entity, FBxPathedObject& input, std::wstring_view argument);
  HRESULT SetAlignment(bool axisIsX, bool reversed);
  bool LivesInPart();
};
