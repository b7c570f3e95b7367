#pragma once

#include "sweep/specimen.h"

// One identity, the same answers from every interface, and a clean refusal of any other.
void CheckIdentity(const Specimen& specimen);

// Every member is found by name, and every property reads late-bound as it does through its slot.
void CheckLateBinding(const Specimen& specimen);

// Calls the members of the interfaces that are not declared in IDL.
void ExerciseUndeclaredInterfaces(const Specimen& specimen);
