// Linked into every program of a sanitized build, so that each behaves the same however it is started.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

/// The graphics driver is never unloaded. Otherwise all that its globals hold would count as leaked, by a module that
/// no longer has a name.
int dlclose(void* /*library*/) { return 0; }

/// GCC 12's runtime now and then misreads the size of a library's thread-local block, and the leak check then crashes.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// Leaks of system libraries, never one of ours. SDL opens D-Bus for a real window and does not shut it down.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
// NOLINTEND(bugprone-reserved-identifier)
