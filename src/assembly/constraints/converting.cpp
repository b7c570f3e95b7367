// The converting members that every constraint has, each one form of a creating operation with
// the constraint itself as the one to convert.

#include "assembly/constraints/constraint_base.h"
#include "assembly/constraints/constraints.h"
#include "assembly/constraints/creating.h"

namespace Forms = KxConstraintForms;

HRESULT CKxAssemblyConstraintBase::ConvertToAngle(IDispatch* one, IDispatch* two, VARIANT angle,
                                                  LONG solutionType, VARIANT reference,
                                                  VARIANT pointOne, VARIANT pointTwo,
                                                  AngleConstraint** result) {
  return Forms::Angle(Owner(), this, one, two, angle, solutionType, reference, pointOne, pointTwo,
                      result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToCustom(IDispatch* one, IDispatch* two, BSTR clientId,
                                                   CustomConstraint** result) {
  return Forms::Custom(Owner(), this, one, two, clientId, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToFlush(IDispatch* one, IDispatch* two, VARIANT offset,
                                                  VARIANT pointOne, VARIANT pointTwo,
                                                  FlushConstraint** result) {
  return Forms::Flush(Owner(), this, one, two, offset, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToInsert(IDispatch* one, IDispatch* two,
                                                   VARIANT_BOOL flag, VARIANT distance,
                                                   VARIANT pointOne, VARIANT pointTwo,
                                                   InsertConstraint** result) {
  CComVariant extra(short{0});
  return ConvertToInsert2(one, two, flag, distance, extra, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToMate(IDispatch* one, IDispatch* two, VARIANT offset,
                                                 LONG kindOne, LONG kindTwo, VARIANT pointOne,
                                                 VARIANT pointTwo, MateConstraint** result) {
  return ConvertToMate2(one, two, offset, kindOne, kindTwo, kUndirectedMateSolution, pointOne,
                        pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToRotateRotate(IDispatch* one, IDispatch* two,
                                                         VARIANT ratio, VARIANT_BOOL flag,
                                                         VARIANT pointOne, VARIANT pointTwo,
                                                         RotateRotateConstraint** result) {
  return Forms::RotateRotate(Owner(), this, one, two, ratio, flag, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToRotateTranslate(IDispatch* one, IDispatch* two,
                                                            VARIANT distance, VARIANT_BOOL flag,
                                                            VARIANT pointOne, VARIANT pointTwo,
                                                            RotateTranslateConstraint** result) {
  return Forms::RotateTranslate(Owner(), this, one, two, distance, flag, pointOne, pointTwo,
                                result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToTangent(IDispatch* one, IDispatch* two,
                                                    VARIANT_BOOL flag, VARIANT offset,
                                                    VARIANT pointOne, VARIANT pointTwo,
                                                    TangentConstraint** result) {
  return Forms::Tangent(Owner(), this, one, two, flag, offset, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToTransitional(IDispatch* one, IDispatch* two,
                                                         VARIANT pointOne, VARIANT pointTwo,
                                                         TransitionalConstraint** result) {
  return Forms::Transitional(Owner(), this, one, two, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToSymmetry(IDispatch* one, IDispatch* two,
                                                     IDispatch* plane, LONG kindOne, LONG kindTwo,
                                                     AssemblySymmetryConstraint** result) {
  return ConvertToSymmetry2(one, two, plane, kindOne, kindTwo, VARIANT_TRUE, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToSymmetry2(IDispatch* one, IDispatch* two,
                                                      IDispatch* plane, LONG, LONG,
                                                      VARIANT_BOOL flag,
                                                      AssemblySymmetryConstraint** result) {
  return Forms::Symmetry(Owner(), this, one, two, plane, flag, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToMate2(IDispatch* one, IDispatch* two, VARIANT offset,
                                                  LONG, LONG, LONG solutionType, VARIANT pointOne,
                                                  VARIANT pointTwo, MateConstraint** result) {
  return Forms::Mate(Owner(), this, one, two, offset, solutionType, pointOne, pointTwo, result);
}

HRESULT CKxAssemblyConstraintBase::ConvertToInsert2(IDispatch* one, IDispatch* two,
                                                    VARIANT_BOOL flag, VARIANT distance,
                                                    VARIANT extraFlag, VARIANT pointOne,
                                                    VARIANT pointTwo, InsertConstraint** result) {
  return Forms::Insert(Owner(), this, one, two, flag, distance, &extraFlag, pointOne, pointTwo,
                       result);
}
