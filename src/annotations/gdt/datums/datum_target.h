#pragma once

#include "annomodel/gdt.h"
#include "annotations/core/annotation_base.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/datums_serve.h"

// Where a datum touches the part: a point, or a circular or rectangular area of a size that is a
// parameter, with its datum's label and a number of its own.
class CKxModelDatumTarget final
    : public CKxModelAnnotation<ModelDatumTarget, ModelDatumTargetProxy, kModelDatumTargetObject> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  // E_FAIL while the target, or its document, is gone.
  HRESULT GetTarget(DUx3daDatumTargetConstraint*& target) const { return GetNode(target); }

  HRESULT get_AnnotationPlane(AnnotationPlane** result) override;
  HRESULT put_AnnotationPlane(AnnotationPlane* plane) override;
  HRESULT get_TargetPoint(IDispatch** result) override;
  HRESULT put_TargetPoint(IDispatch* point) override;
  HRESULT get_TextPosition(Point** result) override;
  HRESULT put_TextPosition(IDispatch* position) override;
  HRESULT get_Index(LONG* index) override;
  HRESULT put_Index(LONG index) override;
  HRESULT get_Datum(ModelDatum** result) override;
  HRESULT get_AreaDiameter(Parameter** result) override;
  HRESULT get_AreaWidth(Parameter** result) override;
  HRESULT get_AreaHeight(Parameter** result) override;

 private:
  // The size of the kind's area: the width, or the height.
  HRESULT GetAreaSize(DUxDatumTargetState::EDatumTargetType type, bool height, Parameter** result);
};

// The hub's maker of a datum target's object.
HRESULT KxMakeDatumTargetObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                IKxComponentOccurrence* occurrence,
                                CComPtr<CKxModelAnnotationBase>& object);
