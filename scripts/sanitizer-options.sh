# Sourced by every script that runs the checked build's sanitized processes (test.sh, fuzz.sh).
#
# A leak, an overflow or undefined behaviour fails the process that caused it. A caller's own
# ASAN_OPTIONS or UBSAN_OPTIONS take the place of these defaults.
#
# intercept_tls_get_addr=0 is added in front of whatever is set, unless the caller names it:
# clang 14's runtime intercepts __tls_get_addr and, when a dynamic TLS block happens to start 16
# bytes into a page, takes the two words in front of it for the bounds of an older glibc's block.
# The leak check at exit then scans that bogus range and the runtime crashes ("Tracer caught
# signal 11", "LeakSanitizer has encountered a fatal error") with no leak to report. Every process
# that loads a built bundle has such blocks (the VST3 wrapper's thread_local). Leaks are still
# found without the interceptor: glibc allocates these blocks from the dynamic linker, whose
# allocations the leak checker scans as live.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
case ":$ASAN_OPTIONS:" in
    *:intercept_tls_get_addr=*) ;;
    *) ASAN_OPTIONS="intercept_tls_get_addr=0:$ASAN_OPTIONS" ;;
esac
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
