/*
 * Holds what a client's constraint object keeps and declares the members common to its kinds. The
 * One and Two properties are thin inline calls that choose operand 0 or 1 and leave the work to
 * the private GetEntity, GetOccurrence and GetGeometry. The protected getters let a derived kind
 * serve its own parameters, flags, entity kinds and limits by passing a modifier type, a number or
 * an operand. Beyond its base, the object stores a type code fixed at construction and two drive
 * settings children.
 */
#pragma once

#include <cstddef>

#include "asmmodel/constraints.h"
#include "core/child.h"
#include "core/node_object.h"
#include "idl/assembly/constraints.h"

class CKxAssemblyConstraints;
class CKxDriveConstraintSettings;
class CKxDriveSettings;
class IKxAssemblyService;

// What every assembly constraint is, whatever its kind. CKxAssemblyConstraintOf puts its members
// on the kind's interfaces.
class CKxAssemblyConstraintBase : public KxNodeObject {
 public:
  // `constraint` is read during construction, so it must be a live node; later calls look the node
  // up again.
  CKxAssemblyConstraintBase(CKxAssemblyConstraints& owner, RDxAssyConstraint& constraint,
                            IKxComponentOccurrence* occurrence);
  ~CKxAssemblyConstraintBase() override;

  // The constraint type code that the constraint had when this object was made.
  int RecordedTypeCode() const { return typeCode_; }

  HRESULT get_Parent(IDispatch** result);
  HRESULT get_Suppressed(VARIANT_BOOL* value);
  HRESULT put_Suppressed(VARIANT_BOOL value);
  HRESULT Delete();
  HRESULT get_HealthStatus(HealthStatusEnum* status);
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  // The layout test is on for both entities, so a layout constraint answers null with S_OK.
  HRESULT get_EntityOne(IDispatch** result) { return GetEntity(0, true, result); }
  HRESULT get_EntityTwo(IDispatch** result) { return GetEntity(1, true, result); }
  // Answers the operand's own component instance, with S_FALSE and null when it has none.
  HRESULT get_OccurrenceOne(ComponentOccurrence** result) {
    return GetOccurrence(0, false, result);
  }
  HRESULT get_OccurrenceTwo(ComponentOccurrence** result) {
    return GetOccurrence(1, false, result);
  }
  // Follows the operand's whole participating path instead, and answers S_OK with null when that
  // path is empty.
  HRESULT get_ParticipatingOccurrenceOne(ComponentOccurrence** result) {
    return GetOccurrence(0, true, result);
  }
  HRESULT get_ParticipatingOccurrenceTwo(ComponentOccurrence** result) {
    return GetOccurrence(1, true, result);
  }
  // There is no layout test here, so a layout constraint can answer geometry although its entities
  // read as null.
  HRESULT get_GeometryOne(IDispatch** result) { return GetGeometry(0, result); }
  HRESULT get_GeometryTwo(IDispatch** result) { return GetGeometry(1, result); }
  HRESULT get_IsqBindResult(VARIANT_BOOL* value);
  HRESULT get_qBindResult(qBindResult** result);
  HRESULT get_IsLayoutConstraint(VARIANT_BOOL* value);
  HRESULT get_ParentLayoutConstraint(LayoutConstraint** result);
  HRESULT get_DriveConstraintSettings(DriveConstraintSettingsObject** result);
  HRESULT get_DriveSettings(DriveSettingsObject** result);
  HRESULT get_IsDefaultNamed(VARIANT_BOOL* value);
  HRESULT get_ServiceFlag(VARIANT_BOOL* value);
  HRESULT put_ServiceFlag(VARIANT_BOOL value);

