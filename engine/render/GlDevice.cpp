/*
 * Builds and owns the GL objects that drawing needs, and controls when they are made and deleted.
 * create() compiles and links the shader, then makes the buffers and the white texture; if a step
 * fails, the half-built device is destroyed and its destructor cleans up. Released textures wait
 * in a list until beginFrame() or the destructor deletes them, as releasing makes no GL call.
 * Off-screen targets are made on first use and get new storage only when their size changes.
 */
#include "engine/render/GlDevice.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace engine {

namespace {

// No #version line: GLSL ES 1.00 on GL ES, GLSL 1.10 on a desktop context; both take this.
constexpr const char* kVertexShader = R"(
#ifdef GL_ES
precision highp float;
#endif
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_scale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_scale - vec2(1.0, 1.0), 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The texel is multiplied by the vertex colour, so a white texel leaves the vertex colour alone.
// That lets untextured triangles share this shader.
constexpr const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Longer messages are cut to 511 characters; GL's reported length leaves out the terminating zero.
std::string infoLog(GLuint object, bool isProgram) {
    std::array<char, 512> text{};
    GLsizei length = 0;
    if (isProgram) {
        glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    } else {
        glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// Returns 0 on failure, after logging the driver's message and deleting the shader.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GlDevice: the %s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
            infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Acts on the texture bound at the moment, so bind first. These settings belong to the texture,
// hence the call for each new one. The default minifying filter expects mipmaps, which are not
// made here; without GL_LINEAR the texture would be incomplete and sample as black.
void setSampling() {
    // Sprites are scaled freely: filter rather than show blocky pixels. Non-power-of-two sizes need clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the new texture bound to the active unit. Rows are read without padding, width × 4 bytes
// each.
GLuint makeTexture(int width, int height, const uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        log("GlDevice: no texture name for %d x %d", width, height);
        return 0;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    setSampling();
    return name;
}

} // namespace

std::shared_ptr<GlDevice> GlDevice::create() {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<GlDevice> device(new GlDevice());
    if (!device->build()) {
        return nullptr;
    }
    return device;
}

bool GlDevice::build() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    // Both shaders are compiled before this test, so one run logs the errors of both. Deleting the
    // name 0 is ignored by GL, so the one that failed needs no special case.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex); // the program keeps them while it lives
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log("GlDevice: the shader does not link: %s", infoLog(program_, true).c_str());
        // The program is left to the destructor, which runs when create() drops the device.
        return false;
    }
    position_ = glGetAttribLocation(program_, "a_position");
    color_ = glGetAttribLocation(program_, "a_color");
    texCoord_ = glGetAttribLocation(program_, "a_texCoord");
    scale_ = glGetUniformLocation(program_, "u_scale");
    glUseProgram(program_);
    // Sets a uniform of the program in use, so it must follow glUseProgram. Unit 0 matches the
    // GL_TEXTURE0 that beginFrame() makes active.
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);

    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    // Made directly rather than through uploadTexture, so it is not counted among the live
    // textures.
    white_ = makeTexture(1, 1, white.data());
    return white_ != 0;
}

// Needs the context current unless the device was abandoned. Names still 0, from a build that
// stopped early or a target never used, are ignored by GL.
GlDevice::~GlDevice() {
    if (abandoned_) {
        return;
    }
    for (unsigned name : released_) {
        glDeleteTextures(1, &name);
    }
    glDeleteTextures(1, &white_);
    deleteTarget(firstTarget_);
    deleteTarget(otherTarget_);
    const std::array<GLuint, 2> buffers{vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers.data());
    glDeleteProgram(program_);
}

unsigned GlDevice::uploadTexture(int width, int height, const uint8_t* rgba) {
    const GLuint name = makeTexture(width, height, rgba);
    liveTextures_ += name != 0 ? 1 : 0;
    return name;
}

// Pass only names from uploadTexture, and each just once: beginFrame() subtracts the length of
// this list from the live count. Until then a released texture still counts as live.
void GlDevice::releaseTexture(unsigned name) {
    if (name != 0) {
        released_.push_back(name);
    }
}

void GlDevice::beginFrame() {
    if (!released_.empty()) {
        glDeleteTextures(static_cast<GLsizei>(released_.size()), released_.data());
        liveTextures_ -= released_.size();
        released_.clear();
    }
    // Bindings are state of the context, not of this object, so they are set again for each frame.
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glActiveTexture(GL_TEXTURE0);
}

// If the first request is 800 × 600, that size goes to the first target, and a later 1024 × 768
// goes to the other. Asking for 800 × 600 again finds its storage unchanged.
bool GlDevice::bindOffscreen(int width, int height) {
    const bool first = firstTarget_.framebuffer == 0 || (width == firstTarget_.width && height == firstTarget_.height);
    return bindTarget(first ? firstTarget_ : otherTarget_, width, height);
}

// On success the framebuffer stays bound, and drawing goes to it until another is bound. On
// failure the default framebuffer is bound instead.
bool GlDevice::bindTarget(OffscreenTarget& target, int width, int height) {
    if (target.framebuffer == 0) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // A new target has size 0 × 0, so its first use comes through here too. This also changes the
    // bound texture, so bind the one to draw with afterwards.
    if (width != target.width || height != target.height) {
        glBindTexture(GL_TEXTURE_2D, target.texture);
        // Null pixels allocate storage only; its contents are undefined until something is cleared
        // or drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        setSampling();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        target.width = width;
        target.height = height;
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GlDevice: the %d x %d off-screen framebuffer is incomplete (0x%x)", width, height, status);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target.width = 0; // try again next time
        target.height = 0;
        return false;
    }
    return true;
}

void GlDevice::deleteTarget(const OffscreenTarget& target) {
    glDeleteTextures(1, &target.texture);
    glDeleteFramebuffers(1, &target.framebuffer);
}

} // namespace engine
