#pragma once
// Tweens that count a text label from one number to another, and a step shake of a transform that
// grows with each step. They die with their label or transform.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/tween.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class TweenExtensions {
 public:
  /// Each update writes convertor(value) into the label; without a convertor the number's plain text
  /// ("1234", "12.5").
  static engine::Tween DOTextInt(engine::Text& label, int32_t initialValue, int32_t finalValue, float duration,
                                 std::function<std::string(int32_t)> convertor = {});
  static engine::Tween DOTextFloat(engine::Text& label, float initialValue, float finalValue, float duration,
                                   std::function<std::string(float)> convertor = {});
  static engine::Tween DOTextLong(engine::Text& label, int64_t initialValue, int64_t finalValue, float duration,
                                  std::function<std::string(int64_t)> convertor = {});
  static engine::Tween DOTextDouble(engine::Text& label, double initialValue, double finalValue, float duration,
                                    std::function<std::string(double)> convertor = {});

  /// `steps` steps of duration / steps each; step k swings the scale out by strength × 0.02 × k and
  /// the local rotation by strength × r × k degrees per axis (r uniform in [-2, 2]) and back, on top
  /// of whatever else moves them. Returns a tween that only spans the duration (killing it does not
  /// stop the steps).
  static engine::Tween DOShake(engine::Transform& transform, float duration, float strength = 1, int steps = 20);
  /// The same; `callback` runs when the steps are over (not when the transform is destroyed first).
  static void DOShake(engine::Transform& transform, float duration, std::function<void()> callback, float strength = 1,
                      int steps = 20);

 private:
  template <class V>
  static engine::Tween DOText(engine::Text& label, V initialValue, V finalValue, float duration,
                              std::function<std::string(V)> convertor);
  static void ShakeSteps(engine::Transform& transform, float duration, float strength, int steps,
                         std::function<void()> callback);
};
