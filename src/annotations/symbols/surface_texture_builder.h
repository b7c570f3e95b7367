#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUx3daSurfTxtConstraint;
struct KxSurfaceTextureRecord;
struct ModelSurfaceTextureSymbolDefinition;

namespace Kx3daUtil {

// Makes a surface-texture symbol from a definition of either kind, or makes `symbol` again from
// it: on the definition's plane, attached where its intent names, at its position when one was
// given, with its values and faces, under the style of the active standard for a new one.
HRESULT BuildSurfaceTextureSymbol(CCalvoraPvtFactory& factory,
                                  ModelSurfaceTextureSymbolDefinition* definition,
                                  DUx3daSurfTxtConstraint*& symbol);

// What a symbol in a general note's text holds, for the note's builder to write, from a
// surface-texture definition of either kind: its values and faces, under the style of the active
// standard where it has none. E_NOTIMPL for a definition of no symbol that a note's text takes.
HRESULT MakeSymbolUtility(CCalvoraPvtFactory& factory, IDispatch* definition,
                          KxSurfaceTextureRecord& record);

}  // namespace Kx3daUtil
