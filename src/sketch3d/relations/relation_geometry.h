#pragma once

#include <string_view>

#include "platform/com.h"

class RDxGeometry3;
class RDxSketch3d;

// What a relation of a 3D sketch may hold of what a client passes for it, besides its own
// entities: the refusals name the argument and say why, an entity of another document or of
// another sketch, or another kind of work feature.

// Geometry that a client passed, with the name of its argument.
struct KxRelationInput3 {
  RDxGeometry3& geometry;
  std::wstring_view name;
};

// E_INVALIDARG unless `geometry` is an entity of `sketch`.
HRESULT KxRequireEntityOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                          std::wstring_view argument);
HRESULT KxRequireEntityOf(const RDxSketch3d& sketch, KxRelationInput3 input);

// E_INVALIDARG unless `geometry` is an entity of `sketch` or, where `workFeature` holds, a work
// feature of its part that `workFeature` takes; `detail` says what the argument takes.
HRESULT KxRequireEntityOrWorkFeatureOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                                       bool (*workFeature)(const RDxGeometry3&),
                                       std::wstring_view argument, std::wstring_view detail);

// E_INVALIDARG unless `geometry` is a work plane of the part of `sketch`; `detail` says so.
HRESULT KxRequireWorkPlaneOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                             std::wstring_view argument, std::wstring_view detail);

// E_INVALIDARG unless `second` is other geometry than `first`.
HRESULT KxRequireDistinct(KxRelationInput3 first, KxRelationInput3 second);

// Work features that relations take.
bool KxIsWorkLine3(const RDxGeometry3& geometry);
bool KxIsWorkLineOrPlane3(const RDxGeometry3& geometry);
bool KxIsWorkPlane3(const RDxGeometry3& geometry);
bool KxIsWorkPoint3(const RDxGeometry3& geometry);
