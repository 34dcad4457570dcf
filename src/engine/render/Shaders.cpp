#include "engine/render/Shaders.h"

#include <string>

namespace Kelvo {
namespace {

const std::string Frame = R"(
layout(std140) uniform Frame
{
    mat4 viewProjection, screenToWorld, worldToSun;
    vec3 eye, toSun, sunLight, skyLight, groundLight, fogColor, lowColor;
    vec4 highColor;
    float gradientHeight, fogStart, fogDistance, fogHeight;
    float shadowTexel;
};
)";

const std::string Corners = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
)";

const std::string Surroundings = R"(
// The sky is brighter on the sun's side, which tells the faces in the shade apart.
vec3 Ambient(vec3 normal)
{
    return mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * dot(normal.xz, toSun.xz));
}

float Fog(vec3 point)
{
    float depth = max(distance(point, eye) - fogStart, 0.0) / fogDistance;
    return 1.0 - exp(-depth * exp(-max(point.y, 0.0) / fogHeight));
}

// Looking the shadow up a little off the face keeps the face from shading itself.
vec3 ShadowPoint(vec3 point, vec3 normal)
{
    return (worldToSun * vec4(point + (normal * 1.2 + toSun * 0.5) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
}
)";

const std::string Vertices = Frame + Corners + "layout(location = 2) in vec4 color;\n" + Surroundings;

/// Scenery with the light that `SceneryLightVertex` worked out for it.
const std::string LitVertices = Frame + Corners + R"(
layout(location = 2) in vec4 shade;
layout(location = 3) in vec4 sunAndShadow;
)" + Surroundings;

const std::string Instances = R"(
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec2 glowAndFloor;
)";

const std::string Lighting = R"(
struct Lit
{
    vec4 inShade;
    vec3 fromSun;
    vec3 shadowPoint;
};

Lit Light(vec3 point, vec3 normal, vec4 surface, float glow)
{
    return Lit(vec4(surface.rgb * mix(Ambient(normal), vec3(1.0), glow), surface.a),
               surface.rgb * sunLight * (max(dot(normal, toSun), 0.0) * (1.0 - glow)), ShadowPoint(point, normal));
}

Lit Fogged(Lit lit, vec3 point)
{
    float fog = Fog(point);
    return Lit(vec4(mix(lit.inShade.rgb, fogColor, fog), lit.inShade.a), lit.fromSun * (1.0 - fog), lit.shadowPoint);
}
)";

const std::string Placing = R"(
Lit Place(vec3 point, vec3 normal, vec4 surface, float glow)
{
    gl_Position = viewProjection * vec4(point, 1.0);
    return Fogged(Light(point, normal, surface, glow), point);
}
)";

const std::string Shading = R"(
uniform sampler2DShadow shadowMap;

vec4 Shade(vec4 inShade, vec3 fromSun, vec3 shadowPoint)
{
    return vec4(inShade.rgb + fromSun * textureLod(shadowMap, shadowPoint, 0.0), inShade.a);
}
)";

// The light on scenery changes only with the sky or the shadows, so all of it but the fog is worked out beforehand.
// Looking shadows up at each corner is the dearest part of a frame on a software renderer.
const std::string SceneryLightVertex = Vertices + Lighting + Shading + R"(
out vec4 shade;
out vec4 sunAndShadow;

void main()
{
    Lit lit = Light(position, normalAndGlow.xyz, color, normalAndGlow.w);
    shade = lit.inShade;
    sunAndShadow = vec4(lit.fromSun, textureLod(shadowMap, lit.shadowPoint, 0.0));
    gl_Position = vec4(0.0);
})";

const std::string SceneryVertex = LitVertices + Lighting + R"(
out vec4 shown;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    Lit lit = Fogged(Lit(shade, sunAndShadow.rgb, vec3(0.0)), position);
    shown = vec4(lit.inShade.rgb + lit.fromSun * sunAndShadow.a, lit.inShade.a);
})";

const std::string ModelVertex = Vertices + Instances + Lighting + Placing + Shading + R"(
out vec4 shown;

void main()
{
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 normal = normalize(vec4(normalAndGlow.xyz / max(squaredScale, 1e-12), 0.0) * rows);
    Lit lit = Place(vec4(position, 1.0) * rows, normal, color * tint, max(normalAndGlow.w, glowAndFloor.x));
    shown = Shade(lit.inShade, lit.fromSun, lit.shadowPoint);
})";

