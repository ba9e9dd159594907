/*
 * Draws frames with OpenGL ES 3: instanced meshes, a gradient sky, flat ground shadows,
 * full-screen grading and vignette, world overlays and UI. A frame starts with BeginFrame, goes on
 * with the 3D calls of its cameras, then DrawUi, and ends with EndFrame. When the scene scale is
 * below 1, the 3D part goes to a smaller framebuffer, which ResolveScene stretches into the window
 * before the UI, a read-back or the swap. Meshes are uploaded once per id and share one instance
 * buffer.
 */
#include "engine/render/GlesRenderBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/InstanceBatches.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Window.h"

namespace eng {

namespace {

// Per instance: the world matrix (locations 2-5), the normal matrix (6-8) and the emission (9), so one
// call draws every instance of a mesh and look.
const char* LIT_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec3 vEmission;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vLocal = aPosition;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

// One program serves four looks through uMode: 0 lit, 1 unlit, 2 lit with dissolve, 3 unlit with
// the arc cut. A light with w = 0 is a direction; others fade with the square of (1 - distance /
// range), so 0.25 is left at half the range. Linear fog from 10 to 50 keeps half the surface
// colour at distance 30, since (50 - 30) / 40 = 0.5. Dissolve hashes cells of 1/8 local unit, so
// whole blocks vanish together.
const char* LIT_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec3 vEmission;
uniform vec4 _Color;
uniform float _Arc1;
uniform float _Bang_Value;
uniform int uMode;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[4];
uniform vec4 uLightColor[4];
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;
out vec4 outColor;
// Share of the surface's own colour left after fog: 1 near, 0 fully fogged. Mode 0 is no fog.
float FogFactor() {
    if (uFogMode == 0) return 1.0;
    float d = length(vWorld - uCameraPosition);
    if (uFogMode == 1) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    float k = uFogParams.x * d;
    return clamp(uFogMode == 2 ? exp(-k) : exp(-k * k), 0.0, 1.0);
}
vec4 Fogged(vec4 color) { return vec4(mix(uFogColor.rgb, color.rgb, FogFactor()), color.a); }
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1) * 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
    // Dissolve: "_Bang_Value" 1 is fully gone, 0 fully present.
    if (uMode == 2 && Hash(floor(vLocal * 8.0) + 0.5) < _Bang_Value) discard;
    // Arc: the first "_Arc1" degrees, clockwise from the top, are cut away.
    if (uMode == 3) {
        float angle = mod(degrees(atan(vLocal.x, vLocal.y)) + 360.0, 360.0);
        if (angle < _Arc1) discard;
    }
    vec3 emission = vEmission;
    if (uMode == 1 || uMode == 3) {
        outColor = Fogged(vec4(_Color.rgb + emission, _Color.a));
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 toLight;
        float attenuation = 1.0;
        if (uLightVector[i].w == 0.0) {
            toLight = normalize(uLightVector[i].xyz);
        } else {
            vec3 d = uLightVector[i].xyz - vWorld;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            attenuation = clamp(1.0 - dist / uLightColor[i].a, 0.0, 1.0);
            attenuation *= attenuation;
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * attenuation;
    }
    outColor = Fogged(vec4(_Color.rgb * light + emission, _Color.a));
}
)";

// A full-screen triangle whose pixels take the sky colour of their view direction.
const char* SKY_VERTEX = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The square root brings the zenith colour in quickly above the horizon: at up = 0.25 the mix is
// already half. Straight down, at up = -1, the horizon colour is dimmed to 0.6.
const char* SKY_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec3 vDirection;
uniform vec4 uZenith;
uniform vec4 uHorizon;
out vec4 outColor;
void main() {
    float up = normalize(vDirection).y;
    // Below the horizon the sky darkens a little towards the ground.
    vec3 color = up >= 0.0 ? mix(uHorizon.rgb, uZenith.rgb, sqrt(up)) : uHorizon.rgb * (1.0 + 0.4 * up);
    outColor = vec4(color, 1.0);
}
)";

const char* UI_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The vertex colour tints the atlas image; over a white texel it gives a flat colour.
const char* UI_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() { outColor = texture(uAtlas, vUv) * vColor; }
)";

