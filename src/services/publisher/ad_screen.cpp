/*
 * Makes the advert overlay from a content template when first needed, keeps the one instance in an
 * engine slot and counts it down in real time. Open finds or makes the screen and passes to Begin,
 * which fixes the start and end times and draws the first state; Update redraws it while it is
 * shown. The end time drives only the drawing: the panel goes down when PublisherSdk::IsShowingAd
 * turns false, so the SDK must count the advert as showing before the next Update.
 */
#include "services/publisher/ad_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/publisher/publisher_sdk.h"

namespace {

struct AdScreenSlot {
  bool looked = false;
  engine::Ref<AdScreen> screen;
};

double Now() { return engine::Engine::Current().GetTime().realtime; }

std::string WithSeconds(std::string format, int seconds) {
  auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, std::to_string(seconds));
  return format;
}

}  // namespace

void AdScreen::Describe(engine::Fields<AdScreen>& f) {
  f.Edit("panel", &AdScreen::panel)
      .Edit("title", &AdScreen::title)
      .Edit("progress", &AdScreen::progress)
      .Edit("countdown", &AdScreen::countdown)
      .Edit("rewardText", &AdScreen::rewardText)
      .Edit("interstitialText", &AdScreen::interstitialText);
}

engine::Ref<AdScreen> AdScreen::Current() { return engine::Engine::Current().Slot<AdScreenSlot>().screen; }

void AdScreen::Open(Kind kind, double seconds) {
  engine::Engine& e = engine::Engine::Current();
  AdScreenSlot& slot = e.Slot<AdScreenSlot>();
  // Without a template the load is tried and logged once; later adverts skip it and draw nothing.
  if (!slot.screen && !slot.looked) {
    slot.looked = true;
    auto* tmpl = dynamic_cast<engine::SceneObject*>(e.GetContent().LoadResource(kTemplatePath));
    if (!tmpl) {
      engine::Log::Info(std::string("[PublisherSdk] no advert screen: content has no resources/") + kTemplatePath);
      return;
    }
    engine::SceneObject& made = e.Instantiate(*tmpl);
    // The template is never instantiated a second time, so the made object has to outlive the
    // scene it was made in.
    e.DontDestroyOnLoad(made);
    slot.screen = made.GetComponent<AdScreen>();
  }
  if (slot.screen) slot.screen->Begin(kind, seconds);
}

void AdScreen::Begin(Kind kind, double seconds) {
  _kind = kind;
  _start = Now();
  _end = _start + std::max(0.0, seconds);
  if (panel) panel->SetActive(true);
  if (countdown) countdown->Owner().SetActive(true);
  Refresh();
}

bool AdScreen::IsShown() const { return panel && panel->IsActiveSelf(); }

void AdScreen::Update() {
  if (!IsShown()) return;
  if (!PublisherSdk::IsShowingAd()) {
    panel->SetActive(false);
    return;
  }
  Refresh();
}

void AdScreen::Refresh() {
  double total = _end - _start;
  double left = std::max(0.0, _end - Now());
  if (progress) progress->SetFillAmount(total > 0 ? static_cast<float>(left / total) : 0);
  if (countdown) {
    // The 1e-6 stops rounding noise from adding a second: 1.0000001 s left gives 1, where a plain
    // ceil would give 2.
    int seconds = static_cast<int>(std::ceil(left - 1e-6));
    countdown->text = WithSeconds(_kind == Kind::Rewarded ? rewardText : interstitialText, seconds);
  }
}
