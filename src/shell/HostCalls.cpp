#include "shell/HostCalls.h"

#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"

void HostCalls::call(engine::Engine& engine, const std::string& method) {
    if (!host::HostBridge::call(engine, method)) engine::Log::line("接口：" + method + "()没有实现");
}

void HostCalls::call(engine::Engine& engine, const std::string& method, const std::string& receiver) {
    if (!host::HostBridge::call(engine, method, {receiver}))
        engine::Log::line("接口：" + method + "(String GameObjectName)没有实现");
}

void HostCalls::call(engine::Engine& engine, const std::string& method, const std::string& receiver, const std::string& Method) {
    if (!host::HostBridge::call(engine, method, {receiver, Method}))
        engine::Log::line("接口：" + method + "(String GameObjectName,String Method)没有实现");
}

void HostCalls::call(engine::Engine& engine, const std::string& method, const std::string& receiver, const std::string& Method,
                     const std::string& Value) {
    if (!host::HostBridge::call(engine, method, {receiver, Method, Value}))
        engine::Log::line("接口：" + method + "(String GameObjectName,String Method,String CallbackValue)没有实现");
}
