#pragma once

#include "core/twin.h"
#include "sketch/base/sketch.h"
#include "sketch/planar/placed_sketch_base.h"

// Puts the members of CKxPlanarSketchAndBlockDefinitionBase on an interface and its Proxy twin.
template <class Plain, class Proxy>
class CKxPlanarSketchAndBlockDefinitionTemplate
    : public CKxSketch<KxTwin<CKxPlanarSketchAndBlockDefinitionBase, Plain, Proxy>> {
  using Base = CKxPlanarSketchAndBlockDefinitionBase;

 public:
  using CKxSketch<KxTwin<Base, Plain, Proxy>>::CKxSketch;

  HRESULT get_PlanarEntity(IDispatch** result) override { return Base::get_PlanarEntity(result); }
  HRESULT put_PlanarEntity(IDispatch* entity) override { return Base::put_PlanarEntity(entity); }
  HRESULT get_AxisEntity(IDispatch** result) override { return Base::get_AxisEntity(result); }
  HRESULT put_AxisEntity(IDispatch* entity) override { return Base::put_AxisEntity(entity); }
  HRESULT get_OriginPoint(IDispatch** result) override { return Base::get_OriginPoint(result); }
  HRESULT put_OriginPoint(IDispatch* entity) override { return Base::put_OriginPoint(entity); }
  HRESULT get_NaturalAxisDirection(VARIANT_BOOL* value) override {
    return Base::get_NaturalAxisDirection(value);
  }
  HRESULT put_NaturalAxisDirection(VARIANT_BOOL value) override {
    return Base::put_NaturalAxisDirection(value);
  }
  HRESULT get_AxisIsX(VARIANT_BOOL* value) override { return Base::get_AxisIsX(value); }
  HRESULT put_AxisIsX(VARIANT_BOOL value) override { return Base::put_AxisIsX(value); }
  HRESULT get_PlanarEntityGeometry(Plane** result) override {
    return Base::get_PlanarEntityGeometry(result);
  }
  HRESULT get_AxisEntityGeometry(Line** result) override {
    return Base::get_AxisEntityGeometry(result);
  }
  HRESULT get_OriginPointGeometry(Point** result) override {
    return Base::get_OriginPointGeometry(result);
  }
  HRESULT get_Transformation(Matrix** result) override { return Base::get_Transformation(result); }
  HRESULT get_ModelToSketchTransform(Matrix** result) override {
    return Base::get_ModelToSketchTransform(result);
  }
  HRESULT SketchToModelSpace(IDispatch* point, Point** result) override {
    return Base::SketchToModelSpace(point, result);
  }
  HRESULT ModelToSketchSpace(IDispatch* point, Point2d** result) override {
    return Base::ModelToSketchSpace(point, result);
  }
  HRESULT AddByProjectingEntity(IDispatch* entity, SketchEntity** result) override {
    return Base::AddByProjectingEntity(entity, result);
  }
  HRESULT AddByProjectingFace(IDispatch* face, IDispatch* point, SketchEntity** result) override {
    return Base::AddByProjectingFace(face, point, result);
  }
  HRESULT get_Visible(VARIANT_BOOL* value) override { return Base::get_Visible(value); }
  HRESULT get_Adaptive(VARIANT_BOOL* value) override { return Base::get_Adaptive(value); }
  HRESULT put_Adaptive(VARIANT_BOOL value) override { return Base::put_Adaptive(value); }
  HRESULT get_StateFlag(VARIANT_BOOL* value) override { return Base::get_StateFlag(value); }
  HRESULT put_StateFlag(VARIANT_BOOL value) override { return Base::put_StateFlag(value); }
  HRESULT get_Exported(VARIANT_BOOL* value) override { return Base::get_Exported(value); }
  HRESULT put_Exported(VARIANT_BOOL value) override { return Base::put_Exported(value); }
  HRESULT get_Reference(VARIANT_BOOL* value) override { return Base::get_Reference(value); }
  HRESULT get_Consumed(VARIANT_BOOL* value) override { return Base::get_Consumed(value); }
  HRESULT get_Dependents(ObjectsEnumerator** result) override {
    return Base::get_Dependents(result);
  }
  HRESULT get_SourceSketch(PlanarSketch** result) override {
    return Base::get_SourceSketch(result);
  }
  HRESULT SketchServiceOperation45() override { return Base::SketchServiceOperation45(); }
};
