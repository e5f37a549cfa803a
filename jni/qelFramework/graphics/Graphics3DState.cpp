/*
 * Keeps the renderer's record of its destination, viewport, scissor, colours and modes, and passes
 * changes on to GL. SetDestination points drawing at a texture's framebuffer and ResetDestination
 * brings it back to the default view, each loading a matching projection. SetScissor works from
 * the recorded viewport, screen ratio and destination, so those have to be set before it. Blend
 * mode and texture environment mode are cached and a repeated value is not sent, so GL code that
 * changes them elsewhere leaves the cache out of step.
 */
#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstring>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"

// The renderer's life, destinations, viewport, scissor, colours and cached GL state.

namespace {

// The OES framebuffer functions are not exported by every ES 1.1 library; they are fetched once from EGL.
struct FramebufferFunctions {
    // Either pointer may be null when EGL does not know the function, so both are tested before
    // use.
    PFNGLBINDFRAMEBUFFEROESPROC bind;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC check;
};

const FramebufferFunctions& Framebuffers() {
    static const FramebufferFunctions functions{
        reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES")),
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>(eglGetProcAddress("glCheckFramebufferStatusOES"))};
    return functions;
}

// Does nothing when the function was not found, which leaves the current framebuffer bound.
void BindFramebuffer(GLuint framebuffer) {
    if (Framebuffers().bind != nullptr) Framebuffers().bind(GL_FRAMEBUFFER_OES, framebuffer);
}

// An absent check function counts as incomplete.
bool IsFramebufferComplete() {
    return Framebuffers().check != nullptr && Framebuffers().check(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
}

// Asked once per process; the program makes no use of the answer.
bool s_ExtensionsAsked = false;

// The shift picks the channel: 24 red, 16 green, 8 blue, 0 alpha. A byte of 0x80 becomes 128 /
// 255, about 0.502.
constexpr float ByteToUnit(ColorWord word, int shift) {
    return static_cast<float>((word >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

QelGraphics3D::QelGraphics3D() {
    // Zeroes the fields Init does not set, such as the viewport, the scissor rectangles,
    // materialColor and the font pointer that the text calls test for null. It also wipes default
    // member values, so the class cannot have virtual functions or members whose constructors set
    // up state.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    Init();
}

// Sets the fields to match a fresh GL context and makes no GL call. The immediate buffer pointers
// are set to null without being freed.
void QelGraphics3D::Init() {
    defaultView = nullptr;
    currentView = nullptr;
    destinationTexture = nullptr;
    matrixStackDepth = 0;
    boundTextureName = 0;
    attributeBits = 0;
    immediateType = 0;
    immediateCapacity = 0;
    immediateVertexCount = immediateTexCoordCount = immediateColorCount = immediateNormalCount = 0;
    immediatePositions = nullptr;
    immediateTexCoords = nullptr;
    immediateColors = nullptr;
    immediateNormals = nullptr;
    // No mode has this value, so the first SetTextureEnvMode always reaches GL.
    texEnvModeCache = -1;
    // Blending is off in a new context, so a first request for the opaque mode can be skipped.
    blendMode = kBlendOpaque;
    // SetScissor divides by these, so they must not stay at zero.
    screenRatio[0] = screenRatio[1] = 1.0f;
    ResetEnvColorMode();
    alphaTestOn = false;
    scissorOn = false;
    scissorSlot = 0;
}

void QelGraphics3D::SetGLExtMethod() {
    if (s_ExtensionsAsked) return;
    glGetString(GL_EXTENSIONS);
    s_ExtensionsAsked = true;
}

void QelGraphics3D::Flush() {
    glFlush();
}

void QelGraphics3D::Finish() {
    glFinish();
}

// The host swaps the buffers.
void QelGraphics3D::SwapBuffer() {}

// Null keeps the earlier default view. A view is only recorded here; the framebuffer and
// projection are set by ResetDestination.
void QelGraphics3D::SetDefaultDestination(QelView* view) {
    if (view != nullptr) {
        defaultView = view;
        currentView = view;
        view->renderer = this;
    }
    SetScreenScale();
}

// Framebuffer 0 is the window surface. The GL viewport is not touched, so a caller coming back
// from a texture sets it with SetFixViewPort or SetViewPort.
void QelGraphics3D::ResetDestination() {
    currentView = nullptr;
    destinationTexture = nullptr;
    if (defaultView != nullptr) {
        BindFramebuffer(0);
        currentView = defaultView;
        SetMatrixMode(kProjection);
        LoadIdentity();
        // Height is passed before 0, so y runs down from the top and one unit is one view pixel.
        // SetDestination passes them the other way round for textures.
        Ortho(0.0f, static_cast<float>(defaultView->width), static_cast<float>(defaultView->height), 0.0f, -1024.0f,
              1024.0f);
        // Leaves the model-view matrix current, so that later matrix calls do not alter the
        // projection.
        SetMatrixMode(kModelView);
        LoadIdentity();
    }
    SetScreenScale();
}

// Unlike ResetDestination this binds no framebuffer and loads no projection; null falls back to
// the default view.
void QelGraphics3D::SetDestinationView(QelView* view) {
    if (view == nullptr) {
        ResetDestination();
        return;
    }
    currentView = view;
    view->renderer = this;
    SetScreenScale();
}

void QelGraphics3D::SetDestination(QelTexture* texture) {
    if (texture == nullptr) {
        ResetDestination();
        return;
    }
    BindFramebuffer(texture->framebuffer);
    // With an incomplete framebuffer the viewport and matrices stay as they were, but the texture
    // is still recorded as the destination.
    if (IsFramebufferComplete()) {
        // Covers the whole power-of-two texture, while GetDestinationWidth reports the image
        // width. The call goes straight to GL, so viewport[] keeps its earlier rectangle.
        glViewport(0, 0, texture->texWidth, texture->texHeight);
        SetMatrixMode(kProjection);
        LoadIdentity();
        Ortho(0.0f, static_cast<float>(texture->texWidth), 0.0f, static_cast<float>(texture->texHeight), -1024.0f,
              1024.0f);
        SetMatrixMode(kModelView);
        LoadIdentity();
    }
    currentView = nullptr;
    destinationTexture = texture;
    SetScreenScale();
}

// A view takes precedence over a texture; with neither the size is 0.
int QelGraphics3D::GetDestinationWidth() const {
    if (currentView != nullptr) return currentView->width;
    if (destinationTexture != nullptr) return destinationTexture->width;
    return 0;
}

int QelGraphics3D::GetDestinationHeight() const {
    if (currentView != nullptr) return currentView->height;
    if (destinationTexture != nullptr) return destinationTexture->height;
    return 0;
}

int QelGraphics3D::GetDestinationDrawWidth() const {
    return GetDestinationWidth();
}

int QelGraphics3D::GetDestinationDrawHeight() const {
    return GetDestinationHeight();
}

float QelGraphics3D::GetDestinationViewScaleX() const {
    return 1.0f;
}

float QelGraphics3D::GetDestinationViewScaleY() const {
    return 1.0f;
}

int QelGraphics3D::GetBaseOffSetX() const {
    return 0;
}

int QelGraphics3D::GetBaseOffSetY() const {
    return 0;
}

void QelGraphics3D::SetScreenScale() {
    screenScale[0] = GetDestinationViewScaleX();
    screenScale[1] = GetDestinationViewScaleY();
    // The larger of the two scales, which SetLineWidth uses.
    screenScale[2] = screenScale[0] > screenScale[1] ? screenScale[0] : screenScale[1];
}

void QelGraphics3D::ResetScreenScale() {
    screenScale[0] = screenScale[1] = screenScale[2] = 1.0f;
}

// Changes only GL and does not record the rectangle in viewport[]. With a texture destination
// currentView is null and nothing happens.
void QelGraphics3D::SetFixViewPort() {
    if (currentView != nullptr) glViewport(0, 0, currentView->width, currentView->height);
}

void QelGraphics3D::SetCenterViewPort() {}

// The recorded copy is what SetScissor and the text calls compute with, so a viewport they depend
// on has to be set here.
void QelGraphics3D::SetViewPort(int x, int y, int w, int h) {
    viewport[0] = static_cast<float>(x);
    viewport[1] = static_cast<float>(y);
    viewport[2] = static_cast<float>(w);
    viewport[3] = static_cast<float>(h);
    glViewport(x, y, w, h);
}

void QelGraphics3D::SetScreenRatio(float rx, float ry) {
    screenRatio[0] = rx;
    screenRatio[1] = ry;
}

// Stores the rectangle in the current slot as given, with y from the top, and then converts it for
// GL.
void QelGraphics3D::SetScissor(int x, int y, int w, int h) {
    float* rect = scissorRects[scissorSlot];
    rect[0] = static_cast<float>(x);
    rect[1] = static_cast<float>(y);
    rect[2] = static_cast<float>(w);
    rect[3] = static_cast<float>(h);
    glEnable(GL_SCISSOR_TEST);
    int left, bottom, width, height;
    if (destinationTexture == nullptr) {
        // GL counts rows from the bottom of the surface.
        const float rx = screenRatio[0], ry = screenRatio[1];
        left = static_cast<int>(rect[0] / rx + viewport[0]);
        // With a viewport of 0, 0, 800, 480 and ratio 1, the rectangle 10, 20, 100, 50 gets bottom
        // 480 - 70 = 410. With ratio 0.5 it becomes left 20, bottom 340, width 200, height 100.
        bottom = static_cast<int>(static_cast<float>(static_cast<int>(viewport[3])) - (rect[1] + rect[3]) / ry +
                                  viewport[1]);
        width = static_cast<int>(rect[2] / rx);
        height = static_cast<int>(rect[3] / ry);
    } else {
        left = static_cast<int>(rect[0]);
        // Textures use neither ratio nor viewport: at height 256 the same rectangle gets bottom
        // 256 - 20 - 50 = 186.
        bottom = static_cast<int>(static_cast<float>(destinationTexture->height) - rect[1] - rect[3]);
        width = static_cast<int>(rect[2]);
        height = static_cast<int>(rect[3]);
    }
    glScissor(left, bottom, width, height);
    scissorOn = true;
}

void QelGraphics3D::ResetScissor() {
    glDisable(GL_SCISSOR_TEST);
    scissorOn = false;
}

void QelGraphics3D::PushScissor() {
    // Only the slot index moves; GL keeps its rectangle until the next SetScissor. At the last
    // slot the index stays, so the next SetScissor overwrites that slot.
    if (scissorSlot <= kScissorSlots - 2) ++scissorSlot;
}

void QelGraphics3D::PopScissor() {
    if (scissorSlot > 0) --scissorSlot;
}

void QelGraphics3D::ClearScissor() {
    scissorSlot = 0;
}

// Recorded only; no GL call limits drawing to it.
void QelGraphics3D::SetClip(int x, int y, int w, int h) {
    clipRect[0] = x;
    clipRect[1] = y;
    clipRect[2] = w;
    clipRect[3] = h;
}

void QelGraphics3D::ClearClip() {}

ColorWord QelGraphics3D::CalcRGBAColor(int r, int g, int b, int a) {
    const auto ur = static_cast<uint32_t>(r), ug = static_cast<uint32_t>(g), ub = static_cast<uint32_t>(b),
               ua = static_cast<uint32_t>(a);
    // The masks keep each channel to its own byte: 255, 128, 64, 192 gives 0xFF8040C0. Values
    // outside 0 to 255 wrap instead of being clamped, so 300 becomes 44.
    return (ur << 24) | ((ug << 16) & 0xFFFFFFu) | ((ub << 8) & 0xFFFFu) | (ua & 0xFFu);
}

ColorWord QelGraphics3D::CalcRGBAColorf(float r, float g, float b, float a) {
    // The conversion truncates, so 0.5 becomes 127.
    return CalcRGBAColor(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f), static_cast<int>(b * 255.0f),
                         static_cast<int>(a * 255.0f));
}

void QelGraphics3D::SetPolygonColor(float r, float g, float b, float a) {
    glColor4f(r, g, b, a);
}

void QelGraphics3D::SetPolygonColor(const color4f& c) {
    glColor4f(c.r, c.g, c.b, c.a);
}

void QelGraphics3D::SetMaterialColor() {
    glColor4f(ByteToUnit(materialColor, 24), ByteToUnit(materialColor, 16), ByteToUnit(materialColor, 8),
              ByteToUnit(materialColor, 0));
}

void QelGraphics3D::ClearView() {
    glClearColor(ByteToUnit(clearColor, 24), ByteToUnit(clearColor, 16), ByteToUnit(clearColor, 8),
                 ByteToUnit(clearColor, 0));
    // GL limits a clear to the scissor box while the test is on, and leaves depth alone while
    // depth writes are off.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

struct BlendFunction {
    GLenum source;
    GLenum destination;
};

// Modes 1 to 7.
constexpr BlendFunction kBlendFunctions[] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ZERO, GL_SRC_COLOR},
    {GL_ONE_MINUS_DST_COLOR, GL_ZERO},
    {GL_ONE_MINUS_DST_COLOR, GL_ONE},
    {GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR},
};

}  // namespace

void QelGraphics3D::SetBlendMode(int mode) {
    if (mode == blendMode) return;
    // A mode outside the table is recorded too, though GL keeps the earlier blending.
    blendMode = mode;
    if (mode == kBlendOpaque) {
        glDisable(GL_BLEND);
    } else if (mode >= kBlendAlpha && mode <= kBlendExclusion) {
        // The table row is the mode less kBlendAlpha, so the rows have to stay in the order of the
        // mode constants.
        const BlendFunction& function = kBlendFunctions[mode - kBlendAlpha];
        glEnable(GL_BLEND);
        glBlendFunc(function.source, function.destination);
        // Takes effect only while the alpha test is on; fragments with alpha of 0.01 or less are
        // then dropped.
        glAlphaFunc(GL_GREATER, 0.01f);
    }
}

void QelGraphics3D::SetTextureEnvMode(QelTexture::TEXTURE_ENV_MODE mode) {
    if (mode == texEnvModeCache) return;
    // The enum value goes to GL unchanged, so its members must equal the GL constants. GL keeps
    // this mode per texture unit, while the cache holds a single value.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    texEnvModeCache = mode;
}

void QelGraphics3D::SetTextureEnvColor(float r, float g, float b, float a) {
    const GLfloat colour[4] = {r, g, b, a};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
}

void QelGraphics3D::SetTextureEnvColor(const color4f& c) {
    SetTextureEnvColor(c.r, c.g, c.b, c.a);
}

// Resets the stored block to white with nothing to add; no GL call is made.
void QelGraphics3D::ResetEnvColorMode() {
    envBlock.envColorMode = kEnvColorNone;
    for (float& channel : envBlock.envColor) channel = 1.0f;
    envBlock.envAddColor = {0.0f, 0.0f, 0.0f, 1.0f};
}

namespace {

void Enable(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

void QelGraphics3D::SetTextureEnable(bool on) {
    Enable(GL_TEXTURE_2D, on);
}

void QelGraphics3D::SetDepthTest(bool on) {
    Enable(GL_DEPTH_TEST, on);
}

void QelGraphics3D::SetClearDepth(float depth) {
    glClearDepthf(depth);
}

void QelGraphics3D::SetDepthFunc(unsigned func) {
    glDepthFunc(func);
}

void QelGraphics3D::SetDepthMask(bool on) {
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

// Has an effect only while depth writes are enabled through SetDepthMask.
void QelGraphics3D::ClearDepthBuffer() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

void QelGraphics3D::SetAlphaTest(bool on) {
    Enable(GL_ALPHA_TEST, on);
    alphaTestOn = on;
}

void QelGraphics3D::SetFogEnable(bool on) {
    Enable(GL_FOG, on);
}

// Fog grows evenly between the two distances: from 10 to 20, a fragment at 15 is half fogged.
// Equal distances would make GL divide by zero.
void QelGraphics3D::SetFogLinear(float start, float end) {
    glFogf(GL_FOG_MODE, static_cast<float>(GL_LINEAR));
    glFogf(GL_FOG_START, start);
    glFogf(GL_FOG_END, end);
}

void QelGraphics3D::SetFogExp(float density) {
    glFogf(GL_FOG_MODE, static_cast<float>(GL_EXP));
    glFogf(GL_FOG_DENSITY, density);
}

void QelGraphics3D::SetFogExp2(float density) {
    glFogf(GL_FOG_MODE, static_cast<float>(GL_EXP2));
    glFogf(GL_FOG_DENSITY, density);
}

void QelGraphics3D::SetFogColor(float r, float g, float b, float a) {
    const GLfloat colour[4] = {r, g, b, a};
    glFogfv(GL_FOG_COLOR, colour);
}

void QelGraphics3D::SetLineWidth(float w) {
    // Widths up to 1 are not scaled, so hairlines stay thin: at scale 2 a width of 3 becomes 6 and
    // 1 stays 1.
    glLineWidth(w > 1.0f ? w * screenScale[2] : w);
}
