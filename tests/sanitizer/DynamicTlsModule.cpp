// A library with a thread-local variable, opened at run time by DynamicTlsAtExit.cpp:
// the dynamic linker allocates its block (the variable alone, 8 bytes) from the heap
// when a thread first uses the variable.
thread_local long Slot = 0;

extern "C" long *dynamic_tls_slot()
{
    return &Slot;
}
