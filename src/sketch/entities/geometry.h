/*
 * Joins an entity's kind-independent implementation to the COM interfaces that clients call.
 * KxTwin combines Base with the Plain and Proxy interfaces, and the forwarders here hand their
 * arguments unchanged to Base, which does the work and chooses the HRESULT. A forwarder overrides
 * an interface's virtual function when name and parameters match; otherwise it stays an ordinary
 * template member, whose body is not even instantiated until something calls it. The class adds no
 * data of its own, only the two type codes that tell a plain entity from one seen in a context.
 */
#pragma once

#include "core/twin.h"
#include "sketch/entities/geometry_base.h"

// An entity of one kind: its interfaces and its type code, with the members that kinds share.
// As in KxAutomation, the interface picks those that it declares; the kind adds its own.
template <class Plain, class Proxy, LONG kPlainType, class Base = CKxSketchGeometryBase>
class CKxSketchGeometry : public KxTwin<Base, Plain, Proxy> {
 public:
  using Interface = Plain;
  static constexpr LONG kType = kPlainType;
  // The distance between the plain and the proxy code is measured on sketch points and applied to
  // this kind, so it holds only while both groups of codes list the kinds in the same order. With
  // kType equal to kSketchPointObject the sum is exactly kSketchPointProxyObject.
  static constexpr LONG kProxyType = kType + (kSketchPointProxyObject - kSketchPointObject);

  using KxTwin<Base, Plain, Proxy>::KxTwin;

  // Asked anew on each call instead of being stored, so the code follows InContext(). It is final:
  // a kind changes its code through kPlainType, not by overriding.
  LONG TypeCode() const final { return this->InContext() ? kProxyType : kType; }

  // GetCompanion comes from a base that depends on the template parameters, so without this-> the
  // compiler would not look for it there.
  HRESULT get_CompanionObject(Companion** result) { return this->GetCompanion(result); }
  // The Base:: qualifier is needed here and below: a bare get_Parent(result) would find this very
  // function and recurse without end. There is no override keyword because an interface that lacks
  // the member would then fail to compile.
  HRESULT get_Parent(Sketch** result) { return Base::get_Parent(result); }
  HRESULT get_ReferencedEntity(IDispatch** result) { return Base::get_ReferencedEntity(result); }
  HRESULT get_RangeBox(Box2d** result) { return Base::get_RangeBox(result); }
  HRESULT get_Constraints(SketchConstraintsEnumerator** result) {
    return Base::get_Constraints(result);
  }
  HRESULT get_Reference(VARIANT_BOOL* value) { return Base::get_Reference(value); }
  HRESULT put_Reference(VARIANT_BOOL value) { return Base::put_Reference(value); }
  HRESULT get_Construction(VARIANT_BOOL* value) { return Base::get_Construction(value); }
  HRESULT put_Construction(VARIANT_BOOL value) { return Base::put_Construction(value); }
  HRESULT Delete() { return Base::Delete(); }
  HRESULT get_Derived(VARIANT_BOOL* value) { return Base::get_Derived(value); }
  HRESULT get_ReferenceComponent(ReferenceComponent** result) {
    return Base::get_ReferenceComponent(result);
  }
  HRESULT get_DatabaseState(LONG* value) { return Base::get_DatabaseState(value); }
  HRESULT put_DatabaseState(LONG value) { return Base::put_DatabaseState(value); }
  HRESULT get_ConstraintStatus(SketchConstraintStatusEnum* value) {
    return Base::get_ConstraintStatus(value);
  }
  HRESULT get_Layer(Layer** result) { return Base::get_Layer(result); }
  HRESULT put_Layer(Layer* value) { return Base::put_Layer(value); }
  HRESULT get_MovableStatus(SketchMovableStatusEnum* value) {
    return Base::get_MovableStatus(value);
  }
  HRESULT get_CenterUsers(SketchEntitiesEnumerator** result) {
    return Base::get_CenterUsers(result);
  }
  HRESULT get_SketchOnly(VARIANT_BOOL* value) { return Base::get_SketchOnly(value); }
  HRESULT put_SketchOnly(VARIANT_BOOL value) { return Base::put_SketchOnly(value); }
  HRESULT get_ContainingSketchBlock(SketchBlock** result) {
    return Base::get_ContainingSketchBlock(result);
  }
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator** result) {
    return Base::get_ContainingSketchBlocks(result);
  }

  HRESULT get_StartSketchPoint(SketchPoint** result) { return Base::get_StartSketchPoint(result); }
  HRESULT get_EndSketchPoint(SketchPoint** result) { return Base::get_EndSketchPoint(result); }
  HRESULT get_Length(double* value) { return Base::get_Length(value); }
  HRESULT get_CurveFlag(VARIANT_BOOL* value) { return Base::get_CurveFlag(value); }
  HRESULT put_CurveFlag(VARIANT_BOOL value) { return Base::put_CurveFlag(value); }
  HRESULT get_OverrideColor(Color** result) { return Base::get_OverrideColor(result); }
  HRESULT put_OverrideColor(Color* value) { return Base::put_OverrideColor(value); }
  HRESULT get_LineType(LineTypeEnum* value) { return Base::get_LineType(value); }
  HRESULT put_LineType(LineTypeEnum value) { return Base::put_LineType(value); }
  HRESULT GetCustomLineType(BSTR* name, BSTR* description) {
    return Base::GetCustomLineType(name, description);
  }
  HRESULT SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace) {
    return Base::SetCustomLineType(name, definition, replace);
  }
  HRESULT get_LineWeight(double* value) { return Base::get_LineWeight(value); }
  HRESULT put_LineWeight(double value) { return Base::put_LineWeight(value); }
  HRESULT get_LineScale(double* value) { return Base::get_LineScale(value); }
  HRESULT put_LineScale(double value) { return Base::put_LineScale(value); }
  HRESULT get_AttributeSource(AttributeSourceEnum* value) {
    return Base::get_AttributeSource(value);
  }
  HRESULT put_AttributeSource(AttributeSourceEnum value) {
    return Base::put_AttributeSource(value);
  }
};
