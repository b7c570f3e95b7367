#pragma once

#include <array>
#include <string>

#include "asmmodel/joint_record.h"
#include "core/automation.h"
#include "idl/assembly/joints.h"

// A joint that is to be added, or given to one that is there, kept in memory: each value as an
// expression text in the document's units, checked only when the definition is used.
class CKxTransientAssmJointDefinition final
    : public KxAutomation<KxObject, AssemblyJointDefinition> {
 public:
  // The texts, each with the unit kind it is written in.
  struct Values {
    std::wstring separation;
    std::wstring linearPosition;
    bool linearPositionSet = false;
    bool hasLinearStartLimit = false;
    bool hasLinearEndLimit = false;
    std::wstring linearStartLimit;
    std::wstring linearEndLimit;
    std::wstring angularPosition;
    bool angularPositionSet = false;
    bool hasAngularLimits = false;
    std::wstring angularStartLimit;
    std::wstring angularEndLimit;
    bool flipOrigin = false;
    bool flipAlignment = false;
  };

  CKxTransientAssmJointDefinition(KxObject& owner, AssemblyJointTypeEnum type,
                                  GeometryIntent* originOne, GeometryIntent* originTwo);

  LONG TypeCode() const override { return kAssemblyJointDefinitionObject; }

  HRESULT get_JointType(AssemblyJointTypeEnum* type) override;
  HRESULT put_JointType(AssemblyJointTypeEnum type) override;
  HRESULT get_OriginOne(GeometryIntent** origin) override { return GetOrigin(0, origin); }
  HRESULT put_OriginOne(GeometryIntent* origin) override { return PutOrigin(0, origin); }
  HRESULT get_OriginTwo(GeometryIntent** origin) override { return GetOrigin(1, origin); }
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
  HRESULT get_AlignmentOne(IDispatch** alignment) override { return GetAlignment(0, alignment); }
  HRESULT put_AlignmentOne(IDispatch* alignment) override { return PutAlignment(0, alignment); }
  HRESULT get_AlignmentTwo(IDispatch** alignment) override { return GetAlignment(1, alignment); }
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

  // Whether its texts are expressions that agree with each other, before it is used.
  HRESULT Validate();

  const Values& GetValues() const { return values_; }
  const KxJointOriginRecord& GetOriginRecord(int index) const { return origins_[index]; }

  // All but the type, the origins' geometry intents and the two position flags, as `Copy` of a
  // joint's own definition fills them.
  void SetValues(const Values& values, const std::array<KxJointOriginRecord, 2>& origins);

 private:
  bool IsLinear() const;
  bool IsAngular() const;
  bool HasSeparation() const;

  HRESULT GetOrigin(int index, GeometryIntent** origin);
  HRESULT PutOrigin(int index, GeometryIntent* origin);
  HRESULT GetAlignment(int index, IDispatch** alignment);
  HRESULT PutAlignment(int index, IDispatch* alignment);
  HRESULT GetOriginType(int index, AssemblyJointOriginTypeEnum* type);
  HRESULT GetOffset(int index, bool x, VARIANT* value);
  HRESULT GetReference(int index, bool x, VARIANT* value);
  HRESULT GetFaces(int index, FaceCollection** faces);
  HRESULT SetSimple(int index);
  HRESULT SetOffset(int index, const VARIANT& x, const VARIANT& y);
  HRESULT SetBetweenFaces(int index, FaceCollection* faces);

  // A text handed out when `offered`, and it is not empty.
  static HRESULT GetText(bool offered, const std::wstring& text, VARIANT* value);
  // Replaces the text only when the value converts to a text that is not empty; else `refused`.
  HRESULT SetText(bool offered, const VARIANT& value, RDxUnitKind kind, std::wstring& text,
                  HRESULT refused);

  AssemblyJointTypeEnum type_;
  std::array<KxJointOriginRecord, 2> origins_;
  Values values_;
};
