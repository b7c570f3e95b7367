#pragma once

#include "apikit/description.h"

// A member that the sweep can call on the objects of some kind.
struct Target {
  // The interface that the object is asked for, and the one, it or a base, that has the member.
  const KxInterfaceDescription* queried;
  const KxInterfaceDescription* declarer;
  const KxMemberDescription* member;
};
