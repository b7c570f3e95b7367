/*
 * Maps each kind's client properties onto the shared constraint base: flags go by number, entities
 * by operand index, and value parameters by the type of modifier that holds them. The classes keep
 * no state of their own; the members written out in kinds.cpp are those that combine several reads
 * or write. A kind without members of its own is just an alias of the base template. When a
 * property is added, its number or modifier type must agree with what the creating operations
 * store.
 */
#pragma once

#include "assembly/constraints/constraint.h"

// The eleven kinds of assembly constraint, with the members that only they have.

class CKxAngleConstraint final
    : public CKxAssemblyConstraintOf<AngleConstraint, AngleConstraintProxy, kAngleConstraintObject,
                                     kAngleConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  // The angle is held under its own modifier type, whereas the lengths of the insert, tangent,
  // mate and flush are held under the offset type.
  HRESULT get_Angle(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kAngle, result);
  }
  // The three flags are passed on as stored. Flag 2 also takes part in get_SolutionType, where it
  // gives a directed angle unless flag 3 is set.
  HRESULT get_Flag0(VARIANT_BOOL* value) override { return GetFlag(0, value); }
  HRESULT get_Flag1(VARIANT_BOOL* value) override { return GetFlag(1, value); }
  HRESULT get_Flag2(VARIANT_BOOL* value) override { return GetFlag(2, value); }
  // Succeeds with null when the angle has no reference entity.
  HRESULT get_ReferenceEntity(IDispatch** result) override;
  HRESULT get_SolutionType(LONG* result) override;
  HRESULT get_ConstraintLimits(ConstraintLimits** result) override { return GetLimits(result); }
};

// The extra flag is a switch of the constraint, read by mask, while Flag2 is one of the numbered
// flags.
class CKxInsertConstraint final
    : public CKxAssemblyConstraintOf<InsertConstraint, InsertConstraintProxy,
                                     kInsertConstraintObject, kInsertConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_Flag2(VARIANT_BOOL* value) override { return GetFlag(2, value); }
  // put_ExtraFlag also reads the distance through this member, so a failure here stops that
  // change.
  HRESULT get_Distance(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kOffset, result);
  }
  HRESULT get_ConstraintLimits(ConstraintLimits** result) override { return GetLimits(result); }
  HRESULT get_ExtraFlag(VARIANT_BOOL* value) override;
  // Defines the whole insert again when the value differs from the present one; setting the same
  // value does nothing.
  HRESULT put_ExtraFlag(VARIANT_BOOL value) override;
};

// Creating a tangent stores the client's flag inverted, and InverseFlag0 turns it round again. A
// client that passes true has flag 0 stored clear and reads true back.
class CKxTangentConstraint final
    : public CKxAssemblyConstraintOf<TangentConstraint, TangentConstraintProxy,
                                     kTangentConstraintObject, kTangentConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_InverseFlag0(VARIANT_BOOL* value) override { return GetInverseFlag(0, value); }
  HRESULT get_Offset(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kOffset, result);
  }
  HRESULT get_ConstraintLimits(ConstraintLimits** result) override { return GetLimits(result); }
};

// The entity kinds are more than information here: get_SolutionType relies on the same two lookups
// to decide whether the flags mean anything.
class CKxMateConstraint final
    : public CKxAssemblyConstraintOf<MateConstraint, MateConstraintProxy, kMateConstraintObject,
                                     kMateConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_Offset(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kOffset, result);
  }
  // Entity one is operand 0 and entity two operand 1; the client's names count from one, the
  // host's indexes from zero.
  HRESULT get_EntityOneKind(LONG* kind) override { return GetEntityKind(0, kind); }
  HRESULT get_EntityTwoKind(LONG* kind) override { return GetEntityKind(1, kind); }
  HRESULT get_ConstraintLimits(ConstraintLimits** result) override { return GetLimits(result); }
  HRESULT get_SolutionType(LONG* result) override;
};

using CKxTransitionalConstraint =
    CKxAssemblyConstraintOf<TransitionalConstraint, TransitionalConstraintProxy,
                            kTransitionalConstraintObject, kTransitionalConstraintProxyObject>;

// A flush has an offset and limits like a mate, but no solution type to derive.
class CKxFlushConstraint final
    : public CKxAssemblyConstraintOf<FlushConstraint, FlushConstraintProxy, kFlushConstraintObject,
                                     kFlushConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_Offset(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kOffset, result);
  }
  HRESULT get_ConstraintLimits(ConstraintLimits** result) override { return GetLimits(result); }
};

// The ratio is held under the limit modifier type, the type that the limits object searches for
// minimum and maximum. This class offers no ConstraintLimits, so the ratio is not presented as a
// limit.
class CKxRotateRotateConstraint final
    : public CKxAssemblyConstraintOf<RotateRotateConstraint, RotateRotateConstraintProxy,
                                     kRotateRotateConstraintObject,
                                     kRotateRotateConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_Ratio(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kLimit, result);
  }
  HRESULT get_InverseFlag0(VARIANT_BOOL* value) override { return GetInverseFlag(0, value); }
};

// Distance and Ratio are two names for one parameter; a change made through either shows in both.
class CKxRotateTranslateConstraint final
    : public CKxAssemblyConstraintOf<RotateTranslateConstraint, RotateTranslateConstraintProxy,
                                     kRotateTranslateConstraintObject,
                                     kRotateTranslateConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  // Forwards to get_Ratio so that the two names cannot come to read different modifiers.
  HRESULT get_Distance(Parameter** result) override { return get_Ratio(result); }
  HRESULT get_InverseFlag0(VARIANT_BOOL* value) override { return GetInverseFlag(0, value); }
  HRESULT get_Ratio(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kLimit, result);
  }
};

// Its ratio is found in the same way as that of CKxRotateRotateConstraint, under the limit
// modifier type.
class CKxTranslateTranslateConstraint final
    : public CKxAssemblyConstraintOf<
          TranslateTranslateConstraint, TranslateTranslateConstraintProxy,
          kTranslateTranslateConstraintObject, kTranslateTranslateConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_Ratio(Parameter** result) override {
    return GetValueParameter(RDxModifierType::kLimit, result);
  }
  HRESULT get_InverseFlag0(VARIANT_BOOL* value) override { return GetInverseFlag(0, value); }
};

class CKxCustomConstraint final
    : public CKxAssemblyConstraintOf<CustomConstraint, CustomConstraintProxy,
                                     kCustomConstraintObject, kCustomConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_ClientId(BSTR* result) override;
};

// Operand 2 is the symmetry's plane. It is read without a flag test, unlike an angle's reference
// at the same index, because creating a symmetry calls for a third entity.
class CKxAssemblySymmetryConstraint final
    : public CKxAssemblyConstraintOf<AssemblySymmetryConstraint, AssemblySymmetryConstraintProxy,
                                     kAssemblySymmetryConstraintObject,
                                     kAssemblySymmetryConstraintProxyObject> {
 public:
  using CKxAssemblyConstraintOf::CKxAssemblyConstraintOf;

  HRESULT get_EntityOneKind(LONG* kind) override { return GetEntityKind(0, kind); }
  HRESULT get_EntityTwoKind(LONG* kind) override { return GetEntityKind(1, kind); }
  HRESULT get_SymmetryEntity(IDispatch** result) override { return GetEntity(2, false, result); }
  HRESULT get_InverseFlag0(VARIANT_BOOL* value) override { return GetInverseFlag(0, value); }
};
