#include "flange_editor.h"

HRESULT KxFlangeEditor::CreateFlange(const KxFlangeValues&, MBxFlangeFeature*&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::ModifyFlange(RDxFeature&, MBxFlangeFeature&, const KxFlangeValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::GetFlangeProfile(const RDxWire&, KxFlangeHeightData&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::GetFlangeExtent(const RDxFeature&, MBxFlangeExtent*&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::GetEdgeFlangeExtent(const RDxFeature&, const MIxEDGE&, MBxFlangeExtent*&,
                                            bool&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::GetEdgeSets(const MBxBaseFlangeFeature&, std::vector<MBxEdgeSetFlange*>&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::AddEdgeSet(RDxFeature&, MBxBaseFlangeFeature&, const KxFlangeEdgeSetValues&,
                                   MBxEdgeSetFlange*&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::UpdateEdgeSet(RDxFeature&, MBxBaseFlangeFeature&, MBxFlangeExtent*,
                                      const KxFlangeEdgeSetValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::RemoveEdgeSet(RDxFeature&, MBxBaseFlangeFeature&, MBxFlangeExtent*,
                                      const KxFlangeEdgeSetValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetBendOptions(RDxFeature&, MBxFlangeFeature&, const KxBendOptionValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetBendRadius(RDxFeature&, MBxFlangeFeature&, const KxFeatureValue&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetBendPosition(RDxFeature&, MBxFlangeFeature&, LONG) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetAutoMiter(RDxFeature&, MBxFlangeFeature&, bool) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetEdges(RDxFeature&, MBxFlangeFeature&, const std::vector<MIxEDGE>&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetAngle(RDxFeature&, MBxFlangeFeature&, const KxFeatureValue&, LONG) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetGapSize(RDxFeature&, MBxFlangeFeature&, const KxFeatureValue&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetUnfoldStyle(RDxFeature&, MBxFlangeFeature&, MBxSheetMetalUnfoldStyle*) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetCornerRelief(RDxFeature&, MBxFlangeFeature&,
                                        const KxCornerReliefValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetWidth(RDxFeature&, MBxFlangeFeature&, const KxWidthExtentValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetDistanceHeight(RDxFeature&, MBxFlangeFeature&, const KxFeatureValue&,
                                          LONG, LONG, LONG, bool) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetToHeight(RDxFeature&, MBxFlangeFeature&, const KxFeatureValue&,
                                    const KxFlangeReferenceInput&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetBendReference(RDxFeature&, MBxFlangeFeature&,
                                         const KxFlangeReferenceInput&, LONG) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::SetEdgeWidthExtent(RDxFeature&, MBxFlangeFeature&, const MIxEDGE&,
                                           const KxWidthExtentValues&) {
  return E_NOTIMPL;
}

HRESULT KxFlangeEditor::ResetEdgeWidthExtent(RDxFeature&, MBxFlangeFeature&, const MIxEDGE&) {
  return E_NOTIMPL;
}

bool KxFlangeEditor::IsSingleEdgeProfile(const MBxFlangeProfile& profile) {
  return profile.IsSingleEdge();
}
