#pragma once

#include "model.h"

// Gives each member its slot and its DISPID, and refuses a name that is taken. The interface's
// base must have been laid out.
void LayOutSlots(Interface& interface);
