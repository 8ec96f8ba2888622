#pragma once

// glm as the engine configures it. Every file sees glm through here (or Math.h), so the options are
// the same everywhere, the precompiled header included.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
