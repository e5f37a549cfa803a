package net.dravo.util;

/** The game pad: hands the pad's raw bits to the library as keys go down and up. */
public final class PadInput {
    static {
        System.loadLibrary("vynlib");
    }

    private PadInput() {}

    public static native void Initialize();

    public static native void Clear();

    public static native void OnPressKey(int bits);

    public static native void OnReleaseKey(int bits);
}
