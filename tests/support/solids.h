#pragma once

#include <optional>
#include <vector>

#include "apikit/object_factory.h"
#include "dsgmodel/body.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "modelquery/primitives.h"
#include "support/late.h"
#include "support/test_document.h"

// Adds one of the solids of modelquery/primitives.h to a part.
RDxBody* AddSolid(const TestDocument& part, const std::optional<MIxShape>& shape);

// A block's faces are its bottom, top, front (y = 0), right, back and left.
RDxBody* AddBlock(const TestDocument& part, double dx, double dy, double dz);

// A block that a client extrudes: a dx x dy rectangle from the origin on the XY plane, a new body
// as high as `distance` (an expression, or the name of a parameter).
Late ExtrudeBlock(const TestDocument& part, double dx, double dy, const wchar_t* distance);

// The automation object of a body, face, loop, edge or vertex.
template <class Interface>
CComPtr<Interface> ObjectOf(const TestDocument& document, const MIxENTITY& entity) {
  CComPtr<Interface> object;
  EXPECT_OK(document.Service(&CKxDocument::GetObjectFactory)
                .ObjectFromEntity(entity, nullptr, KX_IID_AND_OUT(&object)));
  return object;
}

// `PartsOf<MIxFACE>(body)[1]`
template <class Handle>
std::vector<Handle> PartsOf(const RDxBody* body) {
  return body->GetEntity().Related<Handle>();
}
