#pragma once

#include <array>
#include <optional>

#include "annomodel/gdt.h"
#include "platform/com.h"

// The datum reference frames that rows of frames name. A row's places are its primary, secondary
// and tertiary datums, then their co-datums; a frame's slots are each datum followed by its
// co-datum. A frame's modifiers are its own codes (0 none, 1 to 3), a line's GD&T symbols.
namespace Kx3daUtil {

// The frame's slot of a row's place.
constexpr std::size_t DrfSlotOfPlace(std::size_t place) {
  return place < 3 ? 2 * place : 2 * (place - 3) + 1;
}

// By a row's places.
using KxDrfDatums = std::array<DUx3daDatumNameState*, DUx3daDRF::kSlots>;
using KxDrfSymbols = std::array<std::int32_t, DUx3daDRF::kSlots>;

// The datum feature of a datum that a tolerance feature has as a child; null for none.
DUx3daDatumFeature* GetDatumFeatureOf(const DUx3daDatumNameState* state);

// The frame's features, modifiers and matrix; none, 0 and the matrix as it was for a null frame.
HRESULT GetDrfDatums(const DUx3daDRF* drf, DUx3daDRF::Features& features,
                     DUx3daDRF::Modifiers& modifiers, ZmGeMatrix3d& matrix);
// The frame of the fragment with these features and modifiers; null for none.
HRESULT FindDrfOfDatumFeatures(const RDxFragment& fragment, const DUx3daDRF::Features& features,
                               const DUx3daDRF::Modifiers& modifiers, DUx3daDRF*& found);
// The same for datums (null for none) and the symbols that a line shows for their modifiers, by
// a row's places.
HRESULT FindDrfOfDatums(const RDxFragment& fragment, const KxDrfDatums& datums,
                        const KxDrfSymbols& symbols, DUx3daDRF*& found);
// The same for datum identifiers and clients' GD&T symbols, by a row's places: E_FAIL for an
// object that is no datum identifier, or one whose identifier is gone.
HRESULT FindDrfOfDatumIdentifiers(const RDxFragment& fragment,
                                  const std::array<IDispatch*, DUx3daDRF::kSlots>& identifiers,
                                  const std::array<LONG, DUx3daDRF::kSlots>& modifiers,
                                  DUx3daDRF*& found);

// The frame whose features are those of `drf` with the place's replaced by the datum's, or whose
// modifiers are with the place's replaced by the symbol's; null for none. E_FAIL for a place past
// the last.
HRESULT ReplaceDrfDatum(const DUx3daDRF& drf, std::size_t place, const DUx3daDatumNameState* state,
                        DUx3daDRF*& found);
HRESULT ReplaceDrfModifier(const DUx3daDRF& drf, std::size_t place, std::int32_t symbol,
                           DUx3daDRF*& found);
// Changes the place's slot of the frame itself, which other rows may share: its feature to the
// datum's, its modifier to the symbol's, as given. One edit of the GD&T service.
HRESULT EditDrfSlot(DUx3daDRF& drf, std::size_t place,
                    std::optional<const DUx3daDatumNameState*> state,
                    std::optional<std::int32_t> symbol);

}  // namespace Kx3daUtil
