// The settings widgets' bindings: a toggle and a slider on the control's object show the manager's
// switch and volume without raising their events, and then drive them; the player record is not
// written.

#include <gtest/gtest.h>

#include "audio/music_control.h"
#include "audio/sound_control.h"
#include "audio/sound_manager.h"
#include "audio_world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace {

using vantor::test::AudioContent;
using vantor::test::AudioWorld;

// Puts both widgets and the control under test on one object. The counters subscribe before the
// control is added, so an event raised while the control shows the manager's settings would be
// counted. The handlers capture `this`, so a Panel has to stay where it was built.
template <class Control>
struct Panel {
  explicit Panel(AudioWorld& w) {
    engine::SceneObject& o = w.world.Make("Panel");
    toggle = o.AddComponent<engine::Toggle>();
    slider = o.AddComponent<engine::Slider>();
    toggle->onValueChanged.Add([this](bool) { ++toggled; });
    slider->onValueChanged.Add([this](float) { ++slid; });
    control = o.AddComponent<Control>();
  }
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Slider> slider;
  engine::Ref<Control> control;
  int toggled = 0, slid = 0;
};

TEST(AudioControlsTest, TheWidgetsShowAndThenDriveTheManagersSettings) {
  AudioContent content;
  AudioWorld w(content.Path());
  Lumo::Audio::SoundManager& m = w.Manager();
  w.Step();
  m.SetMusicEnabled(false);
  // One setting of each pair is changed and the other left as it starts, so each panel has to show
  // a changed value beside an untouched one: music off with its starting 0.85, sound on with 0.6.
  m.SetSoundVolume(0.6f);

  Panel<Lumo::Audio::MusicControl> music(w);
  EXPECT_EQ(music.control->toggle, music.toggle);
  EXPECT_FALSE(music.toggle->IsOn());
  EXPECT_FLOAT_EQ(music.slider->Value(), 0.85f);
  EXPECT_EQ(music.toggled + music.slid, 0) << "shown without raising their events";
  // From here the flow reverses: the widgets are changed and the manager is read.
  music.toggle->SetIsOn(true);
  music.slider->SetValue(0.4f);
  EXPECT_TRUE(m.MusicEnabled());
  EXPECT_FLOAT_EQ(m.MusicVolume(), 0.4f);

  Panel<Lumo::Audio::SoundControl> sound(w);
  EXPECT_TRUE(sound.toggle->IsOn());
  EXPECT_FLOAT_EQ(sound.slider->Value(), 0.6f);
  sound.toggle->SetIsOn(false);
  sound.slider->SetValue(0.2f);
  EXPECT_FALSE(m.SoundEnabled());
  EXPECT_FLOAT_EQ(m.SoundVolume(), 0.2f);
  EXPECT_FALSE(engine::Prefs::HasKey("enableSounds")) << "the player record is left alone";
}

}  // namespace
