package org.snugglepaws.test;

import com.snugglepaws.gala.AndroidJNI;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;
import java.util.function.Predicate;
import org.snugglepaws.engine.GameHelper;
import org.snugglepaws.engine.GameRenderer;

/**
 * Loads the game's native library into a JVM, brings it up as the Android host would and checks what
 * the game asks of its host. Arguments: asset root, writable directory, and "full" or "lacking" (the
 * main activity without "showMore"). Ends with a line "N passed, N failed".
 */
public final class HostTest {
    private static final float FRAME = 1f / 60;
    private static int passed;
    private static int failed;

    private HostTest() {}

    public static void main(String[] args) throws Exception {
        GameHelper.assetRoot = args[0];
        GameHelper.writablePath = args[1].endsWith("/") ? args[1] : args[1] + "/";
        final boolean lacksShowMore = args.length > 2 && args[2].equals("lacking");
        writeStoreWithAnOddKey(GameHelper.writablePath + "UserDefault.xml");
        System.loadLibrary("snugglepawsgala");

        // The host's GL thread has its context current before it calls the renderer's natives.
        final boolean gl = EglSurface.create(1024, 768);
        if (!gl) {
            System.out.println("skip the GL checks: no GL ES 2 context through EGL here");
        }
        GameRenderer.nativeInit(1024, 768);
        check("the launch tells the host language index 10 once", count(is("call_multilang 10")) == 1);
        check("the splash hides the more-games button", count(is("hideMore")) == 1);
        check("the splash turns the home-screen pop-up off", count(is("mainScreenFalse")) == 1);
        check("nothing reports a screen during the splash", count(starts("sendScreen")) == 0);

        // Under -Xcheck:jni, bytes that are not modified UTF-8 would abort the JVM before this line.
        check("a log line quoting odd bytes from the store reaches Java with each bad run replaced",
              count(call -> call.what.startsWith("log UserDefault:") && call.what.contains(ODD_KEY_AS_JAVA)) == 1);

        frames(30);
        check("the main screen is reported 0.5 s after the splash",
              count(is("sendScreen snugglepawsgala_Main_Screen")) == 1);
        check("the host hears the launch, the splash and the main screen in order",
              hostCalls().equals(List.of("call_multilang 10", "hideMore", "mainScreenFalse", "mainScreenFalse",
                                         "sendScreen snugglepawsgala_Main_Screen")));

        frames(70);
        check("the title screen is heard through the host's audio class: the looping music, then the title voice",
              audioCalls().equals(List.of("playBackgroundMusic MUSIC.mp3 true", "setBackgroundMusicVolume 1.0",
                                          "stopAllEffects", "playEffect 1 SNUGGLEPAWSGALA.mp3 false")));
        check("the analytics lines show under their own tag at debug priority",
              GameHelper.logcat("GoogleAnalyticsJni").equals(List.of("D/GoogleAnalyticsJni: called")));
        if (lacksShowMore) {
            check("a host without showMore: the game runs on to the pop-up call",
                  count(is("mainScreenTrue")) == 1 && count(is("showMore")) == 0);
        } else {
            check("the main screen shows the more-games button after 1 s", count(is("showMore")) == 1);
        }

        final Thread frameThread = Thread.currentThread();
        final Thread hostThread = new Thread(() -> AndroidJNI.ScaleMyView("90"), "host-ui");
        hostThread.start();
        hostThread.join();
        check("ScaleMyView from another thread waits for the game thread", count(is("log 90 View Scale")) == 0);
        frames(1);
        final List<HostRecorder.Call> scaled = find(is("log 90 View Scale"));
        check("ScaleMyView is applied on the frame thread",
              scaled.size() == 1 && scaled.get(0).thread == frameThread);
        check("90 fits the scene to 0.92", count(is("log Scale : 0.920000")) >= 1);

        for (String bad : new String[] {null, "", "abc", "-5", "2147483648", "9".repeat(5000)}) {
            final Thread sender = new Thread(() -> AndroidJNI.ScaleMyView(bad), "host-ui");
            sender.start();
            sender.join();
        }
        frames(1);
        check("refused host values are each logged and ignored", count(starts("log ScaleMyView:")) == 6);

        AndroidJNI.saveShareCallback();
        frames(1);
        check("the share callback is logged", count(is("log Sharing Done")) == 1);
        check("the game's own lines show under the game's tag",
              GameHelper.logcat("SnugglePawsGala").contains("D/SnugglePawsGala: Sharing Done"));

        final double litBefore = gl ? EglSurface.litShare() : 0;
        if (gl) {
            check("frames draw the main screen into the host's surface", litBefore > 0.5);
            check("a new context is current for the second surface", EglSurface.create(1024, 768));
        }
        GameRenderer.nativeInit(1024, 768);
        frames(1);
        check("a second surface reloads GL state", count(starts("log NativeGame: GL surface recreated")) == 1);
        if (gl) {
            final double litAfter = EglSurface.litShare();
            check("the first frame on the new context draws the scene again, nothing black",
                  Math.abs(litAfter - litBefore) < 0.05);
        }
        check("a second surface creates no second application",
              count(is("call_multilang 10")) == 1 && count(is("hideMore")) == 1);

        frames(120);
        GameRenderer.nativeTouchesBegin(1, 100, 100);
        GameRenderer.nativeTouchesEnd(1, 100, 100);
        // The scene is fitted to 0.92 about its top edge, so view y 100 (design 668) is layer y 659.
        check("a touch on the main screen writes its point in the layer's space",
              count(is("log ccp(POSX*100,POSY*659)")) == 1);
        GameRenderer.nativeTouchesBegin(2, 200, 300);
        GameRenderer.nativeTouchesCancel(new int[] {2}, new float[] {200}, new float[] {300});
        check("a cancelled touch ends like a lifted finger", count(is("log ccp(POSX*200,POSY*442)")) == 1);

        // A surface made again at twice the size: the same spot of the screen, in the new pixels.
        GameRenderer.nativeInit(2048, 1536);
        GameRenderer.nativeTouchesBegin(3, 400, 600);
        GameRenderer.nativeTouchesEnd(3, 400, 600);
        check("after a surface of a new size, a touch maps through the new size",
              count(is("log ccp(POSX*200,POSY*442)")) == 2);
        GameRenderer.nativeInit(1024, 768);

        // Each would hang the game thread in timer catch-up if it reached the timers as it is.
        for (float absurd : new float[] {Float.POSITIVE_INFINITY, Float.NaN, -1f, Float.MAX_VALUE, 1e6f}) {
            GameRenderer.nativeRender(absurd);
        }
        frames(1);
        GameRenderer.nativeTouchesBegin(4, 100, 100);
        GameRenderer.nativeTouchesEnd(4, 100, 100);
        check("absurd frame times are clamped and the game runs on", count(is("log ccp(POSX*100,POSY*659)")) == 2);

        check("the back key is taken", GameRenderer.nativeKeyEvent(4, true));
        check("the main screen's back key asks the host for its instance", count(is("getInstance")) == 1);
        check("other keys are left to the host", !GameRenderer.nativeKeyEvent(24, true));

        GameRenderer.nativeOnPause();
        frames(5);
        GameRenderer.nativeOnResume();
        frames(5);
        check("pause and resume keep the main screen", count(starts("sendScreen")) == 1);
        final List<String> heard = audioCalls();
        check("the host pauses the music in the background and resumes it on return",
              heard.subList(heard.size() - 2, heard.size())
                  .equals(List.of("pauseBackgroundMusic", "resumeBackgroundMusic")));
        check("no SDL subsystem was started inside the host", SdlProbe.startedSubsystems() == 0);

        EglSurface.destroy();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    /** A stray byte, an overlong 2- and 3-byte '/', then a 4-byte character, as a key given twice. */
    private static final byte[] ODD_KEY = {'K', (byte) 0xFF, (byte) 0xC0, (byte) 0xAF, (byte) 0xE0, (byte) 0x80,
                                           (byte) 0xAF, (byte) 0xF0, (byte) 0x9F, (byte) 0x98, (byte) 0x80, '!'};
    private static final String ODD_KEY_AS_JAVA = "K" + "\uFFFD".repeat(6) + "\uD83D\uDE00!";

    /** The store repeats a key, so its reading logs that key, bytes and all. */
    private static void writeStoreWithAnOddKey(String path) throws IOException {
        final ByteArrayOutputStream store = new ByteArrayOutputStream();
        final byte[] entry = "<key>".getBytes(StandardCharsets.US_ASCII);
        store.writeBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict>".getBytes(StandardCharsets.US_ASCII));
        for (int i = 0; i < 2; ++i) {
            store.writeBytes(entry);
            store.writeBytes(ODD_KEY);
            store.writeBytes("</key><integer>1</integer>".getBytes(StandardCharsets.US_ASCII));
        }
        store.writeBytes("</dict></plist>".getBytes(StandardCharsets.US_ASCII));
        Files.write(Paths.get(path), store.toByteArray());
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            GameRenderer.nativeRender(FRAME);
        }
    }

