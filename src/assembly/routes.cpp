// The assembly relations' rows of the factory's routing tables.

#include "assembly/joints/joints.h"
#include "core/factory/routes/areas.h"

namespace assembly_routes {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT AnswerWithJoint(const KxObjectRequest& request) {
  if (!request.ObjectAs<RDxAssyJoint>())
    return S_FALSE;
  const CComPtr<CKxAsmJoints> joints = request.factory.PerDocument<CKxAsmJoints>();
  KX_REQUIRE(joints, E_OUTOFMEMORY);
  return joints->GetOrCreateJointObject(request.object, request.context, request.iid,
                                        request.result);
}

constexpr KxRoute kByReference[] = {
    {kJoint, AnswerWithJoint, kGenericWhenDeclined},
};

}  // namespace assembly_routes

const KxAreaRoutes kAssemblyRoutes = {
    .byReference = assembly_routes::kByReference,
};
