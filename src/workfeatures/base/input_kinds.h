/*
 * Lists, role by role, the interface ids that make an object acceptable as an input. Answering a
 * single id of a list is enough, so the order within a list has no meaning. Membership settles the
 * kind alone: whether an edge is straight or a face is flat is tested later, on the resolved
 * geometry. The mesh ids are in none of the lists, since a mesh pick is resolved by
 * ResolveMeshInput.
 */
#pragma once

#include "apikit/topology_markers.h"
#include "core/arguments/input_ids.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/ellipses.h"
#include "idl/sketch/points.h"
#include "idl/sketch/splines.h"
#include "idl/workfeatures/work_points.h"

// The interfaces by which an input is known to be of a kind that its role accepts.

inline constexpr IID kMeshFaceId = KxGuid("FEA9A836-D065-45BD-9898-564E67B5F11A");
inline constexpr IID kMeshEdgeId = KxGuid("46BC8F99-10AF-4045-AADB-79A062E6508A");
inline constexpr IID kMeshVertexId = KxGuid("3C6AA9D5-971C-4753-9293-4E806CA49074");

inline constexpr IID kPointKinds[] = {
    IidOf<WorkPoint>(),
    IidOf<SketchPoint>(),
    KxGuid("2307500B-D075-4F5D-815D-7A1B8E90B20C"),  // SketchPoint3D
    IidOf<IKxVertex>(),
};

// A curved edge answers IKxEdge too, so ResolveLineInput still has to call KxIsStraight after a
// match.
inline constexpr IID kLineKinds[] = {kSketchLineId, kSketchLine3DId, kWorkAxisId, IidOf<IKxEdge>()};

// A face matches whatever its form; the roles that need a flat one add KxIsFlat.
inline constexpr IID kPlanarKinds[] = {kWorkPlaneId, kPlanarSketchId, IidOf<IKxFace>()};

// Beside those of lines.
inline constexpr IID kCurveKinds[] = {
    IidOf<SketchArc>(),
    IidOf<SketchCircle>(),
    IidOf<SketchEllipse>(),
    IidOf<SketchEllipticalArc>(),
    IidOf<SketchSpline>(),
    IidOf<SketchFixedSpline>(),
    IidOf<SketchOffsetSpline>(),
    KxGuid("D5F8CF99-AF1F-4089-A638-F6889762C1D6"),  // SketchControlPointSpline
    KxGuid("6D7C3BDC-9CE1-4F23-82CC-2F001A326F89"),  // SketchEquationCurve
    KxGuid("6129AB00-E4D1-45AD-B3AE-A873BDF452BF"),  // SketchArc3D
    KxGuid("8D562D7A-4F0B-4EC8-8737-47DD28FB7323"),  // SketchCircle3D
    KxGuid("8F014D19-4B2F-4DD1-9010-FE75815C297C"),  // SketchEllipse3D
    KxGuid("C3CB1896-B26C-4862-8652-5208013D95A7"),  // SketchEllipticalArc3D
    KxGuid("61FC7221-543B-4885-9546-B700267C98D1"),  // SketchSpline3D
    KxGuid("7A5B2F53-5756-4261-B6F1-4B5C3CDE1226"),  // SketchFixedSpline3D
    KxGuid("A4126F98-E952-4997-BD2D-209D4788F70F"),  // SketchControlPointSpline3D
    KxGuid("67863AC3-95B7-4386-8A51-449E44AC2FBC"),  // SketchEquationCurve3D
};
