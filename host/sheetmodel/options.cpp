/*
 * Translates sheet metal type numbers to codes and options and back, through constant tables
 * searched row by row. A type that is not found gives 0, while a code that is not found gives an
 * empty optional. Corner reliefs also need an option, because several of their types share one
 * code.
 */
#include "sheetmodel/options.h"

RSE_DEFINE_OBJECT(MBxBendReliefState);
RSE_DEFINE_OBJECT(MBxTransitionState);
RSE_DEFINE_OBJECT(MBxCornerState);

namespace {

struct TypeCode {
  LONG type;
  LONG code;
  // An option of 0 means that the code alone decides the row.
  LONG option = 0;
};

constexpr TypeCode kReliefRows[] = {
    {0, kRoundBendReliefType}, {1, kStraightBendReliefType}, {2, kTearBendReliefType}};

constexpr TypeCode kTransitionRows[] = {{0, kNoBendTransition},
                                        {1, kIntersectionBendTransition},
                                        {2, kStraightLineBendTransition},
                                        {3, kArcBendTransition},
                                        {4, kTrimToBendTransition}};

// The first row of a code is the relief type that it gives when its option does not decide.
constexpr TypeCode kCornerRows[] = {
    {kMBxPlainRelief, kNoReliefCornerRelief, kPlainTwoBendOption},
    {kMBxTrimRelief, kNoReliefCornerRelief, kTrimTwoBendOption},
    {kMBxNoTrimRelief, kNoReliefCornerRelief, kNoTrimTwoBendOption},
    {kMBxSquarePlainRelief, kSquareCornerRelief, kSquarePlainTwoBendOption},
    {kMBxSquareTrimRelief, kSquareCornerRelief, kSquareTrimTwoBendOption},
    {kMBxRoundRelief, kRoundCornerRelief},
    {kMBxTearRelief, kTearCornerRelief},
    {kMBxTrimToBendRelief, kTrimToBendCornerRelief},
    {kMBxArcWeldRelief, kArcWeldCornerRelief},
    {kMBxSeamRelief, kSeamCornerRelief},
    {kMBxSeamSquareRelief, kSeamSquareCornerRelief},
    {kMBxSeamRoundRelief, kSeamRoundCornerRelief},
    {kMBxSeamTearRelief, kSeamTearCornerRelief},
    {kMBxLinearWeldRelief, kLinearWeldCornerRelief},
};

template <std::size_t kCount>
const TypeCode* RowOfType(const TypeCode (&rows)[kCount], LONG type) {
  for (const TypeCode& row : rows) {
    if (row.type == type) {
      return &row;
    }
  }
  return nullptr;
}

template <std::size_t kCount>
std::optional<LONG> TypeOfCode(const TypeCode (&rows)[kCount], LONG code) {
  for (const TypeCode& row : rows) {
    if (row.code == code) {
      return row.type;
    }
  }
  return std::nullopt;
}

}  // namespace

LONG MBxBendReliefCodeOf(LONG type) {
  const TypeCode* row = RowOfType(kReliefRows, type);
  return row ? row->code : 0;
}

// The result is optional because 0 is a real type: kRoundBendReliefType gives 0, and an unknown
// code gives nothing.
std::optional<LONG> MBxBendReliefTypeOf(LONG code) {
  return TypeOfCode(kReliefRows, code);
}

LONG MBxTransitionCodeOf(LONG type) {
  const TypeCode* row = RowOfType(kTransitionRows, type);
  return row ? row->code : 0;
}

std::optional<LONG> MBxTransitionTypeOf(LONG code) {
  return TypeOfCode(kTransitionRows, code);
}

LONG MBxCornerReliefCodeOf(LONG type) {
  const TypeCode* row = RowOfType(kCornerRows, type);
  return row ? row->code : 0;
}

LONG MBxCornerReliefOptionOf(LONG type) {
  const TypeCode* row = RowOfType(kCornerRows, type);
  return row ? row->option : 0;
}

// A row with option 0 accepts whatever option comes with its code, so kRoundCornerRelief with
// option 5 still gives kMBxRoundRelief. A row with another option needs an exact match.
std::optional<LONG> MBxCornerReliefTypeOf(LONG code, LONG option) {
  for (const TypeCode& row : kCornerRows) {
    if (row.code == code && (row.option == 0 || row.option == option)) {
      return row.type;
    }
  }
  return std::nullopt;
}

// There are three answers: nothing for an unknown type or a linear weld, true below
// kMBxSeamRelief, and false from there on.
std::optional<bool> MBxCornerReliefHasSize(LONG type) {
  const LONG code = MBxCornerReliefCodeOf(type);
  if (code == 0 || code == kLinearWeldCornerRelief) {
    return std::nullopt;
  }
  // This relies on the numeric order of the type constants, so a new type must be numbered on the
  // right side of kMBxSeamRelief.
  return type < kMBxSeamRelief;
}