  // Takes the arguments of the collection's AddAngle3, with a solution type and a reference; the
  // flags of the older angle forms have no counterpart.
  HRESULT ConvertToAngle(IDispatch* one, IDispatch* two, VARIANT angle, LONG solutionType,
                         VARIANT reference, VARIANT pointOne, VARIANT pointTwo,
                         AngleConstraint** result);
  HRESULT ConvertToCustom(IDispatch* one, IDispatch* two, BSTR clientId, CustomConstraint** result);
  HRESULT ConvertToFlush(IDispatch* one, IDispatch* two, VARIANT offset, VARIANT pointOne,
                         VARIANT pointTwo, FlushConstraint** result);
  // Has no extra flag, as in AddInsert; ConvertToInsert2 takes one.
  HRESULT ConvertToInsert(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT distance,
                          VARIANT pointOne, VARIANT pointTwo, InsertConstraint** result);
  // Has no solution type, as in AddMate; ConvertToMate2 takes one after the two kinds.
  HRESULT ConvertToMate(IDispatch* one, IDispatch* two, VARIANT offset, LONG kindOne, LONG kindTwo,
                        VARIANT pointOne, VARIANT pointTwo, MateConstraint** result);
  HRESULT ConvertToRotateRotate(IDispatch* one, IDispatch* two, VARIANT ratio, VARIANT_BOOL flag,
                                VARIANT pointOne, VARIANT pointTwo,
                                RotateRotateConstraint** result);
  HRESULT ConvertToRotateTranslate(IDispatch* one, IDispatch* two, VARIANT distance,
                                   VARIANT_BOOL flag, VARIANT pointOne, VARIANT pointTwo,
                                   RotateTranslateConstraint** result);
  HRESULT ConvertToTangent(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT offset,
                           VARIANT pointOne, VARIANT pointTwo, TangentConstraint** result);
  HRESULT ConvertToTransitional(IDispatch* one, IDispatch* two, VARIANT pointOne, VARIANT pointTwo,
                                TransitionalConstraint** result);
  // Differs from ConvertToSymmetry2 by the missing flag, in the way that AddSymmetry differs from
  // AddSymmetry2.
  HRESULT ConvertToSymmetry(IDispatch* one, IDispatch* two, IDispatch* plane, LONG kindOne,
                            LONG kindTwo, AssemblySymmetryConstraint** result);
  HRESULT ConvertToSymmetry2(IDispatch* one, IDispatch* two, IDispatch* plane, LONG kindOne,
                             LONG kindTwo, VARIANT_BOOL flag, AssemblySymmetryConstraint** result);
  HRESULT ConvertToMate2(IDispatch* one, IDispatch* two, VARIANT offset, LONG kindOne, LONG kindTwo,
                         LONG solutionType, VARIANT pointOne, VARIANT pointTwo,
                         MateConstraint** result);
  HRESULT ConvertToInsert2(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT distance,
                           VARIANT extraFlag, VARIANT pointOne, VARIANT pointTwo,
                           InsertConstraint** result);

  CKxAssemblyConstraints& Owner() const;
  // The pointer is borrowed from the owning collection's service; callers do not release it.
  HRESULT GetAssemblyService(IKxAssemblyService*& service);
  // A parameter of the constraint's document as the client's `Parameter`.
  HRESULT GetParameterObject(const RDxReal& parameter, Parameter** result);

 protected:
  // The parameter of the constraint's one value of that modifier type; E_FAIL unless there is
  // exactly one.
  HRESULT GetValueParameter(RDxModifierType type, Parameter** result);
  // `number` goes straight to the constraint, so the derived kind must know which flag it names.
  HRESULT GetFlag(int number, VARIANT_BOOL* value);
  HRESULT GetInverseFlag(int number, VARIANT_BOOL* value);
  // `operand` counts from 0, as in the other operand getters.
  HRESULT GetEntityKind(std::size_t operand, LONG* kind);
  HRESULT GetLimits(ConstraintLimits** result);

  // The entity of an operand, from 0, as a client's object; the layout test only for the first
  // two.
  HRESULT GetEntity(std::size_t operand, bool layoutTest, IDispatch** result);

 private:
  HRESULT GetOccurrence(std::size_t operand, bool participating, ComponentOccurrence** result);
  HRESULT GetGeometry(std::size_t operand, IDispatch** result);
  HRESULT GetEntityPath(const FBxPathedObject& entity, FBxPathedObject& seen);

  // Constant, so it can be compared with the node's present type code to notice a change.
  const int typeCode_;
  // Both slots fill on first request, and kWhileInUse ties each object to its use by clients, not
  // to the life of this constraint object.
  KxChild<CKxDriveConstraintSettings, KxKeep::kWhileInUse> driveConstraintSettings_;
  KxChild<CKxDriveSettings, KxKeep::kWhileInUse> driveSettings_;
};
