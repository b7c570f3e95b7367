#include "assembly/constraints/creating.h"

#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "asmmodel/assembly_service.h"
#include "assembly/constraints/constraint_base.h"
#include "assembly/constraints/constraints.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "platform/atl/com_variant.h"

namespace {

HRESULT ReadEntity(IDispatch* object, HRESULT noSupport, FBxPathedObject& entity) {
  KX_REQUIRE(object, E_INVALIDARG);
  KX_REQUIRE(KxAnswers(object, IidOf<_IKxObjectSupport>()), noSupport);
  return KxGetPathedObject(object, entity);
}

// A point that the client gives, as a transient point; the origin when it gives none.
HRESULT ReadPoint(const VARIANT* value, std::vector<ZmGePoint3d>& points) {
  ZmGePoint3d& point = points.emplace_back();
  if (!value || KxIsMissing(*value))
    return S_OK;
  CComVariant copy;
  KX_TRY(copy.ChangeType(VT_DISPATCH, value));
  KX_REQUIRE(copy.pdispVal, E_FAIL);
  const CComQIPtr<IKxValue<ZmGePoint3d>> source(copy.pdispVal);
  KX_REQUIRE(source, E_FAIL);
  point = source->GetValue();
  return S_OK;
}

// A length or angle: a text as it stands, or a number in database units written in the
// document's.
HRESULT ReadMeasure(CCalvoraPvtFactory& factory, const VARIANT& value, RDxUnitKind unit,
                    std::wstring& text) {
  const VARTYPE type = static_cast<VARTYPE>(value.vt & VT_TYPEMASK);
  if (type == VT_BSTR && !(value.vt & (VT_ARRAY | VT_VECTOR))) {
    CComVariant copy;
    KX_TRY(copy.ChangeType(VT_BSTR, &value));
    text = copy.bstrVal ? std::wstring(copy.bstrVal, SysStringLen(copy.bstrVal)) : L"";
    return S_OK;
  }
  CComVariant number;
  KX_TRY(number.ChangeType(VT_R8, &value));
  return KxWriteInDocumentUnits(factory, number.dblVal, unit, text);
}

HRESULT ReadValue(CCalvoraPvtFactory& factory, KxConstraintValue kind, const VARIANT* value,
                  std::wstring& text) {
  if (kind == KxConstraintValue::kNone)
    return S_OK;
  KX_REQUIRE(value, E_INVALIDARG);
  switch (kind) {
    case KxConstraintValue::kLength:
      return ReadMeasure(factory, *value, RDxUnitKind::kLength, text);
    case KxConstraintValue::kAngle:
      return ReadMeasure(factory, *value, RDxUnitKind::kAngle, text);
    default: {
      CComVariant ratio;
      KX_TRY(ratio.ChangeType(VT_BSTR, value));
      text = ratio.bstrVal ? std::wstring(ratio.bstrVal, SysStringLen(ratio.bstrVal)) : L"";
      return S_OK;
    }
  }
}

// An insert's extra flag: false when not given. A value that cannot be copied is refused.
HRESULT ReadExtraFlag(const VARIANT* value, bool& flag) {
  flag = false;
  if (!value || KxIsMissing(*value))
    return S_OK;
  CComVariant copy;
  KX_TRY(copy.Copy(value));
  KX_TRY(copy.ChangeType(VT_BOOL));
  flag = copy.boolVal != VARIANT_FALSE;
  return S_OK;
}

}  // namespace

std::uint32_t KxMateSolutionFlags(LONG solutionType) {
  switch (solutionType) {
    case 0x1C301:
      return 0b11;
    case 0x1C302:
      return 0b01;
    default:
      return 0;
  }
}

std::uint32_t KxAngleSolutionFlags(LONG solutionType) {
  switch (solutionType) {
    case 0x13301:
      return 1u << 2;
    case 0x13303:
      return 1u << 3;
    default:
      return 0;
  }
}

