package com.korvath.android_googleplay.VYN_GP;

import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.font.FontRenderContext;
import java.awt.font.TextLayout;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.util.HashMap;
import java.util.Map;

/**
 * The activity's drawFont: one character, with any Thai marks that join it, drawn into a square cell. The answer is
 * six words (advance, top offset, left offset, top extra, stack top, stack step) and then the cell's pixels, rows from
 * the top, coverage in bits 24-31 over white. The cell's top is the top of the text line, so both top words are 0 and
 * every character of a size shares one baseline: that of the main face, whichever face draws it, with the
 * face's ascent and descent fitted into the pixel size.
 */
final class GlyphCells {
    static final int WORD_COUNT = 6;
    static final int MAX_CELL = 1024;
    private static final int WHITE = 0x00FFFFFF;

    // The main face first; characters it lacks come from the first face that has them all.
    private static final String[] FACES = {"Noto Sans", "Noto Sans CJK JP", "Noto Sans Thai", Font.SANS_SERIF};

    private final Font[] faces = new Font[FACES.length];
    private final Map<Float, Integer> baselineBySize = new HashMap<>();

    GlyphCells() {
        for (int i = 0; i < FACES.length; ++i) faces[i] = new Font(FACES[i], Font.PLAIN, 1);
    }

    /** A cell outside 1..MAX_CELL gives the words alone; a null, empty or control text a blank glyph of advance 0. */
    int[] draw(String text, int cell, float pixelSize) {
        if (cell < 1 || cell > MAX_CELL) return new int[WORD_COUNT];
        final int[] glyph = new int[WORD_COUNT + cell * cell];
        java.util.Arrays.fill(glyph, WORD_COUNT, glyph.length, WHITE);
        if (isControlOrEmpty(text) || !(pixelSize > 0.0f) || pixelSize > 4.0f * MAX_CELL) return glyph;

        final BufferedImage image = new BufferedImage(cell, cell, BufferedImage.TYPE_INT_ARGB);
        final Graphics2D g = image.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_FRACTIONALMETRICS, RenderingHints.VALUE_FRACTIONALMETRICS_OFF);
        g.setColor(java.awt.Color.WHITE);
        final FontRenderContext context = g.getFontRenderContext();
        // The library takes a line to be the pixel size high: the face's ascent and descent are fitted into it.
        final int baseline = baselineBySize.computeIfAbsent(pixelSize, size -> {
            final java.awt.font.LineMetrics line = faces[0].deriveFont(size).getLineMetrics("H", context);
            final float height = line.getAscent() + line.getDescent();
            return Math.round(height > 0.0f ? size * line.getAscent() / height : size);
        });
        final TextLayout layout = new TextLayout(text, faceFor(text).deriveFont(pixelSize), context);
        layout.draw(g, 0.0f, baseline);
        g.dispose();

        final int[] argb = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        for (int i = 0; i < cell * cell; ++i) glyph[WORD_COUNT + i] = (argb[i] & 0xFF000000) | WHITE;
        glyph[0] = Math.max(0, Math.min(cell, Math.round(layout.getAdvance())));
        return glyph;
    }

    private Font faceFor(String text) {
        for (Font face : faces) {
            if (face.canDisplayUpTo(text) == -1) return face;
        }
        return faces[0];
    }

    private static boolean isControlOrEmpty(String text) {
        if (text == null || text.isEmpty() || text.indexOf('\0') >= 0) return true;
        final char lead = text.charAt(0);
        return lead < 0x20 || (lead >= 0x7F && lead < 0xA0);
    }
}
