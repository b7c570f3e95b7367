// The rows of the factory's routing tables for model states and their table.

#include "core/factory/routes/areas.h"
#include "objpaths/object.h"
#include "tabledriven/modelstates/model_state_table.h"
#include "tabledriven/modelstates/model_states.h"

namespace table_routes {

using namespace KxCodes;

HRESULT AnswerWithModelStates(const KxObjectRequest& request) {
  return request.Answer(KxGetModelStates(request.factory));
}

// A state's object is made by its collection alone, which knows its id.
HRESULT Refuse(const KxObjectRequest&) {
  return E_FAIL;
}

HRESULT AnswerWithModelStateTable(const KxObjectRequest& request) {
  const CComPtr<CKxModelStates> states = KxGetModelStates(request.factory);
  KX_REQUIRE(states, E_FAIL);
  return request.Answer(states->GetModelStateTable());
}

constexpr KxRoute kByReference[] = {
    {kModelStates, AnswerWithModelStates},
    {kModelState, Refuse},
};

constexpr KxRoute kAspects[] = {
    {kModelStateTable, AnswerWithModelStateTable},
};

}  // namespace table_routes

const KxAreaRoutes kTableDrivenRoutes = {
    .byReference = table_routes::kByReference,
    .aspects = table_routes::kAspects,
};
