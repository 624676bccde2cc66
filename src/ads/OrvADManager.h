#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ADList;
namespace engine {
class Engine;
}

// The static gateway to the host's ads: named entries with fixed host methods, four general
// shapes for any method, and the rewarded video request.
class OrvADManager : public engine::Component {
public:
    // The engine's live manager, or nullptr.
    static OrvADManager* instance(const engine::Engine& engine);

    // General shapes: the host method ADName with 0 to 3 strings passed on unchanged.
    static void ShowAD(engine::Engine& engine, const std::string& ADName);
    static void ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver);
    static void ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver, const std::string& Method);
    static void ShowAD(engine::Engine& engine, const std::string& ADName, const std::string& receiver, const std::string& Method,
                       const std::string& Value);
    static void ShowVideoAD(engine::Engine& engine, const std::string& receiver, const std::string& Method, const std::string& Value);

    static void ShowTestNative(engine::Engine& engine);
    static void ShowTestTable(engine::Engine& engine);
    static void ShowADOnPlay(engine::Engine& engine);
    static void ShowADOnAnyWhere(engine::Engine& engine);
    static void ShowADOnFinish(engine::Engine& engine);
    static void ShowADOnPause(engine::Engine& engine);
    static void ShowADOnStart(engine::Engine& engine);
    static void ShowADOnSetting(engine::Engine& engine);
    static void ShowADOnBack(engine::Engine& engine);
    static void GamoExit(engine::Engine& engine);
    static void ShowOPPO(engine::Engine& engine);
    static void ShowVIVO(engine::Engine& engine);
    static void Show233(engine::Engine& engine);
    static void ShowSanXing(engine::Engine& engine);
    static void ShowOV(engine::Engine& engine);
    // The counted form: the two vendor ads on call clickNum + 1, then every clickNum + 1 calls;
    // the count is stored under Key, so it survives restarts.
    static void ShowOV(engine::Engine& engine, const std::string& Key, int clickNum);

    // Requests a rewarded video whose reward is `action` (the write-only property of callers).
    static void ShowVideo(engine::Engine& engine, std::function<void()> action);

    void setUp() override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<ADList> _ADList;
};
