#pragma once

#include <functional>

#include "asmmodel/joint_record.h"
#include "asmmodel/joints.h"
#include "assembly/joints/definition_base.h"
#include "assembly/joints/definition_reading.h"
#include "idl/assembly/joints.h"
#include "platform/atl/com_variant.h"

class CKxAssmJoint;

// The definition of a joint that is there. It keeps nothing: it reads the joint, and each change
// goes to the joint at once.
class CKxAssmJointDefinition final : public CKxJointDefinitionBase {
 public:
  explicit CKxAssmJointDefinition(CKxAssmJoint& joint);

  CKxAssmJoint* Joint() const;

  KX_JOINT_DEFINITION_MEMBERS;

 private:
  using RecordChange = std::function<HRESULT(KxJointRecord&)>;

  HRESULT GetJoint(RDxAssyJoint*& joint) const;
  // Reads the definition into a record, changes it and rebuilds the joint from it.
  HRESULT Rebuild(const RecordChange& change);
  // One value, or a flip, in one edit; the other values stay.
  HRESULT EditValue(std::wstring KxJointValuesEdit::*text, const VARIANT& value, RDxUnitKind kind,
                    std::wstring_view property);

  // S_OK where the joint offers the value, else E_FAIL, saying why.
  HRESULT RequireOffered(const KxJointValueOffer& offer) const;
  HRESULT GetValue(const KxJointValueOffer& offer, RDxJointValue value, bool requiredModifier,
                   VARIANT* result);
  HRESULT SetLimit(bool linear, bool start, const VARIANT& value);
  HRESULT SetLimitSwitch(bool linear, bool start, VARIANT_BOOL on);

  HRESULT GetOperandObject(int index, int selector, IDispatch** result);
  // A point of the assembly, as this joint is seen, made the intent of a geometry.
  HRESULT SeenPointIntent(ZmGePoint3d point, CComVariant& intent);
  HRESULT GetOrigin(int index, GeometryIntent** result) override;
  HRESULT GetAlignment(int index, IDispatch** result) override;
  HRESULT PutOrigin(int index, GeometryIntent* origin) override;
  HRESULT PutAlignment(int index, IDispatch* alignment) override;
  HRESULT GetOriginType(int index, AssemblyJointOriginTypeEnum* type) override;
  HRESULT GetOffset(int index, bool x, VARIANT* value) override;
  HRESULT GetReference(int index, bool x, VARIANT* value) override;
  HRESULT GetFaces(int index, FaceCollection** faces) override;
  HRESULT SetSimple(int index) override;
  HRESULT SetOffset(int index, const VARIANT& x, const VARIANT& y) override;
  HRESULT SetBetweenFaces(int index, FaceCollection* faces) override;

  HRESULT CopyIntoTransient(class CKxTransientAssmJointDefinition& transient);
};

// The client's code of a joint kind; E_FAIL for a kind outside the table.
HRESULT KxJointTypeFromInternalKind(RDxJointKind kind, AssemblyJointTypeEnum& type);
