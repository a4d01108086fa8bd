// Linked into the test programs of the file readers. Under AddressSanitizer a single allocation
// above 256 MB fails the test: no test file needs that much, so asking for it means a length read
// from a file was believed before the bytes were there. Without the sanitizer this is unused.

extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=256";
}
