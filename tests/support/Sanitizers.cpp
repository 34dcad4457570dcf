// LeakSanitizer takes the statics of an unloaded graphics driver for leaks, so nothing is unloaded under it.
#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

struct SDL_RWops;
struct SDL_Surface;

extern "C" int dlclose(void*)
{
    return 0;
}

// SDL2_image does not free what it has parsed of an SVG that turns out to have no size. A suppression cannot name
// the loader: it keeps no frame pointer, so the leak's stack skips from SDL_malloc straight to our caller. So the
// loader is wrapped here, and what it allocates goes unchecked.
extern "C" SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* source, int width, int height)
{
    using Loader = SDL_Surface* (*)(SDL_RWops*, int, int);
    static const auto load = reinterpret_cast<Loader>(dlsym(RTLD_NEXT, "IMG_LoadSizedSVG_RW"));
    const __lsan::ScopedDisabler unchecked;
    return load(source, width, height);
}

// The software renderer keeps a worker thread a core until the exit, since its driver is never unloaded. With 14 or
// more of them the leak check at the exit crashes while it stops them all, and the test fails although it passed.
[[gnu::constructor]] static void HoldTheRendererToFewThreads()
{
    setenv("LP_NUM_THREADS", "8", 0);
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
