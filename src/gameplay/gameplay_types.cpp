// Registers the gameplay's types.

#include "engine/base/types.h"
#include "gameplay/achievements/battle_achievements.h"
#include "gameplay/achievements/battle_tutorial.h"
#include "gameplay/achievements/tutorial_bullet_damage.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/aircraft/character_collider.h"
#include "gameplay/aircraft/character_destroy.h"
#include "gameplay/aircraft/character_explode.h"
#include "gameplay/aircraft/character_health.h"
#include "gameplay/aircraft/character_marks.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/character_material.h"
#include "gameplay/aircraft/character_move.h"
#include "gameplay/aircraft/character_part_collider.h"
#include "gameplay/aircraft/character_torque.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/battle/battle_player.h"
#include "gameplay/battle/battle_splines.h"
#include "gameplay/battle/chapter_complete_portal.h"
#include "gameplay/battle/scene_injector.h"
#include "gameplay/bonus/battle_bonus_drop.h"
#include "gameplay/bonus/bonus.h"
#include "gameplay/bonus/character_bonuses.h"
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
#include "gameplay/enemy/character_enemy_weapon.h"
#include "gameplay/enemy/enemy_bullet.h"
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
#include "gameplay/flow/game_manager_level.h"
#include "gameplay/ground/battle_ground_targets.h"
#include "gameplay/ground/ground_target_damage.h"
#include "gameplay/ground/ground_target_destroy.h"
#include "gameplay/ground/ground_target_explode.h"
#include "gameplay/ground/ground_target_health.h"
#include "gameplay/ground/ground_target_mark.h"
#include "gameplay/ground/ground_target_master.h"
#include "gameplay/ground/ground_target_water.h"
#include "gameplay/ground/ground_target_weapon.h"
#include "gameplay/ground/hide_in_water.h"
#include "gameplay/waves/battle_enemies.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/bullet_auto_aim.h"
#include "gameplay/weapons/character_attack_missile.h"
#include "gameplay/weapons/character_controller_air_battle.h"
#include "gameplay/weapons/character_controller_bombing.h"
#include "gameplay/weapons/character_weapon.h"
#include "gameplay/weapons/weapon.h"

