// Linked into every program of the strict build.

/// Mesa keeps memory for good. Once it is unloaded nothing points at that memory, and it would be reported as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus\n";
}

/// A suppressed leak is no finding. Its summary at exit would add lines to a program's own last words.
extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

/// With the intercept on, the leak check reads a bogus range of thread-local memory from the GL driver's worker threads
/// at exit, and crashes.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
