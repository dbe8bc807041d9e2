package org.snugglepaws.engine;

import org.snugglepaws.test.HostRecorder;

/** Stand-in of the engine's host helper: the device facts the game asks for, and its log. */
public final class GameHelper {
    public static volatile String language = "en";
    public static volatile String assetRoot = "";
    public static volatile String writablePath = "";

    private GameHelper() {}

    public static String getCurrentLanguage() {
        return language;
    }

    public static String getAssetRoot() {
        return assetRoot;
    }

    public static String getWritablePath() {
        return writablePath;
    }

    public static void onLog(String line) {
        HostRecorder.record("log " + line);
    }
}
