#pragma once

#include "annomodel/dimensions.h"
#include "annotations/core/annotation_base.h"
#include "core/child.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/gdt/model_dimensions_serve.h"

class IKxDimensionService;

// What every dimension is besides an annotation: a value of the model, measured when it is read,
// so that it follows edits and undo.
class CKxModelDimensionBase : public CKxModelAnnotationBase {
 public:
  using CKxModelAnnotationBase::CKxModelAnnotationBase;

  // E_FAIL while the dimension, or its document, is gone.
  HRESULT GetDimension(DUx3DDimension*& dimension) const { return GetNode(dimension); }
  // E_FAIL for a document without dimensions.
  HRESULT GetDimensionService(IKxDimensionService*& service) const;

  HRESULT get_Definition(ModelDimensionDefinition** result);
  HRESULT put_Definition(ModelDimensionDefinition* definition);
  HRESULT get_ModelValue(double* value);
  HRESULT ApplyListEdit();

 private:
  // Made on first use; it reads the dimension live, so it is never made again.
  KxChild<KxObject> definition_;
};

// One kind of dimension, whose shared members its base serves. Seen through an occurrence, its
// type is the plain one plus 0x70.
template <class Plain, class Proxy, LONG kPlainType>
class CKxModelDimension
    : public KxServe<Plain, CKxModelDimensionBase, KxTwin<CKxModelDimensionBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxModelDimensionBase, KxTwin<CKxModelDimensionBase, Plain, Proxy>>;

 public:
  using Interface = Plain;
  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kPlainType + 0x70 : kPlainType; }
};

// A distance of the model between two anchors, or along one straight edge.
class CKxLinearModelDimension final
    : public CKxModelDimension<LinearModelDimension, LinearModelDimensionProxy,
                               kLinearModelDimensionObject> {
 public:
  using CKxModelDimension::CKxModelDimension;
};

// An angle of the model: between two planes or lines, or at the first of three points.
class CKxAngularModelDimension final
    : public CKxModelDimension<AngularModelDimension, AngularModelDimensionProxy,
                               kAngularModelDimensionObject> {
 public:
  using CKxModelDimension::CKxModelDimension;

  HRESULT get_FirstLine(LineSegment** result) override;
  HRESULT get_SecondLine(LineSegment** result) override;

 private:
  // Nothing, with S_OK, for a side that is not a line.
  HRESULT GetSide(size_t side, LineSegment** result);
};

// The diameter of a circular edge or a cylindrical face.
class CKxDiameterModelDimension final
    : public CKxModelDimension<DiameterModelDimension, DiameterModelDimensionProxy,
                               kDiameterModelDimensionObject> {
 public:
  using CKxModelDimension::CKxModelDimension;
};

// The radius of a circular edge or a cylindrical face.
class CKxRadiusModelDimension final
    : public CKxModelDimension<RadiusModelDimension, RadiusModelDimensionProxy,
                               kRadiusModelDimensionObject> {
 public:
  using CKxModelDimension::CKxModelDimension;
};

// The hub's maker of a dimension's object of the kind `Dimension`.
template <class Dimension>
HRESULT KxMakeDimensionObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                              IKxComponentOccurrence* occurrence,
                              CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<Dimension>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
