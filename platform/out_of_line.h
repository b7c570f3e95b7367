#pragma once

// KX_OUT_OF_LINE keeps a function that a hot path calls only now and then out of that path, so
// that the path needs no frame of its own for it.
#define KX_OUT_OF_LINE __attribute__((noinline))
