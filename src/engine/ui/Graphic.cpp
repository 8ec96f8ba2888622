/*
 * Gives every graphic a RectTransform, adding one at Awake when the object has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
  return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
  rectTransform();
}

}  // namespace engine
