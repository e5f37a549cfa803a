package vyn.jvm;

import com.korvath.android_googleplay.VYN_GP.MainActivity;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Locale;
import java.util.stream.Stream;
import java.util.zip.CRC32;
import java.util.zip.Deflater;
import javax.imageio.ImageIO;
import net.dravo.util.PadInput;

/**
 * Runs the game's library on this JVM as the activity would: boots to the title (or to the error scene), pauses,
 * loses and regains its GL surface, resumes, quits and starts again, and encodes a Java array. Arguments: the folder
 * of the pack and "--expect title" or "--expect error" (or "--misuse" alone, which only makes a JNI call that the
 * JVM's checks must report). Exits non-zero on the first step that fails. Writes pictures to VYN_SCREENSHOT_DIR when
 * that is set.
 */
public final class JvmRun {
    private static final int WIDTH = 1280;
    private static final int HEIGHT = 800;
    private static final long BOOT_TIMEOUT_MS = 30_000;
    private static final int BACK_KEY_TAKEN = 1; // the title takes the back key; start-up, boot and errors leave it
    private static final int PAD_DECIDE = 0x1;
    private static final int PRESS_AT_UPDATE = 8; // during the first logo's fade

    private JvmRun() {}

    public static void main(String[] args) throws IOException {
        if (args.length == 1 && args[0].equals("--misuse")) {
            GlSurface.misuseJni();
            System.out.println("made a JNI call without an exception check");
            return;
        }
        if (args.length != 3 || !args[1].equals("--expect") || !args[2].matches("title|error")) {
            System.out.println("usage: JvmRun <pack folder> --expect title|error");
            System.exit(2);
        }
        final Target target = Target.valueOf(args[2].toUpperCase(Locale.ROOT));
        final Path saves = Files.createTempDirectory("vyn-jvm-saves");
        String failure = null;
        try {
            run(args[0], target, saves);
        } catch (StepFailed e) {
            failure = e.getMessage();
        } finally {
            deleteTree(saves);
        }
        if (failure != null) {
            System.out.println("FAILED: " + failure);
            System.exit(1);
        }
        System.out.println("JVM run: every step passed");
    }

    /** The screen the boot must lead to: the title, or the error scene when the master data cannot be loaded. */
    private enum Target {
        TITLE("title"),
        ERROR("error scene");

        private final String label;

        Target(String label) {
            this.label = label;
        }

        @Override
        public String toString() {
            return label;
        }
    }

    private static void run(String packFolder, Target target, Path saves) {
        MainActivity.storageDirectory = packFolder;
        MainActivity.saveDirectory = saves.toString();
        check(GlSurface.create(WIDTH, HEIGHT), "a GL ES 1.1 context is current");

        check(MainActivity.init() == 0, "init answers 0");
        PadInput.Initialize();
        MainActivity.sizeChange(WIDTH, HEIGHT);
        final int firstUpdates = boot(target, "first start", -1);
        check(MainActivity.timesCalled("loadTexture") > 0, "images came through loadTexture");
        check(MainActivity.timesCalled("drawFont") > 0, "glyphs came through drawFont");
        check(new File(saves.toFile(), "save.bin").length() == 260000, "save.bin was made in the save folder");
        final int[] first = renderFor(500);
        screenshot("first-start", first);
        check(isShown(target, first), "the " + target + " stays on the screen");

        MainActivity.touch(3, 0, WIDTH / 2.0f, HEIGHT / 2.0f);
        MainActivity.resetTouch();
        MainActivity.pause();
        MainActivity.glrelease();
        check(GlSurface.create(WIDTH, HEIGHT), "a new GL context after the surface was lost");
        MainActivity.sizeChange(WIDTH, HEIGHT);
        MainActivity.resume();
        final int[] resumed = renderFor(1000);
        screenshot("resumed", resumed);
        check(isShown(target, resumed), "the " + target + " is drawn again in the new context after resume");

        MainActivity.quit();
        PadInput.Clear();
        final int againUpdates = boot(target, "start after quit", PRESS_AT_UPDATE);
        check(againUpdates + 5 < firstUpdates,
                "the decide key skips the logo (" + againUpdates + " updates against " + firstUpdates + ")");
        screenshot("started-again", renderFor(500));

        checkEncode();
        checkHostAnswers();
        MainActivity.quit();
        check(MainActivity.hostFaults.isEmpty(), "the activity's answers threw nothing " + MainActivity.hostFaults);
        GlSurface.destroy();
    }

