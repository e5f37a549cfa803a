/*
 * Draws one flat rectangle at z = 0 with OpenGL ES client arrays, then switches off the texture,
 * colour and coordinate state it turned on.
 */
#include <GLES/gl.h>

#include "qelFramework/math/QelMath.h"

void drawQuadTexture(float x1, float y1, float x2, float y2, unsigned texture, float s1, float t1, float s2, float t2,
                     int colour) {
    // The corners run in strip order, (x1, y1), (x2, y1), (x1, y2), (x2, y2), so two triangles
    // share a diagonal; the texture coordinates must keep the same order.
    const GLfloat vertices[] = {x1, y1, 0.0f, x2, y1, 0.0f, x1, y2, 0.0f, x2, y2, 0.0f};
    const GLfloat coordinates[] = {s1, t1, s2, t1, s1, t2, s2, t2};
    const unsigned word = static_cast<unsigned>(colour);
    // 0xFF8040C0 splits into 255, 128, 64 and 192.
    const GLubyte red = static_cast<GLubyte>(word >> 24);
    const GLubyte green = static_cast<GLubyte>(word >> 16);
    const GLubyte blue = static_cast<GLubyte>(word >> 8);
    const GLubyte alpha = static_cast<GLubyte>(word);
    const GLubyte colours[] = {red, green, blue, alpha, red, green, blue, alpha,
                               red, green, blue, alpha, red, green, blue, alpha};

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableClientState(GL_VERTEX_ARRAY);
    // GL reads these local arrays during glDrawArrays, while they are still alive.
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The vertex array stays enabled: the renderer draws with it throughout.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_TEXTURE_2D);
}
