// What the address sanitizer's run time takes by default in every program of a
// sanitized build (TARVANE_SANITIZE links this file into each one); ASAN_OPTIONS
// still adds to it and overrides it.
//
// intercept_tls_get_addr=0: GCC 12's leak checker learns the thread-local block of a
// library opened at run time from __tls_get_addr, and when that block starts 16 bytes
// past a page boundary it takes the 16 bytes before it for the bounds a glibc older
// than 2.25 wrote there. Our glibc writes none: those bytes are the sanitizer heap's
// own chunk header, so the checker's tracer scans a range that is not memory and dies
// at the program's exit ("Tracer caught signal 11", "LeakSanitizer has encountered a
// fatal error") with every test passed. Qt's JPEG plugin opens libjpeg to write PDF
// pages, and libjpeg's 8-byte block lands there in a few runs out of a hundred.
// Without the interception the block is still a root of the leak check: the checker
// counts every allocation the dynamic linker makes as reachable, and scans it.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
