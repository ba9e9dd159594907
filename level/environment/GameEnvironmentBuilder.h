#pragma once

class GameEnvironmentController;
class GameSceneObjectsMaster;

// The looks of the game scene's areas, built inactive under one controller: the Forest's green meadow with
// pines, bushes and rocks under a warm sun, and the Winter's snowfield with snowy pines, drifts and ice under
// a pale sky and thicker fog.
class GameEnvironmentBuilder {
public:
    static GameEnvironmentController* Build(GameSceneObjectsMaster* objectsMaster);
};
