// The members through which scripts make and reach a part's solids.

#include <cstdint>
#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "apikit/object_factory.h"
#include "app/document.h"
#include "app/document_content.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "geomlib/tolerance.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "modelquery/primitives.h"
#include "objstore/database.h"

namespace {

// The largest side of a block whose volume, areas and moments a double still holds.
constexpr double kLargestSide = 1e30;

RDxPart* PartOf(const KxDocumentContent* content) {
  return content ? KxMetaCast<RDxPart>(content->root) : nullptr;
}

}  // namespace

HRESULT CKxDocument::AddBlock(double dx, double dy, double dz, SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  RDxPart* part = PartOf(content_.get());
  KX_REQUIRE(part, E_FAIL);
  const std::pair<double, std::wstring_view> sizes[] = {{dx, L"dx"}, {dy, L"dy"}, {dz, L"dz"}};
  for (const auto& [size, name] : sizes) {
    KX_REQUIRE(ZmGeIsSize(size) && size <= kLargestSide,
               KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kOutOfRange,
                                L"a finite size above 0 and at most 1e30"));
  }

  RDxBody* body = nullptr;
  KX_TRY(part->AddSolid(MIxMakeBlock({dx, dy, dz}), body));
  return content_->objectFactory->ObjectFromEntity(body->GetEntity(), nullptr,
                                                   KX_IID_AND_OUT(result));
}

HRESULT CKxDocument::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  const RDxPart* part = PartOf(content_.get());
  KX_REQUIRE(part, E_FAIL);

  // A body whose shape is not known has no entity, and a list without it would pass for the
  // part's: no list is made while one is unknown, and one made before reads only while every
  // body of the part has a known shape. The part's closing comes first, for a list of no bodies
  // too. What was found holds until something changes, so that walking the list item by item
  // does not look at every body for each.
  auto readable = [reference = RSeRefBase(part),
                   knownSince = std::optional<std::uint64_t>()]() mutable -> HRESULT {
    KX_REQUIRE(!reference.IsClosed(), KxFailClosed());
    const std::uint64_t now = RSeDatabase::StoreRevision();
    if (knownSince == now) {
      return S_OK;
    }
    const auto* target = KxMetaCast<RDxPart>(reference.GetTarget());
    for (const RDxBody* body : target ? target->GetSolidBodies() : std::vector<RDxBody*>()) {
      KX_TRY(KxFailUnknownShape(*body));
    }
    knownSince = now;
    return S_OK;
  };
  KX_TRY(readable());
  std::vector<MIxENTITY> entities;
  for (const RDxBody* body : part->GetSolidBodies()) {
    if (const MIxBODY entity = body->GetEntity()) {
      entities.push_back(entity);
    }
  }
  return content_->objectFactory->ListOfBodies(entities, readable, KX_IID_AND_OUT(result));
}
