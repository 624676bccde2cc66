#include "ads/ShowADOnTriggers.h"

#include "ads/OrvADManager.h"
#include "ads/Orv_KuoZhan.h"
#include "ads/SceneControls.h"
#include "platform/engine/Engine.h"

void ShowADOnFinish::onEnable() { OrvADManager::ShowADOnFinish(engine()); }

void ShowADOnAnyWhere::setUp() {
    Orv_KuoZhan::Zero(object().transform());
    object().setName("ShowADOnAnyWhere");
}

void ShowADOnAnyWhere::onStart() { SceneControls::addToAll(engine(), &OrvADManager::ShowADOnAnyWhere); }

void ShowADOnPlay::setUp() {
    Orv_KuoZhan::Zero(object().transform());
    object().setName("ShowADOnPlay");
}

void ShowADOnPlay::onStart() { SceneControls::addToAll(engine(), &OrvADManager::ShowADOnPlay); }
