#include "features/surfaces/knit/knit_feature.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "core/arguments/collections.h"
#include "core/explained_refusal.h"
#include "dsgmodel/part.h"
#include "featsvc/surfaces/knit_operations.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "modelquery/entity.h"
#include "workfeatures/surfaces/work_surfaces.h"

namespace {

// The tolerance of a knit made without options: a thousandth of an inch.
constexpr double kDefaultTolerance = 0.0254;

// The sheet or solid that an item of the client's collection stands for.
HRESULT ResolveSurface(IUnknown* item, const RDxPart& part, RDxBody*& body) {
  const bool workSurface = KxAnswersAny<WorkSurface>(item);
  KX_REQUIRE(workSurface || KxAnswersAny<SurfaceBody>(item),
             KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kWrongKind));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item),
             KxRefuseArgument(E_FAIL, L"surfaces", KxArgumentFault::kWrongKind));
  const KxObjectHandle handle = KxGetObjectHandle(item);
  if (workSurface) {
    body = handle.As<RDxBody>();
  } else {
    const auto* entity = handle.Detail<MIxENTITY>();
    body = entity ? part.GetBody(*entity) : nullptr;
  }
  return body ? S_OK
              : KxFailBecause(E_FAIL, L"an item of surfaces is no body of the part's features");
}

}  // namespace

HRESULT KxResolveKnitInputs(CCalvoraPvtFactory& factory, ObjectCollection* surfaces,
                            std::vector<RDxFeature*>& inputs) {
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(surfaces->get_Count(&count));
  KX_REQUIRE(count >= 1, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kEmpty));
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  const auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  std::vector<RDxFeature*> candidates = part->GetAllFeatures();
  KX_REQUIRE(!candidates.empty(), E_FAIL);

  KxObjectList items;
  KX_TRY(KxCollectItems(surfaces, items));
  std::size_t required = 2;
  for (IUnknown* item : items) {
    RDxBody* body = nullptr;
    KX_TRY(ResolveSurface(item, *part, body));
    if (required == 2 && KxIsA<RDxMultiBody>(body)) {
      required = 1;
    }
    const auto found = std::ranges::find(candidates, body, &RDxFeature::GetOutputBody);
    if (found != candidates.end()) {
      inputs.push_back(*found);
      candidates.erase(found);
    }
  }
  KX_REQUIRE(inputs.size() >= required,
             KxFailBecause(E_FAIL, required == 1 ? L"surfaces holds no body of the part's features"
                                                 : L"surfaces holds fewer than two bodies of the "
                                                   L"part's features"));
  return S_OK;
}

// The feature.

HRESULT CKxKnitFeature::ReadOption(bool& option) const {
  return GetStateValue(RDxKnit::kOption, option);
}

HRESULT CKxKnitFeature::ReadTolerance(double& tolerance) const {
  RDxReal* parameter = nullptr;
  KX_TRY(GetState(RDxKnit::kTolerance, parameter));
  tolerance = parameter->GetValue();
  return S_OK;
}

HRESULT CKxKnitFeature::GetSurfaces(IDispatch** surfaces) {
  KX_CLEAR_OUT(surfaces);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  std::vector<RDxBody*> bodies;
  KX_TRY(creator->Knits().GetKnitInputs(*feature, bodies));
  CComPtr<CKxWorkSurfaces> workSurfaces;
  KX_TRY(Factory()->PerDocument(workSurfaces));
  KxObjectList objects;
  for (RDxBody* body : bodies) {
    KX_REQUIRE(body, E_FAIL);
    const CComPtr<CKxWorkSurface> surface = workSurfaces->GetWorkSurfaceObject(*body, Occurrence());
    KX_REQUIRE(surface, E_FAIL);
    CComPtr<IUnknown> object;
    KX_TRY(surface->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&object)));
    objects.push_back(object);
  }
  CComPtr<ObjectCollection> collection;
  KX_TRY(KxCreate<CKxObjectCollection>(&collection, objects));
  *surfaces = collection.Detach();
  return S_OK;
}

HRESULT CKxKnitFeature::SetSurfaces(ObjectCollection* surfaces) {
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeature(feature));
  std::vector<RDxFeature*> inputs;
  KX_TRY(KxResolveKnitInputs(*Factory(), surfaces, inputs));
  KX_TRY(Hub().GetFeatureCreator(creator));
  return creator->Knits().SetKnitInputs(*feature, inputs);
}

HRESULT CKxKnitFeature::GetKnitOption(VARIANT_BOOL* value) {
  return GetStateFlag(RDxKnit::kOption, value);
}

HRESULT CKxKnitFeature::GetTolerance(double* tolerance) {
  KX_CLEAR_OUT(tolerance);
  return ReadTolerance(*tolerance);
}

HRESULT CKxKnitFeature::SetKnitOption(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  bool option = false;
  KX_TRY(ReadOption(option));
  const bool wanted = value != VARIANT_FALSE;
  if (option == wanted) {
    return S_OK;
  }
  double tolerance = 0;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(ReadTolerance(tolerance));
  KX_TRY(Hub().GetFeatureCreator(creator));
  return creator->Knits().SetKnitOptions(*feature, wanted, tolerance);
}

HRESULT CKxKnitFeature::SetTolerance(double tolerance) {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  double current = 0;
  KX_TRY(ReadTolerance(current));
  if (std::abs(tolerance - current) < DBL_EPSILON) {
    return S_OK;
  }
  bool option = false;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(ReadOption(option));
  KX_TRY(Hub().GetFeatureCreator(creator));
  return creator->Knits().SetKnitOptions(*feature, option, tolerance);
}

// The collection.

HRESULT CKxKnitFeatures::Add(ObjectCollection* surfaces, KnitFeature** result) {
  return AddWithOptions(surfaces, kDefaultTolerance, VARIANT_FALSE, result);
}

HRESULT CKxKnitFeatures::AddWithOptions(ObjectCollection* surfaces, double tolerance,
                                        VARIANT_BOOL option, KnitFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  std::vector<RDxFeature*> inputs;
  KX_TRY(KxResolveKnitInputs(*Factory(), surfaces, inputs));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(KxRecode(
      creator->Knits().CreateKnitFeature(inputs, tolerance, option != VARIANT_FALSE, feature),
      E_FAIL));
  return WrapNewFeature(feature, result);
}
