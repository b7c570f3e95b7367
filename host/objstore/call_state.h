#pragma once

// What the databases keep of the client's running call that its way in and out reads. The call
// boundary inlines these, so that a call that has nothing to end goes in and out without a call
// of RSeDatabase::EnterCall or LeaveCall.
struct RSeCallState {
  // Calls nest: a member may call others through their interfaces.
  int depth = 0;
  // Whether the object that a lookup last found missing within the outermost call is of a closed
  // document.
  bool missingIsClosed = false;
  // Whether the outermost call has something to end: a database that it holds, an undo or redo
  // that it made, or a failure that it is to end with.
  bool hasEnding = false;
};

extern RSeCallState runningCall;

inline void RSeEnterCall() {
  if (runningCall.depth++ == 0) {
    runningCall.missingIsClosed = false;
  }
}

// Leaves a call as RSeDatabase::LeaveCall does when that has nothing to end, and says so; else
// does nothing.
inline bool RSeLeaveQuietCall() {
  if (runningCall.depth > 1 || !runningCall.hasEnding) {
    --runningCall.depth;
    return true;
  }
  return false;
}
