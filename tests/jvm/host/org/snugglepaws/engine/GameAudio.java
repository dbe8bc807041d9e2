package org.snugglepaws.engine;

import org.snugglepaws.test.HostRecorder;

/**
 * Stand-in of the host's audio class: records each call as "audio <method> <arguments>", with sound
 * files named relative to the asset root, so a test can read what the child would have heard.
 */
public final class GameAudio {
    private GameAudio() {}

    public static void playBackgroundMusic(String path, boolean loop) {
        record("playBackgroundMusic " + asset(path) + " " + loop);
    }

    public static void pauseBackgroundMusic() {
        record("pauseBackgroundMusic");
    }

    public static void resumeBackgroundMusic() {
        record("resumeBackgroundMusic");
    }

    public static void stopBackgroundMusic() {
        record("stopBackgroundMusic");
    }

    public static void setBackgroundMusicVolume(float volume) {
        record("setBackgroundMusicVolume " + volume);
    }

    public static void playEffect(int id, String path, boolean loop) {
        record("playEffect " + id + " " + asset(path) + " " + loop);
    }

    public static void stopEffect(int id) {
        record("stopEffect " + id);
    }

    public static void pauseEffect(int id) {
        record("pauseEffect " + id);
    }

    public static void resumeEffect(int id) {
        record("resumeEffect " + id);
    }

    public static void stopAllEffects() {
        record("stopAllEffects");
    }

    public static void setEffectsVolume(float volume) {
        record("setEffectsVolume " + volume);
    }

    private static String asset(String path) {
        final String root = GameHelper.assetRoot.endsWith("/") ? GameHelper.assetRoot : GameHelper.assetRoot + "/";
        return path.startsWith(root) ? path.substring(root.length()) : "outside the asset root: " + path;
    }

    private static void record(String what) {
        HostRecorder.record("audio " + what);
    }
}
