#pragma once
// GLSL 3.30 sources of the GL backend. Mesh vertex attributes: 0 position, 1 normal, 2 colour; instance
// attributes: 3-6 model matrix, 7 colour, 8 extra. Unlit vertices: 0 position, 2 colour.
namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace engine::shaders
