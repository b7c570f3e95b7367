// Late binding is measured against OLE's own, which only the Windows build has.

#include "figures.h"

Figures DispatchFigures() {
  return {};
}
