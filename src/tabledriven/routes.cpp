// The rows of the factory's routing tables for model states, their table and qStamp components.

#include "components/hub/reference_components.h"
#include "core/factory/routes/areas.h"
#include "objpaths/object.h"
#include "sheetmodel/punch_tool.h"
#include "tabledriven/modelstates/model_state_table.h"
#include "tabledriven/modelstates/model_states.h"
#include "tabledriven/qstamp/qstamp_components.h"
#include "tablemodel/qstamp.h"

namespace table_routes {

using namespace KxCodes;

HRESULT AnswerWithModelStates(const KxObjectRequest& request) {
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(request.factory, states));
  return request.Answer(states);
}

// A state's object is made by its collection alone, which knows its id: the state's own object
// in the model names none.
HRESULT Refuse(const KxObjectRequest&) {
  return E_FAIL;
}

// A state named by the id of its representation, as its path and its key name it: only in its
// own document, and only while the document has that state.
HRESULT AnswerWithModelStateOfId(const KxObjectRequest& request) {
  const FBxIntIDObject* state = request.pick ? request.pick->FBxIntIDObj() : nullptr;
  KX_REQUIRE(state && !request.context, E_INVALIDARG);
  RSeDatabase* database = nullptr;
  KX_TRY(request.factory.GetDatabase(database));
  KX_REQUIRE(state->Database() == database, E_INVALIDARG);
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(request.factory, states));
  KX_REQUIRE(states->GetFactoryRow(state->ID()), E_FAIL);
  CComPtr<ModelState> object;
  KX_TRY(states->GetModelStateObject(state->ID(), &object));
  return request.Answer(object);
}

// A placed qStamp or punch tool picked as a component.
HRESULT AnswerWithqStampComponent(const KxObjectRequest& request) {
  RSeIDed* feature = request.object;
  KX_REQUIRE(request.ObjectAs<RDxqStampFeature>() || request.ObjectAs<MBRDxPunchToolFeature>(),
             E_INVALIDARG);
  CComPtr<CKxReferenceComponents> hub;
  KX_TRY(KxGetReferenceComponents(request.factory, hub));
  const CComPtr<CKxqStampComponents> components = hub->GetqStampComponents();
  KX_REQUIRE(components, E_FAIL);
  return components->GetComponentObject(feature, request.iid, request.result);
}

// A row of one of the document's tables, named by its text: a model state's by the state's
// name, a factory's or a qStamp document's by its key. `Find` is the factory's member that finds
// it.
template <HRESULT (CCalvoraPvtFactory::*Find)(const std::wstring&, REFIID, void**)>
HRESULT AnswerWithRowOfText(const KxObjectRequest& request) {
  const FBxStrIDObject* row = request.pick ? request.pick->FBxStrIDObj() : nullptr;
  KX_REQUIRE(row, E_INVALIDARG);
  RSeDatabase* database = nullptr;
  KX_TRY(request.factory.GetDatabase(database));
  KX_REQUIRE(row->Database() == database, E_INVALIDARG);
  return (request.factory.*Find)(row->ID(), request.iid, request.result);
}

HRESULT AnswerWithModelStateTable(const KxObjectRequest& request) {
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(request.factory, states));
  return request.Answer(states->GetModelStateTable());
}

constexpr KxRoute kByReference[] = {
    {kModelStates, AnswerWithModelStates},
    {kModelState, Refuse},
};

constexpr KxRoute kByNodeId[] = {
    {kModelState, AnswerWithModelStateOfId},
};

constexpr KxRoute kIdentified[] = {
    {kModelState, Refuse},
};

constexpr KxRoute kAspects[] = {
    {kModelStateTable, AnswerWithModelStateTable},
    {kqStampComponent, AnswerWithqStampComponent},
};

constexpr KxRoute kByTextId[] = {
    {kModelStateTableRow, AnswerWithRowOfText<&CCalvoraPvtFactory::GetModelStateTableRow>},
    {kqFormTableRow, AnswerWithRowOfText<&CCalvoraPvtFactory::GetqFormTableRowObject>},
    {kqStampTableRow, AnswerWithRowOfText<&CCalvoraPvtFactory::GetqStampTableRowObject>},
};

}  // namespace table_routes

const KxAreaRoutes kTableDrivenRoutes = {
    .byReference = table_routes::kByReference,
    .byNodeId = table_routes::kByNodeId,
    .identified = table_routes::kIdentified,
    .aspects = table_routes::kAspects,
    .byTextId = table_routes::kByTextId,
};
