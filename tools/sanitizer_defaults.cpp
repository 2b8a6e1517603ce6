// Linked into every program of a sanitized build, so that each behaves the same however it is started.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

/// The graphics driver is never unloaded. Otherwise all that its globals hold would count as leaked, by a module that
/// no longer has a name.
int dlclose(void* /*library*/) { return 0; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
// NOLINTEND(bugprone-reserved-identifier)