// Makes one triangle from gl_VertexID alone, with corners (-1, -1), (3, -1) and (-1, 3), which
// covers the screen without a vertex buffer.
const char* POST_VERTEX = R"(#version 300 es
out vec2 vScreen;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vScreen = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Drawn twice over the scene: once multiplying (the grade), once blending black (the vignette).
const char* POST_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vScreen;
uniform int uEffect;
uniform float uStrength;
out vec4 outColor;
void main() {
    if (uEffect == 0) {
        outColor = vec4(mix(vec3(1.0), vec3(1.0, 0.9, 0.74), uStrength), 1.0);
    } else {
        float edge = smoothstep(0.45, 1.35, length(vScreen));
        outColor = vec4(0.0, 0.0, 0.0, edge * uStrength);
    }
}
)";

// On failure returns 0, having deleted the shader and put the driver's log into error. On success
// error is left as it was and the caller has to delete the shader.
unsigned Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
    // The fragment shader is compiled only after the vertex shader succeeded, so error holds the
    // first failure.
    const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion; GL frees it together with the program, so no
    // handle has to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Gives the uMode of the lit program for a material's shader name; a name not listed here is drawn
// lit.
int ShaderMode(const std::string& shader) {
    if (shader == "Unlit") return 1;
    if (shader == "Dissolve") return 2;
    if (shader == "Arc") return 3;
    return 0;
}

}  // namespace

// Needs a current GL context, since it queries and creates GL objects at once. If a program fails
// to build, _ready isn't set, the draw methods draw nothing and _error tells the cause.
GlesRenderBackend::GlesRenderBackend(Window& window) : _window(window) {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "unknown");
    };
    _renderer = text(GL_RENDERER);
    _version = text(GL_VERSION);
    _litProgram = Link(LIT_VERTEX, LIT_FRAGMENT, _error);
    // Each link waits for the one before it, so a later failure can't overwrite the first error.
    _uiProgram = _litProgram ? Link(UI_VERTEX, UI_FRAGMENT, _error) : 0;
    _skyProgram = _uiProgram ? Link(SKY_VERTEX, SKY_FRAGMENT, _error) : 0;
    _postProgram = _skyProgram ? Link(POST_VERTEX, POST_FRAGMENT, _error) : 0;
    if (!_litProgram || !_uiProgram || !_skyProgram || !_postProgram) return;
    // The sky and post triangles have no attributes, so this vertex array stays empty and serves
    // both.
    glGenVertexArrays(1, &_skyVao);
    glGenBuffers(1, &_instanceVbo);
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glGenBuffers(1, &_uiIbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    // The element buffer binding is stored in the vertex array, so it has to be made while _uiVao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Four bytes normalised to 0..1: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);
    glGenTextures(1, &_atlasTexture);
    _ready = true;
}

GlesRenderBackend::~GlesRenderBackend() {
    // The GL context must still be current here. The checks below skip objects that weren't
    // created, as after an early return from the constructor.
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ibo);
    }
    if (_instanceVbo) glDeleteBuffers(1, &_instanceVbo);
    if (_uiVao) glDeleteVertexArrays(1, &_uiVao);
    if (_uiVbo) glDeleteBuffers(1, &_uiVbo);
    if (_uiIbo) glDeleteBuffers(1, &_uiIbo);
    if (_atlasTexture) glDeleteTextures(1, &_atlasTexture);
    if (_litProgram) glDeleteProgram(_litProgram);
    if (_uiProgram) glDeleteProgram(_uiProgram);
    if (_skyProgram) glDeleteProgram(_skyProgram);
    if (_postProgram) glDeleteProgram(_postProgram);
    if (_skyVao) glDeleteVertexArrays(1, &_skyVao);
    if (_sceneFramebuffer) glDeleteFramebuffers(1, &_sceneFramebuffer);
    if (_sceneColor) glDeleteTextures(1, &_sceneColor);
    if (_sceneDepth) glDeleteRenderbuffers(1, &_sceneDepth);
}

// Caches locations under keys such as "3:uMode"; the program is part of the key because names like
// uViewProjection occur in more than one. A name the program lacks gives -1, which is cached too,
// and GL ignores values set at -1.
int GlesRenderBackend::Uniform(unsigned program, const char* name) {
    std::string key = std::to_string(program) + ':' + name;
    auto it = _uniforms.find(key);
    if (it != _uniforms.end()) return it->second;
    const int location = glGetUniformLocation(program, name);
    _uniforms[key] = location;
    return location;
}

