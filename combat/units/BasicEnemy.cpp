/*
 * Runs an enemy from setup to destruction and passes its visible and audible effects to optional
 * handlers. Initialize copies the stats, prepares the handlers and subscribes to the level's pause
 * and to the enemy's own death. AcceptDamage then either shows the effects of a survived hit or
 * hands over to Die, which tells the listeners before it destroys the object. The three flags for
 * dead, paused and comatose decide which calls still have an effect. Most of the remaining methods
 * forward to one handler and do nothing when it is not wired.
 */
#include "combat/units/BasicEnemy.h"

#include "combat/units/DetacheblePartsHandler.h"
#include "combat/units/HealthBarHandler.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/SkinsHandler.h"
#include "combat/units/UnitsSceneContext.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "engine/core/GameObject.h"
#include "frame/logging/CustomLogger.h"

// Meant to run once per enemy: each call adds the pause, resume and death listeners again, so a
// second call would report the death and its experience twice.
void BasicEnemy::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                            std::function<void(int)> action) {
    (void)walltTarget;  // the kinds that walk to the wall keep it
    // Health is set before the handlers start, because the health bar and the detachable parts are
    // given these values below.
    Health_Max = Health_Current = stats.MaxHealth;
    ClimbTime_wall = stats.ClimbTime_wall;
    ClimbTime_ladder = stats.ClimbTime_ladder;
    ClimbTime_barricade = stats.ClimbTime_barricade;
    CanBeKilledByLadder = stats.CanBeKilledByLadder;
    CanBeKilledOnRevive = stats.CanBeKilledByRevive;
    if (EnemyBuffsHandler* buffs = _enemyBuffsHandler.Get()) buffs->Initialize(this);
    _healthBarHandler->Initialize(Health_Max, Health_Current);
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->Initialize();
    if (DetacheblePartsHandler* parts = _detacheblePartsHandler.Get())
        parts->Initialize(Health_Max, UnitsSceneContext::PlayerTransform.Get());
    if (SkinsHandler* skins = _skinsHandler.Get())
        skins->SetSkinForEnviuronmentType(UnitsSceneContext::Environment, _visualsHandler.Get());
    // The listener calls the virtual PauseUnit, so a kind that overrides it gets its own version.
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { PauseUnit(); });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { ResumeUnit(); });
    // Copied out of `stats` because the listener runs at death, when the referenced stats may no
    // longer exist.
    const int xp = stats.XP_DropAmount;
    OnEnemyDied.AddListener([action = std::move(action), xp] {
        if (action) action(xp);
    });
}

void BasicEnemy::AcceptDamage(int damagePoints, bool animateDamageLabel, bool isCritical, bool needSound,
                              WeaponType weaponType) {
    // A unit killed earlier this frame is still in the scene until the frame ends: later hits, splashes and
    // debuff ticks on it change nothing.
    if (_isDead) return;
    // A hit of 10 on 30 health leaves 20 and continues to the effects below. A hit of 25 on 10
    // leaves -15 and goes to Die, so the killing hit shows no hit sound, hit animation or bar
    // update.
    Health_Current -= damagePoints;
    if (Health_Current <= 0) {
        Die();
        return;
    }
    if (needSound) PlayAcceptDamageSound(weaponType);
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->LaunchEnemyModelHitAnimation();
    // Runs after the subtraction, so the thresholds are compared with the health that is left.
    CheckDetachableParts();
    EnemyAdditionalLogic_Damage();
    if (_healthBarHandler)
        _healthBarHandler->UpdateHealthSlider(Health_Current, animateDamageLabel, damagePoints, isCritical);
}

void BasicEnemy::Die() {
    if (_isDead) {
        CustomLogger::LogError("[---] ERROR! Enemy die multiple times");
        return;
    }
    // Set before the hook and the listeners run: if one of them causes a blast that reaches this
    // enemy again, AcceptDamage returns at once instead of entering Die a second time.
    _isDead = true;
    EnemyAdditionalLogic_Death();
    // Listeners run while the object and its handlers still exist, so they may read this enemy's
    // position or state.
    OnEnemyDied.Invoke();
    KillVisualsAnimations();
    PlayeDeathParticles();
    PlayDeathSound();
    // Comes last because the particles and sound above are started through handlers wired to this
    // enemy.
    eng::Object::Destroy(&GetGameObject());
}

void BasicEnemy::PauseUnit() {
    // A repeated pause is ignored, so the buffs and the kind's own hook see one pause for each
    // resume.
    if (_isComatosed || _isPaused) return;
    _isPaused = true;
    if (EnemyBuffsHandler* buffs = _enemyBuffsHandler.Get()) buffs->PauseBuffsLogic();
    LaunchAdditionalActions_Pause();
}

