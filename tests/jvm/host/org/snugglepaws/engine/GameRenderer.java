package org.snugglepaws.engine;

/** The GL renderer's native entries, as the host's surface view calls them. */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender(float dtSeconds);
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyEvent(int keyCode, boolean pressed);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
