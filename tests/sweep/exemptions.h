#pragma once

#include "sweep/target.h"

// Members that would pull the scene from under the sweep, which uses them itself.
bool IsNeverCalled(const Target& target);

// Property writes that report success on purpose when the host refuses their edit.
bool MayIgnoreRefusal(const Target& target);

// Interfaces that QueryInterface refuses on purpose while the model object is gone.
bool MayWithdrawInterface(const Target& target);

// Members that may leave part of their work done when an allocation fails, on purpose.
bool MayFailPartly(const Target& target);
