#include "core/not_yet_available.h"
#include "sketch/base/sketch_base.h"

HRESULT CKxSketchBase::get_Color(Color**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::put_Color(Color*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_LineType(LineTypeEnum*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::put_LineType(LineTypeEnum) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_LineWeight(double*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::put_LineWeight(double) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::GetCustomLineType(BSTR*, BSTR*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::SetCustomLineType(BSTR, BSTR, VARIANT_BOOL) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::TransformByVector(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT_BOOL,
                                         ObjectsEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::TransformAboutPoint(IDispatch*, IDispatch*, double, VARIANT_BOOL,
                                           VARIANT_BOOL, ObjectsEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::TransferToSketch(Sketch*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::TransferEntitiesToSketch(IDispatch*, Sketch*, VARIANT) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::OffsetByDistance(IDispatch*, double, VARIANT_BOOL, VARIANT_BOOL,
                                        VARIANT_BOOL, SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::OffsetThroughPoint(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT_BOOL,
                                          SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::AddByTwoPointsAndSize1(IDispatch*, IDispatch*, double,
                                              SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::AddByTwoPointsAndSize2(IDispatch*, IDispatch*, double,
                                              SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::AddByTwoPointsAndSize3(IDispatch*, IDispatch*, double,
                                              SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::AddByThreePointsAndSize(IDispatch*, IDispatch*, IDispatch*, double,
                                               SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::AddByTwoPointsAngleAndSize(IDispatch*, IDispatch*, double, double,
                                                  SketchEntitiesEnumerator**) {
  return KxNotYetAvailable("sketches");
}
