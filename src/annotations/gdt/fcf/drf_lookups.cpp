/*
 * Finds the datum reference frame that matches a set of datums and modifiers, and redefines one
 * slot of an existing frame. The lookups end in FindDrfOfDatumFeatures, which searches one
 * fragment by features and modifiers in slot order. Callers speak of places, and DrfSlotOfPlace
 * turns a place into the slot where the frame keeps it. The Replace functions search with a
 * changed copy and leave their frame alone, while EditDrfSlot changes the frame itself through the
 * service.
 */
#include "annotations/gdt/fcf/drf_lookups.h"

#include "annosvc/gdt_service.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/fcf/gdt_lines.h"
#include "apikit/early_return.h"
#include "core/explained_refusal.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"

namespace Kx3daUtil {

DUx3daDatumFeature* GetDatumFeatureOf(const DUx3daDatumNameState* state) {
  if (!state || !state->GetFragment()) {
    return nullptr;
  }
  // A state does not lead to its feature directly, so the fragment's features are searched for the
  // one holding this very state, compared by pointer.
  for (DUx3daDatumFeature* feature : DUx3daDatumFeaturesOf(*state->GetFragment())) {
    if (feature->GetNameState() == state) {
      return feature;
    }
  }
  return nullptr;
}

HRESULT GetDrfDatums(const DUx3daDRF* drf, DUx3daDRF::Features& features,
                     DUx3daDRF::Modifiers& modifiers, ZmGeMatrix3d& matrix) {
  features = {};
  modifiers = {};
  // Without a frame the features and modifiers come back blank with S_OK, but `matrix` keeps the
  // caller's value, so it should be set beforehand.
  if (!drf) {
    return S_OK;
  }
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    features[slot] = drf->GetFeature(slot);
  }
  modifiers = drf->GetModifiers();
  matrix = drf->GetMatrix();
  return S_OK;
}

HRESULT FindDrfOfDatumFeatures(const RDxFragment& fragment, const DUx3daDRF::Features& features,
                               const DUx3daDRF::Modifiers& modifiers, DUx3daDRF*& found) {
  found = DUx3daFindDatumReferenceFrame(fragment, features, modifiers);
  // S_OK says that the search ran, not that it found a frame; callers have to test `found`.
  return S_OK;
}

HRESULT FindDrfOfDatums(const RDxFragment& fragment, const KxDrfDatums& datums,
                        const KxDrfSymbols& symbols, DUx3daDRF*& found) {
  DUx3daDRF::Features features;
  DUx3daDRF::Modifiers modifiers{};
  for (std::size_t place = 0; place < DUx3daDRF::kSlots; ++place) {
    // Datum and modifier go through the same mapping, which keeps a modifier in the slot of its
    // datum.
    features[DrfSlotOfPlace(place)] = GetDatumFeatureOf(datums[place]);
    modifiers[DrfSlotOfPlace(place)] = DUx3daGDTLine::ConvertToDatumModifier(symbols[place]);
  }
  return FindDrfOfDatumFeatures(fragment, features, modifiers, found);
}

HRESULT FindDrfOfDatumIdentifiers(const RDxFragment& fragment,
                                  const std::array<IDispatch*, DUx3daDRF::kSlots>& identifiers,
                                  const std::array<LONG, DUx3daDRF::kSlots>& modifiers,
                                  DUx3daDRF*& found) {
  found = nullptr;
  KxDrfDatums datums{};
  KxDrfSymbols symbols{};
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    // A place without an identifier keeps a null datum, and so asks for a frame whose slot there
    // has no feature.
    if (identifiers[slot]) {
      KX_TRY(KxRecode(KxReadDatumIdentifier(identifiers[slot], datums[slot]), E_FAIL));
    }
    symbols[slot] = static_cast<std::int32_t>(ToInternalGdtSymbol(modifiers[slot]));
  }
  // Despite the loop variable's name, both arrays are still in place order here; the mapping to
  // slots happens once, in this call.
  return FindDrfOfDatums(fragment, datums, symbols, found);
}

HRESULT ReplaceDrfDatum(const DUx3daDRF& drf, std::size_t place, const DUx3daDatumNameState* state,
                        DUx3daDRF*& found) {
  found = nullptr;
  KX_REQUIRE(place < DUx3daDRF::kSlots, E_FAIL);
  DUx3daDRF::Features features = drf.GetFeatures();
  // A null state empties the slot in the copy that is searched for.
  features[DrfSlotOfPlace(place)] = GetDatumFeatureOf(state);
  return FindDrfOfDatumFeatures(*drf.GetFragment(), features, drf.GetModifiers(), found);
}

HRESULT ReplaceDrfModifier(const DUx3daDRF& drf, std::size_t place, std::int32_t symbol,
                           DUx3daDRF*& found) {
  found = nullptr;
  KX_REQUIRE(place < DUx3daDRF::kSlots, E_FAIL);
  DUx3daDRF::Modifiers modifiers = drf.GetModifiers();
  modifiers[DrfSlotOfPlace(place)] = DUx3daGDTLine::ConvertToDatumModifier(symbol);
  return FindDrfOfDatumFeatures(*drf.GetFragment(), drf.GetFeatures(), modifiers, found);
}

HRESULT EditDrfSlot(DUx3daDRF& drf, std::size_t place,
                    std::optional<const DUx3daDatumNameState*> state,
                    std::optional<std::int32_t> symbol) {
  KX_REQUIRE(place < DUx3daDRF::kSlots, E_FAIL);
  const std::size_t slot = DrfSlotOfPlace(place);
  IKxGdtService* service = KxGetInterface<IKxGdtService>(&drf);
  KX_REQUIRE(service, E_FAIL);
  // The record restates the whole frame, so the matrix, given label, client id and other slots are
  // passed on unchanged.
  KxDatumReferenceFrameRecord record{drf.GetFeatures(), drf.GetModifiers(), drf.GetMatrix(),
                                     drf.GetGivenLabel(), drf.GetClientId()};
  // The optional has two kinds of nothing: without a value the datum is kept, while a value that
  // is a null pointer clears it.
  if (state) {
    record.features[slot] = GetDatumFeatureOf(*state);
  }
  if (symbol) {
    record.modifiers[slot] = DUx3daGDTLine::ConvertToDatumModifier(*symbol);
  }
  return service->RedefineDatumReferenceFrame(drf, record);
}

}  // namespace Kx3daUtil