    /** What the game asked of the host, without its log lines and its sound. */
    private static List<String> hostCalls() {
        return HostRecorder.snapshot().stream().map(call -> call.what)
            .filter(what -> !what.startsWith("log ") && !what.startsWith("audio ")).toList();
    }

    /** What the game asked of the host's audio class, each call without its "audio " prefix. */
    private static List<String> audioCalls() {
        return HostRecorder.snapshot().stream().map(call -> call.what).filter(what -> what.startsWith("audio "))
            .map(what -> what.substring("audio ".length())).toList();
    }

    private static Predicate<HostRecorder.Call> is(String what) {
        return call -> call.what.equals(what);
    }

    private static Predicate<HostRecorder.Call> starts(String prefix) {
        return call -> call.what.startsWith(prefix);
    }

    private static List<HostRecorder.Call> find(Predicate<HostRecorder.Call> test) {
        return HostRecorder.snapshot().stream().filter(test).toList();
    }

    private static long count(Predicate<HostRecorder.Call> test) {
        return find(test).size();
    }

    private static void check(String what, boolean ok) {
        if (ok) {
            ++passed;
            System.out.println("ok   " + what);
        } else {
            ++failed;
            System.out.println("FAIL " + what);
            for (HostRecorder.Call call : HostRecorder.snapshot()) {
                System.out.println("       " + call);
            }
        }
    }
}