    /**
     * Renders until the boot, once seen, gives way to the target; pressing decide on the pad at that update when
     * pressAt is not negative. Gives the number of updates since the first render (each polls getKeyEvent once).
     */
    private static int boot(Target target, String name, int pressAt) {
        final int firstPoll = MainActivity.timesCalled("getKeyEvent");
        final long start = System.currentTimeMillis();
        boolean bootSeen = false;
        int pressedAt = -1;
        while (System.currentTimeMillis() - start < BOOT_TIMEOUT_MS) {
            final int before = MainActivity.backButtonValues.size();
            frame();
            if (MainActivity.backButtonValues.size() == before) continue;
            final int updates = MainActivity.timesCalled("getKeyEvent") - firstPoll;
            if (target == Target.ERROR && lastBackButton() == BACK_KEY_TAKEN)
                fail(name + ": the title came where the error scene was expected: run with --expect title");
            final int[] pixels = GlSurface.readPixels();
            if (isShown(target, pixels) && bootSeen) {
                if (pressedAt >= 0) PadInput.OnReleaseKey(PAD_DECIDE);
                System.out.println(name + ": " + target + " after " + updates + " updates, "
                        + (System.currentTimeMillis() - start) + " ms");
                return updates;
            }
            // The boot leaves the back key to the host and draws its logos on white.
            bootSeen |= lastBackButton() != BACK_KEY_TAKEN && share(pixels, 0x00FFFFFF) > 0.5;
            if (pressAt >= 0 && pressedAt < 0 && updates >= pressAt) {
                PadInput.OnPressKey(PAD_DECIDE);
                pressedAt = updates;
            }
        }
        screenshot(name + "-timeout", GlSurface.readPixels());
        fail(name + ": no " + target + " within " + BOOT_TIMEOUT_MS + " ms");
        return -1;
    }

    /**
     * The title takes the back key and draws over most of the screen; the error scene leaves it and shows a white
     * line of text on black.
     */
    private static boolean isShown(Target target, int[] pixels) {
        if (pixels == null || pixels.length != WIDTH * HEIGHT) fail("the picture cannot be read");
        if (target == Target.TITLE) return lastBackButton() == BACK_KEY_TAKEN && 1.0 - share(pixels, 0) > 0.2;
        return lastBackButton() == 0 && share(pixels, 0) > 0.8 && share(pixels, 0x00FFFFFF) > 0.0005;
    }

