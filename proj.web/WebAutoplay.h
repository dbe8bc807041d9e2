// WebAutoplay: the scripted walk (autoplay/) played in the page on the fixed headless clock, shown
// in the canvas at a device's speed (or, held at pictures for a test, as fast as it goes). The gallery's pictures are taken at the native gallery's moments; at
// each one the page is told (`snuggle.picture`) and, when the page asked for it, the walk waits until
// the page lets it go on (a test's screenshot). The page's state ends as "autoplay passed" or
// "autoplay failed: <step>: <reason>". Needs the asyncify build.
#pragma once

#include <cstdint>

class WebAutoplay {
public:
    // Plays the whole walk; true when every step passed.
    static bool run(uint64_t seed, bool holdAtPictures);
};
