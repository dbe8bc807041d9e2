package com.snugglepaws.gala;

import org.snugglepaws.test.HostRecorder;

/** Stand-in of the host's analytics class. */
public final class AnalyticsTracker {
    private AnalyticsTracker() {}

    public static void sendScreen(String name) {
        HostRecorder.record("sendScreen " + name);
    }
}
