#pragma once

#include <cstddef>
#include <string_view>

#include "core/arguments/transient_measure.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/features/patterns/move.h"
#include "idl/features/patterns/move_serve.h"
#include "objstore/ref.h"
#include "paramcore/units/unit_system.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

// Why a made move lists no steps, and a step held from it reads nothing: deleting what a step
// moves along or about takes the move's steps with it, until an undo.
inline constexpr std::wstring_view kStepsLost =
    L"the move's steps are deleted with an entity that one of them moves along or about";

class CKxMoveDefinition;
class IKxFeatureCreator;
class RDxMoveFeature;
class RDxMoveOperation;
class RDxReal;

// One step of a move: in memory, held by a definition in memory, or read from a move that is
// there through its definition. `Delete` detaches it, after which it answers only what needs no
// definition.
class CKxMoveOperationBase : public KxObject {
 public:
  // In memory.
  explicit CKxMoveOperationBase(CKxMoveDefinition& owner);
  // Of the step whose operation node is `operation`.
  CKxMoveOperationBase(CKxMoveDefinition& owner, const RSeFatTransactedRef& operation);

  bool IsTransient() const { return transient_; }
  bool IsDetached() const { return detached_; }
  void Detach() { detached_ = true; }
  const RSeFatTransactedRef& OperationRef() const { return operation_; }
  // In memory: the number of its addition to its definition.
  std::size_t HeldKey() const { return heldKey_; }
  void SetHeldKey(std::size_t key) { heldKey_ = key; }

  // A new step in memory of the same kind and values, owned by `owner`. A step of a move gives its
  // parameters as their expression texts.
  virtual HRESULT CreateTransientCopy(CKxMoveDefinition& owner,
                                      CComPtr<CKxMoveOperationBase>& copy) = 0;

  HRESULT Delete();
  HRESULT get_Parent(MoveDefinition** definition);

  // The step behind a client's operation; null for any other object.
  static CKxMoveOperationBase* Behind(IUnknown* operation);

 protected:
  CKxMoveDefinition& Definition() const;
  // The operation node of an attached step of a move, when it is a `Kind`; else E_FAIL.
  template <class Kind>
  HRESULT GetOperation(Kind*& operation) const;
  HRESULT GetMoveOperation(RDxMoveOperation*& operation) const;
  // A parameter of the step as a `Parameter` object in a VARIANT.
  HRESULT GetParameterValue(RDxReal* parameter, VARIANT* value);
  // A value in memory: a number stays one, a text or a parameter's expression must be an
  // expression of the kind (E_INVALIDARG). What is held changes only on success.
  HRESULT SetHeldValue(const VARIANT& given, KxTransientMeasure& held);
  // What a live getter of a measure gave, as the expression text of its parameter.
  static HRESULT ExpressionOf(const VARIANT& value, CComVariant& expression);
  // The position of this step among those of its move, counted from 0.
  HRESULT GetPosition(std::size_t& position) const;
  // What a live step's replacement takes: its move, its position, the expression of the measure
  // that `read` gives, and the feature creator. E_FAIL for a step that has left its move.
  template <class Read>
  HRESULT BeginReplace(Read read, RDxMoveFeature*& move, std::size_t& position,
                       CComVariant& expression, IKxFeatureCreator*& creator);

 private:
  const bool transient_;
  bool detached_ = false;
  const RSeFatTransactedRef operation_;
  std::size_t heldKey_ = 0;
};

template <class Interface>
class CKxMoveOperationOf : public KxServe<Interface, CKxMoveOperationBase,
                                          KxAutomation<CKxMoveOperationBase, Interface>> {
  using Served =
      KxServe<Interface, CKxMoveOperationBase, KxAutomation<CKxMoveOperationBase, Interface>>;

 public:
  using Served::Served;
};

// A move by three offsets along the axes.
class CKxFreeDragMoveOperation final : public CKxMoveOperationOf<FreeDragMoveOperation> {
 public:
  using CKxMoveOperationOf::CKxMoveOperationOf;

  LONG TypeCode() const override { return kFreeDragMoveOperationObject; }
  HRESULT CreateTransientCopy(CKxMoveDefinition& owner,
                              CComPtr<CKxMoveOperationBase>& copy) override;

  HRESULT get_XOffset(VARIANT* offset) override { return GetOffset(0, offset); }
  HRESULT put_XOffset(VARIANT offset) override { return PutOffset(0, offset); }
  HRESULT get_YOffset(VARIANT* offset) override { return GetOffset(1, offset); }
  HRESULT put_YOffset(VARIANT offset) override { return PutOffset(1, offset); }
  HRESULT get_ZOffset(VARIANT* offset) override { return GetOffset(2, offset); }
  HRESULT put_ZOffset(VARIANT offset) override { return PutOffset(2, offset); }

 private:
  HRESULT GetOffset(int axis, VARIANT* offset);
  HRESULT PutOffset(int axis, const VARIANT& offset);

  KxTransientMeasure offsets_[3] = {{RDxUnitKind::kLength, L"", 0},
                                    {RDxUnitKind::kLength, L"", 0},
                                    {RDxUnitKind::kLength, L"", 0}};
};

// A move by a distance along the direction of a line or the normal of a plane.
class CKxMoveAlongRayMoveOperation final : public CKxMoveOperationOf<MoveAlongRayMoveOperation> {
 public:
  using CKxMoveOperationOf::CKxMoveOperationOf;

  LONG TypeCode() const override { return kMoveAlongRayMoveOperationObject; }
  HRESULT CreateTransientCopy(CKxMoveDefinition& owner,
                              CComPtr<CKxMoveOperationBase>& copy) override;

  HRESULT get_Ray(IDispatch** ray) override;
  HRESULT put_Ray(IDispatch* ray) override;
  HRESULT get_NaturalDirection(VARIANT_BOOL* natural) override;
  HRESULT put_NaturalDirection(VARIANT_BOOL natural) override;
  HRESULT get_Distance(VARIANT* distance) override;
  HRESULT put_Distance(VARIANT distance) override;

 private:
  HRESULT Replace(IDispatch* ray, VARIANT_BOOL natural);

  CComPtr<IDispatch> ray_;
  VARIANT_BOOL natural_ = VARIANT_TRUE;
  KxTransientMeasure distance_{RDxUnitKind::kLength, L"", 0};
};

// A turn by an angle about a line or the axis of a face of revolution.
class CKxRotateAboutLineMoveOperation final
    : public CKxMoveOperationOf<RotateAboutLineMoveOperation> {
 public:
  using CKxMoveOperationOf::CKxMoveOperationOf;

  LONG TypeCode() const override { return kRotateAboutLineMoveOperationObject; }
  HRESULT CreateTransientCopy(CKxMoveDefinition& owner,
                              CComPtr<CKxMoveOperationBase>& copy) override;

  HRESULT get_Angle(VARIANT* angle) override;
  HRESULT put_Angle(VARIANT angle) override;
  HRESULT get_Axis(IDispatch** axis) override;
  HRESULT put_Axis(IDispatch* axis) override;
  HRESULT get_NaturalDirection(VARIANT_BOOL* natural) override;
  HRESULT put_NaturalDirection(VARIANT_BOOL natural) override;

 private:
  HRESULT Replace(IDispatch* axis, VARIANT_BOOL natural);

  KxTransientMeasure angle_{RDxUnitKind::kAngle, L"", 0};
  CComPtr<IDispatch> axis_;
  VARIANT_BOOL natural_ = VARIANT_TRUE;
};
