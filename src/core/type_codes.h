/*
 * Groups the host's numeric type codes into families, so that a caller asks whether a code belongs
 * to one instead of comparing numbers. A family is a constant array of KxCodeRange entries, each a
 * single code or a stepped run; the array converts to KxTypeCodes, a view that copies nothing, and
 * KxIsAmong scans that. Everything here is constexpr and there is no state. Families can overlap,
 * so the order in which a caller tries them can decide the outcome.
 */
#pragma once

#include <algorithm>
#include <span>

#include "platform/com.h"

// One type code, or all from `first` to `last`. Kinds are numbered in steps of 0x100.
struct KxCodeRange {
  // Steps are counted from a run's own `first`, so the low byte of a code takes part in the match.
  static constexpr LONG kStep = 0x100;

  // Being implicit, this lets a bare number stand as an entry in the lists below. It becomes a run
  // with equal ends, so 0x3021C00 matches itself alone.
  constexpr KxCodeRange(LONG only) : KxCodeRange(only, only) {}
  constexpr KxCodeRange(LONG from, LONG to) : first(from), last(to) {}

  LONG first;
  // Inclusive, but matched only if it lies a whole number of steps above `first`.
  LONG last;
};

using KxTypeCodes = std::span<const KxCodeRange>;

// Stops at the first entry that matches; the order of entries does not affect the answer, and an
// empty list gives false. With {0x3004200, 0x3004500} the codes 0x3004200, 0x3004300, 0x3004400
// and 0x3004500 match, while 0x3004280 lies between the ends but leaves a remainder of 0x80 and
// fails.
constexpr bool KxIsAmong(LONG code, KxTypeCodes codes) {
  return std::ranges::any_of(codes, [code](KxCodeRange range) {
    return range.first <= code && code <= range.last && (code - range.first) % range.kStep == 0;
  });
}