void BasicEnemy::ResumeUnit() {
    // This test is what makes the comatose state permanent: the level's resume event still arrives
    // here but changes nothing.
    if (_isComatosed || !_isPaused) return;
    _isPaused = false;
    if (EnemyBuffsHandler* buffs = _enemyBuffsHandler.Get()) buffs->ResumeBuffsLogic();
    LaunchAdditionalActions_Resume();
}

void BasicEnemy::ComatoseEnemy() {
    // The order matters: PauseUnit returns early once the comatose flag is set, so setting it
    // first would leave the buffs and the kind's movement running. An enemy that is already paused
    // just gains the flag.
    PauseUnit();
    _isComatosed = true;
}

// Without a buffs handler the buff is dropped silently, which lets a kind be immune simply by
// leaving it unwired.
void BasicEnemy::TryToApplyBuff(const WeaponBuffInPocket& weaponBuff, int damagePoints) {
    if (EnemyBuffsHandler* buffs = _enemyBuffsHandler.Get())
        buffs->RegisterNewWeaponBuff(weaponBuff, damagePoints);
}

void BasicEnemy::TryToRemoveBuff(EnemyBuffType buffType) {
    if (EnemyBuffsHandler* buffs = _enemyBuffsHandler.Get()) buffs->RemoveBuffFromPlayer(buffType);
}

void BasicEnemy::PlayCustomParticles(eng::ParticleSystem* ps) {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->TryToPlayParticles(ps);
}

void BasicEnemy::KillVisualsAnimations() {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->KillAnimation();
}

void BasicEnemy::PlayeDeathParticles() {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->PlayDeathParticles();
}

void BasicEnemy::LaunchModelHitAnimation() {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->LaunchEnemyModelHitAnimation();
}

void BasicEnemy::ChangeModelColor(const glm::vec4& targetColor) {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->ChangeModelColor(targetColor);
}

void BasicEnemy::ReturnModelOriginalColor() {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->ReturnModelOriginalColor();
}

void BasicEnemy::AnimateLandParticles() {
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->AnimateLandParticles();
}

// Returns null when there is no visuals handler, so callers have to test the result.
eng::ParticleSystem* BasicEnemy::TryToCreateParticles(const std::string& ps, bool release,
                                                      float scaleMultiplyer) {
    VisualsHandler* visuals = _visualsHandler.Get();
    return visuals ? visuals->TryToCreateParticles(ps, release, scaleMultiplyer) : nullptr;
}

// Redraws the bar from the current health without changing it; `damagePoints` is just the number
// shown on the label.
void BasicEnemy::UpdateHealthBar(int damagePoints, bool animteDamageLabel, bool isCritical) {
    if (_healthBarHandler)
        _healthBarHandler->UpdateHealthSlider(Health_Current, animteDamageLabel, damagePoints, isCritical);
}

void BasicEnemy::ChangeHealthSliderColor(const glm::vec4& targetColor) {
    if (_healthBarHandler) _healthBarHandler->SetHealthSliderColor(targetColor);
}

void BasicEnemy::ReturnHealthBarOriginalColor() {
    if (_healthBarHandler) _healthBarHandler->SetOriginalHealthProgressBarColor();
}

void BasicEnemy::PlayAttackSound() {
    if (SoundsHandler* sounds = _soundsHandler.Get()) sounds->PlayAttackSound();
}

void BasicEnemy::PlayAcceptDamageSound(WeaponType weaponType) {
    if (SoundsHandler* sounds = _soundsHandler.Get()) sounds->PlayAcceptDamageSound(weaponType);
}

void BasicEnemy::PlayDeathSound() {
    if (SoundsHandler* sounds = _soundsHandler.Get()) sounds->PlayDeathSound();
}

void BasicEnemy::TryToPlaySound(const eng::AudioClipPtr& clip) {
    if (SoundsHandler* sounds = _soundsHandler.Get()) sounds->PlaySound(clip);
}

void BasicEnemy::PlayRandomSound(const std::vector<eng::AudioClipPtr>& clips) {
    if (SoundsHandler* sounds = _soundsHandler.Get()) sounds->PlayRandomSound(clips);
}

// AcceptDamage reaches this for survivors alone, so a threshold crossed by the killing hit does
// not launch its part from there.
void BasicEnemy::CheckDetachableParts() {
    if (DetacheblePartsHandler* parts = _detacheblePartsHandler.Get())
        parts->CheckForDetachableElements(Health_Current);
}
