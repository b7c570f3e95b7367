/*
 * Creates and redefines split features from a tool, which is a work plane, a path or a body, and
 * from the body or faces that it cuts. Each request is gathered in a Definition; Check validates
 * it and fills in a missing body before a transaction opens, and Apply then writes it to the
 * feature inside one. Creation makes the feature in that same transaction, while an edit goes
 * through Redefine, which also holds the tool to the fragment of the split. Only the change of the
 * second flag skips this path and writes a single value.
 */
#include "split_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/part.h"

namespace {

constexpr wchar_t kEditSplitName[] = L"Edit Split";

// Apply stores one of these as the feature's kToolKind value, so the numbers are data of the
// feature and must not be reassigned.
constexpr int kPathTool = 1;
constexpr int kWorkPlaneTool = 2;
constexpr int kBodyTool = 3;
constexpr int kSpatialPathTool = 4;

// Stored as the feature's kMethod value. Read falls back to kOnBody when none is stored, and
// SetSplitSecondFlag accepts kWithFlag alone.
enum Method { kWithFlag = 1, kOnBody = 2, kOnTarget = 3 };

// All that a split is made of.
struct Definition {
  int method = kOnBody;
  KxSplitTool tool;
  RDxBody* body = nullptr;
  // True when the target is the whole body, in which case `faces` stays empty.
  bool firstFlag = false;
  // Holds the caller's flag for kWithFlag; a definition newly made for another method leaves it
  // false.
  bool secondFlag = false;
  std::vector<MIxFACE> faces;
};

bool IsSplit(const RDxFeature& split) {
  return !split.IsDeleted() && split.GetTemplateGUID() == RDxSplit::g_guid;
}

// The sketch of a path's curves, which must all be of one sketch.
RDxPlanarSketch* SketchOf(const RDxLoop3& path) {
  const RDxTraversals steps = path.GetTraversals();
  RDxPlanarSketch* sketch = steps.empty() ? nullptr : steps.front()->GetSketch();
  // all_of is true for an empty list, so a path without steps passes here and still gives null,
  // through `sketch`.
  const bool oneSketch = std::ranges::all_of(
      steps, [&](const RDxCurve2Traversal* step) { return step->GetSketch() == sketch; });
  return oneSketch ? sketch : nullptr;
}

// The fragment of a path's curves of a 3D sketch; null for a path of none.
RDxFragment* FragmentOfSpatial(const RDxLoop3& path) {
  const std::vector<RDxCurveTraversal*> steps = path.GetSteps();
  // Only the first step is looked at: when it is no 3D curve, or its curve is deleted, the result
  // is null and Check refuses the tool.
  const auto* first = steps.empty() ? nullptr : KxMetaCast<RDxCurve3Traversal>(steps.front());
  const RDxCurve3* curve = first ? first->GetCurve3() : nullptr;
  return curve && !curve->IsDeleted() ? curve->GetFragment() : nullptr;
}

// The fragment that holds the tool; null for a tool that is not one thing.
RDxFragment* FragmentOf(const KxSplitTool& tool) {
  // Exactly one member may be set. A plane together with a path gives 2 and an empty tool gives 0,
  // and both are turned down.
  const int given = (tool.plane ? 1 : 0) + (tool.path ? 1 : 0) + (tool.body ? 1 : 0);
  if (given != 1) {
    return nullptr;
  }
  // A path without sketch traversals is taken for one of 3D curves. Apply makes the same test, and
  // the two must stay in step.
  if (tool.path && tool.path->GetTraversals().empty()) {
    return FragmentOfSpatial(*tool.path);
  }
  if (tool.path) {
    const RDxPlanarSketch* sketch = SketchOf(*tool.path);
    return sketch ? sketch->GetFragment() : nullptr;
  }
  // With a count of 1 and no path, either the plane or the body is set, so `node` is not null.
  const RDxNode* node = tool.plane ? static_cast<RDxNode*>(tool.plane) : tool.body;
  return node->IsDeleted() ? nullptr : node->GetFragment();
}

// The fragment of the part that holds the tool, and the body, which it chooses when none is given.
HRESULT Check(Definition& definition, RDxFragment*& fragment) {
  fragment = FragmentOf(definition.tool);
  KX_REQUIRE(fragment, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kGone));
  auto* part = KxMetaCast<RDxPart>(fragment->GetContainer());
  KX_REQUIRE(part, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kWrongKind,
                                    L"a tool of a part"));
  // The chosen body is written into the caller's definition, where Apply finds it. A part that has
  // no stored solid body ends in E_FAIL, since no argument is then at fault.
  if (!definition.body) {
    definition.body = part->GetStoredSolidBody();
    KX_REQUIRE(definition.body, E_FAIL);
  }
  RDxBody* body = definition.body;
  KX_REQUIRE(!body->IsDeleted(), KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kGone));
  KX_REQUIRE(body->GetFragment() == fragment,
             KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kOtherDocument,
                              L"the tool's part is needed"));
  // A body cannot be split by itself. For a plane or a path the tool's body is null, and the test
  // passes.
  KX_REQUIRE(body != definition.tool.body,
             KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kWrongKind,
                              L"another body than the tool"));
  // An empty list passes. Otherwise one null face, or one face of another body, refuses the whole
  // call.
  KX_REQUIRE(
      std::ranges::all_of(definition.faces,
                          [&](const MIxFACE& face) { return face && face.Body() == body; }),
      KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kWrongKind, L"faces of the body"));
  return S_OK;
}

