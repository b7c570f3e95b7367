#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "idl/components.h"
#include "support/test_document.h"
#include "sweep/specimen.h"

// What an empty part, sheet metal part, assembly and drawing lead to, each explored alone and
// through an occurrence of it: for each object, the steps that reached it from its document and its
// kind, and how many others it leads to in each document that has it.
using EmptyDocumentsOffer = std::map<std::pair<std::string, const Kind*>, std::set<size_t>>;

// Finds the objects to which chains of properties and items lead. It edits nothing.
class Explorer {
 public:
  void Explore(IUnknown* root, size_t home);

  // Explores all that was found so far again, as seen through the occurrence.
  void ExploreThrough(ComponentOccurrence& occurrence, size_t home);

  // Marks each object found that an empty document has as well: one of the same kind, reached by
  // the same steps, that leads to as many others as there, each of them marked too. All that
  // such an object leads to is what an empty document offers; the scene added nothing there.
  void MarkWhatEmptyDocumentsOffer(const EmptyDocumentsOffer& offer);

  // In the order in which they were found.
  const Specimens& Found() const { return found_; }

  // Adds all that was found, as explored from an empty document.
  void AddTo(EmptyDocumentsOffer& offer) const;

 private:
  // How an object was reached: from which of those found before it, and by which member.
  struct Step {
    size_t from;
    std::string path;
    size_t leadsTo = 0;
  };

  // One that was left out, since enough of its kind were found already.
  struct PassedOver {
    size_t from;
    std::string path;
    const Kind* kind;
  };

  void Explore(IUnknown* root, size_t home, const std::string& path);
  void Add(IUnknown* object, const Specimen& parent, size_t from, const std::string& step);
  void Expand(size_t index);
  void Read(size_t index, const Target& target);

  Specimens found_;
  std::vector<Step> steps_;
  std::vector<PassedOver> passedOver_;
  size_t expanded_ = 0;
  std::set<IUnknown*> identities_;
  std::map<const Kind*, size_t> counts_;
};

// A document of each type, empty.
std::vector<TestDocument> NewEmptyDocuments();

// What empty documents offer, found once for each process. Its documents are made and closed
// again on the first call, so it is called before a scene is built.
const EmptyDocumentsOffer& OfferOfEmptyDocuments();
