#include <algorithm>
#include <span>
#include <string_view>

#include "sweep/exemptions.h"
#include "sweep/named_member.h"

// What is still excused, by member under the interface that declares it. Each list shrinks as
// the members on it are mended; none may grow.

namespace {

// Members that a changed or deleted argument makes fail with no more than "X.Y failed" or "an
// argument is not valid".
constexpr NamedMember kUnexplainedFailures[] = {
    {L"AssemblyConstraints", L"AddInsert2"},
    {L"AssemblyJointDefinition", L"AngularPosition"},
    {L"BoundaryPatchLoop", L"SetBoundary"},
    {L"CircularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"DerivedFutureAssemblyComponent", L"Definition"},
    {L"DerivedFutureAssemblyComponents", L"Add"},
    {L"DerivedParameterTables", L"AddWithParameters"},
    {L"DerivedPartComponent", L"Replace"},
    {L"DerivedPartCoordinateSystemDef", L"SetScaleFactors"},
    {L"DerivedPartDefinition", L"AssociativeDesignView"},
    {L"DimensionConstraints3D", L"FindPlaneForEntities"},
    {L"FaceFeatureDefinition", L"BendDefinition"},
    {L"FaceFeatures", L"Add"},
    {L"FeaturePatternElement", L"Suppressed"},
    {L"FilletDefinition", L"AppendVariableEdgeSet"},
    {L"FinishFeature", L"Definition"},
    {L"FlangeDefinition", L"BendPositionReference"},
    {L"GeneralNoteSymbolDefinitions", L"Add"},
    {L"HoleFeature", L"CenterPoints"},
    {L"HoleFeature", L"SetCounterbore"},
    {L"HoleFeature", L"SetCountersink"},
    {L"HoleFeature", L"SetSpotface"},
    {L"ImportedComponents", L"Add"},
    {L"LinearModelDimensions", L"Add"},
    {L"MarkDefinition", L"Add"},
    {L"MirrorFeatureDefinition", L"ParticipatingSolids"},
    {L"ModelCompositeAnnotationDefinition", L"AddAnnotation"},
    {L"ModelCompositeAnnotationDefinition", L"RemoveAnnotation"},
    {L"ModelDatumDefinition", L"AreaHeights"},
    {L"ModelDatumDefinition", L"AreaWidths"},
    {L"ModelDatumTarget", L"AnnotationPlane"},
    {L"ModelDatumTargetsDefinition", L"AreaHeights"},
    {L"ModelDatumTargetsDefinition", L"AreaWidths"},
    {L"ModelDimension", L"Definition"},
    {L"ModelFeatureControlFrame", L"Definition"},
    {L"ModelGeneralProfileNote", L"Definition"},
    {L"ModelLeaderNode", L"Delete"},
    {L"ModelState", L"SetDelegateModelState"},
    {L"ModelStateTableRow", L"Item"},
    {L"ModelSurfaceTextureSymbol", L"Definition"},
    {L"ModelSurfaceTextureSymbols", L"Add"},
    {L"ModelToleranceFeatureDefinition", L"Faces"},
    {L"ModelWeldingSymbolDefinitions", L"AddSubWeld"},
    {L"MoveFaceDefinition", L"SetPlanarMove"},
    {L"OccurrenceMirrorPattern", L"Definition"},
    {L"OccurrenceMirrorPatterns", L"Add"},
    {L"OccurrencePattern", L"ParentComponents"},
    {L"PartFeature", L"Appearance"},
    {L"PartFeature", L"AppearanceSourceType"},
    {L"PartFeature", L"SetRenderStyle"},
    {L"PartFeature", L"Suppressed"},
    {L"ProjectToSurfaceCurves", L"Add"},
    {L"RectangularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"RibDefinition", L"Body"},
    {L"Sketch", L"TransferEntitiesToSketch"},
    {L"SketchBlock", L"GetObjectInBlock"},
    {L"SketchCircularPatternDefinition", L"BoundarySetting"},
    {L"SketchCircularPatternDefinition", L"UseBoundary"},
    {L"SketchDrivenPatternDefinition", L"ParticipatingSolids"},
    {L"SketchFillRegions", L"Add"},
    {L"SketchFixedSpline", L"ReplaceGeometry"},
    {L"SketchFixedSplines", L"Add"},
    {L"SketchHatchRegions", L"AddHatchRegion"},
    {L"SketchPoint", L"Merge"},
    {L"SketchRectangularPatternDefinition", L"BoundarySetting"},
    {L"SketchRectangularPatternDefinition", L"UseBoundary"},
    {L"SolidSweepDefinition", L"SweptBody"},
    {L"SweepDefinition", L"ParticipatingSolids"},
    {L"WorkAxis", L"Grounded"},
    {L"WorkPlane", L"Grounded"},
    {L"WorkPoint", L"Grounded"},
    {L"qStampDefinition", L"ActiveTableRow"},
};

}  // namespace

bool IsNamed(std::span<const NamedMember> list, const Target& target) {
  return std::ranges::any_of(list, [&](const NamedMember& named) {
    return named.member == target.member->name && named.interfaceName == target.declarer->name;
  });
}

bool IsExcusedFromReasons(const Target& target) {
  return IsNamed(kUnexplainedFailures, target);
}
