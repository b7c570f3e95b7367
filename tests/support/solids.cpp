#include "support/solids.h"

#include "dsgmodel/part.h"

RDxBody* AddSolid(const TestDocument& part, const std::optional<MIxShape>& shape) {
  RDxBody* body = nullptr;
  TestDocument::Check(KxMetaCast<RDxPart>(&part.Root())->AddSolid(shape, body));
  return body;
}

RDxBody* AddBlock(const TestDocument& part, double dx, double dy, double dz) {
  return AddSolid(part, MIxMakeBlock({dx, dy, dz}));
}
