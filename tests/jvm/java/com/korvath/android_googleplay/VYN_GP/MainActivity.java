package com.korvath.android_googleplay.VYN_GP;

import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The activity as the library sees it: its native methods, and every static method the library calls back, by name
 * and JNI signature. Answers come from the public fields, which the driver sets between native calls; platform
 * screens (cloud, privacy policy, download, web, the game service) are only recorded and close at once. Everything
 * runs on the thread that calls render.
 */
public final class MainActivity {
    static {
        System.loadLibrary("vynlib");
    }

    private MainActivity() {}

    // What the activity answers.
    public static String saveDirectory = ""; // getDataPathBytes; empty answers null
    public static String storageDirectory = ""; // getStoragePathBytes; empty answers null
    public static String packName = "data%d.pak";
    public static int packCode = 0x5A;
    public static int language = 1;
    public static boolean tvDevice = false;
    public static int batteryState = 2;
    public static int batteryLevel = 100;
    /** When set, every text entry ends at once with this text; otherwise it stays open. */
    public static String textEntryAnswer = null;
    public static boolean signInSucceeds = true;
    public static boolean signedIn = false;
    public static boolean httpSucceeds = false;
    public static String httpResult = "";
    /** Key events getKeyEvent hands out, one per call; 2 is the back key. */
    public static final ArrayDeque<Integer> keyEvents = new ArrayDeque<>();

    // What the library asked, in order.
    public static final Map<String, Integer> callCounts = new TreeMap<>();
    public static final List<Integer> backButtonValues = new ArrayList<>();
    public static final List<String> openedUrls = new ArrayList<>();
    public static final List<String> unlockedAchievements = new ArrayList<>();
    public static final List<String> soundsPlayed = new ArrayList<>();
    public static final List<Integer> soundsStopped = new ArrayList<>();
    public static final List<String> httpRequests = new ArrayList<>();
    /** Exceptions our own answers threw; the library clears them, so they would go unseen. */
    public static final List<String> hostFaults = new ArrayList<>();
    public static boolean stopRequested = false;
    public static int deviceTv = 0;

    // The host's text editor, opened by createEditText.
    public static boolean editorOpen = false;
    public static String editorText = "";
    public static int editorMaxLength = 0;

    private static GlyphCells glyphs;

    public static int timesCalled(String method) {
        return callCounts.getOrDefault(method, 0);
    }

    private static void called(String method) {
        callCounts.merge(method, 1, Integer::sum);
    }

    private static byte[] pathBytes(String path) {
        return path.isEmpty() ? null : path.getBytes(StandardCharsets.UTF_8);
    }

    /** At most that many code points of the text. */
    static String cutToCharacters(String text, int characters) {
        if (text.codePointCount(0, text.length()) <= characters) return text;
        return text.substring(0, text.offsetByCodePoints(0, characters));
    }

    // Native methods of the library.
    public static native int init();

    public static native void quit();

    public static native void sizeChange(int width, int height);

    public static native void pause();

    public static native void glrelease();

    public static native void resume();

    public static native void touch(int action, int pointer, float x, float y);

    public static native void resetTouch();

    public static native void render();

    public static native void encode(byte[] data, int value);

    // Directories, pack and device.
    public static int getLanguage() {
        called("getLanguage");
        return language;
    }

    public static byte[] getDataPathBytes() {
        called("getDataPathBytes");
        return pathBytes(saveDirectory);
    }

    public static byte[] getStoragePathBytes() {
        called("getStoragePathBytes");
        return pathBytes(storageDirectory);
    }

    public static byte[] getPackFileName() {
        called("getPackFileName");
        return packName.getBytes(StandardCharsets.UTF_8);
    }

    public static int GetFileCode() {
        called("GetFileCode");
        return packCode;
    }

    public static boolean isDeviceAndroidTV() {
        called("isDeviceAndroidTV");
        return tvDevice;
    }

