// The component types of the presentation folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "engine/core/Statics.h"
#include "game/GameTypes.h"
#include "game/presentation/AISmoothLookAT.h"
#include "game/presentation/ActivateAfterTime.h"
#include "game/presentation/AnimatedSprite.h"
#include "game/presentation/Billboard.h"
#include "game/presentation/BillboardA.h"
#include "game/presentation/BloodyMesh.h"
#include "game/presentation/DeactivateAfterTime.h"
#include "game/presentation/DeleteParticles.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/presentation/EnemyTail.h"
#include "game/presentation/EnemyTailMain.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/HeadLook.h"
#include "game/presentation/HeadLookA.h"
#include "game/presentation/KeepOnSceneLoad.h"
#include "game/presentation/LateEnableTrail.h"
#include "game/presentation/LateRotate.h"
#include "game/presentation/LookAtCamera.h"
#include "game/presentation/LookAtCamera2D.h"
#include "game/presentation/MoveTransform.h"
#include "game/presentation/MoveTransformForward.h"
#include "game/presentation/OrientOnDirection.h"
#include "game/presentation/RotateSceneObject.h"
#include "game/presentation/RotateTransformLocal.h"
#include "game/presentation/SceneObjectLookLR.h"
#include "game/presentation/ScrollingUVs.h"
#include "game/presentation/SetAnimatorAnimationSpeed.h"
#include "game/presentation/SimpleRotation.h"
#include "game/presentation/SortingOrderScript.h"
#include "game/presentation/SoundsGroup.h"
#include "game/presentation/TankAllScrollingUVs.h"
#include "game/presentation/AmbientLightSettings.h"
#include "game/presentation/MaterialsSettings.h"
#include "game/presentation/PlayerCastleVisuals.h"
#include "game/presentation/EnemyCastleVisuals.h"
#include "game/presentation/CastleVisuals.h"
#include "game/presentation/SceneVisuals.h"
#include "game/presentation/SetFogNBackground.h"
#include "game/presentation/SetEnemyHouseGameImage.h"
#include "game/presentation/SetUIBGPanelColor.h"
#include "game/presentation/SetUIUnitSelectColor.h"
#include "game/presentation/WaterFade.h"
#include "game/presentation/HUDFPS.h"
#include "game/presentation/CreateMusic.h"
#include "game/presentation/GameMusic.h"
#include "game/presentation/PlayRifleSound.h"
#include "game/presentation/PlayLazerRifleSound.h"
#include "game/presentation/PlayPlayAttackSoundGroup.h"
#include "game/presentation/PlaySoundsAtInterval.h"
#include "game/presentation/SoundsWhenParticlesEmitting.h"
#include "game/presentation/TerrainVisuals.h"
#include "game/presentation/ObstacleGeneratorRoot.h"
#include "game/presentation/ObstaclesGenerator.h"
#include "game/presentation/CreateRoads.h"
#include "game/presentation/RoadSegment.h"
#include "game/presentation/BattlefieldNavigation.h"
#include "game/presentation/DestroyOverlapping.h"
#include "game/presentation/DestroyOverlappingFence.h"
#include "game/presentation/DestroyOverlappingForward.h"
#include "game/presentation/DestroyOverlappingForwardWExclusion.h"
#include "game/presentation/DestroyRandom.h"
#include "game/presentation/DestructibleObstacle.h"
#include "game/presentation/AddRandomSceneObject.h"
#include "game/presentation/AddRandomMeleeWeaponTemplates.h"
#include "game/presentation/AddRandomForce.h"
#include "game/presentation/AddRandomTorque.h"
#include "game/presentation/SetRandomMaterial.h"
#include "game/presentation/SetRandomSkinnedMesh.h"
#include "game/presentation/SetRandomMesh.h"
#include "game/presentation/SetRandomScale.h"
#include "game/presentation/SetRandomHeight.h"
#include "game/presentation/RandomFlipX.h"
#include "game/presentation/RandomSprite.h"
#include "game/presentation/RandomTranslateY.h"
#include "game/presentation/SpaceshipVisuals.h"
#include "game/presentation/RotateOnStart.h"
#include "game/presentation/SetRotationOnStart.h"
#include "game/presentation/SetRandomAudioAndOffset.h"