// The type codes of the host's model objects and picks, in the families that are treated alike.
namespace KxCodes {

// Parameters
inline constexpr KxCodeRange kParameter[] = {{0x3004200, 0x3004500}, 0x3021C00};
inline constexpr KxCodeRange kParameterTable[] = {0x3004600};
inline constexpr KxCodeRange kDerivedParameterTable[] = {0x3013A00};

// Work features
inline constexpr KxCodeRange kWorkPlane[] = {0x5000600};
inline constexpr KxCodeRange kWorkAxis[] = {0x5001400};
inline constexpr KxCodeRange kWorkPoint[] = {0x5001D00};
inline constexpr KxCodeRange kWorkSurface[] = {0x500E700};
inline constexpr KxCodeRange kCoordinateSystem[] = {0x501DD00};

// Sketches
inline constexpr KxCodeRange kPlanarSketch[] = {0x5009700};
// 0x5004900 falls in the gap that kSketchConstraint leaves between 0x5004700 and 0x5004A00.
// Joining those two runs would make this geometry count as a constraint too.
inline constexpr KxCodeRange kSketchGeometry[] = {0x5002700, 0x5002900, {0x5003200, 0x5003500},
                                                  0x5004900, 0x5012B00, 0x5013000,
                                                  0x5017F00, 0x5020300, 0x5020700};
inline constexpr KxCodeRange kProfile[] = {0x5003100};
inline constexpr KxCodeRange kProfilePath[] = {0x5005700};
inline constexpr KxCodeRange kProfileEntity[] = {0x5005800};
inline constexpr KxCodeRange kProjectedCut[] = {0x501D300};

// Sketch relations
inline constexpr KxCodeRange kSketchConstraint[] = {
    {0x5003700, 0x5004700}, {0x5004A00, 0x5005200}, 0x5009500, 0x5015300};
// The first two cannot be joined into a run: 0x5015300 between them is in kSketchConstraint, and
// 0x5015400 is in kSketch3dConstraint.
inline constexpr KxCodeRange kNativeSketchConstraint[] = {0x5015200, 0x5015500, 0x501F500};
inline constexpr KxCodeRange kSketchImage[] = {0x5015100};
inline constexpr KxCodeRange kTextBox[] = {0x7001500};
inline constexpr KxCodeRange kBlockDefinition[] = {0x501D600};
inline constexpr KxCodeRange kBlock[] = {0x501D800};
inline constexpr KxCodeRange kSketchPattern[] = {0x5030D00, 0x5031200};

// 3D sketches
inline constexpr KxCodeRange kSketch3d[] = {0x500C400};
inline constexpr KxCodeRange kSketch3dGeometry[] = {
    0x500C800, 0x500CA00, 0x500CC00, {0x500CF00, 0x500D200}, 0x5016F00, 0x5020900};
inline constexpr KxCodeRange kSketch3dConstraint[] = {{0x500DA00, 0x500DB00},
                                                      {0x5011000, 0x5011100},
                                                      {0x5013600, 0x5013900},
                                                      {0x5014C00, 0x5014F00},
                                                      0x5015400,
                                                      0x5016600,
                                                      0x501BD00,
                                                      {0x501DF00, 0x501E100},
                                                      0x5029700,
                                                      {0x502A700, 0x502AD00},
                                                      0x502DD00};
inline constexpr KxCodeRange kProfile3d[] = {0x500FA00};
inline constexpr KxCodeRange kProfilePath3d[] = {0x500FB00};
inline constexpr KxCodeRange kProfileEntity3d[] = {0x500FC00};
inline constexpr KxCodeRange kSilhouetteCurve[] = {0x501EF00};
inline constexpr KxCodeRange kIntersectionCurve[] = {0x5022500};
inline constexpr KxCodeRange kOnFaceCurve[] = {0x5028600};
inline constexpr KxCodeRange kProjectToSurfaceCurve[] = {0x502EB00};

// Bodies and features
inline constexpr KxCodeRange kBody[] = {0x4002730};
inline constexpr KxCodeRange kEndOfFeatures[] = {0x5014600};
// Many of these lie 0x200 apart and so are listed singly: a run steps by 0x100, and {0x5005A00,
// 0x5007800} would also take 0x5005B00, 0x5005D00 and the like. The codes of
// kFeatureOfPartOrAssembly and kRuledSurfaceFeature are not in this list and need their own test.
inline constexpr KxCodeRange kFeature[] = {
    0x5005A00, 0x5005C00, 0x5005E00, 0x5006000, 0x5006200, 0x5006400, 0x5006600, 0x5006800,
    0x5006A00, 0x5006C00, 0x5006E00, 0x5007000, 0x5007200, 0x5007400, 0x5007600, 0x5007800,
    0x5008800, 0x5008900, 0x5010400, 0x5010600, 0x5010800, 0x5010A00, 0x5010C00, 0x5010E00,
    0x5013300, 0x5013F00, 0x5014700, 0x5015900, 0x5016700, 0x5019100, 0x501B600, 0x501C300,
    0x501C500, 0x501C600, 0x501C800, 0x501CA00, 0x501CC00, 0x501CE00, 0x501D000, 0x501E500,
    0x501E900, 0x5023B00, 0x5023E00, 0x5028700, 0x502E700, 0x502F800, 0x5030600, 0x5031400,
    0x9000800, 0x9000A00, 0x9000C00, 0x9000E00, 0x9001100, 0x9001300, 0x9001500, 0x9001700,
    0x9001900, 0x9001B00, 0x9001D00, 0x9005100, 0x9005400, 0x9005700, 0x9006200, 0x9006500,
    0x9006900};
inline constexpr KxCodeRange kFeatureOfPartOrAssembly[] = {0x5017700, 0x501FC00};
inline constexpr KxCodeRange kRuledSurfaceFeature[] = {0x5028200};
// Both codes are in kFeature as well, so a caller that treats them differently has to test for
// them before it settles for kFeature.
inline constexpr KxCodeRange kKnitOrSculpt[] = {0x5010A00, 0x5014700};
inline constexpr KxCodeRange kPath[] = {0x500DC00};
inline constexpr KxCodeRange kFeatureDimension[] = {0x5019B00};
inline constexpr KxCodeRange kFeaturePatternElement[] = {0x5009400};
inline constexpr KxCodeRange kASide[] = {0x9007600};

// Assemblies
inline constexpr KxCodeRange kAssemblyConstraint[] = {{0x6000700, 0x6000F00}, 0x6002800};
inline constexpr KxCodeRange kNativeAssemblyConstraint[] = {0x600AE00};
inline constexpr KxCodeRange kCompositeConstraint[] = {0x6003A00};
inline constexpr KxCodeRange kJoint[] = {0x600A900};
// The inner braces make this one run of four codes. With a single pair of braces the numbers would
// be two separate entries, and 0x6001700 and 0x6001800 would drop out.
inline constexpr KxCodeRange kOccurrencePattern[] = {{0x6001600, 0x6001900}};
inline constexpr KxCodeRange kOccurrenceMirrorPattern[] = {0x600BC00};
inline constexpr KxCodeRange kOccurrencePatternElement[] = {0x4004E00};
inline constexpr KxCodeRange kqBindDefinition[] = {{0x500ED00, 0x500F500}};
inline constexpr KxCodeRange kqBindResult[] = {0x500F700};

// Components and underlays
inline constexpr KxCodeRange kDerivedPart[] = {0x500A700};
inline constexpr KxCodeRange kDerivedAssembly[] = {0x500AD00};
inline constexpr KxCodeRange kShrinkwrap[] = {0x502D700};
inline constexpr KxCodeRange kImportedComponent[] = {0x5027F00};
inline constexpr KxCodeRange kqStampComponent[] = {0x500B700};
inline constexpr KxCodeRange kqStampTableRow[] = {0x501BA00};
inline constexpr KxCodeRange kDwgUnderlay[] = {0x5025300};
inline constexpr KxCodeRange kPointCloud[] = {0x5020100};
inline constexpr KxCodeRange kPointCloudPoint[] = {0x5020200};
inline constexpr KxCodeRange kPointCloudPlane[] = {0x5023A00};
inline constexpr KxCodeRange kMeshFeature[] = {0x5028A00};
inline constexpr KxCodeRange kMeshFolder[] = {0x5028B00};
inline constexpr KxCodeRange kMeshBody[] = {0x5028D00};
inline constexpr KxCodeRange kMeshPick[] = {{0x5029400, 0x5029600}};
// 0x5029470 lies between the ends of kMeshPick's run but 0x70 off its steps, so the two families
// share no code.
inline constexpr KxCodeRange kMeshPickProxy[] = {{0x5029470, 0x5029670}};

// Model states
inline constexpr KxCodeRange kModelStates[] = {0x600B100};
inline constexpr KxCodeRange kModelState[] = {0x600B200};
inline constexpr KxCodeRange kModelStateTable[] = {0x600B300};
inline constexpr KxCodeRange kModelStateTableRow[] = {0x600B500};
inline constexpr KxCodeRange kqFormTableRow[] = {0x500C200};

// Annotations
inline constexpr KxCodeRange kModelAnnotations[] = {0x5020B00};
// kModelAnnotations and kAnnotationPlane each sit one step below a code in this list and are not
// part of it.
inline constexpr KxCodeRange kAnnotation[] = {
    0x5020C00, 0x5020E00, 0x5021200, {0x5021600, 0x5021800},
    0x5021B00, 0x5021F00, 0x5022B00, 0x5022E00,
    0x5023800, 0x5029000, 0x502B100, 0x502F200,
    0x5030200, 0x5032200};
inline constexpr KxCodeRange kAnnotationPlane[] = {0x5022A00};
inline constexpr KxCodeRange kDatum[] = {0x502F700};
inline constexpr KxCodeRange kDatumFeature[] = {0x502F500};
inline constexpr KxCodeRange kToleranceFeature[] = {0x5029900};
inline constexpr KxCodeRange kToleranceFeatures[] = {0x5029A00};
inline constexpr KxCodeRange kDatumReferenceFrame[] = {0x502AF00};
inline constexpr KxCodeRange kDatumReferenceFrames[] = {0x502B000};

}  // namespace KxCodes
