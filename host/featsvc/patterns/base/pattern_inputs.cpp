/*
 * Turns what a client passes for a pattern, such as collections, objects, variants and codes, into
 * model nodes, body entities and plain values. A client's object is first resolved to a handle,
 * then matched to a kind, and then checked to be alive and in the expected fragment. Refusals made
 * here carry E_INVALIDARG with the argument's name and the kind of fault. The predicates near the
 * end decide which nodes or entities suit a given role, and KxReadPatternEntity calls the one that
 * it is given.
 */
#include "pattern_inputs.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "apikit/variant_readers.h"
#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology_sets.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"

namespace {

HRESULT Refuse(std::wstring_view argument, KxArgumentFault fault) {
  return KxRefuseArgument(E_INVALIDARG, argument, fault);
}

// An object without _IKxObjectSupport is not one of the host's own and counts as the wrong kind.
// One that has it but yields an empty handle stands for something that no longer exists.
HRESULT HandleOf(IUnknown* object, KxObjectHandle& handle, std::wstring_view argument) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, Refuse(argument, KxArgumentFault::kWrongKind));
  KX_TRY(KxNameTheArgument(support->GetObject(&handle), argument));
  return handle ? S_OK : Refuse(argument, KxArgumentFault::kGone);
}

// Indexes run from 1 to the count, as the collection expects, and the count is read once before
// the loop. The first failure, from the collection or from `visit`, ends the walk, so a caller's
// output may by then hold the earlier items.
template <class Visit>
HRESULT ForEachItem(ObjectCollection& collection, std::wstring_view argument, Visit visit) {
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection.get_Item(index, &item));
    KX_REQUIRE(item, Refuse(argument, KxArgumentFault::kNotGiven));
    KX_TRY(visit(item.p));
  }
  return S_OK;
}

}  // namespace

