#pragma once

// The bytes of the heap that are allocated at present.
double HeapBytesInUse();
