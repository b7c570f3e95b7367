#pragma once

#include "support/scene.h"

#include <functional>

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "support/test_document.h"

// Two blocks placed one on the other and cut through by an extrusion of an assembly sketch's
// circle, with its definition, a client feature that groups it and a path of another sketch, a
// seeded chamfer and fillet of the upper one, a revolution that cuts the lower one, a sweep of the
// circle through both, rectangular, circular and sketch-driven patterns of the bore, its mirror and
// a seeded finish; the assembly is placed in another, where its features are seen through its
// occurrence.
Scene AssemblyFeaturesScene();

// The same two blocks with a hole and a slot at a point of an assembly sketch, a chamfer and a
// fillet of the upper one, a move of one of its faces, and a thread on a pin placed beside them, a
// face offset of the pin's side and a mid-surface of the pin; each seen through the occurrence of
// an assembly that places this one too.
Scene AssemblyPlacedFeaturesScene();

// A feature of `kind` on `occurrence` in `assembly`, whose primitive of `primitive` gets its states
// from `write`, as the feature service would make it.
CComPtr<IDispatch> SeedAssemblyFeature(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxAssemblyFeatureKind kind, const RDxTemplate& primitive,
                                       const std::function<void(RDxFeature&)>& write);

// A chamfer of `occurrence` in `assembly`, of a distance of 0.2, as the feature service would make
// it but with an empty set of edges, which the host does not keep for an assembly yet.
CComPtr<IDispatch> SeedAssemblyChamfer(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxChamferTypeEnum type, bool smoothChain, bool option);
