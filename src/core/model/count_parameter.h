#pragma once

class RDxNode;
class RDxReal;

// The parameter that drives a whole count, such as that of a pattern, through exactly one
// real-to-integer node; null for a count that no parameter drives so.
RDxReal* KxGetCountParameter(const RDxNode* count);
