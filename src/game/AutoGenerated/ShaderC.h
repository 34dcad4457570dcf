/*
 * Computes ids for material properties at compile time by hashing their names. Each literal starts
 * with an underscore; the identifier drops it and appends the kind, such as Color, Texture, Range,
 * Float or Vector. That ending informs the reader alone: every constant has the type NameHash
 * returns, so the type cannot show that an id is used with a value of another kind. The entries do
 * not depend on one another, and their order has no effect.
 */
#pragma once

#include "engine/NameHash.h"

/// Ids of material properties, each named after its property and that property's kind.
namespace ShaderC {

// The last part is the kind and the rest is the property, so Color_Outside_Color stands for
// "_Color_Outside". The leading Color belongs to the name and is hashed; the trailing one is not.
inline constexpr auto Color_Outside_Color = Kelvo::NameHash("_Color_Outside");
inline constexpr auto Color_Inside_Color = Kelvo::NameHash("_Color_Inside");
inline constexpr auto Color_Edge_Color = Kelvo::NameHash("_Color_Edge");
// The property itself starts with Texture, so the word occurs twice and only the last one is the
// kind.
inline constexpr auto Texture_Outside_Alpha_Texture = Kelvo::NameHash("_Texture_Outside_Alpha");
// Alpha and Fade belong to the same side, yet one is a texture and the other a range, so read the
// ending before choosing how to set it.
inline constexpr auto Texture_Outside_Fade_Range = Kelvo::NameHash("_Texture_Outside_Fade");
inline constexpr auto Texture_Inside_Alpha_Texture = Kelvo::NameHash("_Texture_Inside_Alpha");
inline constexpr auto Texture_Inside_Fade_Range = Kelvo::NameHash("_Texture_Inside_Fade");
// Reads like a texture but is a vector.
inline constexpr auto Texture_Tiling_Vector = Kelvo::NameHash("_Texture_Tiling");
inline constexpr auto QueueOffset_Float = Kelvo::NameHash("_QueueOffset");
inline constexpr auto QueueControl_Float = Kelvo::NameHash("_QueueControl");
// The plainest case: "_Color" of kind Color. Longer names that begin the same way are separate
// properties, because the whole text is hashed.
inline constexpr auto Color_Color = Kelvo::NameHash("_Color");
inline constexpr auto Texture2D_Texture = Kelvo::NameHash("_Texture2D");
inline constexpr auto MainTex_Texture = Kelvo::NameHash("_MainTex");
inline constexpr auto FaceTex_Texture = Kelvo::NameHash("_FaceTex");
inline constexpr auto FaceColor_Color = Kelvo::NameHash("_FaceColor");
// X and Y are two separate floats with an id each, not one vector, so changing both takes two
// writes. The mask softness pair, the UV speeds and the underlay offsets are split in the same
// way.
inline constexpr auto VertexOffsetX_Float = Kelvo::NameHash("_VertexOffsetX");
inline constexpr auto VertexOffsetY_Float = Kelvo::NameHash("_VertexOffsetY");
inline constexpr auto MaskSoftnessX_Float = Kelvo::NameHash("_MaskSoftnessX");
inline constexpr auto MaskSoftnessY_Float = Kelvo::NameHash("_MaskSoftnessY");
inline constexpr auto ClipRect_Vector = Kelvo::NameHash("_ClipRect");
inline constexpr auto Padding_Float = Kelvo::NameHash("_Padding");
// The stencil entries, the cull mode and the color mask are of kind Float, though their names
// suggest whole-number settings.
inline constexpr auto StencilComp_Float = Kelvo::NameHash("_StencilComp");
inline constexpr auto Stencil_Float = Kelvo::NameHash("_Stencil");
inline constexpr auto StencilOp_Float = Kelvo::NameHash("_StencilOp");
inline constexpr auto StencilWriteMask_Float = Kelvo::NameHash("_StencilWriteMask");
inline constexpr auto StencilReadMask_Float = Kelvo::NameHash("_StencilReadMask");
inline constexpr auto CullMode_Float = Kelvo::NameHash("_CullMode");
inline constexpr auto ColorMask_Float = Kelvo::NameHash("_ColorMask");
// Distinct from Diffuse_Range further down, whose text is "_Diffuse".
inline constexpr auto DiffusePower_Range = Kelvo::NameHash("_DiffusePower");
inline constexpr auto FaceUVSpeedX_Range = Kelvo::NameHash("_FaceUVSpeedX");
inline constexpr auto FaceUVSpeedY_Range = Kelvo::NameHash("_FaceUVSpeedY");
inline constexpr auto FaceDilate_Range = Kelvo::NameHash("_FaceDilate");
inline constexpr auto OutlineColor_Color = Kelvo::NameHash("_OutlineColor");
inline constexpr auto OutlineTex_Texture = Kelvo::NameHash("_OutlineTex");
inline constexpr auto OutlineUVSpeedX_Range = Kelvo::NameHash("_OutlineUVSpeedX");
inline constexpr auto OutlineUVSpeedY_Range = Kelvo::NameHash("_OutlineUVSpeedY");
inline constexpr auto OutlineWidth_Range = Kelvo::NameHash("_OutlineWidth");
inline constexpr auto OutlineSoftness_Range = Kelvo::NameHash("_OutlineSoftness");
inline constexpr auto Bevel_Range = Kelvo::NameHash("_Bevel");
inline constexpr auto BevelOffset_Range = Kelvo::NameHash("_BevelOffset");
inline constexpr auto BevelWidth_Range = Kelvo::NameHash("_BevelWidth");
inline constexpr auto BevelClamp_Range = Kelvo::NameHash("_BevelClamp");
inline constexpr auto BevelRoundness_Range = Kelvo::NameHash("_BevelRoundness");
inline constexpr auto LightAngle_Range = Kelvo::NameHash("_LightAngle");
// Not the same property as SpecColor_Color near the end: "_SpecularColor" and "_SpecColor" are
// hashed as different texts.
inline constexpr auto SpecularColor_Color = Kelvo::NameHash("_SpecularColor");
inline constexpr auto SpecularPower_Range = Kelvo::NameHash("_SpecularPower");
inline constexpr auto Reflectivity_Range = Kelvo::NameHash("_Reflectivity");
inline constexpr auto Diffuse_Range = Kelvo::NameHash("_Diffuse");
inline constexpr auto Ambient_Range = Kelvo::NameHash("_Ambient");
inline constexpr auto BumpMap_Texture = Kelvo::NameHash("_BumpMap");
inline constexpr auto BumpOutline_Range = Kelvo::NameHash("_BumpOutline");
inline constexpr auto BumpFace_Range = Kelvo::NameHash("_BumpFace");
inline constexpr auto ReflectFaceColor_Color = Kelvo::NameHash("_ReflectFaceColor");
inline constexpr auto ReflectOutlineColor_Color = Kelvo::NameHash("_ReflectOutlineColor");
inline constexpr auto Cube_Texture = Kelvo::NameHash("_Cube");
// Of kind Vector, despite the Matrix in its name.
inline constexpr auto EnvMatrixRotation_Vector = Kelvo::NameHash("_EnvMatrixRotation");
inline constexpr auto UnderlayColor_Color = Kelvo::NameHash("_UnderlayColor");
inline constexpr auto UnderlayOffsetX_Range = Kelvo::NameHash("_UnderlayOffsetX");
inline constexpr auto UnderlayOffsetY_Range = Kelvo::NameHash("_UnderlayOffsetY");
inline constexpr auto UnderlayDilate_Range = Kelvo::NameHash("_UnderlayDilate");
inline constexpr auto UnderlaySoftness_Range = Kelvo::NameHash("_UnderlaySoftness");
inline constexpr auto GlowColor_Color = Kelvo::NameHash("_GlowColor");
inline constexpr auto GlowOffset_Range = Kelvo::NameHash("_GlowOffset");
inline constexpr auto GlowInner_Range = Kelvo::NameHash("_GlowInner");
inline constexpr auto GlowOuter_Range = Kelvo::NameHash("_GlowOuter");
inline constexpr auto GlowPower_Range = Kelvo::NameHash("_GlowPower");
inline constexpr auto WeightNormal_Float = Kelvo::NameHash("_WeightNormal");
inline constexpr auto WeightBold_Float = Kelvo::NameHash("_WeightBold");
inline constexpr auto ShaderFlags_Float = Kelvo::NameHash("_ShaderFlags");
// Three floats told apart only by their last letter, so a mix-up between them compiles without an
// error.
inline constexpr auto ScaleRatioA_Float = Kelvo::NameHash("_ScaleRatioA");
inline constexpr auto ScaleRatioB_Float = Kelvo::NameHash("_ScaleRatioB");
inline constexpr auto ScaleRatioC_Float = Kelvo::NameHash("_ScaleRatioC");
inline constexpr auto TextureWidth_Float = Kelvo::NameHash("_TextureWidth");
inline constexpr auto TextureHeight_Float = Kelvo::NameHash("_TextureHeight");
inline constexpr auto GradientScale_Float = Kelvo::NameHash("_GradientScale");
inline constexpr auto ScaleX_Float = Kelvo::NameHash("_ScaleX");
inline constexpr auto ScaleY_Float = Kelvo::NameHash("_ScaleY");
inline constexpr auto PerspectiveFilter_Range = Kelvo::NameHash("_PerspectiveFilter");
inline constexpr auto Sharpness_Range = Kelvo::NameHash("_Sharpness");
inline constexpr auto MaskCoord_Vector = Kelvo::NameHash("_MaskCoord");
inline constexpr auto MaskTex_Texture = Kelvo::NameHash("_MaskTex");
inline constexpr auto MaskInverse_Float = Kelvo::NameHash("_MaskInverse");
inline constexpr auto MaskEdgeColor_Color = Kelvo::NameHash("_MaskEdgeColor");
inline constexpr auto MaskEdgeSoftness_Range = Kelvo::NameHash("_MaskEdgeSoftness");
inline constexpr auto MaskWipeControl_Range = Kelvo::NameHash("_MaskWipeControl");
inline constexpr auto SpecColor_Color = Kelvo::NameHash("_SpecColor");
inline constexpr auto FaceShininess_Range = Kelvo::NameHash("_FaceShininess");
inline constexpr auto OutlineShininess_Range = Kelvo::NameHash("_OutlineShininess");
// Listed as Float, since no kind used here stands for a switch.
inline constexpr auto UseUIAlphaClip_Float = Kelvo::NameHash("_UseUIAlphaClip");

} // namespace ShaderC
