#pragma once

#include <array>
#include <optional>

#include "annomodel/gdt.h"
#include "platform/com.h"

// The datum reference frames that rows of frames name. Slots are the host's: the primary,
// secondary and tertiary datums, then their co-datums. A frame's modifiers are the codes that the
// lines which take their datums from it show.
namespace Kx3daUtil {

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
// The same for datums (null for none) and the symbols that a line shows for their modifiers.
HRESULT FindDrfOfDatums(const RDxFragment& fragment, const KxDrfDatums& datums,
                        const KxDrfSymbols& symbols, DUx3daDRF*& found);
// The same for datum identifiers and clients' GD&T symbols: E_FAIL for an object that is no
// datum identifier, or one whose identifier is gone.
HRESULT FindDrfOfDatumIdentifiers(const RDxFragment& fragment,
                                  const std::array<IDispatch*, DUx3daDRF::kSlots>& identifiers,
                                  const std::array<LONG, DUx3daDRF::kSlots>& modifiers,
                                  DUx3daDRF*& found);

// The frame whose features are those of `drf` with the slot's replaced by the datum's, or whose
// modifiers are with the slot's replaced by the symbol's; null for none. E_FAIL for a slot past
// the last.
HRESULT ReplaceDrfDatum(const DUx3daDRF& drf, std::size_t slot, const DUx3daDatumNameState* state,
                        DUx3daDRF*& found);
HRESULT ReplaceDrfModifier(const DUx3daDRF& drf, std::size_t slot, std::int32_t symbol,
                           DUx3daDRF*& found);
// Changes the slot of the frame itself, which other rows may share: its feature to the datum's,
// its modifier to the symbol's, as given. One edit of the GD&T service.
HRESULT EditDrfSlot(DUx3daDRF& drf, std::size_t slot,
                    std::optional<const DUx3daDatumNameState*> state,
                    std::optional<std::int32_t> symbol);

// The datum feature of a tolerance feature that a client passes: null for null; E_FAIL for any
// other object, for one whose feature is gone, or for a feature without datum feature.
HRESULT GetDatumFeatureOfToleranceFeature(IUnknown* feature, DUx3daDatumFeature*& datum);

}  // namespace Kx3daUtil
