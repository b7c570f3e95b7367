#pragma once

#include <string>
#include <vector>

#include "asmmodel/features/body_modifying.h"
#include "featsvc/common_operations.h"
#include "featsvc/patterns/move_face_operations.h"
#include "featsvc/patterns/pattern_operations.h"
#include "featsvc/placed/chamfer_operations.h"
#include "featsvc/placed/fillet_operations.h"
#include "featsvc/placed/hole_operations.h"
#include "featsvc/placed/thread_operations.h"
#include "featsvc/sketched/extrude_operations.h"
#include "featsvc/sketched/revolve_operations.h"
#include "featsvc/swept/path_operations.h"
#include "featsvc/swept/sweep_operations.h"

class RDxAssembly;
struct SlotDefinition;

// Makes and edits the features of an assembly that change the bodies of its occurrences. Each
// call is one transaction; undo needs no code.
class IKxAssemblyFeatureOperations {
 public:
  virtual ~IKxAssemblyFeatureOperations() = default;

  // An extrusion that cuts, 0x5002 being the only operation that an assembly allows (E_INVALIDARG
  // for another). Its participants are those of the values' list, or without one every top-level
  // occurrence whose bodies' box the tool's box meets, in browser order.
  virtual HRESULT CreateExtrusionCut(RDxAssembly& assembly, const KxExtrusionValues& values,
                                     const std::vector<RDxOccurrencePath>& participants,
                                     RDxBodyModifyingFeature*& feature) = 0;

  // Revolutions and sweeps: cuts only (E_INVALIDARG for another operation), across the top-level
  // occurrences that the tool's box meets, or a sweep's across those of its list. What they leave
  // of a body is not measured.
  virtual HRESULT CreateRevolutionCut(RDxAssembly& assembly, const KxRevolveInputs& inputs,
                                      const KxRevolveExtent& extent,
                                      RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateSweepCut(RDxAssembly& assembly, const KxSweepInputs& inputs,
                                 const std::vector<RDxOccurrencePath>& participants,
                                 RDxBodyModifyingFeature*& feature) = 0;
  // Holes: a hole of the part's template, placed on the assembly's sketch points or by its
  // placement, whose values are checked as a part's hole's (E_INVALIDARG). Participants as for a
  // cut. Its edits are those of a part's hole (IKxHoleOperations) made on its primitive, which
  // reach every participant.
  virtual HRESULT CreateHoleFeature(RDxAssembly& assembly, const KxHoleInputs& inputs,
                                    const std::vector<RDxOccurrencePath>& participants,
                                    RDxBodyModifyingFeature*& feature) = 0;

  // Chamfers: a chamfer of the part's template (a ChamferTypeEnum) on edges of parts seen through
  // occurrences, which it keeps by each occurrence's path and the edge's stored name, with the
  // face of the first edge where its kind takes one. E_INVALIDARG for another code, stretches,
  // an edge of no occurrence that the assembly sees, or a face that the first edge does not
  // bound there. Its participants are those named, or else the occurrences of its edges.
  virtual HRESULT CreateChamferFeature(RDxAssembly& assembly, LONG type,
                                       const KxChamferInput& input,
                                       const std::vector<RDxOccurrencePath>& participants,
                                       RDxBodyModifyingFeature*& feature) = 0;

  // Fillets: a fillet of the part's template over edges or faces of the part that one occurrence
  // places, given as that part's, which it keeps by the occurrence's path and their stored names;
  // E_INVALIDARG as for a part's fillet, and for a path that the assembly does not see. Its
  // participants are those named, or else the occurrence.
  virtual HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                                      const KxEdgeFilletInput& input,
                                      const std::vector<RDxOccurrencePath>& participants,
                                      RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                                      const KxFaceFilletInput& input,
                                      const std::vector<RDxOccurrencePath>& participants,
                                      RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                                      const KxFullRoundFilletInput& input,
                                      const std::vector<RDxOccurrencePath>& participants,
                                      RDxBodyModifyingFeature*& feature) = 0;

  // Slots: a slot of the part's template made from the client's definition, read as a part's slot
  // reads it, over the participants named or those that it meets. Its edits are a part's slot's,
  // made on its primitive.
  virtual HRESULT CreateSlotFeature(RDxAssembly& assembly, SlotDefinition& definition,
                                    const std::vector<RDxOccurrencePath>& participants,
                                    RDxBodyModifyingFeature*& feature) = 0;

