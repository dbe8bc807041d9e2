package org.snugglepaws.engine;

import java.util.ArrayList;
import java.util.List;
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

    /** Each line as the host gets it: android.util.Log's priority number, the tag, the text. */
    public static void onLog(int priority, String tag, String text) {
        HostRecorder.record("log " + text);
        synchronized (logcat) {
            logcat.add(PRIORITY_LETTERS.charAt(Math.max(0, Math.min(priority, 7))) + "/" + tag + ": " + text);
        }
    }

    /** What `logcat -s tag` would show of the lines so far, in logcat's brief form ("D/tag: text"). */
    public static List<String> logcat(String tag) {
        synchronized (logcat) {
            return logcat.stream().filter(line -> line.substring(2).startsWith(tag + ": ")).toList();
        }
    }

    private static final String PRIORITY_LETTERS = "??VDIWEF";
    private static final List<String> logcat = new ArrayList<>();
}