const std::string FacetedModelVertex = Vertices + Instances + R"(
out vec3 point;
out vec4 surface;
out float glow;

void main()
{
    point = vec4(position, 1.0) * rows;
    surface = color * tint;
    glow = max(normalAndGlow.w, glowAndFloor.x);
    gl_Position = viewProjection * vec4(point, 1.0);
})";

// A face is flat, so its normal stands across the ways in which its points move along the screen. Culling leaves only
// the faces that turn towards the eye, which tells the normal's side, mirrored or not.
const std::string FacetedModelFragment = Frame + Surroundings + Lighting + Shading + R"(
in vec3 point;
in vec4 surface;
in float glow;
out vec4 pixel;

void main()
{
    vec3 normal = normalize(cross(dFdx(point), dFdy(point)));
    normal = dot(normal, eye - point) < 0.0 ? -normal : normal;
    Lit lit = Fogged(Light(point, normal, surface, glow), point);
    pixel = Shade(lit.inShade, lit.fromSun, lit.shadowPoint);
})";

constexpr std::string_view PlainFragment = "in vec4 shown; out vec4 pixel; void main() { pixel = shown; }";

const std::string SharpSceneryVertex = LitVertices + Lighting + R"(
out vec4 inShade;
out vec3 fromSun, shadowPoint;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    Lit lit = Fogged(Lit(shade, sunAndShadow.rgb, ShadowPoint(position, normalAndGlow.xyz)), position);
    inShade = lit.inShade;
    fromSun = lit.fromSun;
    shadowPoint = lit.shadowPoint;
})";

const std::string SharpSceneryFragment = Shading + R"(
in vec4 inShade;
in vec3 fromSun, shadowPoint;
out vec4 pixel;

void main()
{
    pixel = Shade(inShade, fromSun, shadowPoint);
})";

const std::string FlatShadowVertex = Vertices + Instances + R"(
const vec3 Up = vec3(0.0, 1.0, 0.0);
// Clear of the floor and of a road on it.
const float Lift = 0.05;
out vec3 sunOverShade;
out vec3 shadowPoint;
out float height;

void main()
{
    vec3 point = vec4(position, 1.0) * rows;
    height = point.y - glowAndFloor.y;
    point += Up * Lift - toSun * (height / toSun.y);
    sunOverShade = sunLight * toSun.y * (1.0 - Fog(point)) / max(Ambient(Up), 0.01);
    shadowPoint = ShadowPoint(point, Up);
    gl_Position = viewProjection * vec4(point, 1.0);
})";

constexpr std::string_view FlatShadowFragment = R"(
uniform sampler2DShadow shadowMap;
in vec3 sunOverShade;
in vec3 shadowPoint;
in float height;
out vec4 pixel;

void main()
{
    if (height < 0.0)
        discard;
    pixel = vec4(1.0 / (1.0 + sunOverShade * textureLod(shadowMap, shadowPoint, 0.0)), 1.0);
})";

const std::string RibbonVertex = Vertices + R"(
out vec4 shown;

void main()
{
    shown = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

const std::string SkyVertex = Frame + R"(
out vec3 direction;

void main()
{
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    vec4 point = screenToWorld * vec4(corner, 0.0, 1.0);
    direction = point.xyz / point.w - eye;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

const std::string SkyFragment = Frame + R"(
in vec3 direction;
out vec4 pixel;

void main()
{
    float height = normalize(direction).y / gradientHeight;
    vec3 low = mix(fogColor, lowColor, smoothstep(0.0, 0.5, height));
    pixel = vec4(mix(low, highColor.rgb, smoothstep(0.25, 1.0, height)), 1.0);
})";

constexpr std::string_view OverWindowVertex = R"(
void main()
{
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 0.0, 1.0);
})";

// Where the brightness jumps, blends in the picture a little way to either side along the edge, which runs across the
// steepest change, and then the pixels further along it. A blend that strays out of the neighbours' range overshot a
// corner, and the shorter one is used. The near points lie within a pixel of the middle, so each is blended from the
// four of the eight pixels around it that surround it. A software renderer works through every line of this for every
// pixel, whatever the branches, and reading the picture between its pixels costs it several plain reads.
constexpr std::string_view SmoothEdgesFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

ivec2 here, last;

vec3 At(ivec2 offset)
{
    return texelFetch(picture, clamp(here + offset, ivec2(0), last), 0).rgb;
}

