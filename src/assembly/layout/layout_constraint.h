#pragma once

#include "asmmodel/constraints.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/assembly/layout.h"

class CKxAssemblyConstraints;
class IKxConstraintEditService;

// What a layout constraint is besides its own two interfaces: also an `AssemblyConstraint`, as
// which it answers only what it has under the same names.
class KxLayoutConstraintParts : public KxNodeObject, public XDispatchT3<AssemblyConstraint> {
 public:
  using KxNodeObject::KxNodeObject;
};

// A layout constraint: three flush constraints and an angle that the host keeps as one composite
// relation, seen directly or through an occurrence. Clients rename and delete it as a whole.
class CKxLayoutConstraint final
    : public KxTwin<KxLayoutConstraintParts, LayoutConstraint, LayoutConstraintProxy> {
 public:
  CKxLayoutConstraint(CKxAssemblyConstraints& owner, RDxCompositeAssyConstraint& constraint,
                      IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kLayoutConstraintProxyObject : kLayoutConstraintObject;
  }

  KX_MEMBERS(LayoutConstraintProxy);

  // The members of `AssemblyConstraint` that a layout constraint does not have.
  HRESULT get_Suppressed(VARIANT_BOOL* result) override { return NotImplemented(result); }
  HRESULT put_Suppressed(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_EntityOne(IDispatch** result) override { return NotImplemented(result); }
  HRESULT get_EntityTwo(IDispatch** result) override { return NotImplemented(result); }
  HRESULT get_OccurrenceOne(ComponentOccurrence** result) override {
    return NotImplemented(result);
  }
  HRESULT get_OccurrenceTwo(ComponentOccurrence** result) override {
    return NotImplemented(result);
  }
  HRESULT get_ParticipatingOccurrenceOne(ComponentOccurrence** result) override {
    return NotImplemented(result);
  }
  HRESULT get_ParticipatingOccurrenceTwo(ComponentOccurrence** result) override {
    return NotImplemented(result);
  }
  HRESULT get_GeometryOne(IDispatch** result) override { return NotImplemented(result); }
  HRESULT get_GeometryTwo(IDispatch** result) override { return NotImplemented(result); }
  HRESULT get_IsqBindResult(VARIANT_BOOL* result) override { return NotImplemented(result); }
  HRESULT get_qBindResult(qBindResult** result) override { return NotImplemented(result); }
  HRESULT get_IsLayoutConstraint(VARIANT_BOOL* result) override { return NotImplemented(result); }
  HRESULT get_ParentLayoutConstraint(LayoutConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToAngle(IDispatch*, IDispatch*, VARIANT, LONG, VARIANT, VARIANT, VARIANT,
                         AngleConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToCustom(IDispatch*, IDispatch*, BSTR, CustomConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToFlush(IDispatch*, IDispatch*, VARIANT, VARIANT, VARIANT,
                         FlushConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToInsert(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT,
                          InsertConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToMate(IDispatch*, IDispatch*, VARIANT, LONG, LONG, VARIANT, VARIANT,
                        MateConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToRotateRotate(IDispatch*, IDispatch*, VARIANT, VARIANT_BOOL, VARIANT, VARIANT,
                                RotateRotateConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToRotateTranslate(IDispatch*, IDispatch*, VARIANT, VARIANT_BOOL, VARIANT, VARIANT,
                                   RotateTranslateConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToTangent(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT,
                           TangentConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToTransitional(IDispatch*, IDispatch*, VARIANT, VARIANT,
                                TransitionalConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT get_DriveConstraintSettings(DriveConstraintSettingsObject** result) override {
    return NotImplemented(result);
  }
  HRESULT get_DriveSettings(DriveSettingsObject** result) override {
    return NotImplemented(result);
  }
  HRESULT get_IsDefaultNamed(VARIANT_BOOL* result) override { return NotImplemented(result); }
  HRESULT get_ServiceFlag(VARIANT_BOOL* result) override { return NotImplemented(result); }
  HRESULT put_ServiceFlag(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT ConvertToSymmetry(IDispatch*, IDispatch*, IDispatch*, LONG, LONG,
                            AssemblySymmetryConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToSymmetry2(IDispatch*, IDispatch*, IDispatch*, LONG, LONG, VARIANT_BOOL,
                             AssemblySymmetryConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToMate2(IDispatch*, IDispatch*, VARIANT, LONG, LONG, LONG, VARIANT, VARIANT,
                         MateConstraint** result) override {
    return NotImplemented(result);
  }
  HRESULT ConvertToInsert2(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT, VARIANT,
                           InsertConstraint** result) override {
    return NotImplemented(result);
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  // What a member that the class does not have answers, whatever it is given; an out value is
  // cleared all the same.
  template <class Value>
  static HRESULT NotImplemented(Value* result) {
    if (result)
      *result = {};
    return E_NOTIMPL;
  }

  HRESULT GetComposite(RDxCompositeAssyConstraint*& composite) const { return GetNode(composite); }
  HRESULT GetEditService(IKxConstraintEditService*& service);
  // The member at `position`, from 1, as the interface asks; E_FAIL beyond the last.
  HRESULT GetMember(std::size_t position, REFIID iid, void** result);
};
