#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ADList;

// The static gateway to the host's ads: named entries with fixed host methods, four general
// shapes for any method, and the rewarded video request.
class OrvADManager : public engine::Component {
public:
    static engine::Ref<OrvADManager> _instance;
    static std::shared_ptr<ADList> _ADList;

    // General shapes: the host method ADName with 0 to 3 strings passed on unchanged.
    static void ShowAD(const std::string& ADName);
    static void ShowAD(const std::string& ADName, const std::string& receiver);
    static void ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method);
    static void ShowAD(const std::string& ADName, const std::string& receiver, const std::string& Method,
                       const std::string& Value);
    static void ShowVideoAD(const std::string& receiver, const std::string& Method, const std::string& Value);

    static void ShowTestNative();
    static void ShowTestTable();
    static void ShowADOnPlay();
    static void ShowADOnAnyWhere();
    static void ShowADOnFinish();
    static void ShowADOnPause();
    static void ShowADOnStart();
    static void ShowADOnSetting();
    static void ShowADOnBack();
    static void GamoExit();
    static void ShowOPPO();
    static void ShowVIVO();
    static void Show233();
    static void ShowSanXing();
    static void ShowOV();
    // The counted form: the two vendor ads on call clickNum + 1, then every clickNum + 1 calls;
    // the count is stored under Key, so it survives restarts.
    static void ShowOV(const std::string& Key, int clickNum);

    // Requests a rewarded video whose reward is `action` (the write-only property of callers).
    static void ShowVideo(std::function<void()> action);

    void setUp() override;

protected:
    void onCreate() override;
    void onDestroy() override;
};
