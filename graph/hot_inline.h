#pragma once
// The hot operations of the extended types are forced inline where the compiler allows it: with the
// software type the fields then stay in registers, and the work on operands that a loop keeps fixed
// (a coefficient, the step) leaves the loop.
#if defined(__GNUC__)
#define GRAPH_EXTENDED_INLINE [[gnu::always_inline]] inline
#else
#define GRAPH_EXTENDED_INLINE inline
#endif
