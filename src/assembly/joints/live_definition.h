#pragma once

#include <functional>

#include "asmmodel/joint_record.h"
#include "asmmodel/joints.h"
#include "core/automation.h"
#include "idl/assembly/joints.h"

class CKxAssmJoint;

// The definition of a joint that is there. It keeps nothing: it reads the joint, and each change
// goes to the joint at once.
class CKxAssmJointDefinition final : public KxAutomation<KxObject, AssemblyJointDefinition> {
 public:
  explicit CKxAssmJointDefinition(CKxAssmJoint& joint);

  LONG TypeCode() const override { return kAssemblyJointDefinitionObject; }

  CKxAssmJoint* Joint() const;

  HRESULT get_JointType(AssemblyJointTypeEnum* type) override;
  HRESULT put_JointType(AssemblyJointTypeEnum type) override;
  HRESULT get_OriginOne(GeometryIntent** origin) override { return GetOriginIntent(0, origin); }
  HRESULT put_OriginOne(GeometryIntent* origin) override { return PutOrigin(0, origin); }
  HRESULT get_OriginTwo(GeometryIntent** origin) override { return GetOriginIntent(1, origin); }
  HRESULT put_OriginTwo(GeometryIntent* origin) override { return PutOrigin(1, origin); }
  HRESULT get_FlipOriginDirection(VARIANT_BOOL* flip) override;
  HRESULT put_FlipOriginDirection(VARIANT_BOOL flip) override;
  HRESULT get_FlipAlignmentDirection(VARIANT_BOOL* flip) override;
  HRESULT put_FlipAlignmentDirection(VARIANT_BOOL flip) override;
  HRESULT get_Separation(VARIANT* value) override;
  HRESULT put_Separation(VARIANT value) override;
  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT get_LinearPosition(VARIANT* value) override;
  HRESULT put_LinearPosition(VARIANT value) override;
  HRESULT get_HasLinearStartLimit(VARIANT_BOOL* on) override;
  HRESULT put_HasLinearStartLimit(VARIANT_BOOL on) override;
  HRESULT get_HasLinearEndLimit(VARIANT_BOOL* on) override;
  HRESULT put_HasLinearEndLimit(VARIANT_BOOL on) override;
  HRESULT get_LinearStartLimit(VARIANT* value) override;
  HRESULT put_LinearStartLimit(VARIANT value) override;
  HRESULT get_LinearEndLimit(VARIANT* value) override;
  HRESULT put_LinearEndLimit(VARIANT value) override;
  HRESULT get_AngularPosition(VARIANT* value) override;
  HRESULT put_AngularPosition(VARIANT value) override;
  HRESULT get_HasAngularLimits(VARIANT_BOOL* on) override;
  HRESULT put_HasAngularLimits(VARIANT_BOOL on) override;
  HRESULT get_AngularStartLimit(VARIANT* value) override;
  HRESULT put_AngularStartLimit(VARIANT value) override;
  HRESULT get_AngularEndLimit(VARIANT* value) override;
  HRESULT put_AngularEndLimit(VARIANT value) override;
  HRESULT get_AlignmentOne(IDispatch** alignment) override {
    return GetAlignmentIntent(0, alignment);
  }
  HRESULT put_AlignmentOne(IDispatch* alignment) override { return PutAlignment(0, alignment); }
  HRESULT get_AlignmentTwo(IDispatch** alignment) override {
    return GetAlignmentIntent(1, alignment);
  }
  HRESULT put_AlignmentTwo(IDispatch* alignment) override { return PutAlignment(1, alignment); }
  HRESULT Copy(AssemblyJointDefinition** definition) override;

  HRESULT get_OriginOneType(AssemblyJointOriginTypeEnum* type) override;
  HRESULT get_OriginOneXOffset(VARIANT* value) override { return GetOffset(0, true, value); }
  HRESULT get_OriginOneXReference(VARIANT* value) override { return GetReference(0, true, value); }
  HRESULT get_OriginOneYOffset(VARIANT* value) override { return GetOffset(0, false, value); }
  HRESULT get_OriginOneYReference(VARIANT* value) override { return GetReference(0, false, value); }
  HRESULT get_OriginOneFaces(FaceCollection** faces) override { return GetFaces(0, faces); }
  HRESULT SetOriginOneAsSimple() override { return SetSimple(0); }
  HRESULT SetOriginOneAsOffset(VARIANT x, VARIANT y) override { return SetOffset(0, x, y); }
  HRESULT SetOriginOneBetweenFaces(FaceCollection* faces) override {
    return SetBetweenFaces(0, faces);
  }
  HRESULT get_OriginTwoType(AssemblyJointOriginTypeEnum* type) override;
  HRESULT get_OriginTwoXOffset(VARIANT* value) override { return GetOffset(1, true, value); }
  HRESULT get_OriginTwoXReference(VARIANT* value) override { return GetReference(1, true, value); }
  HRESULT get_OriginTwoYOffset(VARIANT* value) override { return GetOffset(1, false, value); }
  HRESULT get_OriginTwoYReference(VARIANT* value) override { return GetReference(1, false, value); }
  HRESULT get_OriginTwoFaces(FaceCollection** faces) override { return GetFaces(1, faces); }
  HRESULT SetOriginTwoAsSimple() override { return SetSimple(1); }
  HRESULT SetOriginTwoAsOffset(VARIANT x, VARIANT y) override { return SetOffset(1, x, y); }
  HRESULT SetOriginTwoBetweenFaces(FaceCollection* faces) override {
    return SetBetweenFaces(1, faces);
  }

 private:
  using RecordChange = std::function<HRESULT(KxJointRecord&)>;

  HRESULT GetJoint(RDxAssyJoint*& joint) const;
  // Reads the definition into a record, changes it and rebuilds the joint from it.
  HRESULT Rebuild(const RecordChange& change);
  // One value, or a flip, in one edit; the other values stay.
  HRESULT EditValue(std::wstring KxJointValuesEdit::*text, const VARIANT& value, RDxUnitKind kind);

  HRESULT GetValue(bool offered, RDxJointValue value, bool requiredModifier, VARIANT* result);
  HRESULT SetLimit(bool linear, bool start, const VARIANT& value);
  HRESULT SetLimitSwitch(bool linear, bool start, VARIANT_BOOL on);

  HRESULT GetOperandObject(int index, int selector, IDispatch** result);
  HRESULT GetOriginIntent(int index, GeometryIntent** result);
  HRESULT GetAlignmentIntent(int index, IDispatch** result);
  HRESULT PutOrigin(int index, GeometryIntent* origin);
  HRESULT PutAlignment(int index, IDispatch* alignment);
  HRESULT GetOriginType(int index, AssemblyJointOriginTypeEnum* type);
  HRESULT GetOffset(int index, bool x, VARIANT* value);
  HRESULT GetReference(int index, bool x, VARIANT* value);
  HRESULT GetFaces(int index, FaceCollection** faces);
  HRESULT SetSimple(int index);
  HRESULT SetOffset(int index, const VARIANT& x, const VARIANT& y);
  HRESULT SetBetweenFaces(int index, FaceCollection* faces);

  HRESULT CopyIntoTransient(class CKxTransientAssmJointDefinition& transient);
};

// The client's code of a joint kind; E_FAIL for a kind outside the table.
HRESULT KxJointTypeFromInternalKind(RDxJointKind kind, AssemblyJointTypeEnum& type);
