// What the leak checker of sanitized builds must not report.
#ifdef __SANITIZE_ADDRESS__

/// Fontconfig links its long-lived records by offsets, which the checker cannot follow. D-Bus, which
/// SDL tries wherever there is a display, loses a buffer when no session bus answers.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\n";
}

/// Tracking the thread storage of libraries that are opened at run time (the GL driver's) lets the checker
/// read a stale record once such a thread has ended, and crash at exit instead of reporting.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0:intercept_tls_get_addr=0";
}

#endif
