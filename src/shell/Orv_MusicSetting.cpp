#include "shell/Orv_MusicSetting.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Orv_BgmManager.h"

void Orv_MusicSetting::onStart() {
    if (Orv_BgmManager::instance(engine()) == nullptr) return;
    settings::StoredSettings& store = engine().settings();
    canvas::Toggle* toggle = _BGMController.get();
    canvas::Slider* slider = _volumeSlider.get();
    // Set before the handlers are registered, so they do not run for it.
    if (toggle != nullptr) toggle->setIsOnWithoutNotify(store.getInt(Orv_BgmManager::BGM_TYPE, 1) == 1);
    if (slider != nullptr) {
        slider->setMaxValue(10);
        slider->setValueWithoutNotify(
            static_cast<float>(store.getInt(Orv_BgmManager::BGM_VOLUME_TYPE, Orv_BgmManager::kDefaultVolumeStep)));
        slider->onValueChanged.connect(*this, [this](float) { BGM_Volume_Setting(); });
    }
    if (toggle != nullptr) toggle->onValueChanged.connect(*this, [this](bool) { onToggle(); });
    BGM_Volume_Setting();
}

void Orv_MusicSetting::BGM_Volume_Setting() {
    Orv_BgmManager* manager = Orv_BgmManager::instance(engine());
    const canvas::Slider* slider = _volumeSlider.get();
    if (manager == nullptr || slider == nullptr) return;
    const float value = slider->value();
    const int step = static_cast<int>(value);   // toward zero
    engine().settings().setInt(Orv_BgmManager::BGM_VOLUME_TYPE, step);
    if (canvas::Text* text = _volumeValue.get()) text->text = "音量：" + std::to_string(step);
    if (audio::AudioSource* source = manager->_aud.get()) source->setVolume(value / 10.0f);
}

void Orv_MusicSetting::onToggle() {
    const canvas::Toggle* toggle = _BGMController.get();
    if (Orv_BgmManager::instance(engine()) == nullptr || toggle == nullptr) return;
    if (toggle->isOn()) Orv_BgmManager::BGM_ON(engine()).emit();
    else Orv_BgmManager::BGM_OFF(engine()).emit();
}