    private static void frame() {
        MainActivity.render();
        try {
            Thread.sleep(8);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /** Renders for that long and gives the last picture. */
    private static int[] renderFor(long milliseconds) {
        final long start = System.currentTimeMillis();
        while (System.currentTimeMillis() - start < milliseconds) frame();
        return GlSurface.readPixels();
    }

    private static int lastBackButton() {
        return MainActivity.backButtonValues.isEmpty()
                ? -1 : MainActivity.backButtonValues.get(MainActivity.backButtonValues.size() - 1);
    }

    /** The share of pixels of that colour (alpha aside). */
    private static double share(int[] pixels, int rgb) {
        return (double) Arrays.stream(pixels).filter(p -> (p & 0x00FFFFFF) == rgb).count() / pixels.length;
    }

    private static void checkEncode() {
        final byte[] original = new byte[256];
        for (int i = 0; i < original.length; ++i) original[i] = (byte) i;
        final byte[] data = original.clone();
        MainActivity.encode(data, 0x1FF);
        boolean flipped = true;
        for (int i = 0; i < data.length; ++i) flipped &= data[i] == (byte) (original[i] ^ 0xFF);
        check(flipped, "encode XORs the Java array with the low byte of its value");
        MainActivity.encode(data, 0xFF);
        check(Arrays.equals(data, original), "encode with the same value restores the array");
        MainActivity.encode(new byte[0], 0x5A);
    }

    /** The activity's own answers, against hand-laid PNG files and the glyph contract. */
    private static void checkHostAnswers() {
        // 2 x 1 RGBA: a key pixel 0, 1, 2 and a coloured pixel of alpha 0, which premultiplying would blacken.
        final byte[] rows = {0, 0, 1, 2, -1, (byte) 200, 100, 50, 0};
        final int[] rgba = MainActivity.loadTexture(png(2, 1, 8, 6, rows));
        check(Arrays.equals(rgba, new int[] {2, 1, 0xFF000102, 0x00C86432}),
                "loadTexture keeps samples and alpha as stored");
        // 1 x 1 gray 128: no gamma, and opaque.
        final int[] gray = MainActivity.loadTexture(png(1, 1, 8, 0, new byte[] {0, (byte) 128}));
        check(Arrays.equals(gray, new int[] {1, 1, 0xFF808080}), "loadTexture gives gray as it is stored");
        check(MainActivity.loadTexture(new byte[] {1, 2, 3}) == null, "loadTexture answers null for no PNG");

        final int[] letter = MainActivity.drawFont("A", 32, 20.0f, 0);
        final long covered = Arrays.stream(letter, 6, letter.length).filter(p -> p >>> 24 != 0).count();
        check(letter.length == 6 + 32 * 32 && letter[0] > 0 && letter[0] <= 32 && letter[1] + letter[3] == 0
                        && covered > 10,
                "drawFont draws a letter with its advance into the cell");
        final int[] space = MainActivity.drawFont(" ", 32, 20.0f, 0);
        check(space[0] > 0 && Arrays.stream(space, 6, space.length).allMatch(p -> p >>> 24 == 0),
                "a space has an advance and no coverage");
        final int[] thai = MainActivity.drawFont("\u0e01\u0e31", 32, 20.0f, 0);
        check(Arrays.stream(thai, 6, thai.length).filter(p -> p >>> 24 != 0).count() > 10, "a Thai cluster is drawn");
        check(MainActivity.drawFont(null, 32, 20.0f, 0)[0] == 0
                        && MainActivity.drawFont("A", 0, 20.0f, 0).length == 6,
                "no character or no cell gives a blank answer");
    }

    /** A PNG file of one IDAT holding the given filtered rows. */
    private static byte[] png(int width, int height, int depth, int colour, byte[] rows) {
        final ByteArrayOutputStream file = new ByteArrayOutputStream();
        file.writeBytes(new byte[] {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
        final ByteBuffer header = ByteBuffer.allocate(13).putInt(width).putInt(height);
        header.put((byte) depth).put((byte) colour).put((byte) 0).put((byte) 0).put((byte) 0);
        chunk(file, "IHDR", header.array());
        final Deflater deflater = new Deflater();
        deflater.setInput(rows);
        deflater.finish();
        final byte[] packed = new byte[rows.length + 64];
        final int packedLength = deflater.deflate(packed);
        deflater.end();
        chunk(file, "IDAT", Arrays.copyOf(packed, packedLength));
        chunk(file, "IEND", new byte[0]);
        return file.toByteArray();
    }

    private static void chunk(ByteArrayOutputStream file, String type, byte[] data) {
        final byte[] name = type.getBytes(StandardCharsets.US_ASCII);
        final CRC32 crc = new CRC32();
        crc.update(name);
        crc.update(data);
        file.writeBytes(ByteBuffer.allocate(4).putInt(data.length).array());
        file.writeBytes(name);
        file.writeBytes(data);
        file.writeBytes(ByteBuffer.allocate(4).putInt((int) crc.getValue()).array());
    }

    private static void screenshot(String name, int[] pixels) {
        final String folder = System.getenv("VYN_SCREENSHOT_DIR");
        if (folder == null || folder.isEmpty() || pixels == null) return;
        final BufferedImage image = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, WIDTH, HEIGHT, pixels, 0, WIDTH);
        try {
            ImageIO.write(image, "png", new File(folder, "jvm-" + name + ".png"));
        } catch (IOException e) {
            System.out.println("no picture " + name + ": " + e.getMessage());
        }
    }

    private static void check(boolean condition, String step) {
        if (!condition) fail(step);
        System.out.println("ok: " + step);
    }

    private static final class StepFailed extends RuntimeException {
        private static final long serialVersionUID = 1L;

        StepFailed(String reason) {
            super(reason);
        }
    }

    private static void fail(String reason) {
        throw new StepFailed(reason);
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
    }
}
