// LeakSanitizer takes the statics of an unloaded graphics driver for leaks, so nothing is unloaded under it.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    // SDL2_image does not free what it has parsed of an SVG that turns out to have no size.
    return "leak:libdbus-1\nleak:Kelvo::Sprite::LoadFile\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
