package org.snugglepaws.engine;

import org.snugglepaws.test.HostRecorder;

/** Stand-in of the host's base activity. */
public class GameActivity {
    public static void showInterstitialAd() {
        HostRecorder.record("showInterstitialAd");
    }
}
