/*
 * Manages the framebuffers that a frame passes through. The world is drawn into `WorldTarget`,
 * then copied or drawn through a program into a `FrameTarget`, which may in turn be copied to the
 * window. `Backdrop` keeps a picture with its depth to be drawn again, and `ShadowMap` holds depth
 * as seen from the sun. Storage is made anew only when a size or sample count changes. `Begin`
 * comes before drawing, and `ShadowMap::Fit` before its `Begin`. Framebuffer and texture bindings
 * are shared state, which many of these methods change.
 */
#include "engine/render/Targets.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kelvo {
namespace {

/// How far towards the sun, beyond the shadow box, something may stand and still cast its shadow into it.
constexpr float CasterReach = 50;

/// Keeps a shadow map's rim clear, so that whatever lies beyond it is in the sun.
constexpr int Rim = 1;

int DeviceValue(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// Works on whichever framebuffer is bound, so the caller binds it first. One sample is passed on
// as 0, since a multisampled renderbuffer cannot share a framebuffer with a plain texture, as
// `WorldTarget` pairs them.
void Attach(const Gl::Renderbuffer& buffer, GLenum attachment, GLenum format, Int2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void MakeTexture(const Gl::Texture& texture, GLenum format, GLenum layout, GLenum type, Int2 size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, layout, type, nullptr);
    // The default filter expects mipmaps, of which there are none, and GLES does not filter 32-bit
    // float depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Copies colour alone and leaves different framebuffers bound for reading and drawing, which is
// why the callers bind one for both afterwards.
void Copy(GLuint from, GLuint to, Int2 size)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

void FrameTarget::Begin(bool ownPicture, Int2 wantedSize)
{
    own = ownPicture;
    // While the own picture is not in use its storage stays, so coming back at the same size
    // allocates nothing.
    if (!own || wantedSize == size)
        return;
    size = wantedSize;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 1);
}

void FrameTarget::CopyToWindow() const
{
    if (own)
        Copy(framebuffer, 0, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldTarget::Begin(Int2 wantedSize, int wantedSamples)
{
    // Capped before it is compared: where the device allows 4 samples, a wish for 8 would
    // otherwise differ from `samples` and reallocate each frame.
    wantedSamples = std::min(wantedSamples, DeviceValue(GL_MAX_SAMPLES));
    if (wantedSize != size || wantedSamples != samples)
    {
        size = wantedSize;
        samples = wantedSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void WorldTarget::Allocate()
{
    // The shadow map may already be bound for this frame.
    const GLint bound = DeviceValue(GL_TEXTURE_BINDING_2D);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));

    // With multisampling, drawing goes to a renderbuffer and `picture` hangs on `resolved`, to be
    // filled by a copy. Without it, `picture` is drawn into directly.
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 1 ? resolved : drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (samples > 1)
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depthAndStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void WorldTarget::CopyTo(const FrameTarget& frame) const
{
    // GLES resolves samples only between equal formats, and a window's may differ, so they go into
    // `picture` first.
    if (samples > 1)
        Copy(drawn, resolved, size);
    Copy(samples > 1 ? resolved : drawn, frame.Id(), size);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Id());
}

void WorldTarget::DrawTo(const FrameTarget& frame, const Gl::Program& program) const
{
    if (samples > 1)
        Copy(drawn, resolved, size);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Id());
    glViewport(0, 0, size.x, size.y);
    program.Use();
    glBindVertexArray(noVertices);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    // No vertex data is supplied: the program has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Backdrop::Begin(Int2 wantedSize)
{
    if (wantedSize != size)
    {
        size = wantedSize;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Backdrop::Allocate()
{
    // The shadow map may already be bound for this frame.
    const GLint bound = DeviceValue(GL_TEXTURE_BINDING_2D);
    MakeTexture(picture, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, size);
    // A depth test turns the interpolated depth into the buffer's format, and does the same with a depth that a
    // program writes: kept as it came, it is turned into the same value as when it was drawn.
    MakeTexture(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, size);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// Draws into whichever framebuffer is bound, at the viewport that is set.
void Backdrop::DrawOver(const Gl::Program& program) const
{
    program.Use();
    glBindVertexArray(noVertices);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    glActiveTexture(GL_TEXTURE0 + DepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Neither may stay bound while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

bool ShadowMap::Fit(const Atmosphere& air, int wantedSize)
{
    // The inverse of the sun's rotation takes the world to a space where the light runs along +z.
    const glm::mat3 toSun = glm::mat3_cast(glm::conjugate(air.sunRotation));
    // With absolute values the matrix gives half the extent of the upright box around the turned
    // one: 10 by 10 turned by 45 degrees needs 7.07 each way, not 5.
    const Vec3 half = glm::mat3(glm::abs(toSun[0]), glm::abs(toSun[1]), glm::abs(toSun[2])) * air.shadowSize / 2.0f;
    const Mat4 wantedMatrix = glm::ortho(-half.x, half.x, -half.y, half.y, -half.z - CasterReach, half.z) *
                              glm::translate(Mat4(toSun), -air.shadowCenter);
    // Room for both rims, so that the scissor box in `Begin` never gets a negative width.
    wantedSize = std::clamp(wantedSize, 2 * Rim, DeviceValue(GL_MAX_TEXTURE_SIZE));
    if (wantedMatrix == matrix && wantedSize == size)
        return false;

    // `size` must be set before `Allocate` reads it. A new matrix alone keeps the texture.
    if (std::exchange(size, wantedSize) != wantedSize)
        Allocate();
    matrix = wantedMatrix;
    // World units per texel along the wider side: half extents of 60 and 40 at 1024 texels give
    // about 0.117.
    texelSize = 2 * std::max(half.x, half.y) / static_cast<float>(size);
    return true;
}

void ShadowMap::Allocate()
{
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Lookups beyond the map repeat its rim, which holds the cleared depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Begin() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Set after the clear, which has to reach the rim as well. At 1024 texels the box is 1022 wide
    // and starts at 1; it counts only while the scissor test is on.
    glScissor(Rim, Rim, size - 2 * Rim, size - 2 * Rim);
}

} // namespace Kelvo
