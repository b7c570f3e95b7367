#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUx3daSurfTxtConstraint;
struct ModelSurfaceTextureSymbolDefinition;

namespace Kx3daUtil {

// Makes a surface-texture symbol from a definition of either kind, or makes `symbol` again from
// it: on the definition's plane, attached where its intent names, at its position when one was
// given, with its values and faces, under the style of the active standard for a new one.
HRESULT BuildSurfaceTextureSymbol(CCalvoraPvtFactory& factory,
                                  ModelSurfaceTextureSymbolDefinition* definition,
                                  DUx3daSurfTxtConstraint*& symbol);

}  // namespace Kx3daUtil
