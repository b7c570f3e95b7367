/*
 * Describes each kind of connection half in one constant table: its type codes, its unit, its flag
 * rule and the constraint it leads to. A caller finds the row of a kind first and then passes that
 * row to the flag conversion or takes the unit from it. A kind without a row has no class, and
 * callers must handle the null they get for it.
 */
#include "assembly/qbind/kinds.h"

#include <algorithm>
#include <cstdio>

#include "idl/assembly/qbind.h"

namespace {

using Flag = KxqBindKind::Flag;
using Relation = RDxAssyConstraintKind;

constexpr KxqBindKind kKinds[] = {
    {RDxInterfaceKind::kMate, kMateqBindDefinitionObject, kMateqBindDefinitionProxyObject, L" cm",
     0, Flag::kTrue, Relation::kMate},
    {RDxInterfaceKind::kFlush, kFlushqBindDefinitionObject, kFlushqBindDefinitionProxyObject,
     L" cm", 0, Flag::kFalse, Relation::kFlush},
    {RDxInterfaceKind::kAngle, kAngleqBindDefinitionObject, kAngleqBindDefinitionProxyObject,
     L" rad", 3, Flag::kAsGiven, Relation::kAngle},
    {RDxInterfaceKind::kTangent, kTangentqBindDefinitionObject, kTangentqBindDefinitionProxyObject,
     L" cm", 0, Flag::kInverted, Relation::kTangent},
    {RDxInterfaceKind::kInsert, kInsertqBindDefinitionObject, kInsertqBindDefinitionProxyObject,
     L" cm", 3, Flag::kAsGiven, Relation::kInsert},
    {RDxInterfaceKind::kRotateRotate, kRotateRotateqBindDefinitionObject,
     kRotateRotateqBindDefinitionProxyObject, L"", 3, Flag::kInverted, Relation::kRotateRotate},
    {RDxInterfaceKind::kRotateTranslate, kRotateTranslateqBindDefinitionObject,
     kRotateTranslateqBindDefinitionProxyObject, L" cm", 3, Flag::kInverted,
     Relation::kRotateTranslate},
    {RDxInterfaceKind::kComposite, kCompositeqBindDefinitionObject,
     kCompositeqBindDefinitionProxyObject, L"", 0, Flag::kFalse, Relation::kMate},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is never
// freed.
const KxqBindKind* KxFindqBindKind(RDxInterfaceKind kind) {
  const auto found = std::ranges::find(kKinds, kind, &KxqBindKind::kind);
  return found == std::end(kKinds) ? nullptr : &*found;
}

// One function serves both directions because keeping or inverting a flag undoes itself: inverted,
// true becomes false and false becomes true again. For the two fixed rules the client's choice is
// lost.
bool KxqBindHostFlag(const KxqBindKind& kind, bool flag) {
  switch (kind.flag) {
    case Flag::kFalse:
      return false;
    case Flag::kTrue:
      return true;
    case Flag::kAsGiven:
      return flag;
    case Flag::kInverted:
      return !flag;
  }
  return flag;
}

std::wstring KxqBindValueText(double value, const wchar_t* unit) {
  wchar_t printed[64] = {};
  std::swprintf(printed, std::size(printed), L"%.12g", value);
  return std::wstring(printed) + unit;
}
