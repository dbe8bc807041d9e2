package org.snugglepaws.test;

/** Asks the process's SDL which of its subsystems are started, to check that the library starts none. */
public final class SdlProbe {
    private SdlProbe() {}

    static {
        System.loadLibrary("sdlprobe");
    }

    /** SDL_WasInit(0): a bit mask, 0 when no subsystem is running. */
    public static native int startedSubsystems();
}