// Takes effect at the next BeginFrame. The scene can be shrunk but not enlarged: 0.5 by 0.5 on a
// 1920 by 1080 window gives a 960 by 540 target.
void GlesRenderBackend::SetSceneScale(float x, float y) {
    _sceneScaleX = std::clamp(x, 0.05f, 1.0f);
    _sceneScaleY = std::clamp(y, 0.05f, 1.0f);
}

void GlesRenderBackend::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    _passCalls = {};
    _sceneBound = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask: were it off, the depth buffer would keep its old values.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!_ready) return;
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(width * _sceneScaleX)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(height * _sceneScaleY)));
    // At full scale, or when the target can't be made, the window's framebuffer stays bound and
    // the scene is drawn straight into it.
    if ((sceneWidth == width && sceneHeight == height) || !EnsureSceneTarget(sceneWidth, sceneHeight)) return;
    // The 3D pass draws into the smaller target; the UI later draws into the window at full size.
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glViewport(0, 0, sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _sceneBound = true;
}

// Creates the objects once and gives them new storage only when the size changes. The stencil part
// is needed by DrawShadows. After a rebuild framebuffer 0 is bound, so the caller has to bind the
// target itself.
bool GlesRenderBackend::EnsureSceneTarget(int width, int height) {
    if (_sceneFramebuffer && _sceneWidth == width && _sceneHeight == height) return true;
    if (!_sceneFramebuffer) {
        glGenFramebuffers(1, &_sceneFramebuffer);
        glGenTextures(1, &_sceneColor);
        glGenRenderbuffers(1, &_sceneDepth);
    }
    glBindTexture(GL_TEXTURE_2D, _sceneColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _sceneDepth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A failed size is stored as 0, so the next frame tries again instead of taking the early
    // return.
    _sceneWidth = complete ? width : 0;
    _sceneHeight = complete ? height : 0;
    return complete;
}

// Clears _sceneBound first, so the copy is made at most once per BeginFrame and further calls
// return at once. Only colour is copied, stretched with linear filtering. The scene's depth stays
// behind, so anything drawn afterwards can't be hidden by the meshes.
void GlesRenderBackend::ResolveScene() {
    if (!_sceneBound) return;
    _sceneBound = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _sceneWidth, _sceneHeight, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
}

// The cache goes by id alone: once a mesh is uploaded, changes to its positions or indices don't
// reach the GPU under the same id.
const GlesRenderBackend::GpuMesh& GlesRenderBackend::Upload(const Mesh& mesh) {
    auto it = _meshes.find(mesh.Id());
    if (it != _meshes.end()) return it->second;
    GpuMesh gpu;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.Positions.size() * 6);
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        // A position without a normal gets one pointing up, so it is lit as if it faced the sky.
        const glm::vec3 n = i < mesh.Normals.size() ? mesh.Normals[i] : glm::vec3(0, 1, 0);
        interleaved.insert(interleaved.end(),
                           {mesh.Positions[i].x, mesh.Positions[i].y, mesh.Positions[i].z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &gpu.Vao);
    glGenBuffers(1, &gpu.Vbo);
    glGenBuffers(1, &gpu.Ibo);
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    // Every mesh reads its instances from the one stream buffer, refilled before each instanced call.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // Divisor 1 steps an attribute once per instance, not per vertex. A location holds at most
    // four floats, so a matrix is fed column by column: column 2 of Model goes to location 4, 32
    // bytes into the matrix.
    const auto instanceAttribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column)
        instanceAttribute(2 + column, 4, offsetof(Instance, Model) + column * sizeof(glm::vec4));
    for (GLuint column = 0; column < 3; ++column)
        instanceAttribute(6 + column, 3, offsetof(Instance, NormalMatrix) + column * sizeof(glm::vec3));
    instanceAttribute(9, 4, offsetof(Instance, Emission));
    glBindVertexArray(0);
    gpu.Count = static_cast<int>(mesh.Indices.size());
    if (!mesh.Positions.empty()) {
        // Starting from the first point, not from zero, keeps the box tight for a mesh away from
        // its origin. DrawShadows uses the box to find a caster's height.
        gpu.Min = gpu.Max = mesh.Positions[0];
        for (const glm::vec3& p : mesh.Positions) {
            gpu.Min = glm::min(gpu.Min, p);
            gpu.Max = glm::max(gpu.Max, p);
        }
    }
    return _meshes[mesh.Id()] = gpu;
}

