#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/bend.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "modelquery/entity.h"
#include "sheetmodel/parent_features.h"

// All that makes a bend along edges, or the bend of a face. Without edges a face has no bend.
struct KxBendValues {
  std::vector<MIxEDGE> edges;
  bool extendAligned = false;
  bool flipFixedEdge = false;
  KxFeatureValue radius;
  LONG connectionType = kDefaultBendConnection;  // A BendConnectionTypeEnum.
  // Null for the part's.
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;
  // Until a client chooses one, a bend unfolds as the part does, whatever unfold style it names.
  bool unfoldStyleNotOverridden = true;
  KxBendOptionValues options;
};

// Makes and edits bends. E_INVALIDARG for a code out of range, edges of no body or a text that is
// no length; E_FAIL for a bend or a face that is gone. Each edit is one transaction.
class IKxBendOperations {
 public:
  virtual ~IKxBendOperations() = default;

  virtual HRESULT CreateBend(const KxBendValues& values, MBxBend*& bend) = 0;
  // Whether the bend joins faces that are instances of one another.
  virtual HRESULT IsInstanceBend(const MBxBend& bend, bool& instance) = 0;
  // Null: the bend unfolds as the part does.
  virtual HRESULT SetUnfoldStyle(MBxBend& bend, MBxSheetMetalUnfoldStyle* style) = 0;

  // The bend of a face, which the face node names.
  virtual HRESULT SetFaceBendEdges(MBxFaceFeature& face, const std::vector<MIxEDGE>& edges) = 0;
  virtual HRESULT SetFaceBendExtendAligned(MBxFaceFeature& face, bool aligned) = 0;
  virtual HRESULT SetFaceBendConnectionType(MBxFaceFeature& face, LONG type) = 0;
  virtual HRESULT SetFaceBendFixedEdge(MBxFaceFeature& face, bool flip) = 0;
};

// The code of a bend's connection as the model keeps it; 0x12406 for none of the others.
KX_HOST_API LONG KxConnectionCodeOf(const MBxBend& bend);
// Within the caller's transaction: a bend made with the values, in the part of the fragment.
KX_HOST_API HRESULT KxMakeBend(RDxFragment& fragment, const KxBendValues& values, MBxBend*& bend);
// Within the caller's transaction: the bend records of a face's or a flange's bend, one for each of
// its edges, between the two faces of the edge; a record between the same faces is kept.
KX_HOST_API HRESULT KxRenewBendRecords(RDxFragment& fragment, MBxBend& bend);
