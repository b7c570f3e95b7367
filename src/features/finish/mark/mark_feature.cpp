/*
 * Connects a client's mark definition to the marks of the model. A definition in memory is turned
 * into a marking record, which either creates a new mark or is written over an existing one inside
 * an edit. Reading a definition back gives the live one, which the feature holds as its child and
 * which also carries the edits. The edges of a mark are found through the number stamped on them,
 * the node id of the marking state that made them.
 */
#include "features/finish/mark/mark_feature.h"

#include <algorithm>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "features/base/body_inputs.h"
#include "features/finish/mark/mark_geometry_set.h"
#include "idl/topology.h"

// The feature.

HRESULT CKxMarkFeature::get_Definition(MarkDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxMarkFeature::put_Definition(MarkDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  CKxTransientMarkDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given, L"Definition"));
  // The edit works on the record of the live definition, so that object is created here even if no
  // client has asked for it yet. Its record is null where the document holds no part, hence the
  // check before the edit begins.
  const CComPtr<CKxMarkDefinition> live = definition_.GetOrCreate(*this);
  KX_REQUIRE(live && live->Data(), E_FAIL);
  CKxMarkDefinition::Edit edit(*live);
  // From here each early return leaves the edit unfinished, and its destructor discards it. A
  // definition refused halfway through therefore leaves the mark as it was.
  KX_TRY(edit.Begin());
  LONG count = 0;
  KX_TRY(given->get_Count(&count));
  KX_TRY(KxMarkDefinitionToData(*given, *live->Data()));
  return edit.End();
}

HRESULT CKxMarkFeature::GetEdges(VARIANT set, Edges** edges) {
  KX_CLEAR_OUT(edges);
  const RDxMarkingState* chosen = nullptr;
  // Kept apart from `chosen`, because the state of a deleted set is null too. Without the flag,
  // asking for the edges of a deleted set would return those of the whole mark instead of a
  // refusal.
  bool choosing = false;
  if (!KxIsMissing(set)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(set, object));
    if (KxAnswersAny<MarkGeometrySet>(object)) {
      const auto* live = dynamic_cast<CKxMarkGeometrySet*>(KxObject::From(object.p));
      KX_REQUIRE(live, KxRefuseArgument(E_FAIL, L"set", KxArgumentFault::kWrongKind,
                                        L"a set of the mark's own definition"));
      chosen = live->GetState();
      choosing = true;
    }
  }
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  const auto* mark = KxMetaCast<RDxMarkingFeature>(feature);
  KX_REQUIRE(mark && mark->GetState(RDxMarkingFeature::kMarkingSet), E_FAIL);
  const std::vector<RDxMarkingState*> states = mark->GetMarkingStates();
  std::vector<std::int32_t> wanted;
  if (choosing) {
    // A set of another mark has a live state of its own, so being non-null is not enough: the
    // state must be among those of this mark.
    KX_REQUIRE(chosen && std::ranges::count(states, chosen) > 0,
               KxFailBecause(E_INVALIDARG, L"set is no set of this mark"));
    wanted.push_back(static_cast<std::int32_t>(chosen->GetNodeId()));
  } else {
    // With no set chosen, the edges of all sets are wanted.
    for (const RDxMarkingState* state : states) {
      wanted.push_back(static_cast<std::int32_t>(state->GetNodeId()));
    }
  }
  std::vector<MIxENTITY> kept;
  // With states 12 and 15 and the second chosen, `wanted` is {15}: an edge stamped 15 is kept,
  // while one stamped 12 or carrying no stamp is passed over. A feature without an output body
  // gives an empty list, not a failure.
  if (const RDxBody* body = feature->GetOutputBody()) {
    for (const MIxEDGE& edge : body->GetEntity().Related<MIxEDGE>()) {
      const std::optional<std::int32_t> info =
          edge.GetGenericInfo(RDxMarkingFeature::kMarkEdgeInfo);
      if (info && std::ranges::count(wanted, *info) > 0) {
        kept.push_back(edge);
      }
    }
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  return objects->ListFromEntities(kept, Occurrence(), KX_IID_AND_OUT(edges));
}

// The collection.

// Argument faults of the collection are E_FAIL, a null out pointer included.
HRESULT CKxMarkFeatures::Add(MarkDefinition* definition, MarkFeature** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  CKxTransientMarkDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  RDxPart* part = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetDocumentPart(*factory, part)) && part, E_FAIL);
  KxMarkingData data(*part);
  data.SetEditingFeature(true);
  // A set's geometry may be refused with E_INVALIDARG, which is turned into E_FAIL to keep the
  // collection's rule. A failure of the creation below is passed on as it comes.
  KX_TRY(KxRecode(KxMarkDefinitionToData(*given, data), E_FAIL));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Marks().CreateMark(data, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxMarkFeatures::CreateMarkDefinition(ObjectCollection* geometry, Asset* style,
                                              MarkDefinition** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientMarkDefinition> made = KxNew<CKxTransientMarkDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  CComPtr<MarkGeometrySet> set;
  // The first set is made along with the definition, so geometry or style that the definition
  // refuses fails the whole call, and the definition is released with `made`. The set's own
  // pointer is dropped on return, since the definition keeps its sets while it lives.
  KX_TRY(KxRecode(made->Add(geometry, style, &set), E_FAIL));
  return made->QueryInterface(KX_IID_AND_OUT(result));
}
