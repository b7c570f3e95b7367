#pragma once

#include <span>
#include <string_view>

#include "sweep/kind.h"
#include "sweep/target.h"

// Members that would pull the scene from under the sweep, which uses them itself.
bool IsNeverCalled(const Target& target);

// Property writes that report success on purpose when the host refuses their edit.
bool MayIgnoreRefusal(const Target& target);

// Interfaces that QueryInterface refuses on purpose while the model object is gone.
bool MayWithdrawInterface(const Target& target);

// Kinds whose QueryInterface refuses an interface that they do not answer with E_FAIL, on purpose.
bool RefusesInterfacesWithFail(const Kind& kind);

// Kinds that hold what a client prepares between transactions, and go stale with the next one on
// purpose: after a deletion and its undo they answer as stale, not as before.
bool GoesStaleWithEveryTransaction(const Kind& kind);

// Members that may leave part of their work done when an allocation fails, on purpose.
bool MayFailPartly(const Target& target);

// A declared interface that no class answers: the classes that name it refuse it
// in QueryInterface on purpose. The sweep asks every object for it, dual or not, and a scene that
// meets one fails.
struct UnansweredInterface {
  std::wstring_view name;
  const char* reason;
};

std::span<const UnansweredInterface> UnansweredInterfaces();

bool IsUnanswered(const KxInterfaceDescription& described);