HRESULT KxRequireNodeOfFragment(const RDxNode* node, const RDxFragment& fragment,
                                std::wstring_view argument) {
  // The order matters: null must go before the node is dereferenced, and a deleted node is
  // reported as gone before its fragment is compared.
  KX_REQUIRE(node, Refuse(argument, KxArgumentFault::kWrongKind));
  KX_REQUIRE(!node->IsDeleted(), Refuse(argument, KxArgumentFault::kGone));
  KX_REQUIRE(node->GetFragment() == &fragment, Refuse(argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

RDxNode* KxPatternEntity::Keep(RDxFragment& fragment) const {
  // A node is kept as it is. An edge or a face gets a new set with that one member, and an empty
  // entity gives null, which is how a client's null reaches the pattern.
  if (node) {
    return node;
  }
  if (const MIxEDGE edge{entity}) {
    return RDxEdgeSet::Create(fragment, std::span(&edge, 1));
  }
  if (const MIxFACE face{entity}) {
    return RDxFaceSet::Create(fragment, std::span(&face, 1));
  }
  return nullptr;
}

HRESULT KxReadPatternFeatures(ObjectCollection* features, const RDxFragment& fragment,
                              RDxNodes& nodes, bool& ofBodies, std::wstring_view argument) {
  nodes.clear();
  ofBodies = false;
  KX_REQUIRE(features, Refuse(argument, KxArgumentFault::kNotGiven));
  bool ofFeatures = false;
  KX_TRY(ForEachItem(*features, argument, [&](IDispatch* item) -> HRESULT {
    KxObjectHandle handle;
    KX_TRY(HandleOf(item, handle, argument));
    // An assembly's pattern copies the features that it makes across its occurrences.
    RDxNode* node = handle.As<RDxFeature>();
    if (!node) {
      node = handle.As<RDxBodyModifyingFeature>();
    }
    if (node) {
      ofFeatures = true;
    } else if (const auto* entity = handle.Detail<MIxENTITY>(); entity && MIxBODY(*entity)) {
      // A body can arrive as a body entity or as an RDxBody; both end as the same RDxBody node, so
      // the duplicate test below sees them as one.
      node = MIxBODY(*entity).Body();
      ofBodies = true;
    } else {
      node = handle.As<RDxBody>();
      ofBodies = node != nullptr;
    }
    // An item that matched nothing is still null here, and this call refuses it as the wrong kind.
    KX_TRY(KxRequireNodeOfFragment(node, fragment, argument));
    // The first appearance fixes the place: items A, B, A give A, B.
    if (std::ranges::find(nodes, node) == nodes.end()) {
      nodes.push_back(node);
    }
    return S_OK;
  }));
  KX_REQUIRE(!nodes.empty(), Refuse(argument, KxArgumentFault::kEmpty));
  KX_REQUIRE(!(ofFeatures && ofBodies),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"features or bodies, not both"));
  return S_OK;
}

HRESULT KxReadPatternSolids(ObjectCollection* solids, const RDxFragment& fragment,
                            RDxBodies& bodies, std::wstring_view argument) {
  bodies.clear();
  // Null and an empty collection both succeed with no bodies; a caller that needs one has to test
  // for it.
  if (!solids) {
    return S_OK;
  }
  return ForEachItem(*solids, argument, [&](IDispatch* item) -> HRESULT {
    KxObjectHandle handle;
    KX_TRY(HandleOf(item, handle, argument));
    RDxBody* body = handle.As<RDxBody>();
    if (const auto* entity = handle.Detail<MIxENTITY>(); !body && entity && MIxBODY(*entity)) {
      body = MIxBODY(*entity).Body();
    }
    KX_TRY(KxRequireNodeOfFragment(body, fragment, argument));
    // The check above has ruled out null, so `body` can be dereferenced here.
    KX_REQUIRE(body->IsSolid(), KxRefuseArgument(E_INVALIDARG, argument,
                                                 KxArgumentFault::kWrongKind, L"solid bodies"));
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
    return S_OK;
  });
}

HRESULT KxReadPatternEntity(IDispatch* object, const RDxFragment& fragment,
                            bool (*accepts)(const RDxNode*, const MIxENTITY&),
                            KxPatternEntity& entity, std::wstring_view argument) {
  entity = {};
  if (!object) {
    return S_OK;
  }
  KxObjectHandle handle;
  KX_TRY(HandleOf(object, handle, argument));
  // The entity is tried before the node. It has no fragment of its own to compare, so the body
  // that it lies on is checked instead.
  if (const auto* found = handle.Detail<MIxENTITY>(); found && *found) {
    KX_TRY(KxRequireNodeOfFragment(found->Body(), fragment, argument));
    KX_REQUIRE(accepts(nullptr, *found), Refuse(argument, KxArgumentFault::kWrongKind));
    entity.entity = *found;
    return S_OK;
  }
  RDxNode* node = handle.As<RDxNode>();
  KX_TRY(KxRequireNodeOfFragment(node, fragment, argument));
  // `accepts` gets either a node or an entity, with the other one empty. That is why the
  // predicates below branch on `node` first.
  KX_REQUIRE(accepts(node, {}), Refuse(argument, KxArgumentFault::kWrongKind));
  entity.node = node;
  return S_OK;
}

bool KxIsPatternAxis(const RDxNode* node, const MIxENTITY& entity) {
  if (node) {
    return KxIsA<RDxLine3>(node) || KxIsA<RDxLine2>(node);
  }
  // An edge has to be straight, but a face counts through its round surface.
  return MIxEDGE(entity).IsLinear() || MIxFACE(entity).RoundSurface();
}

bool KxIsPatternPlane(const RDxNode* node, const MIxENTITY& entity) {
  return node ? KxIsA<RDxPlane>(node) : MIxFACE(entity).Plane() != nullptr;
}

bool KxIsPatternPoint(const RDxNode* node, const MIxENTITY& entity) {
  if (node) {
    return KxIsA<RDxPoint3>(node) || KxIsA<RDxPoint2>(node);
  }
  return MIxVERTEX(entity) || MIxEDGE(entity);
}

bool KxIsPatternDirection(const RDxNode* node, const MIxENTITY& entity) {
  if (node) {
    return KxIsA<RDxLine3>(node) || KxIsA<RDxLine2>(node) || KxIsA<RDxPlane>(node) ||
           KxIsA<RDxCurve3>(node);
  }
  // Here any edge or face will do; its shape is not tested, unlike for an axis.
  return MIxEDGE(entity) || MIxFACE(entity);
}

HRESULT KxReadPatternMeasure(const VARIANT& value, RDxParameterInput& input,
                             std::wstring_view argument) {
  std::wstring text;
  CComPtr<IUnknown> object;
  bool isText = false;
  const HRESULT read = KxUtil::GetStringOrObject(value, text, object, isText);
  // A mismatch means that the variant is neither text nor object, so it is read again as a number.
  // Other failures are passed on below. A double of 2.5 takes this branch and becomes the number
  // 2.5, while infinity and NaN are refused.
  if (read == DISP_E_TYPEMISMATCH) {
    double number = 0;
    KX_TRY(KxUtil::GetStringOrDouble(value, text, number, isText));
    KX_REQUIRE(isText || std::isfinite(number), Refuse(argument, KxArgumentFault::kNotFinite));
    input = isText ? RDxParameterInput(text) : RDxParameterInput(number);
    return S_OK;
  }
  KX_TRY(read);
  if (!isText) {
    const CComQIPtr<Parameter> parameter(object);
    KX_REQUIRE(parameter, Refuse(argument, KxArgumentFault::kWrongKind));
    CComBSTR name;
    KX_TRY(parameter->get_Name(&name));
    // From here a Parameter is treated like typed text: one named d3 gives the same input as the
    // string "d3".
    text = name.View();
  }
  KX_REQUIRE(!text.empty(), Refuse(argument, KxArgumentFault::kEmpty));
  input = text;
  return S_OK;
}

HRESULT KxReadCreationMethod(LONG code, int& method, std::wstring_view argument) {
  KX_REQUIRE(code >= kIdenticalPatternCreation && code <= kOptimizedPatternCreation,
             Refuse(argument, KxArgumentFault::kUnknownCode));
  // The first code becomes 0 and the one after it 1. The range check above keeps the result from
  // being negative.
  method = static_cast<int>(code - kIdenticalPatternCreation);
  return S_OK;
}
