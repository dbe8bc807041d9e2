package org.snugglepaws.test;

/**
 * Stands in for the Android GL surface: a GL ES 2 context made current on the frame thread, as the
 * host's GL thread has before it calls nativeInit and nativeRender. Creating it again loses the old
 * context, as a device does when the app comes back from the background.
 */
public final class EglSurface {
    private EglSurface() {}

    static {
        System.loadLibrary("eglsurfacestandin");
    }

    /** False when EGL cannot start here (the reason goes to stderr). */
    public static native boolean create(int width, int height);
    public static native void destroy();
    /** The share of the surface's pixels that are not black, 0..1. */
    public static native double litShare();
}