HRESULT KxCreateConstraint(CKxAssemblyConstraints& owner, const KxCreatingKind& kind,
                           const KxCreatingArguments& arguments,
                           CKxAssemblyConstraintBase* converted, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(arguments.entityOne && arguments.entityTwo, E_INVALIDARG);
  KX_REQUIRE(!kind.needsThird || arguments.third, E_INVALIDARG);
  KX_REQUIRE(kind.kind != RDxAssyConstraintKind::kCustom || arguments.clientId, E_INVALIDARG);
  CCalvoraPvtFactory* factory = owner.Factory();
  KX_REQUIRE(factory, E_FAIL);

  KxConstraintRecord record;
  record.kind = kind.kind;
  record.entities.resize(2);
  KX_TRY(ReadEntity(arguments.entityOne, kind.noSupport, record.entities[0]));
  KX_TRY(ReadEntity(arguments.entityTwo, kind.noSupport, record.entities[1]));
  if (arguments.third) {
    KX_TRY(ReadEntity(arguments.third, kind.noSupport, record.entities.emplace_back()));
  } else if (arguments.reference) {
    CComVariant reference;
    KX_TRY(reference.ChangeType(VT_DISPATCH, arguments.reference));
    KX_TRY(ReadEntity(reference.pdispVal, E_INVALIDARG, record.entities.emplace_back()));
  }
  // The points come before the value, except for the motions, which read their value first.
  const bool valueFirst = kind.kind == RDxAssyConstraintKind::kRotateRotate ||
                          kind.kind == RDxAssyConstraintKind::kRotateTranslate;
  if (valueFirst)
    KX_TRY(ReadValue(*factory, kind.value, arguments.value, record.value));
  KX_TRY(ReadPoint(arguments.pointOne, record.points));
  KX_TRY(ReadPoint(arguments.pointTwo, record.points));
  if (!valueFirst)
    KX_TRY(ReadValue(*factory, kind.value, arguments.value, record.value));
  record.flags = arguments.flags;
  if (arguments.flag != kind.invertsFlag)
    record.flags |= 1u << kind.flagNumber;
  if (arguments.clientId)
    record.clientId = arguments.clientId;

  IKxAssemblyService* service = nullptr;
  RDxAssembly* assembly = nullptr;
  KX_TRY(owner.GetAssemblyService(service));
  KX_TRY(owner.GetAssembly(assembly));
  bool extra = false;
  KX_TRY(ReadExtraFlag(arguments.extraFlag, extra));
  if (extra)
    record.switches |= RDxAssyConstraint::kInsertExtra;

  RDxAssyConstraint* constraint = converted ? converted->NodeAs<RDxAssyConstraint>() : nullptr;
  const LONG formerType = constraint ? constraint->GetTypeCode() : 0;
  KX_TRY(service->DefineConstraint(*assembly, record, constraint));
  if (converted && formerType != constraint->GetTypeCode())
    owner.Detach(*converted);
  return owner.GetOrCreateConstraintObject(*constraint, nullptr, iid, result);
}

