#pragma once

#include <string_view>

#include "core/object.h"
#include "dsgmodel/profile/loop3.h"

class CCalvoraPvtFactory;
class CKxPath;
class RDxICurve2;
struct ObjectCollection;
struct Path;

// Makes the chain of a curve of a sketch: it and the curves of its sketch that go on from it.
// For a curve of a sketch in a plane that is no curve, or of a sketch that a feature uses and
// that is not shared: E_INVALIDARG in a part, E_FAIL in an assembly, as for a 3D sketch's.
HRESULT KxCreatePathFromCurve(CCalvoraPvtFactory& factory, IDispatch* curve, RDxLoop3*& loop);
// One step a curve, in order.
HRESULT KxCreatePathFromCurves(CCalvoraPvtFactory& factory, ObjectCollection& curves,
                               RDxLoop3*& loop);

// How a member reads a client's path, and what it answers when it cannot.
struct KxPathRules {
  // A sketch that a feature uses serves only while it is shared.
  bool refuseUsedSketch = true;
  // For an object that is no path of this library, or one whose chain is gone.
  HRESULT notAPath = E_INVALIDARG;
  // For a path without steps, or with a step whose sketch is gone or refused.
  HRESULT refused = E_FAIL;
  // The curves that a step may run over; any, when null.
  bool (*acceptsCurve)(const RDxICurve2& curve) = nullptr;
  HRESULT wrongCurve = E_INVALIDARG;
  // The document whose feature takes the path, when one does: a path of another is E_INVALIDARG.
  const CCalvoraPvtFactory* document = nullptr;
  // For no object.
  HRESULT notGiven = E_INVALIDARG;
  // The argument, by its name in the interface, that each refusal names; none, the argument that
  // the member is about.
  std::wstring_view argument = {};
};

// A path's chain, with the path itself, which keeps a chain that it lends to a loop of a sketch.
struct KxPathLoop {
  RDxLoop3* loop = nullptr;
  CComPtr<CKxPath> path;
};

// The one way from a client's path to the chain that it stands for.
HRESULT KxResolvePathLoop(IUnknown* object, const KxPathRules& rules, KxPathLoop& path);

// A client's definition keeps a path of any sketch. Handing it out fails while none is held; a new
// one that is no path is refused, and the one held stays.
HRESULT KxGetHeldPath(const KxPathLoop& held, Path** result);

// For members that answer E_FAIL for any path that they cannot read: S_OK for a path that was
// read, and E_FAIL, with the reason of the refusal, otherwise.
HRESULT KxPathReadOrFail(HRESULT read);
// E_INVALIDARG for a path of this library that another document than the factory's made, naming
// the argument when one is given; S_OK for any other object, which the caller judges.
HRESULT KxRequirePathOfDocument(const CCalvoraPvtFactory* factory, IUnknown* path,
                                std::wstring_view argument = {});
// Of the document of `factory` only.
HRESULT KxSetHeldPath(const CCalvoraPvtFactory* factory, IDispatch* path, KxPathLoop& held,
                      std::wstring_view argument = {});

// Whether a feature may still be built on the sketch.
bool KxIsSketchAvailable(const RDxPlanarSketch& sketch);
