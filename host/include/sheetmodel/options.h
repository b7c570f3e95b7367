#pragma once

#include <optional>

#include "idl/features/sheetmetal/options.h"
#include "paramcore/instance.h"
#include "paramcore/parameters/real.h"

// How sheet-metal features relieve their bends and corners. Each set of options is a state of the
// feature, whose own flag says that it follows the part's style instead; its lengths are
// parameters of the part.

// The relief of a bend where it ends in the sheet. Types: 0 round, 1 straight, 2 tear.
class KX_HOST_API MBxBendReliefState : public RDxInstance {
  RSE_OBJECT(MBxBendReliefState, RDxInstance);

  static constexpr RDxStateSlot<LONG> kType = {0};
  static constexpr RDxStateSlot<bool> kGlobal = {1};
  static constexpr RDxStateSlot<RDxReal> kSavedWidth = {2};
  static constexpr RDxStateSlot<RDxReal> kDepth = {3};
  static constexpr RDxStateSlot<RDxReal> kMinTol = {4};

  std::optional<LONG> GetType() const { return GetValue(kType); }
  bool GetGlobalFlag() const { return GetValue(kGlobal).value_or(false); }
  RDxReal* GetSavedWidth() const { return GetState(kSavedWidth); }
  RDxReal* GetDepth() const { return GetState(kDepth); }
  RDxReal* GetMinTol() const { return GetState(kMinTol); }
};

// How a bend meets the sheet where its end is not square to it. Types 0 to 4, in the order of
// the codes without the default.
class KX_HOST_API MBxTransitionState : public RDxInstance {
  RSE_OBJECT(MBxTransitionState, RDxInstance);

  static constexpr RDxStateSlot<LONG> kType = {0};
  static constexpr RDxStateSlot<bool> kGlobal = {1};
  static constexpr RDxStateSlot<RDxReal> kTransitionRadius = {2};

  std::optional<LONG> GetType() const { return GetValue(kType); }
  bool GetGlobalFlag() const { return GetValue(kGlobal).value_or(false); }
  // Null when the bend takes the part's transition radius.
  RDxReal* GetTransitionRadius() const { return GetState(kTransitionRadius); }
};

// The corners of the plate of a flange or a contour flange: their relief (a relief type of the
// model, below), how they are mitred and the gap that they leave.
class KX_HOST_API MBxCornerState : public RDxInstance {
  RSE_OBJECT(MBxCornerState, RDxInstance);

  static constexpr RDxStateSlot<LONG> kReliefType = {0};
  static constexpr RDxStateSlot<RDxReal> kReliefSize = {1};
  static constexpr RDxStateSlot<bool> kGlobal = {2};
  static constexpr RDxStateSlot<bool> kAutoMiter = {3};
  static constexpr RDxStateSlot<RDxReal> kGapSize = {4};

  std::optional<LONG> GetReliefType() const { return GetValue(kReliefType); }
  RDxReal* GetReliefSize() const { return GetState(kReliefSize); }
  bool GetGlobalFlag() const { return GetValue(kGlobal).value_or(false); }
  bool GetAutoMiterFlag() const { return GetValue(kAutoMiter).value_or(false); }
  RDxReal* GetGapSize() const { return GetState(kGapSize); }
};

// Where features keep their options, whatever their kind. Bends, folds and hems have both bend
// states, corner seams the transition alone. The plate of a flange or a contour flange keeps its
// corner state; any other feature with a corner relief keeps it in states of its own.
struct MBxOptionSlots {
  static constexpr RDxStateSlot<MBxBendReliefState> kBendRelief = {40};
  static constexpr RDxStateSlot<MBxTransitionState> kTransition = {41};
  static constexpr RDxStateSlot<MBxCornerState> kCorner = {9};
  static constexpr RDxStateSlot<RDxReal> kCornerReliefSize = {12};
  static constexpr RDxStateSlot<LONG> kCornerReliefType = {13};
  static constexpr RDxStateSlot<bool> kCornerReliefDefault = {15};
  // A corner of the second family, whose reliefs have no size.
  static constexpr RDxStateSlot<bool> kCornerSecondFamily = {16};
};

// The model's corner relief types.
enum MBxReliefType : LONG {
  kMBxTrimToBendRelief = 4,
  kMBxArcWeldRelief = 5,
  kMBxLinearWeldRelief = 7,
  kMBxPlainRelief = 100,
  kMBxSquarePlainRelief = 101,
  kMBxRoundRelief = 102,
  kMBxTearRelief = 103,
  kMBxTrimRelief = 106,
  kMBxNoTrimRelief = 107,
  kMBxSquareTrimRelief = 108,
  kMBxSeamRelief = 300,
  kMBxSeamSquareRelief = 301,
  kMBxSeamRoundRelief = 302,
  kMBxSeamTearRelief = 303,
};

// Between the model's values and the codes that clients see; 0 or nothing where none fits.
KX_HOST_API LONG MBxBendReliefCodeOf(LONG type);
KX_HOST_API std::optional<LONG> MBxBendReliefTypeOf(LONG code);
KX_HOST_API LONG MBxTransitionCodeOf(LONG type);
KX_HOST_API std::optional<LONG> MBxTransitionTypeOf(LONG code);
// A corner relief code, without the default; and the option that comes with the relief type, for
// the two codes that have options.
KX_HOST_API LONG MBxCornerReliefCodeOf(LONG type);
KX_HOST_API LONG MBxCornerReliefOptionOf(LONG type);
// The relief type of a code and its option, which counts only where the code has options; nothing
// for a code without a relief type, or an option that the code does not have.
KX_HOST_API std::optional<LONG> MBxCornerReliefTypeOf(LONG code, LONG option);
// Whether a relief of the model type has a size; nothing for a type that no code has.
KX_HOST_API std::optional<bool> MBxCornerReliefHasSize(LONG type);
