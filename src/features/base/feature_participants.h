#pragma once

#include <vector>

#include "dsgmodel/occurrence_path.h"
#include "idl/collections.h"

class CCalvoraPvtFactory;
class CKxPartFeatureBase;

// A feature that an assembly makes across its occurrences, whose definitions read and change the
// occurrences that it affects: its participants.
class KxAssemblyParticipants {
 public:
  // The participants' paths, in the order in which they joined; E_FAIL for one whose occurrence
  // is gone.
  virtual HRESULT GetParticipantPaths(std::vector<RDxOccurrencePath>& paths) = 0;
  // The participants become those of the paths, in one edit: E_FAIL for a feature without
  // participants.
  virtual HRESULT SetParticipantPaths(const std::vector<RDxOccurrencePath>& paths) = 0;

 protected:
  ~KxAssemblyParticipants() = default;
};

// The paths, in the assembly at the top, of the client's occurrences, in order: E_INVALIDARG for an
// item that is no occurrence, and an invalid path ends the list with the paths before it.
HRESULT KxReadOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths);
// The occurrences of the paths, seen through the context occurrence or none, as an
// ObjectCollection.
HRESULT KxMakeOccurrenceCollection(CCalvoraPvtFactory& factory, IUnknown* context,
                                   const std::vector<RDxOccurrencePath>& paths,
                                   ObjectCollection** result);

// What a live definition answers for the occurrences that its feature affects, as the feature's
// occurrence sees them; E_NOTIMPL for a feature of a part. The participants that the occurrences
// name stay, the others go, and the occurrences that are none yet join, in one edit.
HRESULT KxGetAffectedOccurrences(CKxPartFeatureBase& feature, ObjectCollection** result);
HRESULT KxSetAffectedOccurrences(CKxPartFeatureBase& feature, ObjectCollection* occurrences);
