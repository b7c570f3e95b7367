#pragma once

#include <functional>
#include <string_view>

#include "featsvc/sheetmetal/edge_set_operations.h"
#include "paramcore/units/unit_system.h"
#include "platform/com.h"

// The widths of flanges, contour flanges, edge sets and hems: how a client's arguments become the
// fields of a width record, once for all of them.

// A client's measure as the definition converts it, in the units of its document.
using KxMeasureReader =
    std::function<HRESULT(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& expression)>;

// What a width is placed by: a work plane or a work point of the model, or a face or a vertex of
// a body. E_INVALIDARG for a null object, one that is no automation object and one of any other
// kind, which say why of `argument`; E_FAIL for one that stands for nothing; the failure of its
// object path.
HRESULT KxClassifyPlacementInput(IUnknown* input, KxPlacementReference& reference,
                                 std::wstring_view argument = {});

// The order in which an offset width reads its two references and two offsets.
enum class KxOffsetOrder {
  kReferencesFirst,
  kOffsetsFirst,
  // The first reference and its offset, then the second reference and its offset.
  kInTurn,
};

// How a width setter treats its arguments.
struct KxWidthRule {
  KxOffsetOrder offsetOrder = KxOffsetOrder::kReferencesFirst;
};

// Each writes its kind and the fields that its kind uses into `record`, in the order of its
// arguments; the first failure is returned, and what was written before it stays. A width not
// above zero is E_INVALIDARG by every road, and the record keeps its width.
HRESULT KxWriteEdgeWidth(WidthExtentData& record);
HRESULT KxWriteCenteredWidth(const KxMeasureReader& read, const VARIANT& width,
                             WidthExtentData& record);
HRESULT KxWriteWidthOffsetWidth(const KxMeasureReader& read, const VARIANT& width,
                                const VARIANT& offset, IUnknown* reference, VARIANT_BOOL reverse,
                                WidthExtentData& record);
HRESULT KxWriteOffsetWidth(const KxMeasureReader& read, IUnknown* firstReference,
                           const VARIANT& firstOffset, IUnknown* secondReference,
                           const VARIANT& secondOffset, const KxWidthRule& rule,
                           WidthExtentData& record);
HRESULT KxWriteFromToWidth(IUnknown* from, IUnknown* to, WidthExtentData& record);

// The width code of a model extent: 0x510F, 0x5113, 0x5110, 0x5111, 0x5112, or for a distance
// 0x5101, 0x5105, 0x5106 by how it ends. E_FAIL for a type that no code has.
HRESULT KxWidthCodeOfExtent(const MBxFlangeExtent& extent, LONG& code);
