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
  HRESULT get_Suppressed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_Suppressed(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_EntityOne(IDispatch**) override { return E_NOTIMPL; }
  HRESULT get_EntityTwo(IDispatch**) override { return E_NOTIMPL; }
  HRESULT get_OccurrenceOne(ComponentOccurrence**) override { return E_NOTIMPL; }
  HRESULT get_OccurrenceTwo(ComponentOccurrence**) override { return E_NOTIMPL; }
  HRESULT get_ParticipatingOccurrenceOne(ComponentOccurrence**) override { return E_NOTIMPL; }
  HRESULT get_ParticipatingOccurrenceTwo(ComponentOccurrence**) override { return E_NOTIMPL; }
  HRESULT get_GeometryOne(IDispatch**) override { return E_NOTIMPL; }
  HRESULT get_GeometryTwo(IDispatch**) override { return E_NOTIMPL; }
  HRESULT get_IsqBindResult(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_qBindResult(qBindResult**) override { return E_NOTIMPL; }
  HRESULT get_IsLayoutConstraint(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_ParentLayoutConstraint(LayoutConstraint**) override { return E_NOTIMPL; }
  HRESULT ConvertToAngle(IDispatch*, IDispatch*, VARIANT, LONG, VARIANT, VARIANT, VARIANT,
                         AngleConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToCustom(IDispatch*, IDispatch*, BSTR, CustomConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToFlush(IDispatch*, IDispatch*, VARIANT, VARIANT, VARIANT,
                         FlushConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToInsert(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT,
                          InsertConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToMate(IDispatch*, IDispatch*, VARIANT, LONG, LONG, VARIANT, VARIANT,
                        MateConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToRotateRotate(IDispatch*, IDispatch*, VARIANT, VARIANT_BOOL, VARIANT, VARIANT,
                                RotateRotateConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToRotateTranslate(IDispatch*, IDispatch*, VARIANT, VARIANT_BOOL, VARIANT, VARIANT,
                                   RotateTranslateConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToTangent(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT,
                           TangentConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToTransitional(IDispatch*, IDispatch*, VARIANT, VARIANT,
                                TransitionalConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT get_DriveConstraintSettings(DriveConstraintSettingsObject**) override {
    return E_NOTIMPL;
  }
  HRESULT get_DriveSettings(DriveSettingsObject**) override { return E_NOTIMPL; }
  HRESULT get_IsDefaultNamed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_ServiceFlag(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_ServiceFlag(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT ConvertToSymmetry(IDispatch*, IDispatch*, IDispatch*, LONG, LONG,
                            AssemblySymmetryConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToSymmetry2(IDispatch*, IDispatch*, IDispatch*, LONG, LONG, VARIANT_BOOL,
                             AssemblySymmetryConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToMate2(IDispatch*, IDispatch*, VARIANT, LONG, LONG, LONG, VARIANT, VARIANT,
                         MateConstraint**) override {
    return E_NOTIMPL;
  }
  HRESULT ConvertToInsert2(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT, VARIANT, VARIANT, VARIANT,
                           InsertConstraint**) override {
    return E_NOTIMPL;
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  HRESULT GetComposite(RDxCompositeAssyConstraint*& composite) const { return GetNode(composite); }
  HRESULT GetEditService(IKxConstraintEditService*& service);
  // The member at `position`, from 1, as the interface asks; E_FAIL beyond the last.
  HRESULT GetMember(std::size_t position, REFIID iid, void** result);
};