// Within a transaction.
HRESULT Apply(RDxFeature& split, const Definition& definition) {
  // Every value and state of the definition is written or cleared, so that an edit from one tool
  // to another leaves nothing of the former definition behind.
  split.SetValue(RDxSplit::kMethod, definition.method);
  split.SetValue(RDxSplit::kFirstFlag, definition.firstFlag);
  split.SetValue(RDxSplit::kSecondFlag, definition.secondFlag);
  const KxSplitTool& tool = definition.tool;
  const bool spatial = tool.path && tool.path->GetTraversals().empty();
  // Check has made sure that one member is set, so the order of these tests decides nothing but a
  // path's kind: a path of 3D curves gives 4, a path of sketch curves 1, and a body, left over at
  // the end, 3.
  split.SetValue(RDxSplit::kToolKind,
                 tool.plane ? kWorkPlaneTool
                            : (spatial ? kSpatialPathTool : (tool.path ? kPathTool : kBodyTool)));
  split.SetState(RDxSplit::kPlaneTool, tool.plane);
  split.SetState(RDxSplit::kBodyTool, tool.body);
  // Cleared for every tool and set again only for a 3D path, so a former one cannot outlive the
  // change.
  split.ClearState(RDxSplit::kPathTool3);
  if (spatial) {
    RDxPath3* path = RDxPath3::Create(*split.GetFragment(), *tool.path);
    KX_REQUIRE(path, E_INVALIDARG);
    split.ClearState(RDxSplit::kPathTool);
    split.SetState(RDxSplit::kPathTool3, path);
  } else if (tool.path) {
    RDxFragment& fragment = *split.GetFragment();
    RDxCurveChain curves;
    // The split gets a loop of its own, made from the directed curves in the order of the path.
    for (const RDxCurve2Traversal* step : tool.path->GetTraversals()) {
      curves.push_back(step->GetDirectedCurve());
    }
    RDxLoop* loop = RDxLoop::Create(fragment, curves, false);
    // SketchOf is not null here, because FragmentOf has already refused a path whose curves lie in
    // several sketches.
    split.SetState(RDxSplit::kPathTool,
                   fragment.CreateHelper<RDxPath>(*SketchOf(*tool.path), RDxLoops{loop}));
  } else {
    split.ClearState(RDxSplit::kPathTool);
  }
  if (definition.faces.empty()) {
    split.ClearState(RDxSplit::kTargetFaces);
  } else {
    split.SetState(RDxSplit::kTargetFaces,
                   RDxFaceSet::Create(*split.GetFragment(), definition.faces));
  }
  // A split affects one body, which Read later takes back as the first of the list.
  RDxBody* const bodies[] = {definition.body};
  return split.SetAffectedBodies(bodies);
}

// Takes the definition by value because Check may fill in its body. `split` stays null on every
// failure and is set only after the transaction has succeeded.
HRESULT Create(Definition definition, RDxFeature*& split) {
  split = nullptr;
  RDxFragment* fragment = nullptr;
  KX_TRY(Check(definition, fragment));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Split", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxSplit::kTemplate);
    return Apply(*made, definition);
  }));
  split = made;
  return S_OK;
}

