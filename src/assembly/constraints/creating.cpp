#include "assembly/constraints/creating.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "asmmodel/assembly_service.h"
#include "assembly/constraints/constraint_base.h"
#include "assembly/constraints/constraints.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "platform/atl/com_variant.h"

namespace {

HRESULT ReadEntity(IDispatch* object, HRESULT noSupport, std::wstring_view argument,
                   FBxPathedObject& entity) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(object, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(noSupport, argument, KxArgumentFault::kWrongKind));
  const HRESULT read = KxGetPathedObject(object, entity);
  KX_REQUIRE(read != E_INVALIDARG, KxRefuseMissingNode(read, object, argument));
  return KxNameTheArgument(read, argument);
}

// A point that the client gives, as a transient point; the origin when it gives none.
HRESULT ReadPoint(const VARIANT* value, std::wstring_view argument,
                  std::vector<ZmGePoint3d>& points) {
  ZmGePoint3d& point = points.emplace_back();
  if (!value || KxIsMissing(*value))
    return S_OK;
  CComVariant copy;
  const HRESULT changed = copy.ChangeType(VT_DISPATCH, value);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, argument, KxArgumentFault::kWrongKind, L"a point"));
  KX_REQUIRE(copy.pdispVal, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  const CComQIPtr<IKxValue<ZmGePoint3d>> source(copy.pdispVal);
  KX_REQUIRE(source, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a point"));
  point = source->GetValue();
  return S_OK;
}

// The name that the members making a kind give its value.
std::wstring_view ValueName(RDxAssyConstraintKind kind) {
  switch (kind) {
    case RDxAssyConstraintKind::kAngle:
      return L"angle";
    case RDxAssyConstraintKind::kInsert:
    case RDxAssyConstraintKind::kRotateTranslate:
      return L"distance";
    case RDxAssyConstraintKind::kRotateRotate:
      return L"ratio";
    default:
      return L"offset";
  }
}

HRESULT RefuseValue(HRESULT failure, std::wstring_view argument) {
  return KxRefuseArgument(failure, argument, KxArgumentFault::kWrongKind,
                          L"a number or an expression");
}

// A value given as text, as it stands.
HRESULT ReadText(const VARIANT& value, std::wstring_view argument, std::wstring& text) {
  CComVariant copy;
  const HRESULT changed = copy.ChangeType(VT_BSTR, &value);
  KX_REQUIRE(SUCCEEDED(changed), RefuseValue(changed, argument));
  text = copy.bstrVal ? std::wstring(copy.bstrVal, SysStringLen(copy.bstrVal)) : L"";
  return S_OK;
}

// A length or angle: a text as it stands, or a number in database units written in the
// document's.
HRESULT ReadMeasure(CCalvoraPvtFactory& factory, const VARIANT& value, RDxUnitKind unit,
                    std::wstring_view argument, std::wstring& text) {
  const VARTYPE type = static_cast<VARTYPE>(value.vt & VT_TYPEMASK);
  if (type == VT_BSTR && !(value.vt & (VT_ARRAY | VT_VECTOR)))
    return ReadText(value, argument, text);
  CComVariant number;
  const HRESULT changed = number.ChangeType(VT_R8, &value);
  KX_REQUIRE(SUCCEEDED(changed), RefuseValue(changed, argument));
  KX_REQUIRE(std::isfinite(number.dblVal),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotFinite));
  return KxNameTheArgument(KxWriteInDocumentUnits(factory, number.dblVal, unit, text), argument);
}

HRESULT ReadValue(CCalvoraPvtFactory& factory, RDxAssyConstraintKind constraint,
                  KxConstraintValue kind, const VARIANT* value, std::wstring& text) {
  if (kind == KxConstraintValue::kNone)
    return S_OK;
  const std::wstring_view argument = ValueName(constraint);
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  switch (kind) {
    case KxConstraintValue::kLength:
      return ReadMeasure(factory, *value, RDxUnitKind::kLength, argument, text);
    case KxConstraintValue::kAngle:
      return ReadMeasure(factory, *value, RDxUnitKind::kAngle, argument, text);
    default:
      return ReadText(*value, argument, text);
  }
}

// An insert's extra flag: false when not given. A value that cannot be copied is refused.
HRESULT ReadExtraFlag(const VARIANT* value, bool& flag) {
  flag = false;
  if (!value || KxIsMissing(*value))
    return S_OK;
  CComVariant copy;
  KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(*value, copy), L"lockRotation"));
  const HRESULT changed = copy.ChangeType(VT_BOOL);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, L"lockRotation", KxArgumentFault::kWrongKind, L"a flag"));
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
  KX_REQUIRE(arguments.entityOne,
             KxRefuseArgument(E_INVALIDARG, L"entityOne", KxArgumentFault::kNotGiven));
  KX_REQUIRE(arguments.entityTwo,
             KxRefuseArgument(E_INVALIDARG, L"entityTwo", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!kind.needsThird || arguments.third,
             KxRefuseArgument(E_INVALIDARG, L"symmetryPlane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(kind.kind != RDxAssyConstraintKind::kCustom || arguments.clientId,
             KxRefuseArgument(E_INVALIDARG, L"clientId", KxArgumentFault::kEmpty));
  CCalvoraPvtFactory* factory = owner.Factory();
  KX_REQUIRE(factory, E_FAIL);

  KxConstraintRecord record;
  record.kind = kind.kind;
  record.entities.resize(2);
  KX_TRY(ReadEntity(arguments.entityOne, kind.noSupport, L"entityOne", record.entities[0]));
  KX_TRY(ReadEntity(arguments.entityTwo, kind.noSupport, L"entityTwo", record.entities[1]));
  if (kind.needsThird) {
    KX_TRY(ReadEntity(arguments.third, kind.noSupport, L"symmetryPlane",
                      record.entities.emplace_back()));
  } else if (arguments.reference) {
    CComVariant reference;
    const HRESULT changed = reference.ChangeType(VT_DISPATCH, arguments.reference);
    KX_REQUIRE(SUCCEEDED(changed), KxRefuseArgument(changed, L"referenceEntity",
                                                    KxArgumentFault::kWrongKind, L"an entity"));
    KX_TRY(ReadEntity(reference.pdispVal, E_INVALIDARG, L"referenceEntity",
                      record.entities.emplace_back()));
  }
  // The points come before the value, except for the motions, which read their value first.
  const bool valueFirst = kind.kind == RDxAssyConstraintKind::kRotateRotate ||
                          kind.kind == RDxAssyConstraintKind::kRotateTranslate;
  if (valueFirst)
    KX_TRY(ReadValue(*factory, kind.kind, kind.value, arguments.value, record.value));
  KX_TRY(ReadPoint(arguments.pointOne, L"pointOne", record.points));
  KX_TRY(ReadPoint(arguments.pointTwo, L"pointTwo", record.points));
  if (!valueFirst)
    KX_TRY(ReadValue(*factory, kind.kind, kind.value, arguments.value, record.value));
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
  KX_REQUIRE(!referenced || !KxIsMissing(reference),
             KxRefuseArgument(E_INVALIDARG, L"referenceEntity", KxArgumentFault::kNotGiven));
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
