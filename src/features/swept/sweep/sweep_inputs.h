#pragma once

#include <vector>

#include "features/swept/path/path_loops.h"
#include "geomlib/vector.h"
#include "modelquery/entity.h"

class RDxFeature;
class RDxNode;
class RDxPlane;
class RDxProfile;

// Readers of what clients give to sweeps.

// The path of a sweep or its guide rail: a path of the factory's document whose curves lie in
// sketches that features may still use. E_INVALIDARG for another object of this library or a path
// of another document, E_FAIL for anything else.
HRESULT KxReadSweepPath(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& path,
                        std::wstring_view argument = L"path");
// For members that answer E_FAIL for any path that they cannot read; a path of another document is
// still E_INVALIDARG. Each refusal names the argument.
HRESULT KxReadSweepPathOrFail(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& path,
                              std::wstring_view argument = L"path");
// The same for a guide rail.
HRESULT KxReadSweepRail(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& rail,
                        std::wstring_view argument = L"guideRail");
// The chain of the guide rail that a sweep keeps, over curves of a sketch in a plane or of a 3D
// sketch; null while it keeps none.
RSeIDed* KxGetSweepRailChain(const RDxFeature& sweep);

// E_INVALIDARG, naming the argument, for a code that is no way of orienting a sweep's profile.
HRESULT KxRequireSweepOrientation(LONG code, std::wstring_view argument = L"orientation");
// The same for a code that is no way of scaling it along a guide rail.
HRESULT KxRequireSweepScaling(LONG code, std::wstring_view argument = L"scaling");

// The closed profile of a sketch of the factory's document. E_FAIL for an object that stands for
// nothing; E_INVALIDARG for one that is no closed profile, or a profile of another document.
HRESULT KxReadSweepProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                           RDxProfile*& profile, std::wstring_view argument = L"profile");
// For members that answer E_FAIL for any profile that they cannot read; a profile of another
// document is still E_INVALIDARG.
HRESULT KxReadSweepProfileOrFail(const CCalvoraPvtFactory* factory, IUnknown* object,
                                 RDxProfile*& profile, std::wstring_view argument = L"profile");

// What guides a sweep by surfaces: a work plane, or else faces.
struct KxGuideSurface {
  RDxPlane* plane = nullptr;
  std::vector<MIxFACE> faces;
};

// A work plane; a face, or a collection or list of faces, each with the faces tangent-connected to
// it (before it) and none twice. A collection without items gives no faces. E_INVALIDARG for an
// item of a collection that is no face; E_FAIL for anything else that is neither. Each refusal
// names `argument`.
HRESULT KxResolveSweepInputs(IUnknown* object, KxGuideSurface& surface,
                             std::wstring_view argument = {});

// The twists of a sweep's section: points of sketches, each with the direction that it turns to.
struct KxSectionTwists {
  std::vector<RDxNode*> points;
  std::vector<ZmGeVector3d> directions;
};

// Reads the enumerators of a client's twist points and directions, in their order. E_FAIL for
// either that is no enumerator; E_INVALIDARG for an item of another kind, for a point that stands
// for nothing, for no point, or for directions not as many as the points. `needObjectSupport`
// refuses a sketch point that cannot be read back as an object (E_FAIL).
HRESULT KxReadSectionTwists(IUnknown* points, IUnknown* directions, bool needObjectSupport,
                            KxSectionTwists& twists);
