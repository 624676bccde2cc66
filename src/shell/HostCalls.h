#pragma once
#include <string>

namespace engine {
class Engine;
}

// The host calls of the shell and the ad layer in their four shapes: the host method with 0
// to 3 strings passed on unchanged. A call that fails (no host, method missing) logs the
// line of its shape, "接口：" + method + the shape's parameters + "没有实现", and goes on.
class HostCalls {
public:
    static void call(engine::Engine& engine, const std::string& method);
    static void call(engine::Engine& engine, const std::string& method, const std::string& receiver);
    static void call(engine::Engine& engine, const std::string& method, const std::string& receiver, const std::string& Method);
    static void call(engine::Engine& engine, const std::string& method, const std::string& receiver, const std::string& Method,
                     const std::string& Value);
};
