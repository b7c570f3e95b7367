#pragma once

#include <map>
#include <random>

#include "sweep/object_pool.h"

// Chooses arguments: for a whole call those that may get past the member's checks, and for one
// parameter all that could upset it.
class ArgumentSource {
 public:
  // The pools of one document of the swept stage, of a twin of it, and of a twin that has been
  // closed.
  ArgumentSource(ObjectPool own, ObjectPool foreign, ObjectPool closed);

  // The arguments that the member last accepted, or else the likeliest.
  Values& Usual(const KxMemberDescription& member);

  // Other ones on each call.
  Values RandomGuess(const KxMemberDescription& member);

  // What to try in place of `usual`.
  Values Alternatives(const KxParameterDescription& parameter, const Value& usual);

  // The object to delete in place of `usual` while it is given: `usual` itself when it is an
  // object, else a user parameter where a VARIANT is due a number or a text.
  std::optional<Value> ToDelete(const KxParameterDescription& parameter, const Value& usual) const;

  // Lets go of the swept stage. From now on its twin supplies the objects.
  void ReleaseOwnObjects();

 private:
  Values FirstGuess(const KxMemberDescription& member);
  const Values& Candidates(const KxParameterDescription& parameter);

  ObjectPool own_;
  const ObjectPool foreign_;
  const ObjectPool closed_;
  std::map<const KxParameterDescription*, Values> candidates_;
  std::map<const KxMemberDescription*, Values> usual_;
  // Never seeded, so that every run makes the same calls.
  std::minstd_rand random_;
};