namespace game {

// Enters the component types in the engine's type registry under string names, then registers
// resets for the static references that some of them keep. Each name equals the class name of its
// template argument, and a mismatch would still compile, since nothing here compares the two. The
// resets set five Instance references to null; Start in classes such as PlayerCastleVisuals fills
// them again. A new component needs its include and a Register line, and a reset too if it stores
// itself in a static Instance.
void RegisterPresentationTypes() {
  // Bound by reference so that the calls below fill the shared registry; a plain auto would ask
  // for a copy, and entries made in it would be lost.
  auto& r = engine::TypeRegistry::Instance();
  r.Register<SoundsGroup>("SoundsGroup");
  r.Register<GameSounds>("GameSounds");
  r.Register<Billboard>("Billboard");
  r.Register<BillboardA>("BillboardA");
  r.Register<LookAtCamera>("LookAtCamera");
  r.Register<LookAtCamera2D>("LookAtCamera2D");
  r.Register<AISmoothLookAT>("AISmoothLookAT");
  r.Register<HeadLook>("HeadLook");
  r.Register<HeadLookA>("HeadLookA");
  // Its Update writes the whole local scale as (1, 1, 1) or (-1, 1, 1) once the scene has run a
  // second and an agent is set. On the same object this replaces a mirroring by RandomFlipX or a
  // height from SetRandomHeight.
  r.Register<SceneObjectLookLR>("SceneObjectLookLR");
  r.Register<OrientOnDirection>("OrientOnDirection");
  // This one turns in FixedUpdate by the physics step, while RotateTransformLocal turns in Update
  // by the frame time, so the two are not interchangeable even when their rates are equal.
  r.Register<RotateSceneObject>("RotateSceneObject");
  r.Register<RotateTransformLocal>("RotateTransformLocal");
  r.Register<SimpleRotation>("SimpleRotation");
  r.Register<LateRotate>("LateRotate");
  r.Register<MoveTransform>("MoveTransform");
  r.Register<MoveTransformForward>("MoveTransformForward");
  // Reflects its renderer through Presentation rather than Field, and its Start overwrites that
  // reference with the object's own renderer.
  r.Register<ScrollingUVs>("ScrollingUVs");
  r.Register<TankAllScrollingUVs>("TankAllScrollingUVs");
  r.Register<AnimatedSprite>("AnimatedSprite");
  r.Register<SortingOrderScript>("SortingOrderScript");
  r.Register<ActivateAfterTime>("ActivateAfterTime");
  r.Register<DeactivateAfterTime>("DeactivateAfterTime");
  r.Register<DestroyAfterTime>("DestroyAfterTime");
  r.Register<DeleteParticles>("DeleteParticles");
  r.Register<KeepOnSceneLoad>("KeepOnSceneLoad");
  r.Register<LateEnableTrail>("LateEnableTrail");
  r.Register<SetAnimatorAnimationSpeed>("SetAnimatorAnimationSpeed");
  r.Register<EnemyTailMain>("EnemyTailMain");
  r.Register<EnemyTail>("EnemyTail");
  r.Register<BloodyMesh>("BloodyMesh");
  r.Register<AmbientLightSettings>("AmbientLightSettings");
  r.Register<MaterialsSettings>("MaterialsSettings");
  r.Register<PlayerCastleVisuals>("PlayerCastleVisuals");
  r.Register<EnemyCastleVisuals>("EnemyCastleVisuals");
  r.Register<CastleVisuals>("CastleVisuals");
  r.Register<SceneVisuals>("SceneVisuals");
  // An empty class, registered so that the name older scenes carry is known although it has no
  // behaviour. Like SceneVisuals it declares no Reflect of its own, so Register has to accept such
  // a type.
  r.Register<SetFogNBackground>("SetFogNBackground");
  r.Register<SetEnemyHouseGameImage>("SetEnemyHouseGameImage");
  r.Register<SetUIBGPanelColor>("SetUIBGPanelColor");
  r.Register<SetUIUnitSelectColor>("SetUIUnitSelectColor");
  r.Register<WaterFade>("WaterFade");
  r.Register<HUDFPS>("HUDFPS");
  r.Register<CreateMusic>("CreateMusic");
  r.Register<GameMusic>("GameMusic");
  r.Register<PlayRifleSound>("PlayRifleSound");
  r.Register<PlayLazerRifleSound>("PlayLazerRifleSound");
  r.Register<PlayPlayAttackSoundGroup>("PlayPlayAttackSoundGroup");
  r.Register<PlaySoundsAtInterval>("PlaySoundsAtInterval");
  r.Register<SoundsWhenParticlesEmitting>("SoundsWhenParticlesEmitting");
  // Stands with the sounds and not with the random decorators below: it draws from
  // presentationRandom, while decorators that go through Draws take from the world's random().
  r.Register<SetRandomAudioAndOffset>("SetRandomAudioAndOffset");
  r.Register<TerrainVisuals>("TerrainVisuals");
  r.Register<ObstacleGeneratorRoot>("ObstacleGeneratorRoot");
  r.Register<ObstaclesGenerator>("ObstaclesGenerator");
  r.Register<CreateRoads>("CreateRoads");
  r.Register<RoadSegment>("RoadSegment");
  r.Register<BattlefieldNavigation>("BattlefieldNavigation");
  r.Register<DestroyOverlapping>("DestroyOverlapping");
  r.Register<DestroyOverlappingFence>("DestroyOverlappingFence");
  r.Register<DestroyOverlappingForward>("DestroyOverlappingForward");
  r.Register<DestroyOverlappingForwardWExclusion>("DestroyOverlappingForwardWExclusion");
  r.Register<DestroyRandom>("DestroyRandom");
  r.Register<DestructibleObstacle>("DestructibleObstacle");
  r.Register<AddRandomSceneObject>("AddRandomSceneObject");
  r.Register<AddRandomMeleeWeaponTemplates>("AddRandomMeleeWeaponTemplates");
  r.Register<AddRandomForce>("AddRandomForce");
  r.Register<AddRandomTorque>("AddRandomTorque");
  // SetMaterial is not among its reflected members, so another object's choice reaches it through
  // a direct C++ call; Index and both lists are reflected.
  r.Register<SetRandomMaterial>("SetRandomMaterial");
  r.Register<SetRandomSkinnedMesh>("SetRandomSkinnedMesh");
  r.Register<SetRandomMesh>("SetRandomMesh");
  r.Register<SetRandomScale>("SetRandomScale");
  r.Register<SetRandomHeight>("SetRandomHeight");
  r.Register<RandomFlipX>("RandomFlipX");
  // SetBloody is reflected as a method, so it has a name to be called by. The reflected
  // spriteIndex holds its earlier value until Start draws, and keeps it when the sprite list is
  // empty.
  r.Register<RandomSprite>("RandomSprite");
  r.Register<RandomTranslateY>("RandomTranslateY");
  r.Register<SpaceshipVisuals>("SpaceshipVisuals");
  r.Register<RotateOnStart>("RotateOnStart");
  r.Register<SetRotationOnStart>("SetRotationOnStart");
  using engine::StaticsScope;
  // These lambdas capture nothing and touch only static members, so they can run when no component
  // exists. They are registered for the world's scope because the components named by these
  // references belong to a world; a reference left set would still name one from the world before.
  engine::RegisterStatics("MaterialsSettings", StaticsScope::World, [] { MaterialsSettings::Instance = nullptr; });
  engine::RegisterStatics("EnemyCastleVisuals", StaticsScope::World, [] { EnemyCastleVisuals::Instance = nullptr; });
  // Start stores this without looking at the old value, so with two such components the last to
  // start wins; the reset matters for a following scene that has none.
  engine::RegisterStatics("PlayerCastleVisuals", StaticsScope::World, [] { PlayerCastleVisuals::Instance = nullptr; });
  engine::RegisterStatics("SceneVisuals", StaticsScope::World, [] { SceneVisuals::Instance = nullptr; });
  engine::RegisterStatics("GameSounds", StaticsScope::World, [] { GameSounds::Instance = nullptr; });
}

}  // namespace game
