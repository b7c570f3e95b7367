#pragma once

#include "support/scene.h"
#include "sweep/explorer.h"
#include "sweep/specimen.h"

// A scene that has been built, with one more assembly in which its components are placed.
class Stage {
 public:
  explicit Stage(Scene scene);

  // Everything reachable, directly and through the occurrences. Transient values are new each time.
  // With an offer, those that empty documents offer are marked.
  Specimens Explore(const EmptyDocumentsOffer* offer = nullptr) const;

  void Close();

  const std::vector<TestDocument>& Documents() const { return scene_.documents; }

 private:
  Scene scene_;
  std::vector<CComPtr<ComponentOccurrence>> occurrences_;
};
