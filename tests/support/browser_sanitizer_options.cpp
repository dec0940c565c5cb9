// Sanitizer settings of the test programs that run the real embedded browser (added to each
// of them as a source, never to a library): the browser's library (not built with the
// sanitizers) frees some objects with a sized delete whose size differs from the allocation's
// (seen as "new-delete-type-mismatch" in WebContentsAdapter::discard), and keeps a few objects
// alive to the end of the process. Both are the browser library's own; every other check stays
// on, and every other test program keeps these too.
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