// The split as it is, but for its tool, which the caller gives anew.
HRESULT Read(const RDxFeature& split, Definition& definition) {
  KX_REQUIRE(IsSplit(split), E_INVALIDARG);
  const RDxBodies bodies = split.GetAffectedBodies();
  // What the feature does not store falls back to the same defaults that a fresh Definition has.
  definition.method = split.GetValue(RDxSplit::kMethod).value_or(kOnBody);
  // When no body is listed, the null makes Check choose the part's stored solid body.
  definition.body = bodies.empty() ? nullptr : bodies.front();
  definition.firstFlag = split.GetValue(RDxSplit::kFirstFlag).value_or(false);
  definition.secondFlag = split.GetValue(RDxSplit::kSecondFlag).value_or(false);
  if (const RDxFaceSet* faces = split.GetState(RDxSplit::kTargetFaces)) {
    definition.faces = faces->GetFaces();
  }
  return S_OK;
}

HRESULT Redefine(RDxFeature& split, Definition definition) {
  RDxFragment* fragment = nullptr;
  KX_TRY(Check(definition, fragment));
  // A tool can pass Check and still lie in another part; the split cannot follow it there.
  KX_REQUIRE(fragment == split.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kOtherDocument));
  return split.Transact(kEditSplitName, [&] { return Apply(split, definition); });
}

}  // namespace

// A null `body` is allowed and stands for the part's stored solid body, as in
// AddSplitOnBodyWithFlag.
HRESULT KxSplitEditor::AddSplitOnBody(const KxSplitTool& tool, RDxBody* body, RDxFeature*& split) {
  return Create({.method = kOnBody, .tool = tool, .body = body, .faces = {}}, split);
}

HRESULT KxSplitEditor::AddSplitOnBodyWithFlag(const KxSplitTool& tool, bool flag, RDxBody* body,
                                              RDxFeature*& split) {
  return Create({.method = kWithFlag, .tool = tool, .body = body, .secondFlag = flag, .faces = {}},
                split);
}

HRESULT KxSplitEditor::AddSplitOnTarget(const KxSplitTool& tool, RDxBody* body, bool targetIsBody,
                                        const std::vector<MIxFACE>& faces, RDxFeature*& split) {
  // Refused here because Check would otherwise put the stored solid body in place of a missing
  // one.
  KX_REQUIRE(body, E_INVALIDARG);
  // Faces given together with a whole-body target are dropped, so that the first flag and the face
  // list cannot contradict each other.
  return Create({.method = kOnTarget,
                 .tool = tool,
                 .body = body,
                 .firstFlag = targetIsBody,
                 .faces = targetIsBody ? std::vector<MIxFACE>() : faces},
                split);
}

HRESULT KxSplitEditor::SetSplitTool(RDxFeature& split, const KxSplitTool& tool) {
  // The method, body, flags and faces are kept, and Check tests them again with the new tool. A
  // tool that is the split's own body is therefore refused.
  Definition definition;
  KX_TRY(Read(split, definition));
  definition.tool = tool;
  return Redefine(split, definition);
}

HRESULT KxSplitEditor::SetSplitOnBody(RDxFeature& split, const KxSplitTool& tool, RDxBody* body) {
  KX_REQUIRE(IsSplit(split), E_INVALIDARG);
  // The definition is replaced as a whole: both flags return to false and former target faces are
  // cleared.
  return Redefine(split, {.method = kOnBody, .tool = tool, .body = body, .faces = {}});
}

HRESULT KxSplitEditor::SetSplitOnBodyWithFlag(RDxFeature& split, const KxSplitTool& tool, bool flag,
                                              RDxBody* body) {
  KX_REQUIRE(IsSplit(split), E_INVALIDARG);
  return Redefine(
      split, {.method = kWithFlag, .tool = tool, .body = body, .secondFlag = flag, .faces = {}});
}

HRESULT KxSplitEditor::SetSplitOnTarget(RDxFeature& split, const KxSplitTool& tool, RDxBody* body,
                                        bool targetIsBody, const std::vector<MIxFACE>& faces) {
  KX_REQUIRE(IsSplit(split) && body, E_INVALIDARG);
  return Redefine(split, {.method = kOnTarget,
                          .tool = tool,
                          .body = body,
                          .firstFlag = targetIsBody,
                          .faces = targetIsBody ? std::vector<MIxFACE>() : faces});
}

HRESULT KxSplitEditor::SetSplitSecondFlag(RDxFeature& split, bool flag) {
  KX_REQUIRE(IsSplit(split), E_INVALIDARG);
  // The flag belongs to the kWithFlag method alone. A split of another method, or one with no
  // stored method, gives E_FAIL and stays unchanged.
  KX_REQUIRE(split.GetValue(RDxSplit::kMethod) == kWithFlag, E_FAIL);
  return split.Transact(kEditSplitName, [&] { split.SetValue(RDxSplit::kSecondFlag, flag); });
}
