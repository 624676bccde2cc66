#include "ads/ShowADOnFinish.h"

#include "ads/OrvADManager.h"

void ShowADOnFinish::onEnable() { OrvADManager::ShowADOnFinish(engine()); }
