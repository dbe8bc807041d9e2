package com.snugglepaws.gala;

import org.snugglepaws.engine.GameActivity;
import org.snugglepaws.test.HostRecorder;

/** Stand-in of the host's main activity: lacks "showMore". */
public class snugglepawsgala extends GameActivity {

    public static snugglepawsgala hideMore() {
        HostRecorder.record("hideMore");
        return null;
    }

    public static snugglepawsgala mainScreenTrue() {
        HostRecorder.record("mainScreenTrue");
        return null;
    }

    public static snugglepawsgala mainScreenFalse() {
        HostRecorder.record("mainScreenFalse");
        return null;
    }

    public static snugglepawsgala getInstance() {
        HostRecorder.record("getInstance");
        return null;
    }

    public static void call_multilang(String index) {
        HostRecorder.record("call_multilang " + index);
    }
}
