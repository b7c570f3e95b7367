#pragma once

#include <string>

#include "asmmodel/constraints.h"
#include "asmmodel/qbind/qbind.h"
#include "platform/com.h"

// One kind of connection half: its codes, how its value is written and how its switch reaches the
// host.
struct KxqBindKind {
  RDxInterfaceKind kind;
  LONG type;
  LONG proxyType;
  const wchar_t* unit;  // Appended to a number that a client gives: " cm", " rad" or nothing.
  int solution;
  enum class Flag { kFalse, kTrue, kAsGiven, kInverted } flag;
  RDxAssyConstraintKind relation;  // The kind of the constraint that two such halves make.
};

// Null for a kind that has no class.
const KxqBindKind* KxFindqBindKind(RDxInterfaceKind kind);
// The host's switch for the client's flag, and the client's flag for the host's.
bool KxqBindHostFlag(const KxqBindKind& kind, bool flag);
// A value as a half writes it: twelve significant digits, and the unit given.
std::wstring KxqBindValueText(double value, const wchar_t* unit = L"");
