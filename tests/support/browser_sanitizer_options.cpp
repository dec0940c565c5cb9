// Sanitizer settings of this test program only: it runs the real embedded browser, whose
// library (not built with the sanitizers) frees some objects with a sized delete whose size
// differs from the allocation's (seen as "new-delete-type-mismatch" in WebContentsAdapter::discard),
// and keeps a few objects alive to the end of the process. Both are the browser library's own;
// every other check stays on, and every other test program keeps these too.
extern "C" {

const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\n";
}

} // extern "C"
