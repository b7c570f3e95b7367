#pragma once

#include <algorithm>

#include "dsgmodel/work/constraint_group.h"

// The ways to find an input in what places a work feature: each is a KxDefinitionInput::Pick.
namespace KxPicks {

template <class Node, class Input>
RDxNode* Ask(RDxNode& source, Input* (Node::*accessor)() const) {
  const Node* node = KxMetaCast<Node>(&source);
  return node ? (node->*accessor)() : nullptr;
}

// What the accessor gives whose class the definition node is of.
template <auto... kAccessors>
RDxNode* Of(RDxNode& source) {
  RDxNode* input = nullptr;
  return ((input = Ask(source, kAccessors)) || ...) ? input : nullptr;
}

// For an input that is no node, or is read from the source by its resolver.
inline RDxNode* Itself(RDxNode& source) {
  return &source;
}

// A copy has an input; what follows a sketch is resolved itself.
template <auto kAccessor>
RDxNode* OfCopy(RDxNode& source) {
  RDxNode* copied = Ask(source, kAccessor);
  return copied ? copied : &source;
}

// The rest are for constraint groups.

inline const RDxGeometries3& GeometriesOf(RDxNode& group) {
  return static_cast<RDxConstraint3Group&>(group).GetGeometries();
}

template <class Kind>
RDxNode* First(RDxNode& group) {
  const RDxGeometries3& geometries = GeometriesOf(group);
  const auto first =
      std::ranges::find_if(geometries, [](RDxNode* each) { return KxIsA<Kind>(each); });
  return first == geometries.end() ? nullptr : *first;
}

// The geometry at a position, counted from 1, when it and all before it are of the kind.
template <class Kind, std::ptrdiff_t kPosition>
RDxNode* Leading(RDxNode& group) {
  const RDxGeometries3& geometries = GeometriesOf(group);
  const auto other =
      std::ranges::find_if_not(geometries, [](RDxNode* each) { return KxIsA<Kind>(each); });
  return other - geometries.begin() >= kPosition ? geometries[kPosition - 1] : nullptr;
}

// Another pick, in a group of exactly two geometries.
template <RDxNode* (*kPick)(RDxNode&)>
RDxNode* OfTwo(RDxNode& group) {
  return GeometriesOf(group).size() == 2 ? kPick(group) : nullptr;
}

inline RDxNode* GroupParameter(RDxNode& group) {
  const auto& constraints = static_cast<RDxConstraint3Group&>(group).GetConstraints();
  const auto measured = std::ranges::find_if(constraints, &RDxConstraint3::GetParameter);
  return measured == constraints.end() ? nullptr : (*measured)->GetParameter();
}

}  // namespace KxPicks
