/*
 * Starts the siege train's run handler and the endless spin of its model, holds and continues the
 * two together, and kills the train on entering the destroy area. Initialize stores the train and
 * gives the run handler its speed and target before LaunchLogic enters it. Until LaunchLogic has
 * run there is neither tween nor handler, so pausing and resuming do nothing.
 */
#include "combat/siege/EnemyTrainBrain.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/siege/EnemyTrain.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/TagConstantsContainer.h"

void EnemyTrainBrain::Initialize(EnemyTrain* enemy, const EnemyUnitStats& stats,
                                 eng::Transform* walltTarget) {
    _thisEnemy = enemy;
    if (EnemyActionHandler_TrainRun* run = _runHandler.Get())
        run->Initialize(this, stats.MoveSpeed, walltTarget);
    LaunchLogic();
}

void EnemyTrainBrain::LaunchLogic() {
    _currentHandler = _runHandler.Get();
    if (_currentHandler != nullptr) _currentHandler->Enter();
    eng::Transform* model = _trainModel.Get();
    if (model == nullptr) return;
    // Each step turns the model from this stored rest pose, not from its last rotation, so
    // rounding errors do not build up: at 90 degrees it is the rest pose and a quarter turn about
    // local X.
    const glm::quat rest = model->GetLocalRotation();
    auto angle = std::make_shared<float>(0.0f);
    _trainRotationTween = eng::Tweens::To<float>(
        [angle] { return *angle; },
        [angle, rest, model = eng::Ref<eng::Transform>(model)](const float& degrees) {
            *angle = degrees;
            if (eng::Transform* spun = model.Get())
                spun->SetLocalRotation(rest *
                                       glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)));
        },
        360.0f, SPIN_PERIOD);
    // 360 degrees looks the same as 0, so a linear restart shows no seam. The loop has no end of
    // its own; the link ties it to the model's life.
    _trainRotationTween->SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart)
        .SetLink([model = eng::Ref<eng::Transform>(model)] { return model.Get() != nullptr; });
}

void EnemyTrainBrain::PauseLogic() {
    if (_trainRotationTween) _trainRotationTween->Pause();
    if (_currentHandler != nullptr) _currentHandler->PauseHandler();
}

void EnemyTrainBrain::ResumeLogic() {
    if (_trainRotationTween) _trainRotationTween->Play();
    if (_currentHandler != nullptr) _currentHandler->ResumeHandler();
}

void EnemyTrainBrain::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag(TagConstantsContainer::TAG_TRAIN_DESTROY_AREA)) return;
    if (_thisEnemy != nullptr && !_thisEnemy->IsDead()) _thisEnemy->Die();
}
