#pragma once

#include <array>
#include <string>

#include "asmmodel/joint_record.h"
#include "assembly/joints/definition_base.h"
#include "assembly/joints/definition_reading.h"
#include "idl/assembly/joints.h"

// A joint that is to be added, or given to one that is there, kept in memory: each value as an
// expression text in the document's units, checked only when the definition is used.
class CKxTransientAssmJointDefinition final : public CKxJointDefinitionBase {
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

  KX_JOINT_DEFINITION_MEMBERS;

  // A definition whose zero values could not be read for want of memory is of no use; for any
  // other reason it goes without them.
  HRESULT CheckMade() const { return defaults_ == E_OUTOFMEMORY ? defaults_ : S_OK; }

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

  HRESULT GetOrigin(int index, GeometryIntent** origin) override;
  HRESULT PutOrigin(int index, GeometryIntent* origin) override;
  HRESULT GetAlignment(int index, IDispatch** alignment) override;
  HRESULT PutAlignment(int index, IDispatch* alignment) override;
  HRESULT GetOriginType(int index, AssemblyJointOriginTypeEnum* type) override;
  HRESULT GetOffset(int index, bool x, VARIANT* value) override;
  HRESULT GetReference(int index, bool x, VARIANT* value) override;
  HRESULT GetFaces(int index, FaceCollection** faces) override;
  HRESULT SetSimple(int index) override;
  HRESULT SetOffset(int index, const VARIANT& x, const VARIANT& y) override;
  HRESULT SetBetweenFaces(int index, FaceCollection* faces) override;

  // A text handed out when it is offered, and it is not empty.
  HRESULT GetText(const KxJointValueOffer& offer, const std::wstring& text, VARIANT* value) const;
  // Replaces the text only when the value converts to a text that is not empty; else `refused`.
  HRESULT SetText(const KxJointValueOffer& offer, const VARIANT& value, RDxUnitKind kind,
                  std::wstring& text, HRESULT refused);

  AssemblyJointTypeEnum type_;
  std::array<KxJointOriginRecord, 2> origins_;
  Values values_;
  HRESULT defaults_ = S_OK;
};
