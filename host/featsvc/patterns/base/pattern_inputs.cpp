#include "pattern_inputs.h"

#include <algorithm>
#include <cmath>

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

HRESULT HandleOf(IUnknown* object, KxObjectHandle& handle) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  KX_TRY(support->GetObject(&handle));
  return handle ? S_OK : E_INVALIDARG;
}

bool IsOfFragment(const RDxNode* node, const RDxFragment& fragment) {
  return node && !node->IsDeleted() && node->GetFragment() == &fragment;
}

template <class Visit>
HRESULT ForEachItem(ObjectCollection& collection, Visit visit) {
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection.get_Item(index, &item));
    KX_REQUIRE(item, E_INVALIDARG);
    KX_TRY(visit(item.p));
  }
  return S_OK;
}

}  // namespace

RDxNode* KxPatternEntity::Keep(RDxFragment& fragment) const {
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
                              RDxNodes& nodes, bool& ofBodies) {
  nodes.clear();
  ofBodies = false;
  KX_REQUIRE(features, E_INVALIDARG);
  bool ofFeatures = false;
  KX_TRY(ForEachItem(*features, [&](IDispatch* item) -> HRESULT {
    KxObjectHandle handle;
    KX_TRY(HandleOf(item, handle));
    // An assembly's pattern copies the features that it makes across its occurrences.
    RDxNode* node = handle.As<RDxFeature>();
    if (!node) {
      node = handle.As<RDxBodyModifyingFeature>();
    }
    if (node) {
      ofFeatures = true;
    } else if (const auto* entity = handle.Detail<MIxENTITY>(); entity && MIxBODY(*entity)) {
      node = MIxBODY(*entity).Body();
      ofBodies = true;
    } else {
      node = handle.As<RDxBody>();
      ofBodies = node != nullptr;
    }
    KX_REQUIRE(IsOfFragment(node, fragment), E_INVALIDARG);
    if (std::ranges::find(nodes, node) == nodes.end()) {
      nodes.push_back(node);
    }
    return S_OK;
  }));
  KX_REQUIRE(!nodes.empty() && !(ofFeatures && ofBodies), E_INVALIDARG);
  return S_OK;
}

HRESULT KxReadPatternSolids(ObjectCollection* solids, const RDxFragment& fragment,
                            RDxBodies& bodies) {
  bodies.clear();
  if (!solids) {
    return S_OK;
  }
  return ForEachItem(*solids, [&](IDispatch* item) -> HRESULT {
    KxObjectHandle handle;
    KX_TRY(HandleOf(item, handle));
    RDxBody* body = handle.As<RDxBody>();
    if (const auto* entity = handle.Detail<MIxENTITY>(); !body && entity && MIxBODY(*entity)) {
      body = MIxBODY(*entity).Body();
    }
    KX_REQUIRE(body && body->IsSolid() && IsOfFragment(body, fragment), E_INVALIDARG);
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
    return S_OK;
  });
}

HRESULT KxReadPatternEntity(IDispatch* object, const RDxFragment& fragment,
                            bool (*accepts)(const RDxNode*, const MIxENTITY&),
                            KxPatternEntity& entity) {
  entity = {};
  if (!object) {
    return S_OK;
  }
  KxObjectHandle handle;
  KX_TRY(HandleOf(object, handle));
  if (const auto* found = handle.Detail<MIxENTITY>(); found && *found) {
    RDxBody* body = found->Body();
    KX_REQUIRE(IsOfFragment(body, fragment) && accepts(nullptr, *found), E_INVALIDARG);
    entity.entity = *found;
    return S_OK;
  }
  RDxNode* node = handle.As<RDxNode>();
  KX_REQUIRE(IsOfFragment(node, fragment) && accepts(node, {}), E_INVALIDARG);
  entity.node = node;
  return S_OK;
}

bool KxIsPatternAxis(const RDxNode* node, const MIxENTITY& entity) {
  if (node) {
    return KxIsA<RDxLine3>(node) || KxIsA<RDxLine2>(node);
  }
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
  return MIxEDGE(entity) || MIxFACE(entity);
}

HRESULT KxReadPatternMeasure(const VARIANT& value, RDxParameterInput& input) {
  std::wstring text;
  CComPtr<IUnknown> object;
  bool isText = false;
  const HRESULT read = KxUtil::GetStringOrObject(value, text, object, isText);
  if (read == DISP_E_TYPEMISMATCH) {
    double number = 0;
    KX_TRY(KxUtil::GetStringOrDouble(value, text, number, isText));
    KX_REQUIRE(isText || std::isfinite(number), E_INVALIDARG);
    input = isText ? RDxParameterInput(text) : RDxParameterInput(number);
    return S_OK;
  }
  KX_TRY(read);
  if (!isText) {
    const CComQIPtr<Parameter> parameter(object);
    KX_REQUIRE(parameter, E_INVALIDARG);
    CComBSTR name;
    KX_TRY(parameter->get_Name(&name));
    text = name.View();
  }
  KX_REQUIRE(!text.empty(), E_INVALIDARG);
  input = text;
  return S_OK;
}

HRESULT KxReadCreationMethod(LONG code, int& method) {
  KX_REQUIRE(code >= kIdenticalPatternCreation && code <= kOptimizedPatternCreation, E_INVALIDARG);
  method = static_cast<int>(code - kIdenticalPatternCreation);
  return S_OK;
}
