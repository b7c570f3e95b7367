/*
 * Puts direct edits, operation features and a freeform feature straight into a part's model, and
 * builds a scene holding all of them. The features are created first and then collected by the
 * group in the order given, which becomes the order of its operations.
 */
#include "features/direct/direct_scene.h"

#include "dsgmodel/features/direct/freeform_body.h"
#include "dsgmodel/features/patterns/move.h"

RDxFeature* SeedFreeformFeature(const TestDocument& part) {
  return part.Create<RDxFeature>(RDxFreeformFeature::kTemplate);
}

RDxDirectFeature* SeedDirectEdit(
    const TestDocument& part, const wchar_t* name,
    const std::vector<std::pair<RDxFeature*, RDxDirectType>>& operations) {
  auto* group = part.Create<RDxDirectFeature>();
  part.Edit([&] {
    group->SetName(name);
    group->ShowInBrowser();
    for (const auto& [operation, type] : operations) {
      // The feature is dereferenced here, so no pointer in the list may be null.
      group->Collect<RDxDirectFeatureChildAttr>(*operation, type);
    }
  });
  return group;
}

RDxFeature* SeedOperationFeature(const TestDocument& part, bool transformation) {
  return transformation ? part.Create<RDxFeature>(RDxTransformation::kTemplate)
                        : part.Create<RDxFeature>(RDxTemplate{KxGuid("5E0C8A41-7B2D-4F69-9D13-"
                                                                     "2C6B8E4F0A57"),
                                                              L"Face Edit"});
}

Scene DirectEditsScene() {
  const TestDocument part = NewPart();
  std::vector<std::pair<RDxFeature*, RDxDirectType>> operations;
  // Moving bodies is left out of this list because its feature needs the move template; it is
  // appended after the loop. The cast value is the kind without a class.
  for (const RDxDirectType type :
       {RDxDirectType::kMoveFaces, RDxDirectType::kRotateFaces, RDxDirectType::kSize,
        RDxDirectType::kRotateBodies, RDxDirectType::kDelete, RDxDirectType::kScale,
        static_cast<RDxDirectType>(6)}) {
    operations.emplace_back(SeedOperationFeature(part), type);
  }
  operations.emplace_back(SeedOperationFeature(part, true), RDxDirectType::kMoveBodies);
  SeedDirectEdit(part, L"Direct Edit1", operations);
  SeedFreeformFeature(part);
  return {{part}};
}
