#pragma once

#include <cstdint>
#include <string>

#include "asmmodel/constraints.h"
#include "idl/assembly/constraints.h"
#include "platform/com.h"

class CKxAssemblyConstraints;
class CKxAssemblyConstraintBase;

// How a value argument becomes the text that the host takes.
enum class KxConstraintValue { kNone, kLength, kAngle, kRatio };

// One creating operation: the kind it makes and how it reads its arguments.
struct KxCreatingKind {
  RDxAssyConstraintKind kind;
  KxConstraintValue value;
  bool invertsFlag;    // The client's flag reaches the host inverted.
  HRESULT noSupport;   // For an entity that is no object of the model.
  bool needsThird;     // A symmetry's plane.
  int flagNumber = 0;  // The flag that the client's flag sets.
};

// What a client passes to one creating member, before it is read.
struct KxCreatingArguments {
  IDispatch* entityOne = nullptr;
  IDispatch* entityTwo = nullptr;
  IDispatch* third = nullptr;
  const VARIANT* value = nullptr;
  const VARIANT* pointOne = nullptr;
  const VARIANT* pointTwo = nullptr;
  const VARIANT* reference = nullptr;  // An angle's reference entity, when it needs one.
  const VARIANT* extraFlag = nullptr;  // An insert's.
  std::uint32_t flags = 0;             // By number, as the client gives them.
  bool flag = false;                   // The kind's own flag, before any inversion.
  const wchar_t* clientId = nullptr;
};

// Makes a constraint of the kind, or converts `converted` into it, and hands out its object for
// `iid`. The converted object leaves its collection when its kind changes.
HRESULT KxCreateConstraint(CKxAssemblyConstraints& owner, const KxCreatingKind& kind,
                           const KxCreatingArguments& arguments,
                           CKxAssemblyConstraintBase* converted, REFIID iid, void** result);

// The kinds' creating operations.
namespace KxCreatingKinds {
inline constexpr KxCreatingKind kAngle{RDxAssyConstraintKind::kAngle, KxConstraintValue::kAngle,
                                       false, E_INVALIDARG, false};
inline constexpr KxCreatingKind kMate{RDxAssyConstraintKind::kMate, KxConstraintValue::kLength,
                                      false, E_INVALIDARG, false};
inline constexpr KxCreatingKind kFlush{RDxAssyConstraintKind::kFlush, KxConstraintValue::kLength,
                                       false, E_INVALIDARG, false};
inline constexpr KxCreatingKind kInsert{
    RDxAssyConstraintKind::kInsert, KxConstraintValue::kLength, false, E_INVALIDARG, false,
    RDxAssyConstraint::kInsertFlag};
inline constexpr KxCreatingKind kTangent{RDxAssyConstraintKind::kTangent,
                                         KxConstraintValue::kLength, true, E_INVALIDARG, false};
inline constexpr KxCreatingKind kTransitional{RDxAssyConstraintKind::kTransitional,
                                              KxConstraintValue::kNone, false, E_INVALIDARG, false};
inline constexpr KxCreatingKind kRotateRotate{RDxAssyConstraintKind::kRotateRotate,
                                              KxConstraintValue::kRatio, true, E_INVALIDARG, false};
inline constexpr KxCreatingKind kRotateTranslate{
    RDxAssyConstraintKind::kRotateTranslate, KxConstraintValue::kLength, true, E_INVALIDARG, false};
inline constexpr KxCreatingKind kSymmetry{RDxAssyConstraintKind::kSymmetry,
                                          KxConstraintValue::kNone, false, E_FAIL, true};
inline constexpr KxCreatingKind kCustom{RDxAssyConstraintKind::kCustom, KxConstraintValue::kNone,
                                        false, E_INVALIDARG, false};
}  // namespace KxCreatingKinds

// The flags of a mate's solution type and of an angle's.
std::uint32_t KxMateSolutionFlags(LONG solutionType);
std::uint32_t KxAngleSolutionFlags(LONG solutionType);

// The forms in which clients make or convert each kind. `converted` is null for a new one.
namespace KxConstraintForms {

using Owner = CKxAssemblyConstraints;
using Converted = CKxAssemblyConstraintBase*;

HRESULT Angle(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT angle,
              LONG solutionType, VARIANT reference, VARIANT pointOne, VARIANT pointTwo,
              AngleConstraint** result);
HRESULT Custom(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, BSTR clientId,
               CustomConstraint** result);
HRESULT Flush(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT offset,
              VARIANT pointOne, VARIANT pointTwo, FlushConstraint** result);
HRESULT Insert(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT_BOOL flag,
               VARIANT distance, const VARIANT* extraFlag, VARIANT pointOne, VARIANT pointTwo,
               InsertConstraint** result);
HRESULT Mate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two, VARIANT offset,
             LONG solutionType, VARIANT pointOne, VARIANT pointTwo, MateConstraint** result);
HRESULT RotateRotate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                     VARIANT ratio, VARIANT_BOOL flag, VARIANT pointOne, VARIANT pointTwo,
                     RotateRotateConstraint** result);
HRESULT RotateTranslate(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                        VARIANT distance, VARIANT_BOOL flag, VARIANT pointOne, VARIANT pointTwo,
                        RotateTranslateConstraint** result);
HRESULT Tangent(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                VARIANT_BOOL flag, VARIANT offset, VARIANT pointOne, VARIANT pointTwo,
                TangentConstraint** result);
HRESULT Transitional(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                     VARIANT pointOne, VARIANT pointTwo, TransitionalConstraint** result);
HRESULT Symmetry(Owner& owner, Converted converted, IDispatch* one, IDispatch* two,
                 IDispatch* plane, VARIANT_BOOL flag, AssemblySymmetryConstraint** result);

}  // namespace KxConstraintForms
