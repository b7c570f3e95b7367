#pragma once

#include "core/automation.h"
#include "idl/assembly/joints.h"

// What both joint definitions answer themselves, the live and the transient; their base serves
// the members of the two origins.
#define KX_JOINT_DEFINITION_MEMBERS                                \
  HRESULT get_JointType(AssemblyJointTypeEnum* type) override;     \
  HRESULT put_JointType(AssemblyJointTypeEnum type) override;      \
  HRESULT get_FlipOriginDirection(VARIANT_BOOL* flip) override;    \
  HRESULT put_FlipOriginDirection(VARIANT_BOOL flip) override;     \
  HRESULT get_FlipAlignmentDirection(VARIANT_BOOL* flip) override; \
  HRESULT put_FlipAlignmentDirection(VARIANT_BOOL flip) override;  \
  HRESULT get_Separation(VARIANT* value) override;                 \
  HRESULT put_Separation(VARIANT value) override;                  \
  HRESULT get_Parent(IDispatch** parent) override;                 \
  HRESULT get_LinearPosition(VARIANT* value) override;             \
  HRESULT put_LinearPosition(VARIANT value) override;              \
  HRESULT get_HasLinearStartLimit(VARIANT_BOOL* on) override;      \
  HRESULT put_HasLinearStartLimit(VARIANT_BOOL on) override;       \
  HRESULT get_HasLinearEndLimit(VARIANT_BOOL* on) override;        \
  HRESULT put_HasLinearEndLimit(VARIANT_BOOL on) override;         \
  HRESULT get_LinearStartLimit(VARIANT* value) override;           \
  HRESULT put_LinearStartLimit(VARIANT value) override;            \
  HRESULT get_LinearEndLimit(VARIANT* value) override;             \
  HRESULT put_LinearEndLimit(VARIANT value) override;              \
  HRESULT get_AngularPosition(VARIANT* value) override;            \
  HRESULT put_AngularPosition(VARIANT value) override;             \
  HRESULT get_HasAngularLimits(VARIANT_BOOL* on) override;         \
  HRESULT put_HasAngularLimits(VARIANT_BOOL on) override;          \
  HRESULT get_AngularStartLimit(VARIANT* value) override;          \
  HRESULT put_AngularStartLimit(VARIANT value) override;           \
  HRESULT get_AngularEndLimit(VARIANT* value) override;            \
  HRESULT put_AngularEndLimit(VARIANT value) override;             \
  HRESULT Copy(AssemblyJointDefinition** definition) override;     \
  static_assert(true)

// What the two kinds of joint definition share: each member of the first and of the second
// origin is one member over the origin's index, 0 or 1.
class CKxJointDefinitionBase : public KxAutomation<KxObject, AssemblyJointDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const final { return kAssemblyJointDefinitionObject; }

  HRESULT get_OriginOne(GeometryIntent** origin) final { return GetOrigin(0, origin); }
  HRESULT put_OriginOne(GeometryIntent* origin) final { return PutOrigin(0, origin); }
  HRESULT get_OriginTwo(GeometryIntent** origin) final { return GetOrigin(1, origin); }
  HRESULT put_OriginTwo(GeometryIntent* origin) final { return PutOrigin(1, origin); }
  HRESULT get_AlignmentOne(IDispatch** alignment) final { return GetAlignment(0, alignment); }
  HRESULT put_AlignmentOne(IDispatch* alignment) final { return PutAlignment(0, alignment); }
  HRESULT get_AlignmentTwo(IDispatch** alignment) final { return GetAlignment(1, alignment); }
  HRESULT put_AlignmentTwo(IDispatch* alignment) final { return PutAlignment(1, alignment); }

  HRESULT get_OriginOneType(AssemblyJointOriginTypeEnum* type) final {
    return GetOriginType(0, type);
  }
  HRESULT get_OriginOneXOffset(VARIANT* value) final { return GetOffset(0, true, value); }
  HRESULT get_OriginOneXReference(VARIANT* value) final { return GetReference(0, true, value); }
  HRESULT get_OriginOneYOffset(VARIANT* value) final { return GetOffset(0, false, value); }
  HRESULT get_OriginOneYReference(VARIANT* value) final { return GetReference(0, false, value); }
  HRESULT get_OriginOneFaces(FaceCollection** faces) final { return GetFaces(0, faces); }
  HRESULT SetOriginOneAsSimple() final { return SetSimple(0); }
  HRESULT SetOriginOneAsOffset(VARIANT x, VARIANT y) final { return SetOffset(0, x, y); }
  HRESULT SetOriginOneBetweenFaces(FaceCollection* faces) final {
    return SetBetweenFaces(0, faces);
  }
  HRESULT get_OriginTwoType(AssemblyJointOriginTypeEnum* type) final {
    return GetOriginType(1, type);
  }
  HRESULT get_OriginTwoXOffset(VARIANT* value) final { return GetOffset(1, true, value); }
  HRESULT get_OriginTwoXReference(VARIANT* value) final { return GetReference(1, true, value); }
  HRESULT get_OriginTwoYOffset(VARIANT* value) final { return GetOffset(1, false, value); }
  HRESULT get_OriginTwoYReference(VARIANT* value) final { return GetReference(1, false, value); }
  HRESULT get_OriginTwoFaces(FaceCollection** faces) final { return GetFaces(1, faces); }
  HRESULT SetOriginTwoAsSimple() final { return SetSimple(1); }
  HRESULT SetOriginTwoAsOffset(VARIANT x, VARIANT y) final { return SetOffset(1, x, y); }
  HRESULT SetOriginTwoBetweenFaces(FaceCollection* faces) final {
    return SetBetweenFaces(1, faces);
  }

 protected:
  virtual HRESULT GetOrigin(int index, GeometryIntent** origin) = 0;
  virtual HRESULT PutOrigin(int index, GeometryIntent* origin) = 0;
  virtual HRESULT GetAlignment(int index, IDispatch** alignment) = 0;
  virtual HRESULT PutAlignment(int index, IDispatch* alignment) = 0;
  virtual HRESULT GetOriginType(int index, AssemblyJointOriginTypeEnum* type) = 0;
  virtual HRESULT GetOffset(int index, bool x, VARIANT* value) = 0;
  virtual HRESULT GetReference(int index, bool x, VARIANT* value) = 0;
  virtual HRESULT GetFaces(int index, FaceCollection** faces) = 0;
  virtual HRESULT SetSimple(int index) = 0;
  virtual HRESULT SetOffset(int index, const VARIANT& x, const VARIANT& y) = 0;
  virtual HRESULT SetBetweenFaces(int index, FaceCollection* faces) = 0;
};
