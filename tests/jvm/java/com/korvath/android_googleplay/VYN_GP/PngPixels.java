package com.korvath.android_googleplay.VYN_GP;

import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.awt.image.IndexColorModel;
import java.awt.image.Raster;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.util.Iterator;
import javax.imageio.ImageIO;
import javax.imageio.ImageReader;
import javax.imageio.stream.ImageInputStream;

/**
 * The activity's loadTexture: a PNG file to {width, height, pixels 0xAARRGGBB rows from the top}, or null for bytes
 * that are no whole, valid PNG. The stored samples are taken as they are, without colour conversion, gamma or
 * premultiplying, since paletted textures carry data in their colours; an image without alpha is opaque (255).
 */
final class PngPixels {
    private static final int MAX_SIDE = 16384;
    private static final long MAX_PIXELS = 4096L * 4096;
    private static final byte[] SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    private PngPixels() {}

    static int[] decode(byte[] file) {
        if (file == null || file.length < SIGNATURE.length) return null;
        for (int i = 0; i < SIGNATURE.length; ++i) {
            if (file[i] != SIGNATURE[i]) return null;
        }
        final Iterator<ImageReader> readers = ImageIO.getImageReadersByFormatName("png");
        if (!readers.hasNext()) return null;
        final ImageReader reader = readers.next();
        try (ImageInputStream in = ImageIO.createImageInputStream(new ByteArrayInputStream(file))) {
            reader.setInput(in, true, false);
            final int width = reader.getWidth(0);
            final int height = reader.getHeight(0);
            if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || (long) width * height > MAX_PIXELS)
                return null;
            return argbOf(reader.read(0));
        } catch (IOException | RuntimeException e) {
            return null; // a damaged file is an ordinary answer
        } finally {
            reader.dispose();
        }
    }

    private static int[] argbOf(BufferedImage image) {
        final int width = image.getWidth();
        final int height = image.getHeight();
        final ColorModel model = image.getColorModel();
        if (model.isAlphaPremultiplied()) image.coerceData(false);
        final Raster raster = image.getRaster();
        final int[] answer = new int[2 + width * height];
        answer[0] = width;
        answer[1] = height;
        if (model instanceof IndexColorModel) {
            final IndexColorModel palette = (IndexColorModel) model;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) answer[2 + y * width + x] = palette.getRGB(raster.getSample(x, y, 0));
            return answer;
        }
        final int bands = raster.getNumBands();
        final boolean gray = bands <= 2;
        final boolean alpha = bands == 2 || bands == 4;
        final int bits = raster.getSampleModel().getSampleSize(0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                final int r = to8(raster.getSample(x, y, 0), bits);
                final int g = gray ? r : to8(raster.getSample(x, y, 1), bits);
                final int b = gray ? r : to8(raster.getSample(x, y, 2), bits);
                final int a = alpha ? to8(raster.getSample(x, y, bands - 1), bits) : 255;
                answer[2 + y * width + x] = a << 24 | r << 16 | g << 8 | b;
            }
        }
        return answer;
    }

    /** A sample of that many bits as 8 bits: 16-bit samples rounded, smaller ones stretched to 0..255. */
    private static int to8(int sample, int bits) {
        if (bits == 8) return sample;
        if (bits == 16) return (sample * 255 + 32895) >> 16;
        return sample * 255 / ((1 << bits) - 1);
    }
}
