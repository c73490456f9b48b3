// Registers the gameplay's types.

#include "engine/base/types.h"
#include "gameplay/aircraft/character_marks.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/character_material.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/battle/battle_player.h"
#include "gameplay/battle/battle_splines.h"
#include "gameplay/battle/chapter_complete_portal.h"
#include "gameplay/battle/scene_injector.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/noise_camera_shaker.h"
#include "gameplay/camera/noise_shake_preset.h"
#include "gameplay/camera/remote_virtual_camera.h"
#include "gameplay/camera/update_camera_target.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/creative_settings.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/data/level_library.h"
#include "gameplay/data/weapon_library.h"
#include "gameplay/effects/ad_debugger_cheat.h"
#include "gameplay/effects/animate_material.h"
#include "gameplay/effects/camera_brain_stub.h"
#include "gameplay/effects/combo_meter.h"
#include "gameplay/effects/drop_item.h"
#include "gameplay/effects/drop_item_spawner.h"
#include "gameplay/effects/input_controller.h"
#include "gameplay/effects/level_cheat.h"
#include "gameplay/effects/money_cheat.h"
#include "gameplay/effects/rotator.h"
#include "gameplay/effects/stop_particle_on_collision.h"
#include "gameplay/effects/weapon_cheat.h"
#include "gameplay/feedback/feedback.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_manager_companions.h"

void RegisterGameplayTypes() {
  using namespace engine;
  using namespace Vantor;
  Enums::Register<VibrateType>({{"None", VibrateType::None},
                                {"Warning", VibrateType::Warning},
                                {"Failure", VibrateType::Failure},
                                {"Success", VibrateType::Success},
                                {"Light", VibrateType::Light},
                                {"Medium", VibrateType::Medium},
                                {"Heavy", VibrateType::Heavy},
                                {"Default", VibrateType::Default},
                                {"Vibrate", VibrateType::Vibrate},
                                {"Selection", VibrateType::Selection}});
  Enums::Register<FeedbackTypes>({{"None", FeedbackTypes::None},
                                  {"Particle", FeedbackTypes::Particle},
                                  {"Sound", FeedbackTypes::Sound},
                                  {"Haptic", FeedbackTypes::Haptic},
                                  {"Shake", FeedbackTypes::Shake},
                                  {"All", FeedbackTypes::All},
                                  {"AllWithoutParticle", FeedbackTypes::AllWithoutParticle},
                                  {"AllWithoutSound", FeedbackTypes::AllWithoutSound},
                                  {"AllWithoutShake", FeedbackTypes::AllWithoutShake}});
  Enums::Register<LevelTypeEnum>({{"AirBattle", LevelTypeEnum::AirBattle}, {"Bombing", LevelTypeEnum::Bombing}});
  Enums::Register<WeaponTypeEnum>({{"MachineGun", WeaponTypeEnum::MachineGun}, {"HomeMissile", WeaponTypeEnum::HomeMissile}});
  Enums::Register<GroundTargetType>({{"Unarmed", GroundTargetType::Unarmed}, {"Armed", GroundTargetType::Armed}});
  Enums::Register<VisualThemeEnum>({{"Light", VisualThemeEnum::Light}, {"Dark", VisualThemeEnum::Dark}});
  Enums::Register<EnemySideEnum>({{"Left", EnemySideEnum::Left},
                                  {"Right", EnemySideEnum::Right},
                                  {"Top", EnemySideEnum::Top},
                                  {"Bottom", EnemySideEnum::Bottom}});

  Types::Register<GameSettings>();
  Types::Register<EnemyWeaponData, SaveableScriptable>();
  Types::Register<BonusData, SaveableScriptable>();
  Types::Register<UpgradeData, SaveableScriptable>();
  Types::Register<WeaponData, SaveableScriptable>();
  Types::Register<WeaponLibrary, SaveableScriptable>();
  Types::Register<CharacterData, SaveableScriptable>();
  Types::Register<GroundTargetData, SaveableScriptable>();
  Types::Register<LevelData, SaveableScriptable>();
  Types::Register<LevelLibrary, SaveableScriptable>();
  Types::Register<AchievementData>();
  Types::Register<AchievementLibrary>();
  Types::Register<CreativeSettings>();

  Types::Register<GameManager>().CreationOrder(GameManager::kCreationOrder);
  Types::Register<GameManagerMoney>();
  Types::Register<GameManagerStartGame>();
  Types::Register<GameManagerCreatives>();
  Types::Register<GameManagerDebriefing>();

  Enums::Register<VirtualCameraName>({{"None", VirtualCameraName::None},
                                      {"Wait", VirtualCameraName::Wait},
                                      {"Game", VirtualCameraName::Game},
                                      {"Battle", VirtualCameraName::Battle},
                                      {"GameOver", VirtualCameraName::GameOver},
                                      {"Lobby", VirtualCameraName::Lobby},
                                      {"Shoot", VirtualCameraName::Shoot},
                                      {"Bombing", VirtualCameraName::Bombing},
                                      {"BombingShoot", VirtualCameraName::BombingShoot},
                                      {"BombingWait", VirtualCameraName::BombingWait},
                                      {"CutScene", VirtualCameraName::CutScene}});
  Types::Register<NoiseShakePreset>();
  Types::Register<CameraController>();
  Types::Register<RemoteVirtualCamera>();
  Types::Register<UpdateCameraTarget>();
  Types::Register<NoiseCameraShaker>();

  Types::Register<FeedbackController>();

  Types::Register<Rotator>();
  Types::Register<StopParticleOnCollision>();
  Types::Register<AnimateMaterial>();
  Types::Register<InputController>();
  Types::Register<CameraBrainStub>();
  Types::Register<ComboMeter>();
  Types::Register<DropItem>();
  Types::Register<DropItemSpawner>();
  Types::Register<LevelCheat, DebugCommand>();
  Types::Register<MoneyCheat, DebugCommand>();
  Types::Register<WeaponCheat, DebugCommand>();
  Types::Register<AdDebuggerCheat, DebugCommand>();

  Types::Register<SceneInjector>().CreationOrder(SceneInjector::kCreationOrder);
  Types::Register<BattleMaster>();
  Types::Register<BattlePlayer>();
  Types::Register<BattleSplines>();
  Types::Register<ChapterCompletePortal>();
  Types::Register<CharacterMaster>();
  Types::Register<CharacterMarks>();
  Types::Register<CharacterMaterial>();
}
