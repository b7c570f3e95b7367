#include "core/factory/routes/topology.h"

#include "apikit/object_factory.h"
#include "core/factory/routes/areas.h"
#include "core/model/matching.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/topology.h"

namespace {

HRESULT AnswerWithEntity(const MIxENTITY& entity, const KxObjectRequest& request) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(request.factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(entity, request.context, request.iid, request.result);
}

}  // namespace

bool KxStandsForTopology(const RSeIDed& object) {
  return KxIsA<RDxFace, RDxEdge, RDxVertex, RDxNurbSurface>(&object);
}

HRESULT KxAnswerWithTopology(const KxObjectRequest& request) {
  if (const auto* surface = request.ObjectAs<RDxNurbSurface>()) {
    MIxFACE face;
    KX_TRY(KxMatchFaceSurfaceByName(surface, face));
    return AnswerWithEntity(face, request);
  }
  const std::vector<MIxENTITY> entities = request.ObjectAs<RDxTopology>()->GetEntities();
  return entities.size() == 1 ? AnswerWithEntity(entities.front(), request)
                              : KxAnswerWithGenericObject(request);
}

HRESULT KxAnswerWithBody(const KxObjectRequest& request) {
  const RDxBody* body = request.ObjectAs<RDxBody>();
  KX_REQUIRE(body, E_FAIL);
  return AnswerWithEntity(body->GetEntity(), request);
}

namespace topology_routes {

constexpr KxRoute kByReference[] = {
    {KxCodes::kBody, KxAnswerWithBody},
};

}  // namespace topology_routes

const KxAreaRoutes kTopologyRoutes = {.byReference = topology_routes::kByReference};
