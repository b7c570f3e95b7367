#pragma once

#include <string>
#include <vector>

#include "asmmodel/assembly_service.h"
#include "compmodel/component_pattern.h"

class RDxFragment;
struct KxMirrorRecord;

// The edits of occurrence patterns behind the assembly service, each one transaction.
namespace KxPatternOperations {

HRESULT CreateCircular(RDxFragment& assembly, const KxCircularOccurrencePatternRecord& record,
                       RDxComponentPattern*& pattern);
HRESULT CreateRectangular(RDxFragment& assembly, const KxRectangularOccurrencePatternRecord& record,
                          RDxComponentPattern*& pattern);
// Places an element for each occurrence of a part's pattern feature, which the assembly sees
// through an occurrence.
HRESULT CreateFeatureBased(RDxFragment& assembly, const std::vector<FBxPathedObject>& components,
                           const FBxPathedObject& feature, RDxComponentPattern*& pattern);
// Mirrors the record's components in its plane; without the pattern flag the images stay and
// the pattern goes. Null for no pattern.
HRESULT CreateMirror(RDxFragment& assembly, const KxMirrorRecord& record,
                     RDxComponentPattern*& pattern);
HRESULT ApplyMirror(RDxComponentPattern& pattern, const KxMirrorRecord& record);
// Within an edit: the pattern goes, and its images stay as occurrences of their own.
void DissolveMirror(RDxComponentPattern& pattern);
HRESULT SetFeature(RDxComponentPattern& pattern, const FBxPathedObject& feature);
HRESULT RedefineCircular(RDxComponentPattern& pattern,
                         const KxCircularOccurrencePatternRecord& record);
HRESULT RedefineRectangular(RDxComponentPattern& pattern,
                            const KxRectangularOccurrencePatternRecord& record);
HRESULT SetComponents(RDxComponentPattern& pattern, const std::vector<FBxPathedObject>& components);
HRESULT Rename(RDxComponentPattern& pattern, const std::wstring& name);
HRESULT GetPathState(const FBxPathedObject& pattern, bool& state);
HRESULT SetPathState(const FBxPathedObject& pattern, bool state);
HRESULT Delete(RDxComponentPattern& pattern);
HRESULT Suppress(RDxComponentPattern& pattern, bool suppress);
HRESULT SetIndependent(RDxComponentPatternElement& element, bool independent);
HRESULT SetSuppressed(RDxComponentPatternElement& element, bool suppressed);
// Within an edit: adds and deletes elements so that the pattern has as many as its counts ask
// for; those whose numbers remain keep their nodes and occurrences. Throws when a count is below 1.
void Regrow(RDxComponentPattern& pattern);
// 4 a column count, 5 a row count, 6 a circular count.
HRESULT SetCount(RDxComponentPattern& pattern, const std::wstring& expression, int code);

}  // namespace KxPatternOperations
