// Linked into every program of the strict build.

/// Mesa keeps memory for good. Once it is unloaded nothing points at that memory, and it would be reported as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus\n";
}
