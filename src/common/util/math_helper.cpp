#include "common/util/math_helper.h"

engine::Vector2 MathHelper::Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight) {
  if (aWidth <= aMaxWidth && aHeight <= aMaxHeight) return {aWidth, aHeight};
  if (aWidth >= aMaxWidth) {
    float height = aMaxWidth / aWidth * aHeight;
    // Bound by the width, the height may still be too tall: then the height bounds it instead.
    if (height <= aMaxHeight) return {aMaxWidth, height};
  }
  return {aMaxHeight / aHeight * aWidth, aMaxHeight};
}
