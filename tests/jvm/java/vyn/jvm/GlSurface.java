package vyn.jvm;

/** The drawing surface the activity's GL view would give: a GL context current on the thread that creates it. */
final class GlSurface {
    static {
        System.loadLibrary("vynjvmgl");
    }

    private GlSurface() {}

    /** Makes a new context of that size current on this thread, dropping the one before; false when there is none. */
    static native boolean create(int width, int height);

    static native void destroy();

    /** The colour buffer as 0xAARRGGBB, rows from the top. */
    static native int[] readPixels();

    /** Makes a JNI call that the JVM's checks must report. */
    static native void misuseJni();

    static void noop() {}
}