void GlesRenderBackend::DrawMeshes(const CameraView& camera, const FrameLighting& lighting,
                                   const std::vector<MeshDraw>& draws) {
    if (!_ready) return;
    glDepthMask(GL_TRUE);
    if (camera.ClearColorBuffer) {
        glClearColor(camera.ClearColor.r, camera.ClearColor.g, camera.ClearColor.b, camera.ClearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (camera.Sky) DrawSky(camera);
    } else {
        // Keeps the colours already drawn, so this view goes on top of them; depth is cleared so
        // that meshes of an earlier camera can't hide this one's.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Shadow calls have their own counter, so they are taken out on both sides: from 10 calls, 7
    // more of which 2 are shadows give 17 - 2 - 10 = 5 for Meshes.
    const int before = _drawCalls - _passCalls.Shadows;
    DrawSceneMeshes(camera, lighting, draws);
    _passCalls.Meshes += _drawCalls - _passCalls.Shadows - before;
    DrawPostEffects(camera);
}

// Sets the uniforms common to the pass, groups the draws into batches and issues one instanced
// call for each. The shadows come last and reuse the same batches and program.
void GlesRenderBackend::DrawSceneMeshes(const CameraView& camera, const FrameLighting& lighting,
                                        const std::vector<MeshDraw>& draws) {
    if (draws.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Meshes wind counter-clockwise in the engine's left-handed world; the view's z flip mirrors
    // them, so on screen their front faces run clockwise.
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_litProgram);
    const glm::mat4 viewProjection = camera.Projection * camera.View;
    glUniformMatrix4fv(Uniform(_litProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(Uniform(_litProgram, "uAmbient"), 1, glm::value_ptr(lighting.Ambient));
    // Lights past MAX_LIGHTS are ignored; unused slots stay zero and the shader stops at
    // uLightCount.
    const int count = std::min<int>(static_cast<int>(lighting.Lights.size()), FrameLighting::MAX_LIGHTS);
    glm::vec4 vectors[FrameLighting::MAX_LIGHTS]{}, colors[FrameLighting::MAX_LIGHTS]{};
    for (int i = 0; i < count; ++i) {
        const LightData& l = lighting.Lights[i];
        // The w tells the shader the kind: 0 for a direction, 1 for a position. Direction is the
        // way the light travels, so it is negated to point towards the light.
        vectors[i] =
            l.Type == LightType::Directional ? glm::vec4(-l.Direction, 0.0f) : glm::vec4(l.Position, 1.0f);
        // The range travels in alpha and is kept above 0 because the shader divides by it.
        colors[i] = glm::vec4(l.Color * l.Intensity, std::max(l.Range, 1e-3f));
    }
    glUniform1i(Uniform(_litProgram, "uLightCount"), count);
    glUniform4fv(Uniform(_litProgram, "uLightVector"), FrameLighting::MAX_LIGHTS, glm::value_ptr(vectors[0]));
    glUniform4fv(Uniform(_litProgram, "uLightColor"), FrameLighting::MAX_LIGHTS, glm::value_ptr(colors[0]));
    glUniform3fv(Uniform(_litProgram, "uCameraPosition"), 1, glm::value_ptr(camera.Position));
    glUniform1i(Uniform(_litProgram, "uFogMode"), camera.Fog.Enabled ? std::clamp(camera.Fog.Mode, 1, 3) : 0);
    glUniform4fv(Uniform(_litProgram, "uFogColor"), 1, glm::value_ptr(camera.Fog.Color));
    glUniform3f(Uniform(_litProgram, "uFogParams"), camera.Fog.Density, camera.Fog.Start, camera.Fog.End);
    _batches.Build(draws);
    for (const InstanceBatch& batch : _batches.Batches()) {
        const GpuMesh& gpu = Upload(*batch.MeshData);
        const Material& m = *batch.MaterialData;
        _instances.clear();
        for (const uint32_t index : batch.Draws) {
            const MeshDraw& draw = draws[index];
            const Material& own = *draw.MaterialData;
            // Emission is read from each draw's own material, while the uniforms below come from
            // the batch's material, so the instances of one call may glow differently.
            const glm::vec4 emission =
                own.GetColor("_EmissionColor") +
                (own.HasProperty("_Emission") ? own.GetColor("_Emission") : glm::vec4(0.0f));
            // The inverse transpose keeps normals perpendicular under uneven scale: when x is
            // stretched by 2, the normal's x is halved, and the shader normalises the result.
            _instances.push_back({draw.Model, glm::inverseTranspose(glm::mat3(draw.Model)), emission});
        }
        glUniform4fv(Uniform(_litProgram, "_Color"), 1, glm::value_ptr(m.GetColor("_Color")));
        glUniform1f(Uniform(_litProgram, "_Arc1"), m.GetFloat("_Arc1"));
        glUniform1f(Uniform(_litProgram, "_Bang_Value"), m.GetFloat("_Bang_Value"));
        glUniform1i(Uniform(_litProgram, "uMode"), ShaderMode(m.Shader()));
        DrawInstances(gpu);
    }
    // Drawn after the meshes, since shadows are tested against their depth and multiply the
    // colours already there.
    if (camera.Shadows) {
        const int before = _drawCalls;
        DrawShadows(camera, draws);
        _passCalls.Shadows += _drawCalls - before;
    }
    glBindVertexArray(0);
}

// Draws _instances with the program and state the caller has set. The mesh's vertex array already
// points at _instanceVbo, so refilling that buffer is enough. glBufferData gives it new storage,
// so calls issued earlier still read their own data.
void GlesRenderBackend::DrawInstances(const GpuMesh& gpu) {
    if (_instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(gpu.Vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.Count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(_instances.size()));
    ++_drawCalls;
}

// Both effects work by blending alone, so the scene needn't be read as a texture. They change what
// is in the framebuffer now; overlays and UI drawn later keep their colours.
void GlesRenderBackend::DrawPostEffects(const CameraView& camera) {
    if (camera.ColorGrading <= 0.0f && camera.Vignette <= 0.0f) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glUseProgram(_postProgram);
    glBindVertexArray(_skyVao);
    if (camera.ColorGrading > 0.0f) {
        // The result is source times destination: at strength 1 red is kept and blue is multiplied
        // by 0.74, which warms the picture.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glUniform1i(Uniform(_postProgram, "uEffect"), 0);
        glUniform1f(Uniform(_postProgram, "uStrength"), std::min(camera.ColorGrading, 1.0f));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_drawCalls;
    }
    if (camera.Vignette > 0.0f) {
        // Black blended by alpha, which is 0 up to 0.45 from the centre and reaches full strength
        // at 1.35, just short of the corners at about 1.41.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(Uniform(_postProgram, "uEffect"), 1);
        glUniform1f(Uniform(_postProgram, "uStrength"), std::min(camera.Vignette, 1.0f));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_drawCalls;
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

// Runs right after the clear and leaves the cleared depth as it is, so the meshes drawn next cover
// the sky at whatever distance they stand.
void GlesRenderBackend::DrawSky(const CameraView& camera) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(_skyProgram);
    // The shader turns each corner into a near and a far world point; subtracting them cancels the
    // camera's position and leaves the view direction.
    const glm::mat4 inverse = glm::inverse(camera.Projection * camera.View);
    glUniformMatrix4fv(Uniform(_skyProgram, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(Uniform(_skyProgram, "uZenith"), 1, glm::value_ptr(camera.SkyZenith));
    glUniform4fv(Uniform(_skyProgram, "uHorizon"), 1, glm::value_ptr(camera.SkyHorizon));
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++_drawCalls;
}

void GlesRenderBackend::DrawShadows(const CameraView& camera, const std::vector<MeshDraw>& draws) {
    const glm::vec3 l = camera.ShadowDirection;
    if (l.y > -1e-3f) return;  // a light at or below the horizon casts nothing onto the ground
    // Flattens world points onto a plane just above y = 0 along the light. Flattened triangles of one or
    // several casters overlap at the same depth, where a depth test alone lets some of them through in
    // stripes: the stencil lets each ground pixel be darkened once. A slope-scaled depth bias keeps the
    // shadow off the ground's own depth at grazing views; shadows write no depth.
    glm::mat4 flatten(1.0f);
    // Shifts x by -l.x / l.y per unit of height: with l = (1, -2, 0), a point at height 4 lands 2
    // further along x. The column's zero y drops the height, and the translation below sets it to
    // 0.01.
    flatten[1] = glm::vec4(-l.x / l.y, 0.0f, -l.z / l.y, 0.0f);
    flatten[3] = glm::vec4(0.0f, 0.01f, 0.0f, 1.0f);
    // glClear obeys the stencil mask, so all bits are enabled first.
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // The first visible fragment finds 0 and raises it to 1, so later ones at that pixel fail the
    // test for 0. A fragment that fails the depth test leaves the count alone, so a hidden shadow
    // doesn't use up the pixel.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    // Flattening can turn triangles over, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    // The colour acts as a factor on the ground, so light or fog mixed into it would change how
    // much it darkens.
    glUniform1i(Uniform(_litProgram, "uMode"), 1);
    glUniform1i(Uniform(_litProgram, "uFogMode"), 0);
    glUniform4fv(Uniform(_litProgram, "_Color"), 1, glm::value_ptr(camera.ShadowColor));
    // Every shadow has the one colour, and the stencil makes their order invisible: one call per mesh.
    for (const InstanceBatch& batch : _batches.Batches()) {
        const GpuMesh& gpu = Upload(*batch.MeshData);
        std::vector<Instance>& casters = _shadowInstances[batch.MeshData->Id()];
        for (const uint32_t index : batch.Draws) {
            const MeshDraw& draw = draws[index];
            // Only materials drawn in the plain lit mode with alpha of at least 0.5 cast a shadow.
            if (ShaderMode(draw.MaterialData->Shader()) != 0 || draw.MaterialData->GetColor().a < 0.5f)
                continue;
            // The ground itself and whatever lies flat on or under it casts no shadow.
            float top = -1e9f;
            // The bits of corner pick min or max on each axis: corner 5, binary 101, is max x, min
            // y, max z. The highest corner in the world is at or above the highest point of the
            // mesh, even when it is rotated.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local((corner & 1) ? gpu.Max.x : gpu.Min.x,
                                      (corner & 2) ? gpu.Max.y : gpu.Min.y,
                                      (corner & 4) ? gpu.Max.z : gpu.Min.z);
                top = std::max(top, (draw.Model * glm::vec4(local, 1.0f)).y);
            }
            if (top < 0.05f) continue;
            // Emission has to be zero because the unlit mode adds it to the shadow colour; the
            // normal matrix has no effect in that mode.
            casters.push_back({flatten * draw.Model, glm::mat3(1.0f), glm::vec4(0.0f)});
        }
    }
    for (auto& [id, casters] : _shadowInstances) {
        if (casters.empty()) continue;
        // Swapping lends the list to DrawInstances without a copy; swapping back lets each mesh
        // keep its capacity for the next frame.
        _instances.swap(casters);
        DrawInstances(_meshes.at(id));
        _instances.swap(casters);
        casters.clear();
    }
    // DrawSceneMeshes sets neither the stencil test, the polygon offset nor the depth function, so
    // they have to be put back here for the next camera.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Brings the GPU copy up to date: the whole image when its size changed, nothing when the version
// matches, else the rows changed since the last upload. The atlas stays bound on the active
// texture unit, so callers select unit 0 first.
void GlesRenderBackend::UploadAtlas(TextureAtlas& atlas) {
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    if (_atlasSize != atlas.Size()) {
        _atlasSize = atlas.Size();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _atlasSize, _atlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     atlas.Pixels().data());
        _atlasVersion = atlas.Version();
        atlas.ClearDirty();
        return;
    }
    if (_atlasVersion == atlas.Version()) return;
    const int first = atlas.DirtyFirstRow();
    const int last = atlas.DirtyLastRow();
    // The last row is exclusive: first 10 and last 14 send 4 rows, starting at byte 10 *
    // _atlasSize * 4.
    if (last > first) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, _atlasSize, last - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        atlas.Pixels().data() + static_cast<size_t>(first) * _atlasSize * 4);
    }
    _atlasVersion = atlas.Version();
    atlas.ClearDirty();
}

void GlesRenderBackend::DrawWorldOverlay(const CameraView& camera, const UiBatch& batch,
                                         const std::vector<Gizmos::Line>& lines, TextureAtlas& atlas) {
    if (!_ready || (batch.Indices().empty() && lines.empty())) return;
    // Lines sample the atlas's white texel (registered on first use, so before the upload), which lets the
    // UI program draw them in their own colours.
    const glm::vec4 whiteUv = SpriteLibrary::Instance().White().Uv;
    glActiveTexture(GL_TEXTURE0);
    UploadAtlas(atlas);
    // As every transparent draw: hidden by the meshes in front, hiding nothing behind it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_uiProgram);
    glUniform1i(Uniform(_uiProgram, "uAtlas"), 0);
    glBindVertexArray(_uiVao);
    if (!batch.Indices().empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
                     batch.Vertices().data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(uint32_t)),
                     batch.Indices().data(), GL_STREAM_DRAW);
        for (const UiDrawCommand& command : batch.Commands()) {
            if (command.IndexCount == 0) continue;
            glUniformMatrix4fv(Uniform(_uiProgram, "uViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(command.ViewProjection));
            // The last argument is a byte offset into the bound index buffer: FirstIndex 6 becomes
            // byte 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<uintptr_t>(command.FirstIndex) * sizeof(uint32_t)));
            ++_drawCalls;
        }
    }
    if (!lines.empty()) {
        // The centre of the white image, as far as possible from neighbours that linear filtering
        // could mix in at its edge.
        const glm::vec2 white((whiteUv.x + whiteUv.z) * 0.5f, (whiteUv.y + whiteUv.w) * 0.5f);
        std::vector<UiVertex> vertices;
        vertices.reserve(lines.size() * 2);
        for (const Gizmos::Line& line : lines) {
            const uint32_t color = UiBatch::Pack(line.Color);
            vertices.push_back({line.From, white, color});
            vertices.push_back({line.To, white, color});
        }
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        const glm::mat4 viewProjection = camera.Projection * camera.View;
        glUniformMatrix4fv(Uniform(_uiProgram, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
        ++_drawCalls;
    }
    glBindVertexArray(0);
    // Depth writes and comparison go back to what the next camera's clear and meshes rely on.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void GlesRenderBackend::DrawUi(const UiBatch& batch, TextureAtlas& atlas) {
    // Comes before the early return, so the scene reaches the window even in a frame without UI.
    ResolveScene();
    if (!_ready || batch.Indices().empty()) return;
    const int before = _drawCalls;
    glActiveTexture(GL_TEXTURE0);
    UploadAtlas(atlas);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: a half-transparent source over
    // alpha 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_uiProgram);
    glUniform1i(Uniform(_uiProgram, "uAtlas"), 0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    // Remembers whether the scissor test is on, so that consecutive clipped commands change only
    // the rectangle.
    bool scissor = false;
    for (const UiDrawCommand& command : batch.Commands()) {
        if (command.IndexCount == 0) continue;
        if (command.Clipped) {
            // The clip is in device coordinates: whole pixels of the UI pass, rounded outward.
            const auto px = [](float ndc, int size) {
                return (ndc * 0.5f + 0.5f) * static_cast<float>(size);
            };
            // On a width of 1001, a clip from -0.5 to 0.5 spans 250.25 to 750.75 and becomes
            // pixels 250 to 751.
            const int x0 = static_cast<int>(std::floor(px(command.Clip.x, _width)));
            const int y0 = static_cast<int>(std::floor(px(command.Clip.y, _height)));
            const int x1 = static_cast<int>(std::ceil(px(command.Clip.z, _width)));
            const int y1 = static_cast<int>(std::ceil(px(command.Clip.w, _height)));
            // An empty clip shows nothing, and glScissor rejects a negative size.
            if (x1 <= x0 || y1 <= y0) continue;
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        glUniformMatrix4fv(Uniform(_uiProgram, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(command.ViewProjection));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(command.FirstIndex) * sizeof(uint32_t)));
        ++_drawCalls;
    }
    // The scissor also limits glClear, so leaving it on would cut the next frame's clear.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    _passCalls.Ui += _drawCalls - before;
}

// Has to run before EndFrame, as the back buffer's contents are undefined after a swap. When the
// backend isn't ready or the size is empty, it returns false and leaves the outputs alone.
bool GlesRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!_ready || _width <= 0 || _height <= 0) return false;
    ResolveScene();
    width = _width;
    height = _height;
    std::vector<uint8_t> flipped(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // GL delivers the bottom row first: with height 3, output row 0 comes from row 2.
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &flipped[static_cast<size_t>(height - 1 - y) * row],
                    row);
        // The window is opaque; the alpha left by blending is not part of the picture.
        for (size_t x = 3; x < row; x += 4) rgba[static_cast<size_t>(y) * row + x] = 255;
    }
    return glGetError() == GL_NO_ERROR;
}

void GlesRenderBackend::EndFrame() {
    // Covers frames in which neither DrawUi nor ReadPixels has copied the scene to the window.
    ResolveScene();
    _window.Swap();
}

}  // namespace eng