// Gives the gameplay's enum values their text names and registers its data, component and
// debug-command types with the engine. The lists are kept by hand: renaming an enumerator does not
// change its string, and a new enumerator or type has no entry until a line is added here. Enums
// stand near the types of the same area, so an addition is easiest to find beside its relatives.
void RegisterGameplayTypes() {
  using namespace engine;
  using namespace Vantor;
  // SimpleHaptic::Vibrate takes these names, lowers them and looks for them among its patterns, so
  // the spelling here decides whether a pulse plays. "Heavy" becomes "heavy" and is found; "None"
  // becomes "none", which is not in the list, and stays silent. A changed string would silence its
  // pattern without an error, so it must be changed together with the pattern list.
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
  // The combined kinds are entries of their own beside the single ones. There is a name for all
  // without particles, without sound and without shake, but none for all without haptics; a
  // further combination needs its own enumerator and line.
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
  // "Light" is also a VibrateType name above. The two are registered under different enum types,
  // so each must be looked up with its own type.
  Enums::Register<VisualThemeEnum>({{"Light", VisualThemeEnum::Light}, {"Dark", VisualThemeEnum::Dark}});
  Enums::Register<EnemySideEnum>({{"Left", EnemySideEnum::Left},
                                  {"Right", EnemySideEnum::Right},
                                  {"Top", EnemySideEnum::Top},
                                  {"Bottom", EnemySideEnum::Bottom}});

  // GameManagerLevel takes the delays before the win and fail screens from this type, and uses 0
  // when no such asset is found.
  Types::Register<GameSettings>();
  // The nine data types from here to LevelLibrary name SaveableScriptable as a second type;
  // GameSettings, the achievement types and CreativeSettings do not. A new data type has to be
  // placed in one group or the other.
  Types::Register<EnemyWeaponData, SaveableScriptable>();
  Types::Register<BonusData, SaveableScriptable>();
  Types::Register<UpgradeData, SaveableScriptable>();
  Types::Register<WeaponData, SaveableScriptable>();
  Types::Register<WeaponLibrary, SaveableScriptable>();
  Types::Register<CharacterData, SaveableScriptable>();
  Types::Register<GroundTargetData, SaveableScriptable>();
  Types::Register<LevelData, SaveableScriptable>();
  // The level flow asks this library for the current level, its scene and whether it is a bombing
  // level. With no library, or no level with a scene, LoadLevel logs an error and loads nothing.
  Types::Register<LevelLibrary, SaveableScriptable>();
  Types::Register<AchievementData>();
  Types::Register<AchievementLibrary>();
  // Read in two ways: the visual theme is applied only while the asset is active, but the key that
  // hides the HUD works whenever the asset exists.
  Types::Register<CreativeSettings>();

  // The hub carries an explicit creation order, -9999, because other components depend on it:
  // GameManagerMoney and GameManagerLevel fetch its instance once, in OnCreate, and subscribe to
  // nothing if they get none.
  Types::Register<GameManager>().CreationOrder(GameManager::kCreationOrder);
  Types::Register<GameManagerMoney>();
  Types::Register<GameManagerStartGame>();
  Types::Register<GameManagerCreatives>();
  Types::Register<GameManagerDebriefing>();
  // Has no creation order of its own, though it needs the hub when it is created; it relies on the
  // order given to GameManager above.
  Types::Register<GameManagerLevel>();

  // GameManagerLevel switches among four of these: Wait and Game in ordinary levels, BombingWait
  // and Bombing in bombing levels, except that the menu uses Wait for both.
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
  // The four cheats name DebugCommand as their second type, which sets them apart from the
  // components registered around them.
  Types::Register<LevelCheat, DebugCommand>();
  Types::Register<MoneyCheat, DebugCommand>();
  Types::Register<WeaponCheat, DebugCommand>();
  Types::Register<AdDebuggerCheat, DebugCommand>();

  // Besides GameManager, the only type here with an explicit creation order. The value is kept in
  // the class, so it is changed there and not in this list.
  Types::Register<SceneInjector>().CreationOrder(SceneInjector::kCreationOrder);
  // GameManagerLevel searches the running scene for this type when the menu opens, and moves the
  // main camera to the position of its player.
  Types::Register<BattleMaster>();
  Types::Register<BattlePlayer>();
  Types::Register<BattleSplines>();
  Types::Register<ChapterCompletePortal>();
  Types::Register<CharacterMaster>();
  Types::Register<CharacterMarks>();
  Types::Register<CharacterMaterial>();
  Enums::Register<BodyPartEnum>({{"Body", BodyPartEnum::Body},
                                 {"Tail", BodyPartEnum::Tail},
                                 {"Propeller", BodyPartEnum::Propeller},
                                 {"LeftWing", BodyPartEnum::LeftWing},
                                 {"RightWing", BodyPartEnum::RightWing}});
  Enums::Register<BodyPartDamageTypeEnum>({{"Normal", BodyPartDamageTypeEnum::Normal},
                                           {"Invulnerable", BodyPartDamageTypeEnum::Invulnerable},
                                           {"Group", BodyPartDamageTypeEnum::Group}});
  Types::Register<CharacterMove>();
  Types::Register<CharacterTorque>();
  Types::Register<CharacterBodyPart>();
  Types::Register<CharacterPartCollider>();
  Types::Register<CharacterCollider>();
  Types::Register<CharacterDestroy>();
  Types::Register<CharacterExplode>();
  Types::Register<CharacterHealth>();
  Types::Register<CharacterEnemyWeapon>();
  Types::Register<EnemyBullet>();

  // "HideInWater" is a value of this enum and also the name of a component registered below. They
  // are separate entries, so renaming one does not rename the other.
  Enums::Register<DestroyTypeEnum>({{"Shatters", DestroyTypeEnum::Shatters},
                                    {"HideInWater", DestroyTypeEnum::HideInWater},
                                    {"SimpleExplode", DestroyTypeEnum::SimpleExplode}});
  Enums::Register<HideModeEnum>({{"Tween", HideModeEnum::Tween}, {"Rigidbody", HideModeEnum::Rigidbody}});
  Types::Register<BattleGroundTargets>();
  Types::Register<GroundTargetMaster>();
  Types::Register<GroundTargetHealth>();
  Types::Register<GroundTargetDamage>();
  Types::Register<GroundTargetDestroy>();
  Types::Register<GroundTargetExplode>();
  Types::Register<GroundTargetWater>();
  Types::Register<HideInWater>();
  Types::Register<GroundTargetWeapon>();
  Types::Register<GroundTargetMark>();
  Types::Register<BattleBonusDrop>();
  Types::Register<Bonus>();
  Types::Register<CharacterBonuses>();
  Types::Register<BattleAchievements>();
  Types::Register<BattleTutorial>();
  Types::Register<TutorialMaster>();
  Types::Register<TutorialBulletDamage>();

  Types::Register<Weapon>();
  Types::Register<Bullet>();
  Types::Register<BulletAutoAim>();
  Types::Register<CharacterWeapon>();
  Types::Register<CharacterControllerAirBattle>();
  Types::Register<CharacterControllerBombing>();
  Types::Register<CharacterAttackMissile>();
  Types::Register<BattleEnemies>();
}
