// LeakSanitizer takes the statics of an unloaded graphics driver for leaks, so nothing is unloaded under it.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
