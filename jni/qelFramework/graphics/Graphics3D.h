#pragma once

#include <GLES/gl.h>

#include <cstdint>

#include "qelFramework/Flags.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Matrix.h"
#include "qelFramework/math/Vector.h"

class QelView;
class QelFont;
class QelPrimitive;
class QelElementPrimitive;

// Anchor flags of images and text; 2 wins over 4 and 0x10 over 0x20.
enum class Anchor : int32_t {
    Left = 0x1,
    HCenter = 0x2,
    Right = 0x4,
    Top = 0x8,
    VCenter = 0x10,
    Bottom = 0x20,
};
DECLARE_FLAGS(Anchors, Anchor);
inline constexpr int kAnchorLeftTop = 0x9;

// Blend modes of SetBlendMode.
enum BlendMode : int32_t {
    kBlendOpaque = 0,
    kBlendAlpha = 1,
    kBlendAdd = 2,
    kBlendAlphaToo = 3,
    kBlendMultiply = 4,
    kBlendInvert = 5,
    kBlendScreen = 6,
    kBlendExclusion = 7,
    kBlendUnknown = -1,  // forces the next SetBlendMode to reach GL
};

// Matrix modes and indices.
enum MatrixMode : int32_t { kModelView = 0, kProjection = 1 };

// Texture tint applied by the tinted BindTexture.
enum EnvColorMode : int32_t { kEnvColorNone = 0, kEnvColorBlend = 1, kEnvColorAdd = 2 };

inline constexpr int kMatrixStackLevels = 8;
inline constexpr int kScissorSlots = 8;
inline constexpr int kLogicalWidth = 640;
inline constexpr int kLogicalHeight = 384;
// The far plane of every orthographic projection the renderer sets; destinations reach as far toward the viewer.
inline constexpr float kOrthoDepth = 1024.0f;

// The tint block written as nine words by effect environment colours.
struct QelEnvColorBlock {
    // An EnvColorMode.
    int32_t envColorMode;
    // Red, green, blue of the tint and, fourth, its factor.
    float envColor[4];
    // Added to every bound texture's second colour.
    color4f envAddColor;
};
static_assert(sizeof(QelEnvColorBlock) == 36);

// The one renderer over the OpenGL ES 1.1 fixed-function pipeline. GL is never asked for state: matrices live on
// the CPU and are loaded whole; blend and texture-environment modes are cached. Created by the view, GL thread only.
class QelGraphics3D {
public:
    // Life, frame, destinations, viewport, scissor, colours, blend and state (Graphics3DState.cpp).
    QelGraphics3D();
    void Init();
    void SetGLExtMethod();
    void Flush();
    void Finish();
    void SwapBuffer();
    void SetDefaultDestination(QelView* view);
    void ResetDestination();
    void SetDestinationView(QelView* view);
    void SetDestination(QelTexture* texture);
    int GetDestinationWidth() const;
    int GetDestinationHeight() const;
    int GetDestinationDrawWidth() const;
    int GetDestinationDrawHeight() const;
    float GetDestinationViewScaleX() const;
    float GetDestinationViewScaleY() const;
    int GetBaseOffSetX() const;
    int GetBaseOffSetY() const;
    void SetScreenScale();
    void ResetScreenScale();
    void SetFixViewPort();
    void SetCenterViewPort();
    void SetViewPort(int x, int y, int w, int h);
    // Logical units per device pixel.
    void SetScreenRatio(float rx, float ry);
    // Logical-screen units.
    void SetScissor(int x, int y, int w, int h);
    void ResetScissor();
    void PushScissor();
    void PopScissor();
    void ClearScissor();
    void SetClip(int x, int y, int w, int h);
    void ClearClip();
    static ColorWord CalcRGBAColor(int r, int g, int b, int a);
    static ColorWord CalcRGBAColorf(float r, float g, float b, float a);
    void SetPolygonColor(float r, float g, float b, float a);
    void SetPolygonColor(const color4f& c);
    void SetMaterialColor();
    void ClearView();
    void SetBlendMode(int mode);
    void SetTextureEnvMode(QelTexture::TEXTURE_ENV_MODE mode);
    void SetTextureEnvColor(float r, float g, float b, float a);
    void SetTextureEnvColor(const color4f& c);
    void ResetEnvColorMode();
    void SetTextureEnable(bool on);
    void SetDepthTest(bool on);
    void SetClearDepth(float depth);
    void SetDepthFunc(unsigned func);
    void SetDepthMask(bool on);
    void ClearDepthBuffer();
    void SetAlphaTest(bool on);
    void SetFogEnable(bool on);
    void SetFogLinear(float start, float end);
    void SetFogExp(float density);
    void SetFogExp2(float density);
    void SetFogColor(float r, float g, float b, float a);
    void SetLineWidth(float w);