vec3 At(int x, int y)
{
    return At(ivec2(x, y));
}

float Brightness(vec3 color)
{
    return dot(color, vec3(0.3, 0.59, 0.11));
}

void main()
{
    here = ivec2(gl_FragCoord.xy);
    last = textureSize(picture, 0) - 1;
    vec3 middle = At(0, 0);
    vec3 toNw = At(-1, 1), toNe = At(1, 1), toSw = At(-1, -1), toSe = At(1, -1);
    vec3 toN = At(0, 1), toE = At(1, 0), toS = At(0, -1), toW = At(-1, 0);
    float m = Brightness(middle);
    float nw = Brightness(toNw), ne = Brightness(toNe), sw = Brightness(toSw), se = Brightness(toSe);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));

    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) / 32.0, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0);
    vec2 weight = abs(along / 6.0);
    bool east = along.x >= 0.0, north = along.y >= 0.0;
    vec3 ahead = mix(mix(middle, east ? toE : toW, weight.x),
                     mix(north ? toN : toS, east ? (north ? toNe : toSe) : (north ? toNw : toSw), weight.x), weight.y);
    vec3 behind = mix(mix(middle, east ? toW : toE, weight.x),
                      mix(north ? toS : toN, east ? (north ? toSw : toNw) : (north ? toSe : toNe), weight.x), weight.y);
    vec3 near = (ahead + behind) / 2.0;
    vec3 far = near / 2.0 + (At(ivec2(round(along / 2.0))) + At(ivec2(round(-along / 2.0)))) / 4.0;
    float reach = Brightness(far);
    bool even = highest - lowest < max(0.05, highest * 0.12);
    pixel = vec4(even ? middle : reach < lowest || reach > highest ? near : far, 1.0);
})";

// The depth is written as it was read, so that what is drawn over it is hidden where it would have been.
constexpr std::string_view BackdropFragment = R"(
uniform sampler2D picture;
uniform highp sampler2D depth;
out vec4 pixel;

void main()
{
    ivec2 here = ivec2(gl_FragCoord.xy);
    pixel = texelFetch(picture, here, 0);
    gl_FragDepth = texelFetch(depth, here, 0).r;
})";

const std::string CasterVertex = Vertices + "void main() { gl_Position = worldToSun * vec4(position, 1.0); }";

} // namespace

Shaders::Shaders()
    : sceneryLight(SceneryLightVertex, "void main() {}", {"shade", "sunAndShadow"}),
      scenery(SceneryVertex, PlainFragment),
      sharpScenery(SharpSceneryVertex, SharpSceneryFragment),
      models(ModelVertex, PlainFragment),
      facetedModels(FacetedModelVertex, FacetedModelFragment),
      flatShadows(FlatShadowVertex, FlatShadowFragment),
      ribbons(RibbonVertex, PlainFragment),
      sky(SkyVertex, SkyFragment),
      shadowCasters(CasterVertex, "void main() {}"),
      smoothEdges(OverWindowVertex, SmoothEdgesFragment),
      backdrop(OverWindowVertex, BackdropFragment)
{
    backdrop.Use();
    backdrop.Set("picture", Backdrop::PictureUnit);
    backdrop.Set("depth", Backdrop::DepthUnit);
}

const FrameBlock& Shaders::Prepare(const Viewpoint& view, const Atmosphere& air, const ShadowMap& shadows)
{
    block = FrameBlock{.viewProjection = view.viewProjection,
                       .screenToWorld = glm::inverse(view.viewProjection),
                       .worldToSun = shadows.Matrix(),
                       .eye = Vec4(view.eye, 1),
                       .toSun = Vec4(air.sunRotation * -Axis::Forward, 0),
                       .sunLight = ToVector(air.sunLight),
                       .skyLight = ToVector(air.skyLight),
                       .groundLight = ToVector(air.groundLight),
                       .fogColor = ToVector(air.fogColor),
                       .lowColor = ToVector(air.lowColor),
                       .highColor = ToVector(air.highColor),
                       .gradientHeight = std::sin(glm::radians(std::min(air.gradientHeight, 90.0f))),
                       .fogStart = air.fogStart,
                       .fogDistance = air.fogDistance,
                       .fogHeight = air.fogHeight,
                       .shadowTexel = Vec4(shadows.TexelSize())};

    // Every program's block and sampler are left at their default binding, which is 0.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows.Texture());
    return block;
}

} // namespace Kelvo
