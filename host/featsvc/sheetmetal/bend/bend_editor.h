/*
 * Declares the editor through which one part's bends are created, queried and changed, along with
 * the bend settings of face features, all for the single fragment given at construction.
 */
#pragma once

#include "featsvc/sheetmetal/bend_operations.h"

// Makes and edits the bends of a sheet-metal part.
class KxBendEditor final : public IKxBendOperations {
 public:
  explicit KxBendEditor(RDxFragment& part) : part_(part) {}

  HRESULT CreateBend(const KxBendValues& values, MBxBend*& bend) override;
  HRESULT IsInstanceBend(const MBxBend& bend, bool& instance) override;
  HRESULT SetUnfoldStyle(MBxBend& bend, MBxSheetMetalUnfoldStyle* style) override;
  HRESULT SetFaceBendEdges(MBxFaceFeature& face, const std::vector<MIxEDGE>& edges) override;
  HRESULT SetFaceBendExtendAligned(MBxFaceFeature& face, bool aligned) override;
  HRESULT SetFaceBendConnectionType(MBxFaceFeature& face, LONG type) override;
  HRESULT SetFaceBendFixedEdge(MBxFaceFeature& face, bool flip) override;

 private:
  // Held by reference, so the fragment must outlive the editor.
  RDxFragment& part_;
};
