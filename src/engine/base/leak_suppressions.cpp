// What the leak checker of sanitized builds must not report.
#ifdef __SANITIZE_ADDRESS__

/// Fontconfig links its long-lived records by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

#endif
