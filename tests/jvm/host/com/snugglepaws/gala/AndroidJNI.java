package com.snugglepaws.gala;

import org.snugglepaws.test.HostRecorder;

/** Stand-in of the host bridge class: its natives go to the game, its static method is recorded. */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static native void ScaleMyView(String percent);
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String fileName) {
        HostRecorder.record("SaveImageAndroidJNI " + fileName);
    }
}