  // Threads: a thread of the part's template that marks a cylindrical face of a part seen through
  // an occurrence, kept by the occurrence's path and the face's stored name, as its start edge is;
  // the input's face and edge are not read. E_INVALIDARG as for a part's thread, and for a face or
  // edge of no occurrence that the assembly sees or an edge seen through another occurrence. Its
  // participant is the face's occurrence. It changes no body, so it leaves every mass as it is.
  virtual HRESULT CreateThreadFeature(RDxAssembly& assembly, const FBxPathedObject& face,
                                      const FBxPathedObject* startEdge, const KxThreadInput& input,
                                      RDxBodyModifyingFeature*& feature) = 0;
  // Move faces.
  // A face move of the part's template over faces of the parts that the assembly's occurrences
  // place, which it keeps by each occurrence's path and the face's stored name, as it keeps the
  // edges, faces and vertices that its move takes; its work features are the assembly's own.
  // E_INVALIDARG as for a part's move, and for an entity of no occurrence that the assembly sees.
  // Its participants are those named, or else the occurrences of its faces. Its edits are those of
  // a part's move (IKxMoveFaceOperations) made on its primitive. What it leaves of a body is not
  // measured.
  virtual HRESULT CreateMoveFaceFeature(RDxAssembly& assembly, const KxMoveFaceInputs& inputs,
                                        const std::vector<RDxOccurrencePath>& participants,
                                        RDxBodyModifyingFeature*& feature) = 0;

  // Patterns: copies of features of the assembly's own, across the participants of those
  // features, in their order. What they leave of a body is not measured.
  virtual HRESULT CreateRectangularPattern(RDxAssembly& assembly,
                                           const KxRectangularPatternRecord& record,
                                           RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateCircularPattern(RDxAssembly& assembly,
                                        const KxCircularPatternRecord& record,
                                        RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateSketchDrivenPattern(RDxAssembly& assembly,
                                            const KxSketchDrivenPatternRecord& record,
                                            RDxBodyModifyingFeature*& feature) = 0;
  // Mirrors: a mirror of features of the assembly's own in a plane of its own, across the
  // participants of those features, read as a part's mirror reads its record. The host makes no
  // images, so what it leaves of a body is not measured.
  virtual HRESULT CreateMirrorPattern(RDxAssembly& assembly, const KxMirrorRecord& record,
                                      RDxBodyModifyingFeature*& feature) = 0;
  // Occurrences of a pattern counted from 1; E_FAIL for the first one or for a feature that is
  // no pattern, E_INVALIDARG for one out of range.
  virtual HRESULT SetPatternElementSuppressed(RDxBodyModifyingFeature& feature, int occurrence,
                                              bool suppressed) = 0;

  // E_INVALIDARG for a path that the assembly does not see; S_OK, nothing done, for one that
  // takes part already.
  virtual HRESULT AddParticipant(RDxBodyModifyingFeature& feature,
                                 const RDxOccurrencePath& path) = 0;
  // E_INVALIDARG for a participant of another feature.
  virtual HRESULT RemoveParticipant(RDxBodyModifyingFeature& feature,
                                    RDxBodyOverrider& participant) = 0;
  // Both at once, in one transaction: E_INVALIDARG for a path that the assembly does not see or a
  // participant of another feature, nothing done; a path that takes part already is left.
  virtual HRESULT ChangeParticipants(RDxBodyModifyingFeature& feature,
                                     const std::vector<RDxOccurrencePath>& added,
                                     const std::vector<RDxBodyOverrider*>& removed) = 0;

  // The node and its browser label together. E_INVALIDARG for an empty name.
  virtual HRESULT RenameFeature(RDxBodyModifyingFeature& feature, const std::wstring& name) = 0;
  virtual HRESULT SuppressFeature(RDxBodyModifyingFeature& feature, bool suppressed) = 0;
  // The end-of-features marker, to just before the feature or just after it.
  virtual HRESULT MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) = 0;
  // With its participants and its primitive.
  virtual HRESULT DeleteFeature(RDxBodyModifyingFeature& feature) = 0;

  // Extrusion: its live definition.
  // The values of an extrusion's primitive, with every measure empty. E_INVALIDARG for a feature
  // of another kind.
  virtual HRESULT GetExtrusionValues(const RDxBodyModifyingFeature& feature,
                                     KxExtrusionValues& values) = 0;
  // Gives the primitive all of the values, its participants kept; measures left empty keep their
  // parameters. E_INVALIDARG for another kind, or for an operation but the cut.
  virtual HRESULT RedefineExtrusionCut(RDxBodyModifyingFeature& feature,
                                       const KxExtrusionValues& values) = 0;

  // Paths: the chains of curves of the assembly's sketches that its features follow.
  virtual IKxPathOperations& Paths() = 0;

  // Client features: the edits that any node of the assembly's browser takes, as a client
  // feature's name, suppression and deletion.
  virtual IKxCommonFeatureOperations& Common() = 0;
};