    // Matrices: each changes the current-mode matrix and loads it into GL (Graphics3DMatrix.cpp).
    void SetMatrixMode(int mode);
    fMatrix44& GetMatrix();
    fMatrix44& GetMatrix(int index);
    void SetMatrix(const fMatrix44& m);
    void LoadMatrix(const fMatrix44& m);
    void LoadIdentity();
    void Mul(const fMatrix44& m);
    // Both matrices are saved together, 8 levels deep.
    void PushMatrix();
    void PopMatrix();
    void Translate(float x, float y, float z);
    void Translate(const fVector3& v);
    void Scale(float x, float y, float z, float w);
    void RotateRad(const fVector3& axis, float radians);
    void RotateHPBRad(float head, float pitch, float bank);
    void Flip(int flip);
    void Ortho(float l, float r, float b, float t, float n, float f);
    void Frustum(float l, float r, float b, float t, float n, float f);
    void Perspective(float fovyDegrees, float aspect, float nearPlane, float farPlane);
    void LookAt(const fVector3& eye, const fVector3& centre, const fVector3& up);
    void LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX, float upY,
                float upZ);
    // Origin top left, y down.
    void Set2DModeMatrix(float w, float h);
    void Set2DModeMatrixScreen();
    // The inverse rotation of the current matrix.
    fMatrix44 CalcTransposeMatrix() const;
    void SetTransposeMatrix(float x, float y, float z, const fMatrix44& m);
    // A point of the current system in viewport pixels, y counted up from the viewport's bottom.
    fVector3 UnProject(const fVector3& p) const;
    fVector4 UnProjectRatio(const fVector3& p) const;
    fVector4 UnProjectRatio1(const fVector3& p) const;
    fVector4 Project(const fVector2& point, const fVector4& viewport, const fMatrix44& a, const fMatrix44& b,
                     const fMatrix44& c) const;

    // Untextured primitives in materialColor unless colours are passed (Graphics3DShapes.cpp).
    void DrawPoint(float x, float y, float z);
    void DrawLine(int x0, int y0, int x1, int y1);
    void DrawLine(float x0, float y0, float z0, float x1, float y1, float z1);
    void DrawLine(const fVector3& a, const fVector3& b);
    void DrawLine(const fVector3& a, const fVector3& b, ColorWord colourA, ColorWord colourB);
    void FillTriangle(const fVector3& a, const fVector3& b, const fVector3& c);
    void FillRect(int x, int y, int w, int h);
    // Corner colours top-left, top-right, bottom-left, bottom-right.
    void FillRect(int x, int y, int w, int h, ColorWord c0, ColorWord c1, ColorWord c2, ColorWord c3);
    void DrawRect(int x, int y, int w, int h);
    void DrawObliqueRect(int x, int y, int w, int h);
    void DrawObliqueRect2(int x, int y, int w, int h);
    // Nothing is drawn for a negative count, or for an outline of 0 segments.
    void DrawCircle(int x, int y, float r, int segments);
    void FillCircle(int x, int y, float r, int segments);
    void FillCircle(int x, int y, float r, ColorWord centreColour, ColorWord rimColour, int segments);
    // Nothing is drawn for fewer than 2 segments.
    void FillEllipse(int x, int y, float rx, int ry, int startDeg, int endDeg, ColorWord centreColour,
                     ColorWord rimColour, int segments);
    void FillEllipse(int x, int y, float rx, int ry, ColorWord centreColour, ColorWord rimColour, int segments);

    // Images, texture binding and vertex-array primitives (Graphics3DImage.cpp).
    void DrawImageEx(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw, float vh,
                     int flip, ColorWord colour, int flags);
    void DrawImage(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw, float vh, int flip,
                   int alpha);
    void DrawImageEx2(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw, float vh,
                      int flip, int flags, ColorWord colour, ColorWord c0, ColorWord c1, ColorWord c2, ColorWord c3);
    // Eight floats: the four corners top-left, top-right, bottom-left, bottom-right.
    int CalcImageDrawPosition(float* out, float x, float y, float w, float h, int flip, int flags) const;
    int CalcImageDrawUV(float* out, const QelTexture& tex, float u, float v, float uw, float vh, int flip) const;
    void SetImagePrimitiveEx(QelElementPrimitive& prim, QelTexture& tex, int part, float x, float y, float w, float h,
                             float u, float v, float uw, float vh, int flip, int blend, int flags);
    void BindTexture(QelTexture& tex);
    void BindTexture(QelTexture& tex, const color4f& tint);
    void ResetBindTexture();
    void DrawPrimitive(QelPrimitive& prim);
    void BeginElementsPrimitive(QelElementPrimitive& prim);
    void DrawElementsPrimitive(QelElementPrimitive& prim, int part);
    void DrawElementsPrimitive(QelElementPrimitive& prim, int ignored, int part);
    void EndElementsPrimitive(QelElementPrimitive& prim);
    void ReadPixels(QelTexture* texture);

    // Immediate mode (Graphics3DImmediate.cpp).
    void SetAttr(int bits);
    void ResetAttr();
    void Begin(int type, int capacity);
    void Vertex3f(float x, float y, float z);
    void Vertex3f(const fVector3& v);
    void TexCoord2f(float u, float v);
    void Color4d(int r, int g, int b, int a);
    void Normal3f(float x, float y, float z);
    void Normal3f(const fVector3& n);
    void End();
    void VertexPointer(const float* p);
    void ColorPointer(const uint8_t* p);
    void TexCoordPointer(const float* p);
    void NormalPointer(const float* p);
    void DrawArrays(int type, int count);

    // Text through the current font; nothing and 0 without one (Graphics3DText.cpp).
    int DrawString(const char* text, int x, int y, int flags);
    int DrawStringR(const char* text, int x, int y, int flags, int width);
    int DrawNumberString(int value, int x, int y, int flags, int digits, bool zeroPad);
    int GetStringWidth(const char* text);
    int GetStringWidthR(const char* text, int width);
    int GetStringHeightR(const char* text, int width);
    void SetFont(QelFont* f);
    void SetupDefaultFont(QelFont* f);
    void SetFontSize(float size);
    void SetDefaultFontSize();
    int GetFontSize() const;
    int GetFontViewSize() const;
    float GetNowFontSize() const;

    QelView* defaultView;
    QelView* currentView;
    QelTexture* destinationTexture;
    int32_t matrixMode;
    // kModelView and kProjection, always what was last loaded into GL.
    fMatrix44 matrices[2];
    int32_t matrixStackDepth;
    fMatrix44 matrixStack[kMatrixStackLevels][2];
    int32_t texEnvModeCache;
    // The last blend mode set; kBlendUnknown after code changed blending directly.
    int32_t blendMode;
    ColorWord clearColor;
    // Draw colour of untextured primitives and of text; callers write it before drawing.
    ColorWord materialColor;
    QelFont* font;
    QelFont* defaultFont;
    // x, y, width, height in device pixels.
    float viewport[4];
    int32_t clipRect[4];
    bool scissorOn;
    int32_t scissorSlot;
    float scissorRects[kScissorSlots][4];
    GLuint boundTextureName;
    int32_t attributeBits;
    // Immediate mode between Begin and End.
    GLenum immediateType;
    int32_t immediateCapacity;
    int32_t immediateVertexCount, immediateTexCoordCount, immediateColorCount, immediateNormalCount;
    float* immediatePositions;
    float* immediateTexCoords;
    uint8_t* immediateColors;
    float* immediateNormals;
    // x, y and the larger of the two; 1 on this platform.
    float screenScale[3];
    // Logical units per device pixel in x and y.
    float screenRatio[2];
    // Written whole by effect environment colours.
    QelEnvColorBlock envBlock;
    bool alphaTestOn;
};
