/*
 * Sets the platform flag at compile time and deactivates marked objects as they are enabled on
 * Android.
 */
#include "play/HideInPlatform.h"

#include "engine/core/Engine.h"

namespace freekick {

#if defined(__ANDROID__)
bool HideInPlatform::onAndroid = true;
#else
bool HideInPlatform::onAndroid = false;
#endif

void HideInPlatform::OnEnable() {
  if (onAndroid && platform == platforms::Android) gameObject().SetActive(false);
}

}  // namespace freekick