namespace KxConstraintForms {

namespace {

template <class Interface>
HRESULT Make(Owner& owner, Converted converted, const KxCreatingKind& kind,
             const KxCreatingArguments& arguments, Interface** result) {
  return KxCreateConstraint(owner, kind, arguments, converted, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT Angle(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT angle,
              LONG solutionType, VARIANT reference, VARIANT pointOne, VARIANT pointTwo,
              AngleConstraint** result) {
  KX_CLEAR_OUT(result);
  const bool referenced = solutionType == kReferencedAngleSolution;
  KX_REQUIRE(!referenced || !KxIsMissing(reference), E_INVALIDARG);
  return Make(owner, converted, KxCreatingKinds::kAngle,
              {.entityOne = one,
               .entityTwo = two,
               .value = &angle,
               .pointOne = &pointOne,
               .pointTwo = &pointTwo,
               .reference = referenced ? &reference : nullptr,
               .flags = KxAngleSolutionFlags(solutionType)},
              result);
}

HRESULT Custom(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, BSTR clientId,
               CustomConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(clientId, E_INVALIDARG);
  return Make(owner, converted, KxCreatingKinds::kCustom,
              {.entityOne = one, .entityTwo = two, .clientId = clientId}, result);
}

HRESULT Flush(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT offset,
              VARIANT pointOne, VARIANT pointTwo, FlushConstraint** result) {
  return Make(owner, converted, KxCreatingKinds::kFlush,
              {.entityOne = one,
               .entityTwo = two,
               .value = &offset,
               .pointOne = &pointOne,
               .pointTwo = &pointTwo},
              result);
}

HRESULT Insert(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT_BOOL flag,
               VARIANT distance, const VARIANT* extraFlag, VARIANT pointOne, VARIANT pointTwo,
               InsertConstraint** result) {
  return Make(owner, converted, KxCreatingKinds::kInsert,
              {.entityOne = one,
               .entityTwo = two,
               .value = &distance,
               .pointOne = &pointOne,
               .pointTwo = &pointTwo,
               .extraFlag = extraFlag,
               .flag = flag != VARIANT_FALSE},
              result);
}

HRESULT Mate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT offset,
             LONG solutionType, VARIANT pointOne, VARIANT pointTwo, MateConstraint** result) {
  return Make(owner, converted, KxCreatingKinds::kMate,
              {.entityOne = one,
               .entityTwo = two,
               .value = &offset,
               .pointOne = &pointOne,
               .pointTwo = &pointTwo,
               .flags = KxMateSolutionFlags(solutionType)},
              result);
}

// A value and the flag: a motion constraint or a tangent.
template <class Interface>
HRESULT WithValueAndFlag(Owner& owner, Converted converted, const KxCreatingKind& kind,
                         IDispatch* one, IDispatch* two, VARIANT& value, VARIANT_BOOL flag,
                         VARIANT& pointOne, VARIANT& pointTwo, Interface** result) {
  return Make(owner, converted, kind,
              {.entityOne = one,
               .entityTwo = two,
               .value = &value,
               .pointOne = &pointOne,
               .pointTwo = &pointTwo,
               .flag = flag != VARIANT_FALSE},
              result);
}

HRESULT RotateRotate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                     VARIANT ratio, VARIANT_BOOL flag, VARIANT pointOne, VARIANT pointTwo,
                     RotateRotateConstraint** result) {
  return WithValueAndFlag(owner, converted, KxCreatingKinds::kRotateRotate, one, two, ratio, flag,
                          pointOne, pointTwo, result);
}

HRESULT RotateTranslate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                        VARIANT distance, VARIANT_BOOL flag, VARIANT pointOne, VARIANT pointTwo,
                        RotateTranslateConstraint** result) {
  return WithValueAndFlag(owner, converted, KxCreatingKinds::kRotateTranslate, one, two, distance,
                          flag, pointOne, pointTwo, result);
}

HRESULT Tangent(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                VARIANT_BOOL flag, VARIANT offset, VARIANT pointOne, VARIANT pointTwo,
                TangentConstraint** result) {
  return WithValueAndFlag(owner, converted, KxCreatingKinds::kTangent, one, two, offset, flag,
                          pointOne, pointTwo, result);
}

HRESULT Transitional(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                     VARIANT pointOne, VARIANT pointTwo, TransitionalConstraint** result) {
  return Make(owner, converted, KxCreatingKinds::kTransitional,
              {.entityOne = one, .entityTwo = two, .pointOne = &pointOne, .pointTwo = &pointTwo},
              result);
}

HRESULT Symmetry(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                 IDispatch* plane, VARIANT_BOOL flag, AssemblySymmetryConstraint** result) {
  return Make(owner, converted, KxCreatingKinds::kSymmetry,
              {.entityOne = one, .entityTwo = two, .third = plane, .flag = flag != VARIANT_FALSE},
              result);
}

}  // namespace KxConstraintForms
