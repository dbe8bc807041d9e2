package org.snugglepaws.test;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made into the stand-in host, with the thread it came on. */
public final class HostRecorder {
    public static final class Call {
        public final String what;
        public final Thread thread;

        Call(String what, Thread thread) {
            this.what = what;
            this.thread = thread;
        }

        @Override
        public String toString() {
            return what + " [" + thread.getName() + "]";
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private HostRecorder() {}

    public static synchronized void record(String what) {
        calls.add(new Call(what, Thread.currentThread()));
    }

    public static synchronized List<Call> snapshot() {
        return new ArrayList<>(calls);
    }
}