    public static void setDeviceAndroidTV(int value) {
        called("setDeviceAndroidTV");
        deviceTv = value;
    }

    public static int getDeviceAndroidTV() {
        called("getDeviceAndroidTV");
        return deviceTv;
    }

    public static int GetBatteryState() {
        called("GetBatteryState");
        return batteryState;
    }

    public static int GetBatteryLevel() {
        called("GetBatteryLevel");
        return batteryLevel;
    }

    public static void stopApp() {
        called("stopApp");
        stopRequested = true;
    }

    // Platform screens: recorded, and closed at once.
    public static void startDownload() {
        called("startDownload");
    }

    public static void webTo(String url) {
        called("webTo");
        openedUrls.add(url);
    }

    public static void showPrivacyPolicy() {
        called("showPrivacyPolicy");
    }

    public static boolean getPrivacyPolicyAlive() {
        called("getPrivacyPolicyAlive");
        return false;
    }

    public static void startCloud() {
        called("startCloud");
    }

    public static boolean getCloudAlive() {
        called("getCloudAlive");
        return false;
    }

    // Text entry.
    public static void createEditText(String initial, int maxLength) {
        called("createEditText");
        editorMaxLength = Math.max(0, maxLength);
        editorText = cutToCharacters(initial == null ? "" : initial, editorMaxLength);
        editorOpen = true;
        if (textEntryAnswer != null) {
            editorText = cutToCharacters(textEntryAnswer, editorMaxLength);
            editorOpen = false;
        }
    }

    public static boolean isEditTextExec() {
        called("isEditTextExec");
        return editorOpen;
    }

    public static String getEditText() {
        called("getEditText");
        return editorText;
    }

    // Sound requests and HTTP, which the game does not make.
    public static void playSound(int id, String name, boolean loop) {
        called("playSound");
        soundsPlayed.add(id + " " + name + (loop ? " loop" : ""));
    }

    public static void stopSound(int id) {
        called("stopSound");
        soundsStopped.add(id);
    }

    public static void http2data(String address, String data) {
        called("http2data");
        httpRequests.add(address + " " + data);
    }

    public static boolean isConnecting() {
        called("isConnecting");
        return false;
    }

    public static boolean isConnectSuccess() {
        called("isConnectSuccess");
        return httpSucceeds;
    }

    public static byte[] getConnectResultBuffer() {
        called("getConnectResultBuffer");
        return httpSucceeds ? httpResult.getBytes(StandardCharsets.UTF_8) : null;
    }

    // Keys.
    public static int getKeyEvent() {
        called("getKeyEvent");
        final Integer event = keyEvents.poll();
        return event == null ? 0 : event;
    }

    public static void assignBackButton(int value) {
        called("assignBackButton");
        backButtonValues.add(value);
    }

    // Glyphs and images.
    public static int[] drawFont(String character, int cell, float pixelSize, int unused) {
        called("drawFont");
        try {
            if (glyphs == null) glyphs = new GlyphCells();
            return glyphs.draw(character, cell, pixelSize);
        } catch (RuntimeException e) {
            hostFaults.add("drawFont: " + e);
            throw e;
        }
    }

    public static int[] loadTexture(byte[] encoded) {
        called("loadTexture");
        try {
            return PngPixels.decode(encoded);
        } catch (RuntimeException e) {
            hostFaults.add("loadTexture: " + e);
            throw e;
        }
    }

    // The game service.
    public static void signIn() {
        called("signIn");
        signedIn = signInSucceeds;
    }

    public static void signOut() {
        called("signOut");
        signedIn = false;
    }

    public static boolean isOKAchievement() {
        called("isOKAchievement");
        return signedIn;
    }

    public static void showAchievements() {
        called("showAchievements");
    }

    public static void unlockAchievement(String id) {
        called("unlockAchievement");
        unlockedAchievements.add(id);
    }
}
